#include "files/GameFileValues.h"

#include "rules/GameError.h"
#include "rules/TextNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qn {
namespace {

// 2^63 is exact as a double; every double below it converts to 64 bits without overflow.
constexpr double kTwoTo63 = 9223372036854775808.0;

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QStringView TrimBlanks(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

// The value of a whole text that is a decimal number, or nothing when it is not one. Only the
// plain decimal form is taken, so "inf", "nan" and hexadecimal never slip through.
std::optional<double> DecimalNumber(QStringView text)
{
    text = TrimBlanks(text);
    qsizetype i = 0;
    const auto digitsFrom = [&](qsizetype start) {
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype mantissaDigits = digitsFrom(i);
    if (i < text.size() && text[i] == u'.') {
        ++i;
        mantissaDigits += digitsFrom(i);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (digitsFrom(i) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // The text is well formed, so a refusal can only be range: toDouble then answers an infinity
    // for a number too large and 0 for one too small, which is what the callers want.
    return text.toString().toDouble();
}

}  // namespace

int16_t RoundToInteger16(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        throw GameError(err::Overflow);
    return static_cast<int16_t>(rounded);
}

int16_t ToInteger16(QStringView text)
{
    const auto number = DecimalNumber(text);
    if (!number)
        throw GameError(err::TypeMismatch);
    return RoundToInteger16(*number);
}

bool ToBoolean(QStringView text)
{
    const QStringView word = TrimBlanks(text);
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const auto number = DecimalNumber(word);
    if (!number)
        throw GameError(err::TypeMismatch);
    return *number != 0.0;
}

int64_t LeadingWholeNumber(QStringView text)
{
    const double rounded = std::nearbyint(LeadingNumber(text));
    if (rounded >= kTwoTo63)
        return std::numeric_limits<int64_t>::max();
    if (rounded < -kTwoTo63)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

QString HandCountText(int64_t count)
{
    return (count < 0 ? QString() : QStringLiteral(" ")) + QString::number(count) + QStringLiteral(" ");
}

int64_t ToHandCount(QStringView text)
{
    const QStringView trimmed = TrimBlanks(text);
    const QStringView digits = trimmed.startsWith(u'-') || trimmed.startsWith(u'+') ? trimmed.mid(1) : trimmed;
    if (!digits.isEmpty() && std::all_of(digits.begin(), digits.end(), IsDigit)) {
        // A double would lose the last digits of a count past 2^53.
        bool inRange = false;
        const qlonglong count = trimmed.toLongLong(&inRange);
        if (!inRange)
            throw GameError(err::Overflow);
        return count;
    }
    const auto number = DecimalNumber(text);
    if (!number)
        throw GameError(err::TypeMismatch);
    const double rounded = std::nearbyint(*number);
    if (!(rounded >= -kTwoTo63 && rounded < kTwoTo63))
        throw GameError(err::Overflow);
    return static_cast<int64_t>(rounded);
}

}  // namespace qn
