// Single game-file values convert the way the classic conversions do, and never beyond their
// range; lines end at CR LF, LF or CR, and any byte reads.

#include "files/GameFileLines.h"
#include "files/GameFileValues.h"
#include "rules/GameError.h"
#include "rules/TextNumbers.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <variant>

namespace qn::test {
namespace {

// The error number a conversion raises, or nothing when it succeeds.
template <typename Convert>
std::optional<int> ErrorOf(Convert convert)
{
    // Runs the conversion and returns nothing if it returns normally, or the GameError number if
    // it throws one. Any other exception passes straight through.
    try {
        convert();
        return std::nullopt;
    } catch (const GameError& e) {
        return e.number();
    }
}

TEST(GameFileValues, SixteenBitIntegers)
{
    struct Case {
        const char* text;
        int16_t value;
    };
    // Exact halves round to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 2.51 gives 3.
    // Spaces and tabs around the number, a leading plus, a leading point and exponents are all
    // accepted, and 1e-999 reads as 0.
    for (const Case& c : {Case{"2", 2}, Case{" 2 ", 2}, Case{"\t-7\t", -7}, Case{"+12", 12}, Case{"2.5", 2},
                          Case{"3.5", 4}, Case{"-2.5", -2}, Case{"2.51", 3}, Case{".6", 1}, Case{"1e2", 100},
                          Case{"32767", 32767}, Case{"-32768", -32768}, Case{"32767.4", 32767},
                          Case{"1e-999", 0}}) {
        EXPECT_EQ(ToInteger16(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST(GameFileValues, SixteenBitIntegerFailures)
{
    struct Case {
        const char* text;
        int error;
    };
    // Text that is not a plain decimal number is a type mismatch, including hex, inf, nan and an
    // inner space. A value that rounds outside -32768..32767 overflows, so 32767.4 passes but
    // 32767.5 rounds to 32768 and fails.
    for (const Case& c : {Case{"", err::TypeMismatch}, Case{"   ", err::TypeMismatch},
                          Case{"Deal", err::TypeMismatch}, Case{"2 2", err::TypeMismatch},
                          Case{"12abc", err::TypeMismatch}, Case{"1e", err::TypeMismatch},
                          Case{"inf", err::TypeMismatch}, Case{"nan", err::TypeMismatch},
                          Case{"0x10", err::TypeMismatch}, Case{".", err::TypeMismatch},
                          Case{"32768", err::Overflow}, Case{"-32769", err::Overflow},
                          Case{"32767.5", err::Overflow}, Case{"1e300", err::Overflow},
                          Case{"1e999", err::Overflow}}) {
        EXPECT_EQ(ErrorOf([&] { ToInteger16(QString::fromLatin1(c.text)); }), c.error) << c.text;
    }
}

// Hand counts read as the 16-bit values always did, and on to 64 bits, every digit exact.
TEST(GameFileValues, HandCountsReadPastSixteenBits)
{
    struct Case {
        const char* text;
        std::variant<int64_t, int> read;  // the count, or the error
    };
    // Counts read digit for digit up to 64 bits. 9007199254740993 is one past 2^53 and would
    // change if it went through a double. 1e19 passes INT64_MAX and overflows, and a space after
    // the sign is a mismatch.
    for (const Case& c : {Case{" 7 ", int64_t{7}}, Case{"-3 ", int64_t{-3}}, Case{" 32767 ", int64_t{32767}},
                          Case{"2.5", int64_t{2}}, Case{"1e2", int64_t{100}}, Case{"+12", int64_t{12}},
                          Case{" 40000 ", int64_t{40000}}, Case{"9007199254740993", int64_t{9007199254740993}},
                          Case{"9223372036854775807", INT64_MAX}, Case{"-9223372036854775808", INT64_MIN},
                          Case{"9223372036854775808", err::Overflow}, Case{"1e19", err::Overflow},
                          Case{"", err::TypeMismatch}, Case{"7x", err::TypeMismatch}, Case{"- 7", err::TypeMismatch}}) {
        SCOPED_TRACE(c.text);
        if (const auto* count = std::get_if<int64_t>(&c.read))
            EXPECT_EQ(ToHandCount(QString::fromLatin1(c.text)), *count);
        else
            EXPECT_EQ(ErrorOf([&] { ToHandCount(QString::fromLatin1(c.text)); }), std::get<int>(c.read));
    }
    // Text written by HandCountText reads back to the same count across the whole 64-bit range,
    // both ends included.
    for (const int64_t count : {int64_t{0}, int64_t{-3}, int64_t{32768}, INT64_MAX, INT64_MIN})
        EXPECT_EQ(ToHandCount(HandCountText(count)), count);
}

TEST(GameFileValues, BooleansAreWordsInAnyCaseOrNumbers)
{
    struct Case {
        const char* text;
        std::optional<bool> value;  // nothing: Type mismatch
    };
    // True and False are accepted in any case, with spaces around them. A number is true when
    // nonzero, so -1, 7.5 and even 1e999 are true and 0.0 is false. Other words, and two numbers,
    // are a type mismatch.
    for (const Case& c : {Case{"True", true}, Case{"TRUE", true}, Case{" false ", false}, Case{"fAlSe", false},
                          Case{"-1", true}, Case{"0", false}, Case{"0.0", false}, Case{"7.5", true},
                          Case{"1e999", true}, Case{"", std::nullopt}, Case{"Yes", std::nullopt},
                          Case{"Truest", std::nullopt}, Case{"1 0", std::nullopt}}) {
        if (c.value)
            EXPECT_EQ(ToBoolean(QString::fromLatin1(c.text)), *c.value) << c.text;
        else
            EXPECT_EQ(ErrorOf([&] { ToBoolean(QString::fromLatin1(c.text)); }), err::TypeMismatch) << c.text;
    }
}

TEST(GameFileValues, WholeNumbersStopAtTheEndsOfTheirRange)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* text;
        int64_t value;
    };
    // This never throws. It takes the number at the start of the text (12 from "12abc", 0 when
    // there is none), rounds 7.6 to 8, and clamps ±1e300 to the ends of int64.
    for (const Case& c : {Case{"120", 120}, Case{"12abc", 12}, Case{"abc", 0}, Case{"", 0}, Case{"-45", -45},
                          Case{"2.5", 2}, Case{"7.6", 8}, Case{"1e300", kMax}, Case{"-1e300", kMin},
                          Case{"9223372036854775807", kMax}, Case{"123456789012", 123456789012}}) {
        EXPECT_EQ(LeadingWholeNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    }
}

TEST(GameFileValues, HandCountsAndBooleansAsWritten)
{
    // Each count ends with a space, and a space also goes before a count that is not negative. So
    // 7 is written " 7 " but -3 is "-3 ".
    EXPECT_EQ(HandCountText(7), QStringLiteral(" 7 "));
    EXPECT_EQ(HandCountText(0), QStringLiteral(" 0 "));
    EXPECT_EQ(HandCountText(-3), QStringLiteral("-3 "));
    EXPECT_EQ(HandCountText(-32768), QStringLiteral("-32768 "));
    EXPECT_EQ(HandCountText(32767), QStringLiteral(" 32767 "));
    // The same texts read back through the 16-bit conversion, so writing counts this way stays
    // readable as 16-bit values.
    for (int16_t count : {int16_t{0}, int16_t{7}, int16_t{-3}, int16_t{-32768}, int16_t{32767}})
        EXPECT_EQ(ToInteger16(HandCountText(count)), count);
    EXPECT_EQ(BooleanText(true), QStringLiteral("True"));
    EXPECT_EQ(BooleanText(false), QStringLiteral("False"));
}

// Wraps the bytes in a read-only in-memory buffer, so the line reader runs without a file.
// maxLines caps how many lines come back.
QStringList LinesIn(const QByteArray& bytes, int maxLines = 100)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadGameFileLines(buffer, maxLines);
}

TEST(GameFileLines, EndAtCrLfLfOrCr)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    for (const Case& c : {
             // CR directly followed by LF is one ending, while LF then CR is two and gives an
             // empty line. An ending at the very end adds no empty line, and no bytes give no
             // lines.
             Case{"a\r\nb\r\nc\r\n", abc},
             Case{"a\nb\nc\n", abc},
             Case{"a\rb\rc\r", abc},
             Case{"a\r\nb\nc", abc},
             Case{"a\rb\r\nc", abc},
             Case{"a\r\r\nb", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
             Case{"a\n\r", {QStringLiteral("a"), QString()}},
             Case{"\r\n\r\n", {QString(), QString()}},
             Case{"", {}},
         }) {
        EXPECT_EQ(LinesIn(c.bytes), c.lines) << c.bytes.toHex().constData();
    }
}

TEST(GameFileLines, AnyByteReadsAndReadingStopsAfterTheLinesAsked)
{
    const QByteArray bytes("x\0y\xe9\xff\r\nsecond\r\nthird", 18);
    const QStringList lines = LinesIn(bytes);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QString::fromLatin1("x\0y\xe9\xff", 5));
    // A limit of 2 stops before "third", and a limit of 0 returns nothing.
    EXPECT_EQ(LinesIn(bytes, 2), (QStringList{lines.at(0), QStringLiteral("second")}));
    EXPECT_EQ(LinesIn(bytes, 0), QStringList());
}

TEST(GameFileLines, ALineTooLongForAGameFileEndsTheReading)
{
    const QByteArray longest(kLongestGameFileLine, 'x');
    // A line of exactly kLongestGameFileLine bytes still reads. One byte more ends the reading
    // there, keeping only the lines before it.
    EXPECT_EQ(LinesIn("a\r\n" + longest + "\r\nb").size(), 3);
    EXPECT_EQ(LinesIn("a\r\n" + longest + "x\r\nb"), QStringList{QStringLiteral("a")});

    QFile zeros(QStringLiteral("/dev/zero"));
    ASSERT_TRUE(zeros.open(QIODevice::ReadOnly));
    // /dev/zero never ends and holds no line ending. Getting an empty list shows the length limit
    // stops the reader instead of letting it read forever.
    EXPECT_TRUE(ReadGameFileLines(zeros, 42).isEmpty());
}

}  // namespace
}  // namespace qn::test
