// Practice hands, from the mistakes to review or a drill, bet, pay and record nothing of the game;
// a hold worth as much as the best is right; a drill asks each deal until it is answered right
// twice in a row, and its close calls are deals whose two best holds lie within 1 % of the bet.

#include "play/Drill.h"
#include "play/MistakeReview.h"
#include "play/PracticeHand.h"

#include "play/Betting.h"
#include "play/HandCycle.h"
#include "play/PlayerInput.h"
#include "support/TablePlay.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Best: hold the first card, 10 credits. Second: hold the second card, 9.96 credits (within 1 %
// of a five-coin bet) when the first card's code is odd, else 9.90. A tie: hold the third card,
// worth as much as the best. Everything else nothing.
HoldAdvice ParityAdvice(GameType, int, const FiveCards& deal)
{
    HoldAdvice advice;
    advice.holds.push_back({0b00001, 1000, 100});
    advice.holds.push_back({0b00100, 10, 1});
    advice.holds.push_back({0b00010, deal[0] % 2 != 0 ? 996 : 990, 100});
    for (unsigned mask = 0; mask < 32; ++mask)
        if (mask != 0b00001 && mask != 0b00010 && mask != 0b00100)
            advice.holds.push_back({mask, 0, 1});
    return advice;
}

// Everything of the game a practice hand must leave alone, as one comparable text.
QString GameRecord(const PlayTable& t)
{
    QStringList parts{QString::number(t.state.vPoints),       QString::number(t.state.vAmtPlayed),
                      QString::number(t.state.vAmtWon),       QString::number(t.state.vHandsPlayed),
                      QString::number(t.state.vHandsWon),     QString::number(t.state.round.iGameState),
                      QString::number(t.game.trainer.score.decisions), QString::number(t.game.trainer.score.mistakes),
                      QString::number(t.game.trainer.mistakes.size()),
                      QString::number(t.game.session.history.handsFinished())};
    for (int64_t count : t.state.udtHandCount)
        parts << QString::number(count);
    for (int16_t card : t.state.round.iHand)
        parts << QString::number(card);
    for (const Control& c : t.table.HandPos)
        parts << QString::number(c.picture);
    return parts.join(QLatin1Char('|'));
}

TEST(Practice, AHoldWorthAsMuchAsTheBestIsRight)
{
    const PracticeDeal deal{GameTypeWithId(QStringLiteral("jb96")), 5, Hand(QStringLiteral("3h 9d Kc 4s 7h"))};
    const HoldAdvice advice = ParityAdvice(deal.type, 5, deal.deal);
    const std::pair<unsigned, bool> cases[] = {{0b00001, true}, {0b00100, true}, {0b00010, false}, {0b11111, false}};
    for (const auto& [held, right] : cases)
        EXPECT_EQ(JudgeHold(deal, advice, held).right, right) << held;
    EXPECT_EQ(JudgeHold(deal, advice, 0b00010).text,
              QString::fromUtf8("Best hold: 3\u2665 \u2014 worth 10 credits. Yours: 9\u2666 \u2014 worth 9.96 credits, "
                                "costs 0.04 credits."));
}

