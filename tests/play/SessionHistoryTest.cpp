// Every finished hand lands in the session history with the credits after it, the bet, the win
// after any Double Up and the value of the hand as dealt; New Game and Open start it afresh.

#include "app/FileCommands.h"
#include "play/Betting.h"
#include "play/HandCycle.h"
#include "play/PlayerInput.h"
#include "play/SessionRecording.h"
#include "rules/GameVariants.h"
#include "support/SteppedWork.h"
#include "support/TablePlay.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qn::test {
namespace {

const MouseInput kOnYes{MouseButton::Left, false, false, false, 100, 100};

struct Valued {
    GameType type;
    int coins;
    FiveCards deal;
};

// A table whose trainer's analyser values the best hold of each deal at 1.5, 2.5, ... in turn and
// remembers what it was asked.
struct HistoryTable : PlayTable {
    std::vector<Valued> asked;

    HistoryTable() : PlayTable("jb96", 100)
    {
        game.trainer.advisor = [this](GameType type, int coins, const FiveCards& deal) {
            asked.push_back({type, coins, deal});
            const auto halves = 2 * static_cast<int64_t>(asked.size()) + 1;
            return HoldAdvice{{AdvisedHold{0, halves, 2}}};
        };
    }
    void LoseWithOneCoin()
    {
        BetOne(game);
        QueueCards(QStringLiteral("2h 5d 8c Js Kd"));
        DealOrDraw(game);
        QueueCards(QStringLiteral("3h 6d 9c 4s 7d"));
        DealOrDraw(game);
    }
    // Jacks won with Play Max, doubled against the dealer's Queen with a King.
    void WinDoubledUp()
    {
        state.bDoubleUp = true;
        WinWithMaxBet(QStringLiteral("Jh Jd 4c 7s 9h"));
        QueueCards(QStringLiteral("Qh"));
        ReleaseControl(game, TableControl::imgDoubleUp, kOnYes);
        QueueCards(QStringLiteral("Kc 3c 5c 6c"));
        ClickControl(game, TableControl::HandPos, 2);
        state.bDoubleUp = false;
    }
    const SessionHistory& history() const { return game.session.history; }
};

struct Expected {
    int32_t credits;
    int bet;
    int32_t win;
    float best;
};

void ExpectHistory(const SessionHistory& history, const std::vector<Expected>& hands)
{
    ASSERT_EQ(history.size(), hands.size());
    for (std::size_t i = 0; i < hands.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "hand " << i + 1);
        EXPECT_EQ(history[i].credits, hands[i].credits);
        EXPECT_EQ(history[i].bet, hands[i].bet);
        EXPECT_EQ(history[i].win, hands[i].win);
        EXPECT_EQ(history[i].bestExpectedWin, hands[i].best);
        EXPECT_EQ(history[i].Type(), GameTypeWithId(u"jb96"));
    }
}

TEST(SessionHistory, RecordsEveryFinishedHandWithTheValueOfItsDeal)
{
    HistoryTable t;
    t.WinWithMaxBet(QStringLiteral("Jh Jd 4c 7s 9h"));
    t.LoseWithOneCoin();
    t.WinDoubledUp();
    ExpectHistory(t.history(), {{100, 5, 5, 1.5f}, {99, 1, 0, 2.5f}, {104, 5, 10, 3.5f}});
    // The hand each draw made: Jacks, nothing, Jacks.
    const int jacks = EvaluateHand(Hand(QStringLiteral("Jh Jd 4c 7s 9h")), HandRules{}).rank;
    EXPECT_EQ(t.history()[0].rankCode, jacks);
    EXPECT_EQ(t.history()[1].rankCode, 0);
    EXPECT_EQ(t.history()[2].rankCode, jacks);

    // Valued as dealt, before the draw replaced anything, at the coins bet.
    ASSERT_EQ(t.asked.size(), 3u);
    EXPECT_EQ(t.asked[0].deal, Hand(QStringLiteral("Jh Jd 4c 7s 9h")));
    EXPECT_EQ(t.asked[1].deal, Hand(QStringLiteral("2h 5d 8c Js Kd")));
    EXPECT_EQ(t.asked[1].coins, 1);
    EXPECT_EQ(t.asked[2].coins, 5);
    EXPECT_EQ(t.asked[0].type, GameTypeWithId(u"jb96"));
    EXPECT_EQ(t.history().handsFinished(), 3);
}

