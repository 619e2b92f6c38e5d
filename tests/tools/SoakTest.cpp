// The soak plays every game through the player's input path without breaking a rule, replays the
// same hands from the same seed, lets a hold strategy take the share of hands it is given, plays
// with multipliers within their rules and checks their return, and refuses bad arguments.

#include "rules/Deck.h"
#include "rules/GameVariants.h"
#include "rules/Multipliers.h"
#include "tools/ChiSquare.h"
#include "tools/Soak.h"

#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

SoakFigures SoakWithoutFault(const SoakOptions& options)
{
    const auto result = RunSoak(options);
    if (const auto* fault = std::get_if<SoakFault>(&result)) {
        ADD_FAILURE() << "hand " << fault->hand << ": " << fault->rule.toStdString();
        return {};
    }
    return std::get<SoakFigures>(result);
}

TEST(Soak, EveryGamePlaysThousandsOfHandsWithinTheRules)
{
    for (GameType type : AllGameTypes()) {
        SCOPED_TRACE(GameTypeId(type).toStdString());
        const SoakFigures f = SoakWithoutFault({type, 3000, 17, {}, 0.0});
        EXPECT_EQ(f.hands, 3000);
        EXPECT_GT(f.handsWon, 0);
        EXPECT_GT(f.doubleUpsTaken, 0);
        EXPECT_GT(f.creditsAdded, 0);
    }
}

TEST(Soak, TheSameSeedPlaysTheSameHands)
{
    const SoakOptions first{GameTypeWithId(u"jp"), 500, 99, {}, 0.0};
    const SoakOptions other{GameTypeWithId(u"jp"), 500, 100, {}, 0.0};
    const QStringList report = SoakReport(first, SoakWithoutFault(first));
    EXPECT_EQ(SoakReport(first, SoakWithoutFault(first)), report);
    EXPECT_NE(SoakReport(first, SoakWithoutFault(other)).mid(2), report.mid(2));
}

TEST(Soak, AHoldStrategyPlaysItsShareOfTheHands)
{
    int asked = 0;
    SoakOptions options{GameTypeWithId(u"dw"), 400, 5, {}, 0.0};
    options.bestHolds = [&](const FiveCards&, GameType type) {
        EXPECT_EQ(type, GameTypeWithId(u"dw"));
        ++asked;
        return Holds{true, true, true, true, true};
    };
    options.bestHoldShare = 1.0;
    const SoakFigures all = SoakWithoutFault(options);
    EXPECT_EQ(all.bestHoldHands, 400);
    EXPECT_EQ(asked, 400);

    options.bestHoldShare = 0.25;
    const SoakFigures some = SoakWithoutFault(options);
    EXPECT_GT(some.bestHoldHands, 50);
    EXPECT_LT(some.bestHoldHands, 150);
}

TEST(Soak, PerfectPlayBetsMaxHoldsTheChoosersWayAndDeclinesEveryDoubleUp)
{
    SoakOptions options{GameTypeWithId(u"jb85"), 600, 8, {}, 0.0};
    options.bestHolds = [](const FiveCards&, GameType) { return Holds{true, true, false, false, false}; };
    options.perfectPlay = true;
    const SoakFigures f = SoakWithoutFault(options);
    EXPECT_EQ(f.bestHoldHands, 600);
    EXPECT_EQ(f.creditsBet, 5 * 600);
    EXPECT_EQ(f.doubleUpsTaken, 0);
    EXPECT_GT(f.handsWon, 0);
}

TEST(Soak, ReturnStandardErrorComesFromTheSpreadOfTheWins)
{
    SoakFigures f;
    f.hands = 4;
    f.creditsBet = 20;
    f.creditsWon = 20;  // wins 0, 0, 10, 10: mean 5, sample variance 100/3
    f.creditsWonSquared = 200;
    EXPECT_NEAR(ReturnStandardError(f), std::sqrt(100.0 / 3 / 4) / 5, 1e-12);
    f.creditsWonSquared = 100;  // every hand won 5: no spread
    EXPECT_DOUBLE_EQ(ReturnStandardError(f), 0.0);
    EXPECT_DOUBLE_EQ(ReturnStandardError(SoakFigures{}), 0.0);
    // The hands of a round share a deal: the spread is over rounds, here four of two hands.
    f.hands = 8;
    f.handsPerRound = 2;
    f.creditsWonSquared = 200;
    EXPECT_NEAR(ReturnStandardError(f), std::sqrt(100.0 / 3 / 4) / 5, 1e-12);
}