TEST(Practice, PracticeHandsAndDrillsChangeNoCreditsOrStatistics)
{
    PlayTable t("jb96", 50);
    t.game.trainer.advisor = ParityAdvice;
    // A real hand first, drawn with a mistake, so there is a history, a score and a mistake.
    t.QueueCards(QStringLiteral("3h 9d Kc 4s 7h"));
    PlayMax(t.game);
    t.HoldPositions({2});
    t.QueueCards(QStringLiteral("2c 5d 6s 8c"));
    DealOrDraw(t.game);
    ASSERT_EQ(t.game.trainer.mistakes.size(), 1u);
    const QString before = GameRecord(t);

    const PracticeDeal deal = PracticeOf(MistakesToReview(t.game.trainer, t.state.round).front());
    unsigned best = 32;
    AdviseOnPractice(t.game.trainer, deal, [&](HoldAdvice advice) { best = JudgeHold(deal, advice, 0b00010).best.mask; });
    EXPECT_EQ(best, 0b00001u);
    const PracticeDraw draw = DrawPractice(t.game.host, deal, 0b00011);
    EXPECT_EQ(draw.cards[0], deal.deal[0]);
    EXPECT_EQ(draw.cards[1], deal.deal[1]);
    EXPECT_EQ(GameRecord(t), before);

    std::optional<Drill> drill;
    StartDrill(t.game.trainer, t.game.host, t.state.round, [&](Drill d) { drill = std::move(d); });
    ASSERT_TRUE(drill);
    ASSERT_FALSE(drill->Finished());
    EXPECT_TRUE(drill->waiting.front().fromMistake);
    EXPECT_EQ(drill->waiting.front().deal.deal, deal.deal);
    int asked = 0;
    while (!drill->Finished() && asked < 200) {
        const PracticeDeal d = drill->waiting.front().deal;  // a right answer may take it off the queue
        const unsigned held = asked % 3 == 0 ? 0b00010u : 0b00001u;  // every third answer wrong
        AdviseOnPractice(t.game.trainer, d, [&](HoldAdvice advice) { AnswerDrill(*drill, JudgeHold(d, advice, held).right); });
        DrawPractice(t.game.host, d, held);
        ++asked;
    }
    EXPECT_TRUE(drill->Finished());
    EXPECT_GT(drill->wrong, 0);
    EXPECT_EQ(GameRecord(t), before);
}

TEST(Drill, ADealLeavesOnlyAfterTwoRightAnswersInARow)
{
    struct Case {
        std::vector<bool> answers;
        std::size_t left;  // deals still waiting
    };
    const Case cases[] = {
        {{true}, 1}, {{true, true}, 0}, {{true, false, true}, 1}, {{false, true, true}, 0}, {{true, false, true, true}, 0},
    };
    for (const Case& c : cases) {
        Drill drill;
        drill.waiting.push_back({});
        for (bool right : c.answers)
            AnswerDrill(drill, right);
        EXPECT_EQ(drill.waiting.size(), c.left);
        EXPECT_EQ(drill.right + drill.wrong, static_cast<int>(c.answers.size()));
        EXPECT_EQ(drill.wrong, static_cast<int>(std::count(c.answers.begin(), c.answers.end(), false)));
    }
    // Two deals take turns: the one answered goes behind the other.
    Drill drill;
    drill.waiting = {DrillItem{{}, true, 0}, DrillItem{{}, false, 0}};
    AnswerDrill(drill, true);
    EXPECT_FALSE(drill.waiting.front().fromMistake);
    EXPECT_EQ(drill.waiting.back().rightInARow, 1);
}

TEST(Drill, ACloseCallHasTheTwoBestHoldsWithinOnePercentOfTheBet)
{
    const auto advice = [](std::vector<AdvisedHold> holds) { return HoldAdvice{std::move(holds)}; };
    struct Case {
        const char* name;
        HoldAdvice advice;
        int coins;
        bool close;
    };
    const Case cases[] = {
        {"0.04 of 5 credits", advice({{1, 1000, 100}, {2, 996, 100}}), 5, true},
        {"0.05 of 5 credits", advice({{1, 1000, 100}, {2, 995, 100}}), 5, true},
        {"0.06 of 5 credits", advice({{1, 1000, 100}, {2, 994, 100}}), 5, false},
        {"0.04 of 1 credit", advice({{1, 1000, 100}, {2, 996, 100}}), 1, false},
        {"a tie, then 0.04", advice({{1, 1000, 100}, {4, 10, 1}, {2, 996, 100}}), 5, true},
        {"only ties", advice({{1, 10, 1}, {2, 10, 1}}), 5, false},
        {"no holds", advice({}), 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCloseCall(c.advice, c.coins), c.close) << c.name;
}

}  // namespace
}  // namespace qn::test
