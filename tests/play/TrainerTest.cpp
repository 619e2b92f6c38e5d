// Hint holds the best hold only while a dealt hand waits for the draw; the Trainer asks before a
// draw with a worse hold (exactly worse: a tie is no mistake) and never draws twice; every draw
// is scored against the best hold, trainer on or off.

#include "play/Trainer.h"

#include "app/OptionsMenu.h"
#include "app/TrainerAdvisor.h"
#include "play/Betting.h"
#include "play/Round.h"
#include "play/Game.h"
#include "play/HandCycle.h"
#include "play/HintTable.h"
#include "play/KeyboardCommands.h"
#include "play/PlayerInput.h"
#include "rules/Cards.h"
#include "support/TablePlay.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qn::test {
namespace {

// Bit i-1 of a hold mask holds card position i, so this mask holds positions 1 and 2 and the next
// holds 3, 4 and 5, as the ToggleHold loop below reads them.
constexpr unsigned kHoldFirstTwo = 0b00011;
constexpr unsigned kHoldLastThree = 0b11100;

// Values by hold mask, 0 for every hold not named; answers them best first, as an analyser does.
struct ScriptedAdvisor {
    // Each AdvisedHold is {mask, sum, count}, and its value is sum/count: {kHoldFirstTwo, 12, 4}
    // is worth 3.
    std::map<unsigned, AdvisedHold> values;
    // The advisor is stored by value in a std::function, so calls are counted through a pointer to
    // a counter the table owns.
    int* calls;

    // Answers all 32 masks, giving {mask, 0, 1} (worth 0) to each mask that is not named.
    // stable_sort with WorthLess(b, a) puts the highest value first, and ties keep mask order, so
    // the zero-valued holds follow in ascending mask order.
    HoldAdvice operator()(GameType, int, const FiveCards&) const
    {
        ++*calls;
        HoldAdvice advice;
        for (unsigned mask = 0; mask < 32; ++mask) {
            const auto it = values.find(mask);
            advice.holds.push_back(it != values.end() ? it->second : AdvisedHold{mask, 0, 1});
        }
        std::stable_sort(advice.holds.begin(), advice.holds.end(),
                         [](const AdvisedHold& a, const AdvisedHold& b) { return WorthLess(b, a); });
        return advice;
    }
};

// The staged Jacks or Better table (dealt 2c 3d 5h 8s Tc), advised that the first two cards are
// the best hold at 12/4 = 3 credits, the last three are worth 5/2 = 2.5 and the first alone 1/3.
struct AdvisorCalls {
    // AdvisorCalls comes first among the bases, so the counter is built before StagedTable's
    // constructor plays the stage. That staging already calls the advisor once when it deals, as
    // TheDealIsAnalysedOnceWhenShown checks.
    int advisorCalls = 0;  // counted from before the stage is played
};

struct AdvisedTable : AdvisorCalls, StagedTable {
    explicit AdvisedTable(Stage stage)
        : StagedTable(stage, 20, [this](Game& g) {
              g.trainer.advisor = ScriptedAdvisor{{{kHoldFirstTwo, {kHoldFirstTwo, 12, 4}},
                                                   {kHoldLastThree, {kHoldLastThree, 5, 2}},
                                                   {0b00001, {0b00001, 1, 3}}},
                                                  &advisorCalls};
          })
    {
    }

