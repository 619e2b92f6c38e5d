// A file that cannot be read whole leaves the game as it was, with one message; a mode that is
// neither reading nor writing changes nothing.

#include "GameFileFixture.h"

#include "files/GameFile.h"
#include "rules/GameError.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Every failed open in this file must show its message under this title.
const QString kTitle = QStringLiteral("Open or Save Game");

TEST_F(GameFileTest, AFileThatDoesNotConvertLeavesTheGameAsItWas)
{
    struct Case {
        int line;  // 0: cut the file to `text` lines instead
        const char* text;
        int error;
    };
    for (const Case& c : {Case{30, "x", err::TypeMismatch}, Case{42, "9223372036854775808", err::Overflow},
                          Case{13, "6", err::Overflow}, Case{13, "-1", err::Overflow},
                          Case{10, "3", err::Overflow}, Case{10, "Deal", err::TypeMismatch},
                          Case{7, "CurScore=-5", err::Overflow}, Case{15, "Won 100000000", err::Overflow},
                          Case{15, "won -1", err::Overflow}, Case{6, "CurrHand=1,2,3,4", err::InvalidProcedureCall},
                          Case{6, "CurrHand=1,2,3,4,53", err::Overflow}, Case{5, "DefPoint=1e9", err::Overflow},
                          Case{17, "maybe", err::TypeMismatch}, Case{21, "", err::TypeMismatch},
                          Case{0, "35", err::InputPastEndOfFile}, Case{0, "28", err::InputPastEndOfFile},
                          Case{0, "0", err::InputPastEndOfFile}}) {
        // Every case starts from the whole, valid file, so only the one change can cause the
        // refusal.
        QStringList lines = kJokerPokerLines;
        if (c.line == 0)
            lines = lines.mid(0, QString::fromLatin1(c.text).toInt());
        else
            lines[c.line - 1] = QString::fromLatin1(c.text);
        // The default name, so each case overwrites the same game.qn2.
        const QString path = WriteLines(lines);

        StartedGame t;
        // The flag starts true, so a failed read that cleared it would change the snapshot.
        t.state.bChange = true;
        const QString before = Snapshot(t.game);
        EXPECT_FALSE(OpenOrSaveFile(t.game, path, kReadGameFile)) << c.line << " " << c.text;
        // ASSERT, so messages[0] is read only when exactly one message came.
        ASSERT_EQ(t.host.messages.size(), 1u) << c.line << " " << c.text;
        const ShownMessage& m = t.host.messages[0];
        EXPECT_EQ(m.text, QStringLiteral("%1: %2").arg(c.error).arg(StandardErrorText(c.error)))
            << c.line << " " << c.text;
        EXPECT_EQ(m.title, kTitle);
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_EQ(Snapshot(t.game), before) << c.line << " " << c.text;
        // A failed read must not leave the table busy.
        EXPECT_FALSE(t.table.busy);
    }
}

TEST_F(GameFileTest, AFileThatCannotBeReadIsReported)
{
    struct Case {
        QString path;
        const char* message;
    };
    // A missing file, the endless /dev/zero and an empty name under the test folder each bring
    // their own numbered message.
    for (const Case& c : {Case{PathOf(QStringLiteral("missing.qn2")), "53: File not found"},
                          Case{QStringLiteral("/dev/zero"), "62: Input past end of file"},
                          Case{PathOf(QString()), "75: Path/File access error"}}) {
        StartedGame t;
        const QString before = Snapshot(t.game);
        EXPECT_FALSE(OpenOrSaveFile(t.game, c.path, kReadGameFile)) << c.path.toStdString();
        ASSERT_EQ(t.host.messages.size(), 1u);
        EXPECT_EQ(t.host.messages[0].text, QString::fromLatin1(c.message)) << c.path.toStdString();
        EXPECT_EQ(t.host.messages[0].title, kTitle);
        EXPECT_EQ(Snapshot(t.game), before);
        // The validator refuses each of these paths as well.
        EXPECT_FALSE(IsValidGameFile(t.game.table, c.path));
    }
}

TEST_F(GameFileTest, AnyOtherModeIsAnInvalidParameter)
{
    // A valid file, so only the mode can make the call fail.
    const QString path = WriteLines(kJokerPokerLines);
    const QByteArray file = ReadWholeFile(path);
    // Modes that are neither reading nor writing; the call must refuse each before touching game
    // or file.
    for (int16_t mode : {int16_t{0}, int16_t{3}, int16_t{-1}}) {
        StartedGame t;
        t.state.bChange = true;
        const QString before = Snapshot(t.game);
        EXPECT_FALSE(OpenOrSaveFile(t.game, path, mode));
        ASSERT_EQ(t.host.messages.size(), 1u) << mode;
        EXPECT_EQ(t.host.messages[0].text, QStringLiteral("Invalid parameter."));
        EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(t.host.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(t.host.messages[0].title, QStringLiteral("OpenOrSaveFile"));
        EXPECT_EQ(Snapshot(t.game), before);
        // The file's bytes match those read before the call, so a refused mode wrote nothing.
        EXPECT_EQ(ReadWholeFile(path), file);
    }
}

}  // namespace
}  // namespace qn::test
