// Under next-hand multipliers the hint and the trainer ask for advice with every line's multiplier,
// say which multipliers changed the best hold, and score a mistake once for the whole round.

#include "play/MultiplierAdviceText.h"
#include "play/Trainer.h"

#include "app/OptionsMenu.h"
#include "play/HandCycle.h"
#include "play/Betting.h"
#include "play/KeyboardCommands.h"
#include "play/PlayerInput.h"
#include "support/TablePlay.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace qn::test {
namespace {

constexpr unsigned kTheJacks = 0b00011;
constexpr unsigned kTheOtherThree = 0b11100;

// Three lines of Jacks or Better carrying 12×, 1× and 12×, Jh Jd 4c 7s 9h dealt at Play Max. The
// multiplier advice prefers the Jacks (90 credits to the round) to the other three (60), which
// the plain advice prefers.
struct MultiplierAdvisedTable : PlayTable {
    explicit MultiplierAdvisedTable(bool multipliersOn) : PlayTable("jb85", 1000)
    {
        ChooseHands(game, 3);
        state.round.bMultipliers = multipliersOn;
        state.round.lineMultipliers = {12, 1, 12};
        game.trainer.advisor = [this](GameType, int, const FiveCards&) {
            ++plainCalls;
            return Ranked({{kTheOtherThree, 5, 1}, {kTheJacks, 4, 1}});
        };
        game.trainer.multiplierAdvisor = [this](GameType, int, const FiveCards&, const std::vector<int>& multipliers) {
            asked.push_back(multipliers);
            HoldAdvice advice = Ranked({{kTheJacks, 90, 1}, {kTheOtherThree, 60, 1}});
            advice.multipliers = multipliers;
            advice.plainBest = kTheOtherThree;
            advice.bestWinPerHand = 7;
            return advice;
        };
        QueueCards(QStringLiteral("Jh Jd 4c 7s 9h"));
        PlayMax(game);
    }
    // The named holds first, then every other hold worth nothing.
    static HoldAdvice Ranked(std::vector<AdvisedHold> named)
    {
        HoldAdvice advice(named);
        for (unsigned mask = 0; mask < 32; ++mask)
            if (std::none_of(named.begin(), named.end(), [mask](const AdvisedHold& h) { return h.mask == mask; }))
                advice.holds.push_back({mask, 0, 1});
        return advice;
    }

    int plainCalls = 0;
    std::vector<std::vector<int>> asked;
};

TEST(MultiplierTrainer, TheHintNamesTheMultipliersThatChangedTheHold)
{
    MultiplierAdvisedTable t(true);
    TypeCharacter(t.game, u'h');
    EXPECT_EQ(t.asked, (std::vector<std::vector<int>>{{12, 1, 12}}));
    EXPECT_EQ(t.plainCalls, 0);
    EXPECT_EQ(t.table.statusText,
              QString::fromUtf8("Best hold: J\u2665 J\u2666 \u2014 worth 90 credits to the round (your hold: none, worth 0)\n"
                                "With 12\u00d7 on two lines, hold J\u2665 J\u2666 (without multipliers: hold 4\u2663 7\u2660 9\u2665)"));
    EXPECT_TRUE(t.state.round.bHeld(1) && t.state.round.bHeld(2) && !t.state.round.bHeld(3));

    // Without the feature the plain advice speaks, in its own words.
    MultiplierAdvisedTable plain(false);
    TypeCharacter(plain.game, u'h');
    EXPECT_TRUE(plain.asked.empty());
    EXPECT_EQ(plain.plainCalls, 1);
    EXPECT_EQ(plain.table.statusText,
              QString::fromUtf8("Best hold: 4\u2663 7\u2660 9\u2665 \u2014 worth 5 credits (your hold: none, worth 0)"));
}

TEST(MultiplierTrainer, AMistakeIsAskedAboutWithItsMultipliersAndCountedOnceForTheRound)
{
    MultiplierAdvisedTable t(true);
    t.game.menus.StrategyMenu_Trainer.checked = true;
    t.HoldPositions({3, 4, 5});
    t.host.answers.push_back(MsgAnswer::Yes);
    t.QueueCards(QStringLiteral("2c 3d  2c 3d  2c 3d"));
    DealOrDraw(t.game);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_TRUE(t.host.messages[0].text.contains(QString::fromUtf8(
        "Your hold: 4\u2663 7\u2660 9\u2665 \u2014 worth 60 credits to the round.\r\n"
        "Best hold: J\u2665 J\u2666 \u2014 worth 90 credits to the round.\r\n"
        "Your hold costs 30 credits.\r\n"
        "With 12\u00d7 on two lines, hold J\u2665 J\u2666 (without multipliers: hold 4\u2663 7\u2660 9\u2665).\r\n")))
        << t.host.messages[0].text.toStdString();
    EXPECT_EQ(t.game.trainer.score.decisions, 1);
    EXPECT_EQ(t.game.trainer.score.mistakes, 1);
    EXPECT_DOUBLE_EQ(t.game.trainer.score.cost, 30.0);  // the round's value, not once a line
    // Reviews and drills replay deals without multipliers: this one is not kept for them.
    EXPECT_TRUE(t.game.trainer.mistakes.empty());
}

TEST(MultiplierTrainer, LineMultipliersInWords)
{
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{12, 1, 12}, "12\u00d7 on two lines"},
        {{1, 1, 1}, "1\u00d7 on every line"},
        {{2, 12, 3}, "12\u00d7 on one line, 3\u00d7 on one and 2\u00d7 on one"},
        {{2, 2, 4, 2, 2, 1, 4, 2, 1, 1}, "4\u00d7 on two lines and 2\u00d7 on five"},
    };
    for (const auto& [multipliers, words] : cases)
        EXPECT_EQ(LineMultipliersText(multipliers), QString::fromUtf8(words));

    // Holding nothing is said as a player says it.
    HoldAdvice advice({{kTheJacks, 9, 1}, {0, 8, 1}});
    advice.multipliers = {2, 1, 1};
    advice.plainBest = 0;
    const FiveCards hand = Hand(QStringLiteral("Jh Jd 4c 7s 9h"));
    EXPECT_EQ(MultiplierHoldText(hand, advice),
              QString::fromUtf8("With 2\u00d7 on one line, hold J\u2665 J\u2666 (without multipliers: discard all)"));
}

}  // namespace
}  // namespace qn::test