    // Copies bHeld into a QList so it can be compared with list literals; HoldPictures does the
    // same for the hold indicators.
    QList<bool> Held() const
    {
        QList<bool> held;
        for (bool h : state.round.bHeld)
            held << h;
        return held;
    }
    QList<int> HoldPictures() const
    {
        QList<int> pictures;
        for (const Control& c : table.Hold)
            pictures << c.picture;
        return pictures;
    }
};

// For each stage and for both 'h' and 'H', a hint changes the holds only at Dealt. There it holds
// positions 1 and 2, leaves the draw pending and counts no hand. At every other stage the holds
// and the status line stay as they were, and no stage shows a message box.
TEST(Hint, HoldsTheBestHoldOnlyWhileTheDrawWaits)
{
    for (Stage stage : {Stage::BetweenHands, Stage::CoinBet, Stage::Dealt, Stage::Offer, Stage::Pick}) {
        for (char16_t key : {u'h', u'H'}) {
            AdvisedTable t(stage);
            const QList<bool> before = t.Held();
            TypeCharacter(t.game, key);
            if (stage == Stage::Dealt) {
                EXPECT_EQ(t.Held(), (QList<bool>{true, true, false, false, false}));
                EXPECT_EQ(t.HoldPictures(), (QList<int>{6103, 6103, 6102, 6102, 6102}));
                EXPECT_EQ(t.state.round.iGameState, kDrawPending);
                EXPECT_EQ(t.state.vHandsPlayed, 0);
                // "Your hold: none, worth 0" because nothing is held yet, and mask 0 is not named,
                // so it is worth 0/1.
                EXPECT_EQ(t.table.statusText,
                          QString::fromUtf8("Best hold: 2\u2663 3\u2666 \u2014 worth 3 credits "
                                            "(your hold: none, worth 0)"));
            } else {
                EXPECT_EQ(t.Held(), before) << NameOf(stage);
                EXPECT_TRUE(t.table.statusText.isEmpty()) << NameOf(stage);
            }
            EXPECT_TRUE(t.host.messages.empty());
        }
    }
}

// Traced formats: 4000/1 gives "4,000 credits", 1/1 gives the singular "1 credit", 123457/100
// gives "1,234.57", your 1/3 shows as 0.33 and 0/1 as 0.
TEST(Hint, CreditsAreGroupedAndOneIsSingular)
{
    struct Case {
        AdvisedHold best;
        AdvisedHold yours;  // the hold of nothing
        const char* line;
    };
    const Case cases[] = {
        {{kHoldFirstTwo, 4000, 1}, {0, 1, 1}, "worth 4,000 credits (your hold: none, worth 1)"},
        {{kHoldFirstTwo, 1, 1}, {0, 1, 3}, "worth 1 credit (your hold: none, worth 0.33)"},
        {{kHoldFirstTwo, 123457, 100}, {0, 0, 1}, "worth 1,234.57 credits (your hold: none, worth 0)"},
    };
    for (const Case& c : cases) {
        AdvisedTable t(Stage::Dealt);
        t.game.trainer.advisor = ScriptedAdvisor{{{c.best.mask, c.best}, {0, c.yours}}, &t.advisorCalls};
        // Without this reset, the analysis the staging cached would be shown instead of asking the
        // replacement advisor, because the deal is analysed only once.
        t.game.trainer.dealAdvice.reset();  // the deal was analysed by the staging's advisor
        TypeCharacter(t.game, u'h');
        EXPECT_EQ(t.table.statusText, QString::fromUtf8("Best hold: 2\u2663 3\u2666 \u2014 ") + QLatin1String(c.line));
    }
}

// Tables that quote one scripted line, or none while "being made", and remember what was asked.
struct QuotingTables : StrategyTables {
    // line is the scripted answer for every lookup, and askedSizes records the table size of each
    // LineFor call. Table gives nothing, ProgressOf gives defaults and Prepare only records the
    // game type.
    std::optional<QuotedLine> line;
    std::vector<int> askedSizes;