TEST(Soak, WithMultipliersEveryLineBetsTenAndTheHoldsSeeEachLinesMultiplier)
{
    SoakOptions options{GameTypeWithId(u"jb96"), 3 * 400, 12, {}, 0.0};
    options.handsPerRound = 3;
    options.multipliers = true;
    options.perfectPlay = true;
    int asked = 0;
    int highest = 0;
    options.multiplierHolds = [&](const FiveCards&, GameType, std::span<const int> multipliers) {
        EXPECT_EQ(multipliers.size(), 3u);
        ++asked;
        for (int m : multipliers)
            highest = std::max(highest, m);
        return Holds{true, true, false, false, false};
    };
    // Every round's pays and multipliers are checked inside the soak: a fault fails here.
    const SoakFigures f = SoakWithoutFault(options);
    EXPECT_EQ(asked, 400);
    EXPECT_GT(highest, 1);
    EXPECT_EQ(f.creditsBet, 400 * 3 * kMultiplierCoinsPerLine);
    EXPECT_EQ(f.batchWins.size(), 4u);
    EXPECT_TRUE(SoakReport(options, f).contains(QStringLiteral("multipliers: on")));
}

TEST(Soak, WithMultipliersTheReturnIsCheckedAgainstMultiplierPlaysOwn)
{
    std::vector<int> linesAsked;
    PerfectPlayer player{[](const FiveCards&, GameType) { return Holds{}; }, [](GameType) { return 0.25; },
                         [](const FiveCards&, GameType, std::span<const int>) { return Holds{}; },
                         [&](GameType type, int lines) {
                             EXPECT_EQ(type, GameTypeWithId(u"bp85"));
                             linesAsked.push_back(lines);
                             return 0.9;
                         }};
    QString printed, errors;
    QTextStream out(&printed), err(&errors);
    EXPECT_EQ(RunSoakCommand({"soak", "bp85", "3000", "--hands", "5", "--seed", "4", "--perfect-play", "--multipliers"},
                             out, err, &player),
              1);
    out.flush();
    err.flush();
    EXPECT_EQ(linesAsked, std::vector<int>{5});
    EXPECT_TRUE(printed.contains(QStringLiteral("perfect-play return: 90.000%\n"))) << printed.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("standard errors from the perfect-play return"))) << errors.toStdString();
}

TEST(Soak, BatchReturnStandardErrorComesFromTheSpreadOfTheBatches)
{
    struct Case {
        int64_t rounds;
        std::vector<int64_t> batchWins;
        double expected;
    };
    // Rounds of 3 hands betting 30 credits. Batch wins 900, 1500 and 2400: mean 1600, sample
    // variance 570,000; the spread of one batch scaled to the run's rounds in batches of 100.
    const Case cases[] = {
        {300, {900, 1500, 2400}, std::sqrt(570000.0 / 3) / 3000},
        {350, {900, 1500, 2400}, std::sqrt(570000.0 / 3.5) / 3000},  // the unfinished batch's rounds count
        {300, {1500, 1500, 1500}, 0.0},
        {150, {1500}, 0.0},  // one batch has no spread to measure
    };
    for (const Case& c : cases) {
        SoakFigures f;
        f.handsPerRound = 3;
        f.hands = 3 * c.rounds;
        f.creditsBet = 30 * c.rounds;
        f.batchWins = c.batchWins;
        f.multipliers = true;
        EXPECT_NEAR(BatchReturnStandardError(f), c.expected, 1e-12) << c.rounds;
        EXPECT_DOUBLE_EQ(ReturnStandardError(f), BatchReturnStandardError(f));
    }
}