// A game whose strategy tables are not built yet deals without waiting for them: the advice is made
// in the background, and a hand drawn before it came is scored and recorded with it on arrival,
// whether the hand has ended by then or a Double Up is still under way.
TEST(SessionHistory, AdviceArrivingAfterTheDrawStillValuesTheHand)
{
    struct Case {
        const char* name;
        bool doubleUp;  // the advice arrives while the won hand is offered a Double Up
        Expected hand;
    };
    for (const Case& c : {Case{"lost, advice after the hand", false, {99, 1, 0, 1.5f}},
                          Case{"won, advice during the Double Up", true, {105, 5, 10, 1.5f}}}) {
        SCOPED_TRACE(c.name);
        HistoryTable t;
        SteppedWork work;
        t.game.trainer.background = &work;
        t.game.trainer.adviceReady = [](GameType) { return false; };
        if (c.doubleUp) {
            t.state.bDoubleUp = true;
            t.WinWithMaxBet(QStringLiteral("Jh Jd 4c 7s 9h"));
        } else {
            t.LoseWithOneCoin();
        }
        EXPECT_TRUE(t.asked.empty());  // nothing analysed while the player waits
        EXPECT_EQ(t.game.trainer.score.decisions, 0);
        work.RunAll();
        ASSERT_EQ(t.asked.size(), 1u);
        EXPECT_EQ(t.game.trainer.score.decisions, 1);
        if (c.doubleUp) {
            t.QueueCards(QStringLiteral("Qh"));
            ReleaseControl(t.game, TableControl::imgDoubleUp, kOnYes);
            t.QueueCards(QStringLiteral("Kc 3c 5c 6c"));
            ClickControl(t.game, TableControl::HandPos, 2);
        }
        ExpectHistory(t.history(), {c.hand});
    }
}

TEST(SessionHistory, WithoutAnAnalyserTheWinStandsForTheBest)
{
    HistoryTable t;
    t.game.trainer.advisor = nullptr;
    t.WinWithMaxBet(QStringLiteral("Jh Jd 4c 7s 9h"));
    ExpectHistory(t.history(), {{100, 5, 5, 5.0f}});
}

TEST(SessionHistory, NewGameAndOpenStartAFreshSession)
{
    HistoryTable t;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("kept.qn2"));
    t.host.settings.Set("Options", "LoadLastGame", "False");
    t.WinWithMaxBet(QStringLiteral("Jh Jd 4c 7s 9h"));
    t.host.fileDialogAnswers.push_back(path);
    SaveGameAs(t.game);
    ASSERT_EQ(t.history().size(), 1u);

    t.host.fileDialogAnswers.push_back(path);
    OpenGame(t.game);
    EXPECT_TRUE(t.history().empty());
    EXPECT_EQ(t.history().handsFinished(), 0);

    t.LoseWithOneCoin();
    ASSERT_EQ(t.history().size(), 1u);
    t.host.answers.push_back(MsgAnswer::No);  // don't save
    ASSERT_TRUE(NewGame(t.game));
    EXPECT_TRUE(t.history().empty());
}

TEST(SessionHistory, KeepsTheNewestMillionHands)
{
    SessionHistory history;
    const int64_t total = int64_t(SessionHistory::kCapacity) + 3;
    for (int64_t i = 0; i < total; ++i)
        history.Add(i, 1, 0, 0.0, GameTypeWithId(u"dw"));
    ASSERT_EQ(history.size(), SessionHistory::kCapacity);
    EXPECT_EQ(history.handsFinished(), total);
    EXPECT_EQ(history[0].credits, 3);  // the three oldest dropped out
    EXPECT_EQ(history[SessionHistory::kCapacity - 1].credits, total - 1);
    EXPECT_EQ(history[0].Type(), GameTypeWithId(u"dw"));
}

TEST(SessionHistory, KeepsTheGameOfEveryIndexARunCanHave)
{
    // Saved pay tables saved again and again in one run take game indexes far beyond a byte's.
    const HandTable pays{{250, 0, 0, 0, 0, 50, 25, 9, 5, 4, 3, 2, 1}};
    GameType saved = RegisterSavedPayTable({QStringLiteral("History Index"), GameTypeWithId(u"jb96"), pays});
    while (saved.index() < 300) {
        RemoveSavedPayTable(saved);
        saved = RegisterSavedPayTable({QStringLiteral("History Index"), GameTypeWithId(u"jb96"), pays});
    }
    SessionHistory history;
    history.Add(10, 1, 0, 0.0, saved);
    history.Add(10, 1, 0, 0.0, GameTypeWithId(u"jp"));
    EXPECT_EQ(history[0].Type(), saved);
    EXPECT_EQ(history[1].Type(), GameTypeWithId(u"jp"));
    RemoveSavedPayTable(saved);
}

TEST(SessionHistory, AnIndexPastTheKeptHandsThrows)
{
    SessionHistory history;
    EXPECT_THROW(history[0], std::out_of_range);
    history.Add(10, 1, 0, 0.0, GameTypeWithId(u"jp"));
    EXPECT_EQ(history[0].credits, 10);
    EXPECT_THROW(history[1], std::out_of_range);
}

}  // namespace
}  // namespace qn::test
