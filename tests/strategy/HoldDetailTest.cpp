// A hold's draws, counted by pay row, add up to every possible draw and give back the hold's exact
// value; a dealt hand kept whole lands in its own row; and published values of 9/6 Jacks or
// Better come out.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"
#include "strategy/HoldDetail.h"
#include "strategy/HoldValues.h"
#include "StrategyTestHelpers.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Draws of a hold by cards discarded: C(47, k) from a 52-card deck, C(48, k) with the Joker.
constexpr int64_t kDrawsFrom47[] = {1, 47, 1081, 16215, 178365, 1533939};
constexpr int64_t kDrawsFrom48[] = {1, 48, 1128, 17296, 194580, 1712304};

TEST(HoldDetail, CountsEveryDrawAndGiveTheHoldsValue)
{
    const struct {
        const char* game;
        const char* deal;
    } cases[] = {
        {"jb96", "Ac Qd Td 3s 5d"}, {"jb96", "Ah Kh Qh Jh 2c"}, {"dw", "2c 2h 7s 8s 9d"},
        {"dw", "Kh 3c 5d 9s Jd"},   {"jp", "Jk Ah Kd 4c 4s"},  {"ddb96", "As Ac Ad 3h 9c"},
    };
    for (const auto& c : cases) {
        const GameType type = GameTypeWithId(QString::fromLatin1(c.game));
        const bool joker = type->family->rules.joker();
        const HoldEvaluator evaluator(type, 5);
        const FiveCards deal = Deal(c.deal);
        for (const HoldValue& hold : evaluator.HoldsByMask(deal)) {
            SCOPED_TRACE(std::string(c.game) + " " + HoldText(deal, hold.held).toStdString());
            const HoldDetail detail = DetailOf(evaluator, hold);
            ASSERT_EQ(detail.rowDraws.size(), PayRowsOf(type).size() + 1);
            const int discarded = 5 - std::popcount(static_cast<unsigned>(hold.held));
            EXPECT_EQ(detail.Draws(), (joker ? kDrawsFrom48 : kDrawsFrom47)[discarded]);
            EXPECT_EQ(detail.WinSum(), hold.winSum);
            EXPECT_EQ(detail.ExpectedWin(), hold.ExpectedWin());
            EXPECT_NEAR(detail.WinDeviation(), std::sqrt(hold.WinVariance()), 1e-9);
        }
    }
}

TEST(HoldDetail, AHandKeptWholeLandsInItsOwnRow)
{
    // Straights come in two rank codes and the bonus games split four of a kind by kicker, so
    // several codes share a row.
    const struct {
        const char* game;
        const char* deal;
    } cases[] = {
        {"jb96", "Ah 2c 3d 4s 5h"}, {"jb96", "Th Jc Qd Ks Ah"}, {"jb96", "4c 4d 9s 9h 2c"},
        {"ddb96", "As Ac Ad Ah 3c"}, {"ddb96", "As Ac Ad Ah 9c"}, {"dw", "2c 2h 7s 8s 9d"},
        {"jp", "Jk Ah Kd 4c 4s"},   {"jb96", "2c 3c 8d 9s Kh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.deal);
        const GameType type = GameTypeWithId(QString::fromLatin1(c.game));
        const HoldEvaluator evaluator(type, 5);
        const FiveCards deal = Deal(c.deal);
        const HoldDetail detail = DetailOf(evaluator, evaluator.ValueOf(deal, 0b11111));
        const std::vector<PayRow> rows = PayRowsOf(type);
        const auto row = PayRowFor(type, EvaluateHand(deal, type->family->rules).rank);
        std::size_t expected = 0;
        for (std::size_t i = 0; row && i < rows.size(); ++i)
            if (rows[i].category == row->category)
                expected = i + 1;
        for (std::size_t i = 0; i < detail.rowDraws.size(); ++i)
            EXPECT_EQ(detail.rowDraws[i], i == expected ? 1 : 0) << "row " << i;
        EXPECT_EQ(detail.WinChance(), expected == 0 ? 0.0 : 1.0);
        EXPECT_EQ(detail.WinDeviation(), 0.0);
    }
}

TEST(HoldDetail, PayingChanceOfARoyalDraw)
{
    // Ah Kh Qh Jh: of the 47 draws one royal, 8 flushes, 3 straights and 12 high pairs pay.
    const HoldEvaluator evaluator(GameTypeWithId(u"jb96"), 5);
    const HoldDetail detail = DetailOf(evaluator, evaluator.ValueOf(Deal("Ah Kh Qh Jh 2c"), 0b01111));
    EXPECT_EQ(detail.WinChance(), 24.0 / 47.0);
}

TEST(HoldDetail, PublishedJacksOrBetterValues)
{
    const HoldEvaluator evaluator(GameTypeWithId(u"jb96"), 5);
    const FiveCards aceQueen = Deal("Ac Qd Td 3s 5d");
    // Per coin bet, at five coins.
    EXPECT_EQ(QString::number(evaluator.ValueOf(aceQueen, 0b00011).ExpectedWin() / 5, 'f', 6),
              QStringLiteral("0.474314"));
    EXPECT_EQ(QString::number(evaluator.ValueOf(aceQueen, 0b00110).ExpectedWin() / 5, 'f', 6),
              QStringLiteral("0.469812"));
    // Per five coins.
    const FiveCards lowPair = Deal("Jc 4s 4h 7h Td");
    EXPECT_NEAR(evaluator.ValueOf(lowPair, 0b00110).ExpectedWin(), 4.12, 0.005);
    EXPECT_NEAR(evaluator.ValueOf(lowPair, 0b00001).ExpectedWin(), 2.43, 0.005);
}

}  // namespace
}  // namespace qn::test
