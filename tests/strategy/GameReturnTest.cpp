// Each game's return and deviation under perfect play are the published figures, the deal classes
// cover every deal once, the suits are interchangeable in every game's evaluator, and the threads
// do not change the result.

#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "strategy/GameReturn.h"
#include "strategy/SuitClasses.h"
#include "StrategyTestHelpers.h"
#include "tools/StrategyCommands.h"

#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <set>

namespace qn::test {
namespace {

struct ReturnCase {
    const char* game;
    double percent;    // published, four decimals
    double deviation;  // standard deviation of a hand in bets, as published; 0: none published
    double decimals;   // of the published deviation
    double tolerance = 0.00005;  // percent, against a figure published to fewer decimals
};

void PrintTo(const ReturnCase& c, std::ostream* os)
{
    *os << c.game;
}

class PublishedReturnTest : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(PublishedReturnTest, PrintsAsPublishedWithTheProbabilityOfEveryPayingHand)
{
    const ReturnCase& c = GetParam();
    const GameType type = *GameTypeFromId(QString::fromLatin1(c.game));
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    ASSERT_EQ(RunStrategyAnalyzer({QStringLiteral("return"), QString::fromLatin1(c.game)}, out, err), 0);
    out.flush();
    const QStringList lines = outText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    ASSERT_TRUE(lines[0].startsWith(QLatin1String("return ")));
    EXPECT_NEAR(lines[0].mid(7).toDouble() * 100, c.percent, c.tolerance) << lines[0].toStdString();
    ASSERT_GT(lines.size(), 1);
    ASSERT_TRUE(lines[1].startsWith(QLatin1String("sd "))) << lines[1].toStdString();
    const double deviation = lines[1].mid(3).toDouble();
    if (c.deviation > 0) {
        EXPECT_NEAR(deviation, c.deviation, 0.5 * std::pow(10.0, -c.decimals)) << lines[1].toStdString();
    }

    // One line per paying code, top row first, with probabilities that leave room for the
    // hands that pay nothing; the deviation follows from them and the pays.
    const std::vector<PayRow> rows = PayRowsOf(type);
    const HandTable pays = PayTableFor(type);
    QStringList codes;
    double paying = 0;
    double meanSquare = 0;  // of the win in bets
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList words = lines[i].split(QLatin1Char(' '));
        ASSERT_EQ(words.size(), 2) << lines[i].toStdString();
        const auto row = PayRowFor(type, words[0].toInt());
        ASSERT_TRUE(row) << lines[i].toStdString();
        codes.append(words[0]);
        paying += words[1].toDouble();
        const double win = WinAmount(pays, row->category, 5) / 5.0;
        meanSquare += words[1].toDouble() * win * win;
    }
    const double rate = lines[0].mid(7).toDouble();
    // The printed chances carry 8 decimals: the royal's 4000 credits leave the sum good to 1e-3.
    EXPECT_NEAR(std::sqrt(meanSquare - rate * rate), deviation, 1e-3);
    // Each code once, and every row reached by one at least (the straight row by two: a straight
    // and a ten-to-ace straight; a split four's row by its ranks and kickers).
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
    for (const PayRow& row : rows)
        EXPECT_TRUE(std::any_of(codes.begin(), codes.end(),
                                [&](const QString& code) { return row.codes & (RankCodes{1} << code.toInt()); }))
            << row.handName;
    EXPECT_GT(paying, 0.3);
    EXPECT_LT(paying, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Games, PublishedReturnTest,
                         ::testing::Values(ReturnCase{"jb96", 99.5439, 4.4175, 4}, ReturnCase{"jb85", 97.2984, 0, 0},
                                           ReturnCase{"dw", 100.7620, 5.08, 2}, ReturnCase{"jp", 100.6463, 0, 0}));
// The library's other games, against an independent enumeration (the published figures agree to
// their two to four decimals).
INSTANTIATE_TEST_SUITE_P(Library, PublishedReturnTest,
                         ::testing::Values(ReturnCase{"bp85", 99.1660, 0, 0}, ReturnCase{"bpd96", 99.6417, 0, 0},
                                           ReturnCase{"db107", 100.1725, 0, 0}, ReturnCase{"ddb96", 98.9808, 0, 0},
                                           ReturnCase{"tdb97", 99.5778, 0, 0}, ReturnCase{"af85", 99.2555, 0, 0},
                                           ReturnCase{"tob65", 99.1388, 0, 0}, ReturnCase{"dwnsu", 99.7283, 0, 0},
                                           ReturnCase{"ld", 101.6039, 0, 0}));
// Games made from their family's rules alone: Aces and Eights 8/5 (published 99.78 %) and Double
// Joker Poker's full pay table with its 54-card deck (published 99.97 %).
INSTANTIATE_TEST_SUITE_P(RulesAsData, PublishedReturnTest,
                         ::testing::Values(ReturnCase{"ae85", 99.78, 0, 0, 0.005}, ReturnCase{"djp", 99.97, 0, 0, 0.005}));

TEST(GameReturn, EveryHandEndsInOneCodeAndTheThreadsDoNotMatter)
{
    const GameType type = GameTypeWithId(u"jb85");
    const GameReturn two = ComputeReturn(type, 1, PayTableFor(type), 2);
    const GameReturn three = ComputeReturn(type, 1, PayTableFor(type), 3);
    EXPECT_EQ(two.winSum, three.winSum);
    EXPECT_EQ(two.endings, three.endings);
    double total = 0;
    for (int code = 0; code < kRankCodeCount; ++code)
        total += two.RankProbability(code);
    EXPECT_NEAR(total, 1.0, 1e-12);
    EXPECT_EQ(two.deals, 2598960);
}

TEST(SuitClasses, CoverEveryDealOnce)
{
    const int64_t everyDeal[] = {2598960, 2869685, 3162510};  // C(52, 5), C(53, 5), C(54, 5)
    for (int jokers : {0, 1, 2}) {
        const std::vector<DealClass> classes = DealClasses(jokers);
        int64_t deals = 0;
        std::set<uint64_t> seen;  // the cards as a set of 54 bits
        for (const DealClass& c : classes) {
            deals += c.deals;
            uint64_t cards = 0;
            for (int16_t code : c.cards)
                cards |= uint64_t{1} << code;
            seen.insert(cards);
        }
        EXPECT_EQ(seen.size(), classes.size());
        EXPECT_EQ(deals, everyDeal[jokers]);
        if (jokers == 0) {
            EXPECT_EQ(classes.size(), 134459u);
        }
    }
}

TEST(SuitClasses, SwappingSuitsKeepsEveryRank)
{
    // The classes stand for all their deals only if no game's evaluator treats one suit apart.
    std::mt19937 random(5);
    std::array<int, 4> suits{0, 1, 2, 3};
    for (GameType type : AllGameTypes()) {
        const HandRules& rules = type->family->rules;
        for (int trial = 0; trial < 20000; ++trial) {
            const FiveCards deal = RandomDeal(type, random);
            std::shuffle(suits.begin(), suits.end(), random);
            FiveCards swapped = deal;
            for (int16_t& code : swapped)
                if (!IsJoker(code))
                    code = static_cast<int16_t>(suits[static_cast<std::size_t>((code - 1) / 13)] * 13 +
                                                (code - 1) % 13 + 1);
            ASSERT_EQ(EvaluateHand(deal, rules).rank, EvaluateHand(swapped, rules).rank)
                << GameTypeId(type).toStdString() << " " << HoldText(deal, 0b11111).toStdString();
        }
    }
}

}  // namespace
}  // namespace qn::test
