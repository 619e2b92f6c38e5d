// A game written to a file and read back is the same game, before the first deal too, in any
// line ending; the writer stores the documented lines.

#include "GameFileFixture.h"

#include "app/OptionsMenu.h"
#include "files/GameFile.h"
#include "files/GameFileRecord.h"
#include "play/SetGame.h"
#include "rules/GameVariants.h"
#include "table/GameMenus.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Writes a played Joker Poker game and compares the file with the documented lines. A good save
// must leave the game unchanged, the table not busy and no message raised.
TEST_F(GameFileTest, WritesTheDocumentedLines)
{
    StartedGame t;
    PlayJokerPoker(t);
    const QString path = PathOf(QStringLiteral("written.qn2"));
    // The same entry point reads when given kReadGameFile, so the write and read tests below both
    // go through OpenOrSaveFile.
    ASSERT_TRUE(OpenOrSaveFile(t.game, path, kWriteGameFile));
    EXPECT_EQ(ReadWholeFile(path), FileText(kJokerPokerLines));
    EXPECT_FALSE(t.state.bChange);
    EXPECT_FALSE(t.table.busy);
    EXPECT_TRUE(t.host.messages.empty());

    // Writing again replaces the file without asking.
    t.state.vPoints = 5;
    ASSERT_TRUE(OpenOrSaveFile(t.game, path, kWriteGameFile));
    // Index 6 is the CurScore line. Seeing 5 there shows the second write replaced the file's
    // contents rather than keeping the first save.
    EXPECT_EQ(FileLines(ReadWholeFile(path)).at(6), QStringLiteral("CurScore=5"));
    EXPECT_TRUE(t.host.messages.empty());
}

TEST_F(GameFileTest, WritesTheGameBeingPlayed)
{
    struct Case {
        const char16_t* id;
        const char* line;
    };
    // Each game id maps to its own GamePlay word on the first line; jb85 writes plain
    // JacksOrBetter while jb96 carries the 96 suffix.
    for (const Case& c : {Case{u"dw", "GamePlay=DeucesWild"}, Case{u"jb96", "GamePlay=JacksOrBetter96"},
                          Case{u"jb85", "GamePlay=JacksOrBetter"}, Case{u"jp", "GamePlay=JokerPoker"}}) {
        StartedGame t;
        ChooseGame(t.game, GameTypeWithId(c.id));
        EXPECT_EQ(LinesWritten(t.game).at(0), QString::fromLatin1(c.line));
    }
}

TEST_F(GameFileTest, RoundTripOfEveryField)
{
    StartedGame written;
    PlayJokerPoker(written);
    const QString path = PathOf(QStringLiteral("round.qn2"));
    ASSERT_TRUE(OpenOrSaveFile(written.game, path, kWriteGameFile));
    ASSERT_TRUE(IsValidGameFile(written.game.table, path));

    StartedGame read;
    // The reader starts from a Joker Poker game with no hand in progress and marked changed. A
    // good read must therefore restore the dealt hand and also clear bChange.
    ChooseGame(read.game, GameTypeWithId(u"jp"));
    read.state.round.iGameState = kNoHandInProgress;
    read.state.bChange = true;
    ASSERT_TRUE(OpenOrSaveFile(read.game, path, kReadGameFile));
    EXPECT_TRUE(read.host.messages.empty());

    // Every line comes back.
    EXPECT_EQ(LinesWritten(read.game), kJokerPokerLines);

    const GameState& s = read.state;
    const Table& t = read.table;
    EXPECT_FALSE(s.bChange);
    EXPECT_FALSE(t.busy);
    // From here on, the deck base, hold and card pictures, meters and highlights all come from the
    // file, not from the reader's own starting state.
    EXPECT_EQ(s.iDeckBase, 200);
    EXPECT_TRUE(RoundRules(s.round).joker());
    EXPECT_FALSE(s.bDoubleUp);
    EXPECT_FALSE(s.bSoundEffects);
    EXPECT_EQ(t.Deal.picture, pic::DealNormal);
    EXPECT_EQ(t.Bet1.picture, pic::Bet1Normal);
    EXPECT_EQ(t.MaxBet.picture, pic::MaxBetDisabled);
    // Hold and card pictures are compared position by position, from 1 to 5.
    EXPECT_EQ(Pictures(t.Hold), (QList<int>{6103, 6102, 6103, 6102, 6102}));
    EXPECT_EQ(Pictures(t.HandPos), (QList<int>{253, 214, 227, 240, 252}));  // blue deck, Joker 253
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(t.HandPos(i).enabled) << i;
        EXPECT_TRUE(t.Hold(i).enabled) << i;
    }
    // The PAID meter is padded to four digits, so a win of 40 shows as 0040.
    EXPECT_EQ(PaidShown(t), QStringLiteral("0040"));
    // The coin meter is one digit picture, counted from DigitZero.
    EXPECT_EQ(t.Coins.picture, pic::DigitZero + 3);
    EXPECT_EQ(CreditsShown(t), QStringLiteral("12345"));
    EXPECT_FALSE(t.GameOver.visible);
    EXPECT_FALSE(t.WinHighlight.visible);
    EXPECT_FALSE(t.CoinHighlight.visible);
}