TEST(Soak, NewDealCardCountsGiveTheScaledChiSquare)
{
    SoakFigures even;
    even.deckSize = 52;
    for (int code = 1; code <= 52; ++code)
        even.newDealCards[static_cast<std::size_t>(code)] = 100;
    EXPECT_DOUBLE_EQ(NewDealChiSquare(even).statistic, 0.0);
    EXPECT_EQ(NewDealChiSquare(even).degreesOfFreedom, 51);

    SoakFigures skewed = even;  // 5200 cards: one card 20 over, another 20 under
    skewed.newDealCards[1] = 120;
    skewed.newDealCards[2] = 80;
    EXPECT_NEAR(NewDealChiSquare(skewed).statistic, (400.0 / 100 + 400.0 / 100) * 51 / 47, 1e-9);

    SoakFigures joker;
    joker.deckSize = 53;
    joker.newDealCards[0] = 53;  // every card dealt from the Joker's place: as uneven as can be
    EXPECT_EQ(NewDealChiSquare(joker).degreesOfFreedom, 52);
    EXPECT_NEAR(NewDealChiSquare(joker).statistic, (52.0 * 52 / 1 + 52 * 1.0) * 52 / 48, 1e-9);
    SoakFigures twoJokers;  // the second Joker, code 53, is a card of its own
    twoJokers.deckSize = 54;
    twoJokers.newDealCards[53] = 54;
    EXPECT_EQ(NewDealChiSquare(twoJokers).degreesOfFreedom, 53);
    EXPECT_NEAR(NewDealChiSquare(twoJokers).statistic, (53.0 * 53 / 1 + 53 * 1.0) * 53 / 49, 1e-9);

    // A seeded soak of every family deals evenly enough to pass, and prints the line.
    for (const char* id : {"jb85", "dw", "jp", "djp"}) {
        SoakOptions options{GameTypeWithId(QString::fromLatin1(id)), 3000, 21, {}, 0.0};
        const SoakFigures f = SoakWithoutFault(options);
        EXPECT_EQ(f.deckSize, Deck(*options.type->family).size()) << id;
        const CardChiSquare cards = NewDealChiSquare(f);
        EXPECT_GT(ChiSquareUpperTail(cards.statistic, cards.degreesOfFreedom), kCardCheckTail) << id;
        EXPECT_TRUE(SoakReport(options, f).contains(QStringLiteral("cards chi-square %1 (%2 degrees of freedom)")
                                                        .arg(cards.statistic, 0, 'f', 2)
                                                        .arg(cards.degreesOfFreedom)));
    }
}

TEST(Soak, PerfectPlayFailsWhenTheReturnStraysFromTheExactOne)
{
    const PerfectPlayer hasty{[](const FiveCards&, GameType) { return Holds{}; },
                              [](GameType) { return 0.9; }};
    QString printed, errors;
    QTextStream out(&printed), err(&errors);
    // Drawing five every time returns far less than 90 %.
    EXPECT_EQ(RunSoakCommand({"soak", "jb96", "2000", "--seed", "5", "--perfect-play"}, out, err, &hasty), 1);
    err.flush();
    EXPECT_TRUE(errors.contains(QStringLiteral("standard errors from the perfect-play return"))) << errors.toStdString();
}

TEST(Soak, CommandPrintsTheFiguresAndRefusesBadArguments)
{
    QString printed;
    QString errors;
    QTextStream out(&printed);
    QTextStream err(&errors);
    ASSERT_EQ(RunSoakCommand({"soak", "jb96", "200", "--seed", "3"}, out, err), 0);
    out.flush();
    EXPECT_TRUE(printed.contains(QStringLiteral("hands: 200\n")));
    EXPECT_TRUE(printed.contains(QStringLiteral("seed: 3\n")));
    EXPECT_TRUE(printed.contains(QStringLiteral("hands per second: ")));
    const QStringList bad[] = {{"soak"}, {"soak", "xx", "10"}, {"soak", "dw", "0"}, {"soak", "dw", "ten"},
                               {"soak", "dw", "10", "--seed"}, {"soak", "dw", "10", "--seed", "x"},
                               {"soak", "dw", "10", "--sead", "1"},
                               {"soak", "dw", "10", "--perfect-play"},  // no strategy engine here
                               // multipliers: on 3, 5 or 10 hands a round, of a game that offers them
                               {"soak", "jb96", "30", "--multipliers"},
                               {"soak", "jb96", "100", "--hands", "50", "--multipliers"},
                               {"soak", "jp", "30", "--hands", "3", "--multipliers"}};
    for (const QStringList& args : bad)
        EXPECT_EQ(RunSoakCommand(args, out, err), 2) << args.join(' ').toStdString();
}

}  // namespace
}  // namespace qn::test