    std::optional<ShownStrategyTable> Table(GameType, int) override { return std::nullopt; }
    std::optional<QuotedLine> LineFor(GameType, int size, const FiveCards&) override
    {
        askedSizes.push_back(size);
        return line;
    }
    TableProgress ProgressOf(GameType) override { return {}; }
    void Prepare(GameType type) override { prepared.push_back(type); }
    std::vector<GameType> prepared;
};

// Sizes 0, 1 and 2 appear as the Beginner, Standard and Expert tables. When the line's mask is the
// best hold, only the line is named. When it differs, the cards it keeps are shown with their
// value (kHoldLastThree, 5/2, prints 2.50), and mask 0 keeps "none, worth 0". With no line, the
// hint is exactly as without tables.
TEST(Hint, NamesTheLineOfTheChosenTableBesideTheValues)
{
    struct Case {
        int size;
        std::optional<QuotedLine> line;
        const char* quoted;  // after the values; empty: the hint as without tables
    };
    const Case cases[] = {
        {1, QuotedLine{3, QStringLiteral("4 to a royal flush"), kHoldFirstTwo},
         "\nHold 4 to a royal flush \u2014 line 3 of the Standard table"},
        {2, QuotedLine{17, QStringLiteral("3 to a flush"), kHoldLastThree},
         "\nHold 3 to a flush \u2014 line 17 of the Expert table (here it keeps 5\u2665 8\u2660 10\u2663, worth 2.50)"},
        {0, QuotedLine{12, QStringLiteral("No deuce: discard everything"), 0},
         "\nWith no deuce, draw five new cards \u2014 line 12 of the Beginner table (here it keeps none, worth 0)"},
        {0, QuotedLine{1, QStringLiteral("discard everything"), kHoldFirstTwo},
         "\nDraw five new cards \u2014 line 1 of the Beginner table"},
        {1, QuotedLine{9, QStringLiteral("high pair"), kHoldFirstTwo},
         "\nHold a high pair \u2014 line 9 of the Standard table"},
        {1, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        AdvisedTable t(Stage::Dealt);
        auto tables = std::make_shared<QuotingTables>();
        tables->line = c.line;
        t.game.trainer.tables = tables;
        ChooseHintTable(t.game.menus, t.game.host, c.size);
        TypeCharacter(t.game, u'h');
        EXPECT_EQ(t.table.statusText, QString::fromUtf8("Best hold: 2\u2663 3\u2666 \u2014 worth 3 credits "
                                                        "(your hold: none, worth 0)") +
                                          QString::fromUtf8(c.quoted));
        // Exactly one lookup is made per hint, at the size just chosen.
        EXPECT_EQ(tables->askedSizes, std::vector<int>{c.size});
    }
}

// Holding 3, 4 and 5 (worth 2.5) against the best hold's 3 costs 0.50. The quoted line follows
// that cost in the question, before "Draw anyway?".
TEST(Trainer, TheQuestionNamesTheLine)
{
    AdvisedTable t(Stage::Dealt);
    auto tables = std::make_shared<QuotingTables>();
    tables->line = QuotedLine{5, QStringLiteral("2 suited high cards"), kHoldFirstTwo};
    t.game.trainer.tables = tables;
    t.game.menus.StrategyMenu_Trainer.checked = true;
    t.HoldPositions({3, 4, 5});
    t.host.answers.push_back(MsgAnswer::No);
    DealOrDraw(t.game);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_TRUE(t.host.messages[0].text.contains(
        QString::fromUtf8("Your hold costs 0.50 credits.\r\nHold 2 suited high cards \u2014 line 5 of the Standard "
                          "table.\r\n\r\nDraw anyway?")))
        << t.host.messages[0].text.toStdString();
}

// A lower-case "beginner" still loads as size 0, while "huge" and an empty value fall back to 1
// (Standard). Choosing size 0 first means a loaded 1 or 2 must come from the stored text. Choosing
// 2 at the end must write "Expert" back.
TEST(HintTable, TheStoredChoiceLoadsAndJunkMeansStandard)
{
    const std::pair<const char*, int> cases[] = {{"Expert", 2}, {"beginner", 0}, {"Standard", 1}, {"huge", 1}, {"", 1}};
    for (const auto& [stored, size] : cases) {
        PlayTable t("jb96");
        ChooseHintTable(t.game.menus, t.game.host, 0);
        t.host.Settings().Write(QStringLiteral("Strategy"), QStringLiteral("HintTable"), QLatin1String(stored));
        LoadHintTable(t.game.menus, t.game.host);
        EXPECT_EQ(HintTableSize(t.game.menus), size) << stored;
    }
    PlayTable t("jb96");
    ChooseHintTable(t.game.menus, t.game.host, 2);
    EXPECT_EQ(t.host.Settings().Read(QStringLiteral("Strategy"), QStringLiteral("HintTable")), QStringLiteral("Expert"));
}

// Both the hint and a trainer question answered No must announce exactly the status line once.
// Holding all five positions (mask 0b11111, worth 0 against 3) is what makes the trainer ask.
TEST(Hint, TheAdviceIsAnnouncedAsTheStatusLineShowsIt)
{
    AdvisedTable t(Stage::Dealt);
    t.table.announcements.clear();
    TypeCharacter(t.game, u'h');
    EXPECT_EQ(t.table.announcements, std::vector<QString>{t.table.statusText});

    t.game.menus.StrategyMenu_Trainer.checked = true;
    t.HoldPositions({1, 2, 3, 4, 5});
    t.host.answers.push_back(MsgAnswer::No);
    t.table.announcements.clear();
    TypeCharacter(t.game, u'd');
    EXPECT_TRUE(t.table.statusText.startsWith(QStringLiteral("Best hold:")));
    EXPECT_EQ(t.table.announcements, std::vector<QString>{t.table.statusText});
}

// Uses the game's own analyser rather than a scripted one, on a deal of four hearts to a royal
// flush and an odd club.
TEST(Hint, TheGamesAnalyserHoldsTheFourHearts)
{
    PlayTable t("jb96");
    t.game.trainer.advisor = StrategyHoldAdvisor();
    t.QueueCards(QStringLiteral("Ah Kh Qh Jh 2c"));
    PlayMax(t.game);
    TypeCharacter(t.game, u'h');
    EXPECT_EQ(QList<bool>(t.state.round.bHeld.begin(), t.state.round.bHeld.end()), (QList<bool>{true, true, true, true, false}));
    EXPECT_TRUE(t.table.statusText.startsWith(QString::fromUtf8("Best hold: A\u2665 K\u2665 Q\u2665 J\u2665 \u2014 worth 92.77 credits")))
        << t.table.statusText.toStdString();
}

// The analyser throws on every call. The hint falls back to "No hint for this hand.", while the
// draw still happens, ends the hand, shows no message and leaves the score untouched.
TEST(Hint, WhatTheAnalyserThrowsNeitherEndsHintNorTheDraw)
{
    int calls = 0;
    StagedTable t(Stage::Dealt, 20, [&calls](Game& g) {
        g.trainer.advisor = [&calls](GameType, int, const FiveCards&) -> HoldAdvice {
            ++calls;
            throw std::invalid_argument("a card that is not in this game's deck");
        };
    });
    t.game.menus.StrategyMenu_Trainer.checked = true;
    TypeCharacter(t.game, u'h');
    EXPECT_EQ(t.table.statusText, QStringLiteral("No hint for this hand."));
    TypeCharacter(t.game, u'd');
    EXPECT_GT(calls, 0);
    EXPECT_EQ(t.state.vHandsPlayed, 1);
    EXPECT_EQ(t.state.round.iGameState, kNoHandInProgress);
    EXPECT_TRUE(t.host.messages.empty());
    EXPECT_EQ(t.game.trainer.score, StrategyScore{});
}

// After RefreshStrategyMenu, Ctrl+H leads to the Hint item only while a dealt hand waits for the
// draw.
TEST(Hint, MenuAndShortcutFollowTheState)
{
    AdvisedTable dealt(Stage::Dealt);
    RefreshStrategyMenu(dealt.game);
    EXPECT_EQ(MenuItemForShortcut(dealt.game.menus, u"Ctrl+H"), &dealt.game.menus.StrategyMenu_Hint);
    for (Stage stage : {Stage::BetweenHands, Stage::Offer, Stage::Pick}) {
        AdvisedTable t(stage);
        RefreshStrategyMenu(t.game);
        EXPECT_EQ(MenuItemForShortcut(t.game.menus, u"Ctrl+H"), nullptr) << NameOf(stage);
    }
}

// Staging analysed the deal once. Two hints with a hold toggled between them reuse that analysis.
// After toggling 5, your hold is 2♣ 3♦ 10♣ (mask 0b10011, not named, so worth 0).
TEST(Hint, TheDealIsAnalysedOnceWhenShown)
{
    AdvisedTable t(Stage::Dealt);
    EXPECT_EQ(t.advisorCalls, 1);
    ShowHint(t.game);
    ToggleHold(t.game, 5);
    ShowHint(t.game);
    EXPECT_EQ(t.advisorCalls, 1);
    EXPECT_EQ(t.table.statusText,
              QString::fromUtf8("Best hold: 2\u2663 3\u2666 \u2014 worth 3 credits (your hold: 2\u2663 3\u2666 10\u2663, worth 0)"));
}

// score is {decisions, mistakes, cost}, and draws says whether the hand ends.
struct TrainerCase {
    const char* name;
    bool trainerOn;
    unsigned hold;
    std::optional<MsgAnswer> answer;  // nothing: no question expected
    bool draws;
    StrategyScore score;
};

// Mistake answered Yes: draws, scoring one mistake costing 3 - 2.5 = 0.5. Answered No: no draw and
// an empty score. The best hold: no question, one decision and no mistake. Trainer off: no
// question, but the worse hold is still scored.
TEST(Trainer, AsksOnlyForAWorseHoldAndDrawsAtMostOnce)
{
    const TrainerCase cases[] = {
        {"mistake, Yes", true, kHoldLastThree, MsgAnswer::Yes, true, {1, 1, 0.5}},
        {"mistake, No", true, kHoldLastThree, MsgAnswer::No, false, {}},
        {"best hold", true, kHoldFirstTwo, std::nullopt, true, {1, 0, 0}},
        {"trainer off", false, kHoldLastThree, std::nullopt, true, {1, 1, 0.5}},
    };
    for (const TrainerCase& c : cases) {
        AdvisedTable t(Stage::Dealt);
        t.game.menus.StrategyMenu_Trainer.checked = c.trainerOn;
        for (int i = 1; i <= 5; ++i)
            if ((c.hold >> (i - 1)) & 1u)
                ToggleHold(t.game, i);
        if (c.answer)
            t.host.answers.push_back(*c.answer);
        // Three replacements cover the largest draw among the cases: the best hold discards three
        // cards.
        t.QueueCards(QStringLiteral("4d 9c 7h"));
        // Kept so a No answer can be shown to leave the dealt cards undrawn.
        const auto handBefore = t.state.round.iHand;

        TypeCharacter(t.game, u'd');

        ASSERT_EQ(t.host.messages.size(), c.answer ? 1u : 0u) << c.name;
        if (c.answer) {
            const ShownMessage& m = t.host.messages[0];
            EXPECT_EQ(m.title, QStringLiteral("Trainer"));
            EXPECT_EQ(m.buttons, MsgButtons::YesNo);
            EXPECT_EQ(m.icon, MsgIcon::Question);
            EXPECT_EQ(m.text, QString::fromUtf8("Your hold: 5\u2665 8\u2660 10\u2663 \u2014 worth 2.50 credits.\r\n"
                                                "Best hold: 2\u2663 3\u2666 \u2014 worth 3 credits.\r\n"
                                                "Your hold costs 0.50 credits.\r\n\r\nDraw anyway?"));
        }
        EXPECT_EQ(t.state.vHandsPlayed, c.draws ? 1 : 0) << c.name;
        EXPECT_EQ(t.state.round.iGameState, c.draws ? kNoHandInProgress : kDrawPending) << c.name;
        EXPECT_EQ(t.game.trainer.score, c.score) << c.name;
        // After a No, the holds are switched to the best hold and the hint is shown, so the player
        // can draw again from there.
        if (!c.draws) {
            EXPECT_EQ(t.state.round.iHand, handBefore);
            EXPECT_EQ(t.Held(), (QList<bool>{true, true, false, false, false}));
            EXPECT_TRUE(t.table.statusText.startsWith(QString::fromUtf8("Best hold: 2\u2663 3\u2666 \u2014")));
        }
    }
}

// WorthLess finds 6/2 and 12/4 equal, so there is no question, no mistake and nothing kept for
// review.
TEST(Trainer, AnEqualValueIsNoMistake)
{
    AdvisedTable t(Stage::Dealt);
    // 6/2 is exactly the best hold's 12/4.
    t.game.trainer.advisor = ScriptedAdvisor{{{kHoldFirstTwo, {kHoldFirstTwo, 12, 4}},
                                              {kHoldLastThree, {kHoldLastThree, 6, 2}}},
                                             &t.advisorCalls};
    // The deal was analysed with the first advisor; the new one must be asked.
    t.game.trainer.dealAdvice.reset();
    t.game.menus.StrategyMenu_Trainer.checked = true;
    t.HoldPositions({3, 4, 5});
    DealOrDraw(t.game);
    EXPECT_TRUE(t.host.messages.empty());
    EXPECT_EQ(t.game.trainer.score, (StrategyScore{1, 0, 0}));
    EXPECT_TRUE(t.game.trainer.mistakes.empty());
}

// onYield feeds draws, hints, a Deal click and a hold click while the question is open. All of it
// is dropped: one question, one hand, 5 coins played once, and one mistake costing 0.5.
TEST(Trainer, InputDuringTheQuestionIsDropped)
{
    AdvisedTable t(Stage::Dealt);
    t.game.menus.StrategyMenu_Trainer.checked = true;
    t.HoldPositions({3, 4, 5});
    t.host.answers.push_back(MsgAnswer::Yes);
    t.host.onYield = [&t] {
        TypeCharacter(t.game, u'd');
        TypeCharacter(t.game, u'h');
        ClickControl(t.game, TableControl::Deal);
        ClickControl(t.game, TableControl::Hold, 1);
    };
    TypeCharacter(t.game, u'd');
    EXPECT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.state.vHandsPlayed, 1);
    EXPECT_EQ(t.state.vAmtPlayed, 5);
    EXPECT_EQ(t.game.trainer.score, (StrategyScore{1, 1, 0.5}));
}

// Expected cost: 0 for the best hold, 0.5 for the last three, and 3 - 1/3 = 8/3 for the first card
// alone. The mistakes list is newest first, so mask 0b00001 comes before kHoldLastThree, and each
// records the 5 coins PlayMax bet.
TEST(StrategyScore, CountsEveryDrawOfASequence)
{
    // Three hands, trainer off: the best hold, a mistake costing 0.5, and the first card alone,
    // 1/3 against 3 (cost 8/3).
    AdvisedTable t(Stage::BetweenHands);
    t.state.bDoubleUp = false;
    const std::initializer_list<int> holds[] = {{1, 2}, {3, 4, 5}, {1}};
    for (const auto& positions : holds) {
        t.QueueCards(QStringLiteral("2c 3d 5h 8s Tc"));
        PlayMax(t.game);
        t.HoldPositions(positions);
        DealOrDraw(t.game);
    }
    EXPECT_EQ(t.state.vHandsPlayed, 3);
    EXPECT_EQ(t.game.trainer.score.decisions, 3);
    EXPECT_EQ(t.game.trainer.score.mistakes, 2);
    EXPECT_NEAR(t.game.trainer.score.cost, 0.5 + 8.0 / 3.0, 1e-12);
    // The mistakes are kept for review, newest first, with the deal and both holds.
    const auto& mistakes = t.game.trainer.mistakes;
    ASSERT_EQ(mistakes.size(), 2u);
    EXPECT_EQ(mistakes[0].held, 0b00001u);
    EXPECT_EQ(mistakes[1].held, kHoldLastThree);
    for (const TrainerMistake& m : mistakes) {
        EXPECT_EQ(m.best, kHoldFirstTwo);
        EXPECT_EQ(m.type, CurrentGameType(t.game.state.round));
        EXPECT_EQ(m.coins, 5);
        QStringList names;
        for (int16_t code : m.deal)
            names << ShortCardName(code);
        EXPECT_EQ(names.join(QLatin1Char(' ')), QStringLiteral("2c 3d 5h 8s Tc"));
    }
    EXPECT_NEAR(mistakes[0].cost, 8.0 / 3.0, 1e-12);
    EXPECT_NEAR(mistakes[1].cost, 0.5, 1e-12);
}

// Ten hands share one hold, so there is one decision and one mistake, but its 0.5 cost counts on
// each hand: 10 × 0.5 = 5. Each history record carries the best hold's value, 3.
TEST(StrategyScore, ARoundIsOneDecisionCostingOnEveryHand)
{
    AdvisedTable t(Stage::BetweenHands);
    t.state.bDoubleUp = false;
    ChooseHands(t.game, 10);
    t.QueueCards(QStringLiteral("2c 3d 5h 8s Tc"));
    PlayMax(t.game);
    t.HoldPositions({3, 4, 5});
    DealOrDraw(t.game);
    EXPECT_EQ(t.state.vHandsPlayed, 10);
    EXPECT_EQ(t.game.trainer.score.decisions, 1);
    EXPECT_EQ(t.game.trainer.score.mistakes, 1);
    EXPECT_NEAR(t.game.trainer.score.cost, 10 * 0.5, 1e-12);
    // Each hand of the round has its record, and each expects the best hold's value.
    ASSERT_EQ(t.game.session.history.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(t.game.session.history[i].bestExpectedWin, 3.0f) << i;
}

// StagedTable without an advisor: neither hint nor draw asks anything, and the score stays empty.
TEST(StrategyScore, WithoutAnAnalyserNothingIsScoredAndNothingAsked)
{
    StagedTable t(Stage::Dealt);
    t.game.menus.StrategyMenu_Trainer.checked = true;
    TypeCharacter(t.game, u'h');
    DealOrDraw(t.game);
    EXPECT_TRUE(t.host.messages.empty());
    EXPECT_EQ(t.state.vHandsPlayed, 1);
    EXPECT_EQ(t.game.trainer.score, StrategyScore{});
}

// 6/2 and 12/4 are equal, so neither is worth less. Sums one apart over 1533939 draws still count
// as less, and 92/47 (about 1.957) is less than 4360/1081 (about 4.033).
TEST(AdvisedHold, ComparesExactly)
{
    EXPECT_FALSE(WorthLess({1, 6, 2}, {2, 12, 4}));
    EXPECT_FALSE(WorthLess({2, 12, 4}, {1, 6, 2}));
    // 1533939 draws of five cards: one credit more in the sum is worth less than 1e-6 credits.
    EXPECT_TRUE(WorthLess({1, 2000000, 1533939}, {2, 2000001, 1533939}));
    EXPECT_TRUE(WorthLess({1, 92, 47}, {2, 4360, 1081}));  // 1.957... < 4.033...
}

TEST(CardNames, SuitsAndTheJoker)
{
    const FiveCards hand{1, 23, 37, 52, 0};  // A hearts, 10 diamonds, J clubs, K spades, Joker
    EXPECT_EQ(HoldText(hand, 0b11111), QString::fromUtf8("A\u2665 10\u2666 J\u2663 K\u2660 Joker"));
    // Mask 0 holds nothing and prints as "none".
    EXPECT_EQ(HoldText(hand, 0), QStringLiteral("none"));
}

}  // namespace
}  // namespace qn::test