// A game never dealt writes five zero card codes, and reading such a file clears any hand the
// reader held.
TEST_F(GameFileTest, AGameBeforeTheFirstDealHasNoCardsBothWays)
{
    StartedGame fresh;
    const QString path = PathOf(QStringLiteral("fresh.qn2"));
    ASSERT_TRUE(OpenOrSaveFile(fresh.game, path, kWriteGameFile));
    const QStringList lines = FileLines(ReadWholeFile(path));
    ASSERT_EQ(lines.size(), 45);  // 42 and the strategy score
    EXPECT_EQ(lines.at(5), QStringLiteral("CurrHand=0,0,0,0,0"));
    EXPECT_TRUE(IsValidGameFile(fresh.game.table, path));

    StartedGame dealt;
    // The reader holds the cards 21 to 25, so the checks below show the read overwrote them.
    for (int i = 1; i <= 5; ++i)
        dealt.state.round.iHand(i) = static_cast<int16_t>(i + 20);
    ASSERT_TRUE(OpenOrSaveFile(dealt.game, path, kReadGameFile));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(dealt.state.round.iHand(i), 99) << i;
    EXPECT_EQ(Pictures(dealt.table.HandPos), (QList<int>{100, 100, 100, 100, 100}));

    // A hand that is part cleared is no hand of cards either.
    dealt.state.round.iHand(3) = 7;
    // With slot 3 at 7 and the other four still at 99, the writer still stores five zeros.
    EXPECT_EQ(LinesWritten(dealt.game).at(5), QStringLiteral("CurrHand=0,0,0,0,0"));
}

// A round of many hands pays past the PAID meter's four digits and counts past 16 bits; the file
// keeps both, and what the game wrote opens again.
TEST_F(GameFileTest, LargeWinsAndHandCountsReadBackAsWritten)
{
    // Each amount passes the 9999 a four-digit meter holds. The counts pass 16 bits (40000), 32
    // bits (five billion) and reach the top of 64 bits.
    for (const int64_t paid : {int64_t{12500}, int64_t{100000}, int64_t{5000000}}) {
        SCOPED_TRACE(paid);
        StartedGame written;
        PlayJokerPoker(written);
        written.state.round.vAmtPaid = paid;
        written.state.udtHandCount[HighPair] = 40000;
        written.state.udtHandCount[TwoPair] = 5'000'000'000;
        written.state.udtHandCount[Flush] = INT64_MAX;
        const QString path = PathOf(QStringLiteral("large.qn2"));
        ASSERT_TRUE(OpenOrSaveFile(written.game, path, kWriteGameFile));
        const QStringList lines = FileLines(ReadWholeFile(path));
        EXPECT_EQ(lines.at(14), QStringLiteral("Won %1").arg(paid));
        // Count i sits at index 29 + i, written with a space on each side.
        EXPECT_EQ(lines.at(30 + HighPair - 1), QStringLiteral(" 40000 "));

        StartedGame read;
        ChooseGame(read.game, GameTypeWithId(u"jp"));  // the meter shows the win where no switch clears it
        ASSERT_TRUE(IsValidGameFile(read.game.table, path));
        ASSERT_TRUE(OpenOrSaveFile(read.game, path, kReadGameFile));
        // Once read, the meter shows every digit, so 5000000 comes back as seven digits.
        EXPECT_EQ(PaidShown(read.table), QString::number(paid));
        EXPECT_EQ(read.state.udtHandCount, written.state.udtHandCount);
        EXPECT_TRUE(read.host.messages.empty());
    }
}

// The first 29 lines form a version 1 file with no count lines. Reading it must leave the counts
// the game already had, while vHandsPlayed still comes from the file.
TEST_F(GameFileTest, AVersionOneFileKeepsTheHandCounts)
{
    StartedGame written;
    PlayJokerPoker(written);
    const QStringList lines = LinesWritten(written.game);

    // Thirteen nines make any count the version 1 read touched easy to see.
    const HandCounts before{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    StartedGame t;
    t.state.udtHandCount = before;
    ASSERT_TRUE(OpenOrSaveFile(t.game, WriteLines(lines.mid(0, 29), QStringLiteral("old.qto")), kReadGameFile));
    EXPECT_EQ(t.state.udtHandCount, before);
    EXPECT_EQ(t.state.vHandsPlayed, 1001);
    // Reading the full file afterwards replaces the nines with the written counts.
    ASSERT_TRUE(OpenOrSaveFile(t.game, WriteLines(lines), kReadGameFile));
    EXPECT_EQ(t.state.udtHandCount, written.state.udtHandCount);
    EXPECT_TRUE(t.host.messages.empty());
}

TEST_F(GameFileTest, EveryLineEndingReadsTheSameGame)
{
    StartedGame written;
    PlayJokerPoker(written);
    // The written text uses CR LF. Each pass swaps that for LF or CR alone and reads the result
    // into a fresh game.
    const QByteArray crlf = FileText(LinesWritten(written.game));
    QString expected;
    for (const char* ending : {"\r\n", "\n", "\r"}) {
        QByteArray text = crlf;
        text.replace("\r\n", ending);
        const QString path = PathOf(QStringLiteral("ending.qn2"));
        WriteWholeFile(path, text);
        StartedGame t;
        ASSERT_TRUE(OpenOrSaveFile(t.game, path, kReadGameFile)) << ending;
        // Only the first pass fills expected, so the LF and CR passes must match the CR LF read.
        if (expected.isEmpty())
            expected = Snapshot(t.game);
        EXPECT_EQ(Snapshot(t.game), expected);
    }
}

}  // namespace
}  // namespace qn::test
