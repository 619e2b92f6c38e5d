// The validator accepts every file this program writes and version 1 files, rejects a file at
// the first line or value the reader could not use, and does so silently.

#include "GameFileFixture.h"

#include "files/GameFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

struct LineCase {
    int line;  // 1-based
    const char* text;
    bool valid;
};

// Each test of the validator with a text that fails it and one that passes.
const LineCase kLineCases[] = {
    {2, "DoubleUp=true", false},
    {2, "DoubleUp=True", true},
    {2, "DoubleUp=False ", false},
    {3, "WhatDeck=Green", false},
    {3, "WhatDeck=Blue", true},
    {3, "WhatDeck=red", false},
    {4, "SoundEff=TRUE", false},
    {4, "SoundEff=False", true},
    {1, "GamePlay=Jokerpoker", false},
    {1, "XXXXXXXX=JokerPoker", true},  // the key is not looked at
    {1, "GamePlay=JacksOrBetter96", true},
    {1, "GamePlay=", false},
    {5, "DefPoint=25", false},
    {5, "DefPoint=5", true},
    {5, "DefPoint=400", true},
    {5, "DefPoint=399.6", true},
    {5, "DefPoint=1e300", false},
    {5, "DefPoint=abc", false},
    {7, "CurScore=lots", true},
    {7, "CurScore=", true},
    {6, "CurrHand=53,1,2,3,4", false},
    {6, "CurrHand=1,2,3,4,-1", false},
    {6, "CurrHand=1,2,3,4,52.5", false},
    {6, "CurrHand=1,2,3,4,5,6", true},  // the fifth code is the text after the fourth comma
    {6, "CurrHand=1,2,3,4,53x", false},
    {6, "CurrHand=1,2,3,4", false},
    {6, "CurrHand=1,2,3,4,52", true},
    {6, "CurrHand=0,1,2,3,52", false},  // only Joker Poker deals the Joker
    {6, "CurrHand=1,2,3,4,1", false},   // no deal repeats a card
    {10, "Deal", false},
    {10, " 2 ", true},
    {10, "40000", false},
    {10, "", false},
    {13, "2.5", true},
    {13, "", false},
    {13, "-32769", false},
    {11, "TRUE", true},
    {11, "maybe", false},
    {14, "-1", true},
    {14, "", false},
    {16, "false", true},
    {16, "Held", false},
    {17, "0", true},
    {17, "Truth", false},
    {21, "x", false},
    {21, "fALSE", true},
    // Lines that only have to be there.
    {8, "abc", true},
    {12, "anything", true},
    {15, "", true},
    {22, "\x01\xff", true},
    {29, "", true},
    {30, "not a count", false},  // the reader could not use it
    {7, "CurScore=-5", false},
    {13, "6", false},
};

TEST(IsValidGameFileText, EachTestFailsAndPasses)
{
    const QStringList fresh = FreshGameLines();
    ASSERT_TRUE(IsValidGameFileText(FileText(fresh)));
    for (const LineCase& c : kLineCases) {
        QStringList lines = fresh;
        lines[c.line - 1] = QString::fromLatin1(c.text);
        EXPECT_EQ(IsValidGameFileText(FileText(lines)), c.valid) << "line " << c.line << ": " << c.text;
    }
}

TEST(IsValidGameFileText, AJokerPokerHandHasTheJokerOnceAtMost)
{
    const std::pair<const char*, bool> cases[] = {
        {"CurrHand=0,1,2,3,52", true},
        {"CurrHand=,1,2,3,52", true},  // a text without a number counts as 0, the Joker
        {"CurrHand=,0,1,2,3", false},
        {"CurrHand=5,1,2,3,5", false},
    };
    for (const auto& [hand, valid] : cases)
        EXPECT_EQ(IsValidGameFileText(FileText(WithLine(kJokerPokerLines, 6, QString::fromLatin1(hand)))), valid) << hand;
}

