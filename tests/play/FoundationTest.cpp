// The shared pieces: error reports read "N: text", indexes are checked, the random source stays
// in [0, 1) and never repeats within one clock tick, counters saturate, and the analyser's command
// line answers bad input with one line and status 2.

#include "play/GameState.h"
#include "play/ReportError.h"
#include "ports/RandomSource.h"
#include "rules/GameError.h"
#include "support/TestGame.h"
#include "tools/HandAnalyzer.h"

#include <QTextStream>
#include <gtest/gtest.h>
#include <set>

namespace qn::test {
namespace {

// Checks the shared building blocks, each test on its own fresh objects. ReportError turns a
// GameError into an Ok warning reading "number: text" under the caller's title. Round indexes
// outside 1 to 5 throw, and CountHand stops at INT64_MAX. RandomSource replays per seed and
// spreads Below evenly. RunAnalyzer is driven through Analyze, which captures its output and error
// streams.
TEST(ReportError, ShowsNumberAndTextWithTheCallersTitle)
{
    TestGame t;
    ReportError(t.game.host, GameError(err::FileNotFound), QStringLiteral("Game Menu"));
    // A permissions failure maps to error 70.
    ReportError(t.game.host, GameError(ErrorNumberForFileError(QFileDevice::PermissionsError)),
                QStringLiteral("Open or Save Game"));
    ASSERT_EQ(t.host.messages.size(), 2u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("53: File not found"));
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Game Menu"));
    EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(t.host.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(t.host.messages[1].text, QStringLiteral("70: Permission denied"));
}

TEST(GameState, StartValuesAndCheckedIndexes)
{
    GameState s;
    EXPECT_EQ(s.round.iGameState, kNoHandInProgress);
    // Codes 13 apart share a face value: 2, 15, 28 and 41 all give 2, while 14 gives 1 and 52
    // gives 13.
    for (int c : {2, 15, 28, 41})
        EXPECT_EQ(FaceValue(c), 2);
    EXPECT_EQ(FaceValue(52), 13);
    EXPECT_EQ(FaceValue(14), 1);
    EXPECT_THROW(s.round.iHand(0), GameError);
    EXPECT_THROW(s.round.iHand(6), GameError);
    EXPECT_EQ(FaceValue(kJoker), 0);
    EXPECT_EQ(FaceValue(kSecondJoker), 0);  // a deck's second Joker, valued as the first
    try {
        // bHeld uses the same bounds check, and its GameError carries err::SubscriptOutOfRange.
        s.round.bHeld(9);
    } catch (const GameError& e) {
        EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
    }
}

TEST(HandCount, SaturatesInsteadOfWrapping)
{
    HandCounts counts{};
    // Starting one below the top, the first count reaches INT64_MAX and the second leaves it
    // there.
    counts[Flush] = INT64_MAX - 1;
    CountHand(counts, Flush);
    CountHand(counts, Flush);
    EXPECT_EQ(counts[Flush], INT64_MAX);
}

TEST(RandomSource, ASeedReplaysItsSequenceAndOtherSeedsDiffer)
{
    // The two seed-42 generators must match draw for draw, while seed 43 must never agree with
    // them in 100,000 draws.
    RandomSource a(42), again(42), other(43);
    std::set<uint64_t> seen;
    int same = 0;
    for (int i = 0; i < 100000; ++i) {
        const uint64_t bits = a.NextBits();
        ASSERT_EQ(bits, again.NextBits());
        same += bits == other.NextBits();
        seen.insert(bits);
    }
    EXPECT_EQ(seen.size(), 100000u);
    EXPECT_EQ(same, 0);
}

TEST(RandomSource, WholeNumbersBelowABoundAreEven)
{
    RandomSource random(99);
    std::array<int, 52> counts{};
    // 104,000 draws give an expected 2,000 per value, and each count must fall within 250 of that.
    for (int i = 0; i < 52 * 2000; ++i) {
        const uint32_t card = random.Below(52);
        ASSERT_LT(card, 52u);
        ++counts[card];
    }
    for (int n : counts) {
        EXPECT_GT(n, 1750);
        EXPECT_LT(n, 2250);
    }
    // A bound of 1 leaves 0 as the only result.
    EXPECT_EQ(random.Below(1), 0u);

    // 32 random bits taken modulo 3 * 2^30 would land below 2^30 half the time; an even choice
    // does a third of the time.
    const uint32_t bound = 3u << 30;
    int low = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i)
        low += random.Below(bound) < (1u << 30);
    EXPECT_NEAR(double(low) / draws, 1.0 / 3, 0.02);
}

struct AnalyzerRun {
    int status;
    QString out;
    QString err;
};

// Both streams are flushed before returning so the captured strings hold all the output.
AnalyzerRun Analyze(const QStringList& args)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = RunAnalyzer(args, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

TEST(Analyzer, RanksHandsByCodeOrName)
{
    // Game ids ignore case, and cards may be given as codes or as names in any case.
    EXPECT_EQ(Analyze({"rank", "JB85", "1", "10", "11", "12", "13"}).out, QStringLiteral("13\n"));
    EXPECT_EQ(Analyze({"rank", "jp", "Jk", "As", "ks", "QS", "js"}).out, QStringLiteral("11\n"));
    EXPECT_EQ(Analyze({"rank", "Dw", "2c", "2d", "2h", "2s", "9h"}).out, QStringLiteral("12\n"));
    EXPECT_EQ(Analyze({"rank", "jp", "0", "52", "51", "50", "49"}).status, 0);
}

TEST(Analyzer, BadInputGivesOneLineAndStatusTwo)
{
    // Each entry breaks one rule: no command, an unknown command, four cards, an unknown game, a
    // card name that can't be read, code 53, a card given twice, a Joker in dw, and
    // deal-frequencies without a game or with an unknown one.
    const QList<QStringList> bad{
        {},
        {"shuffle"},
        {"rank", "jb85", "Ah", "Kh", "Qh", "Jh"},
        {"rank", "poker", "Ah", "Kh", "Qh", "Jh", "Th"},
        {"rank", "jb85", "Ah", "Kh", "Qh", "Jh", "Zz"},
        {"rank", "jb85", "Ah", "Kh", "Qh", "Jh", "53"},
        {"rank", "jb85", "Ah", "Kh", "Qh", "Jh", "Ah"},
        {"rank", "dw", "Jk", "Kh", "Qh", "Jh", "Th"},
        {"deal-frequencies"},
        {"deal-frequencies", "xx"},
    };
    for (const QStringList& args : bad) {
        const AnalyzerRun run = Analyze(args);
        // Every failure writes nothing to out and a newline-terminated message to err.
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_TRUE(run.err.endsWith('\n'));
    }
    EXPECT_TRUE(Analyze({"rank", "jb85", "Ah", "Kh", "Qh", "Jh", "Ah"}).err.contains("twice"));
    EXPECT_TRUE(Analyze({"rank", "dw", "Jk", "Kh", "Qh", "Jh", "Th"}).err.contains("Joker"));
}

TEST(Analyzer, DealFrequenciesListsEveryCodeAndTheTotal)
{
    const AnalyzerRun run = Analyze({"deal-frequencies", "JP"});
    EXPECT_EQ(run.status, 0);
    const QStringList lines = run.out.trimmed().split('\n');
    // The JP output has 14 lines, one for each value 0 to 13, followed by the total line.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.first(), QStringLiteral("0 2307672"));
    EXPECT_EQ(lines.at(13), QStringLiteral("13 4"));
    EXPECT_EQ(lines.last(), QStringLiteral("total 2869685"));
}

}  // namespace
}  // namespace qn::test