TEST(IsValidGameFileText, NeedsTwentyNineLines)
{
    const QStringList fresh = FreshGameLines();
    ASSERT_EQ(fresh.size(), 45);
    // A version 1 file has 29 lines, this version 42 and 45 with the strategy score; the reader
    // refuses anything between, so the check does too.
    for (int count : {0, 1, 7, 28, 29, 30, 41, 42, 43, 44, 45}) {
        const bool valid = count == 29 || count == 42 || count == 45;
        EXPECT_EQ(IsValidGameFileText(FileText(fresh.mid(0, count))), valid) << count << " lines";
    }
    // Line 29 without its line ending is still there; an empty line 29 is present too.
    const QByteArray version1 = FileText(fresh.mid(0, 29));
    EXPECT_TRUE(IsValidGameFileText(version1.chopped(2)));
    QStringList emptyLast = fresh.mid(0, 29);
    emptyLast[28] = QString();
    EXPECT_TRUE(IsValidGameFileText(FileText(emptyLast)));
    EXPECT_FALSE(IsValidGameFileText(FileText(emptyLast).chopped(2)));
}

// The validator and the reader agree on every file: what passes reads, what fails is refused. Empty
// lines after the last line of either version are no part of the file for both.
TEST(IsValidGameFileText, PassesExactlyWhatTheReaderReads)
{
    const QStringList fresh = FreshGameLines();
    const QStringList version1 = fresh.mid(0, 29);
    const QStringList empty1(1, QString()), empty3(3, QString()), empty20(20, QString());
    const struct {
        const char* name;
        QStringList lines;
        bool reads;
    } cases[] = {
        {"version 1", version1, true},
        {"version 1 and an empty line", version1 + empty1, true},
        {"version 1 and three empty lines", version1 + empty3, true},
        {"version 1 and twenty empty lines", version1 + empty20, true},
        {"version 2 and three empty lines", fresh + empty3, true},
        {"version 1 and one count", version1 + QStringList{QStringLiteral("3")}, false},
        {"version 1, an empty line and text", version1 + empty1 + QStringList{QStringLiteral("x")}, false},
        {"a count that is no number", WithLine(fresh, 35, QStringLiteral("many")), false},
        {"negative credits", WithLine(fresh, 7, QStringLiteral("CurScore=-5")), false},
        {"a game state of 7", WithLine(fresh, 10, QStringLiteral("7")), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidGameFileText(FileText(c.lines)), c.reads) << c.name;
        StartedGame t;
        EXPECT_EQ(ReadLines(t, c.lines), c.reads) << c.name;
    }
}

TEST(IsValidGameFileText, AnyLineEnding)
{
    const QByteArray crlf = FileText(FreshGameLines());
    QByteArray lf = crlf, cr = crlf;
    lf.replace("\r\n", "\n");
    cr.replace("\r\n", "\r");
    EXPECT_TRUE(IsValidGameFileText(lf));
    EXPECT_TRUE(IsValidGameFileText(cr));
    // LF CR is two line endings: a blank line follows every value and the values move down.
    QByteArray shifted = crlf;
    shifted.replace("\r\n", "\n\r");
    EXPECT_FALSE(IsValidGameFileText(shifted));
}

TEST(IsValidGameFile, ChecksTheFileSilentlyAndPutsThePointerBack)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString good = folder.filePath(QStringLiteral("good.any"));
    const QString version1 = folder.filePath(QStringLiteral("old.qto"));
    const QString cut = folder.filePath(QStringLiteral("cut.qn2"));
    const QStringList fresh = FreshGameLines();
    WriteWholeFile(good, FileText(fresh));
    WriteWholeFile(version1, FileText(fresh.mid(0, 29)));
    WriteWholeFile(cut, FileText(fresh.mid(0, 28)));

    StartedGame t;
    const QString before = Snapshot(t.game);
    struct Case {
        QString path;
        bool valid;
    };
    for (const Case& c : {Case{good, true}, Case{version1, true}, Case{cut, false},
                          Case{folder.filePath(QStringLiteral("missing.qn2")), false}, Case{dir.path(), false}}) {
        for (bool busyBefore : {false, true}) {
            t.table.busy = busyBefore;
            EXPECT_EQ(IsValidGameFile(t.game.table, c.path), c.valid) << c.path.toStdString();
            EXPECT_EQ(t.table.busy, busyBefore);
        }
    }
    EXPECT_TRUE(t.host.messages.empty());
    t.table.busy = false;
    EXPECT_EQ(Snapshot(t.game), before);
}

}  // namespace
}  // namespace qn::test
