// Multipliers in play: a coin costs two credits a line, every line's hand is paid its win times the
// multiplier its line carries, and carries what it earned into the next round; off, on a game that
// does not offer them or at another line count, nothing changes.

#include "app/OptionsMenu.h"
#include "app/PrepareMainWindow.h"
#include "app/TableAccessibleItems.h"
#include "files/SettingsEntries.h"
#include "play/SetGame.h"
#include "play/Announcements.h"
#include "play/Betting.h"
#include "play/HandCycle.h"
#include "rules/Multipliers.h"
#include "support/TablePlay.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace qn::test {
namespace {

// Three lines of 8/5 Jacks or Better with multipliers checked, Jh Jd held from each deal.
struct MultiplierTable : PlayTable {
    MultiplierTable() : PlayTable("jb85", 1000)
    {
        ChooseHands(game, 3);
        state.round.bMultipliers = true;
    }
    // Deals Jh Jd 4c 7s 9h at Play Max, holds the Jacks and draws `draws`, three cards a line.
    void PlayRound(const QString& draws)
    {
        QueueCards(QStringLiteral("Jh Jd 4c 7s 9h"));
        PlayMax(game);
        HoldPositions({1, 2});
        QueueCards(draws);
        DealOrDraw(game);
    }
    std::vector<int> Applied() const
    {
        std::vector<int> out;
        for (const PlayedHand& h : state.round.hands)
            out.push_back(h.multiplier);
        return out;
    }
    std::vector<int64_t> Wins() const
    {
        std::vector<int64_t> out;
        for (const PlayedHand& h : state.round.hands)
            out.push_back(h.win);
        return out;
    }
    // The badges of the table, the player's line first.
    std::vector<LineMultiplierBadge> Badges() const
    {
        std::vector<LineMultiplierBadge> out{table.playerMultipliers};
        for (const ExtraHandPanel& panel : table.extraHands)
            out.push_back(panel.multipliers);
        return out;
    }
    std::vector<int> Next() const { return {LineMultiplier(state.round, 0), LineMultiplier(state.round, 1), LineMultiplier(state.round, 2)}; }
};

TEST(MultiplierPlay, RoundsPayTimesTheCarriedMultiplierAndCarryWhatTheyEarned)
{
    MultiplierTable t;
    // Five coins on three lines at two credits a coin.
    t.QueueCards(QStringLiteral("Jh Jd 4c 7s 9h"));
    const int64_t before = t.state.vPoints;
    PlayMax(t.game);
    EXPECT_EQ(before - t.state.vPoints, 30);
    EXPECT_EQ(t.state.round.iCoinsBet, 5);
    t.HoldPositions({1, 2});
    // Full house, a pair of Jacks, two pair: 40, 5 and 10 at five coins, every line at 1.
    t.QueueCards(QStringLiteral("Js 4d 4h  2c 3d 8s  4d 4s 2c"));
    DealOrDraw(t.game);
    EXPECT_EQ(t.Applied(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(t.Wins(), (std::vector<int64_t>{40, 5, 10}));
    EXPECT_EQ(t.state.round.vAmtPaid, 55);
    // A full house earns 12, a high pair 2, two pair 3 on three lines.
    EXPECT_EQ(t.Next(), (std::vector<int>{12, 2, 3}));
    EXPECT_EQ(t.Badges(), (std::vector<LineMultiplierBadge>{{1, 12}, {1, 2}, {1, 3}}));
    // The next deal shows what each line carries into it.
    t.QueueCards(QStringLiteral("Jh Jd 4c 7s 9h"));
    PlayMax(t.game);
    EXPECT_EQ(t.Badges(), (std::vector<LineMultiplierBadge>{{12, 0}, {2, 0}, {3, 0}}));
    t.HoldPositions({1, 2});
    t.table.announcements.clear();
    t.QueueCards(QStringLiteral("2c 3d 8s  Js 4d 4h  2c 3d 8s"));
    DealOrDraw(t.game);

    // A pair of Jacks ×12, a full house ×2, a pair of Jacks ×3.
    EXPECT_EQ(t.Applied(), (std::vector<int>{12, 2, 3}));
    EXPECT_EQ(t.Wins(), (std::vector<int64_t>{60, 80, 15}));
    EXPECT_EQ(t.state.round.vAmtPaid, 155);
    EXPECT_EQ(t.Next(), (std::vector<int>{2, 12, 2}));
    EXPECT_EQ(t.Badges(), (std::vector<LineMultiplierBadge>{{12, 2}, {2, 12}, {3, 2}}));
    // A screen reader hears each line's badge with its cards.
    const AccessibleItems items = DescribeTable(t.table, t.state.round);
    EXPECT_TRUE(items[kFirstHandGroupItem].description.endsWith(QStringLiteral("; multiplier 12\u00d7; next hand 2\u00d7")))
        << items[kFirstHandGroupItem].description.toStdString();
    EXPECT_EQ(items[kFirstHandGroupItem + 1].description,
              QStringLiteral("Jack of Hearts, Jack of Diamonds, Jack of Spades, Four of Diamonds, Four of Hearts; "
                             "multiplier 2\u00d7; next hand 12\u00d7"));
    EXPECT_EQ(SpokenRoundHand(t.state.round, 1), QStringLiteral("Hand 1 of 3: Jacks or Better, 12\u00d7 paid 60"));
    EXPECT_EQ(SpokenRoundHand(t.state.round, 2), QStringLiteral("Hand 2 of 3: Full House, 2\u00d7 paid 80"));
    const auto& said = t.table.announcements;
    EXPECT_NE(std::find(said.begin(), said.end(), QStringLiteral("Next hand multipliers: 2\u00d7, 12\u00d7, 2\u00d7")), said.end());
}

TEST(MultiplierPlay, NothingChangesWhereTheFeatureIsNotInPlay)
{
    struct Case {
        const char* why;
        const char* gameId;
        int hands;
        bool checked;
    };
    for (const Case& c : {Case{"unchecked", "jb85", 3, false}, Case{"game without them", "jp", 3, true},
                          Case{"fifty lines", "jb85", 50, true}}) {
        SCOPED_TRACE(c.why);
        PlayTable t(c.gameId, 1000);
        ChooseHands(t.game, c.hands);
        t.state.round.bMultipliers = c.checked;
        EXPECT_FALSE(MultipliersInPlay(t.state.round));
        const int64_t before = t.state.vPoints;
        t.QueueCards(QStringLiteral("Kh Kd 4c 7s 9h"));
        PlayMax(t.game);
        EXPECT_EQ(before - t.state.vPoints, 5 * c.hands);
        t.HoldPositions({1, 2, 3, 4, 5});
        DealOrDraw(t.game);
        EXPECT_TRUE(t.state.round.lineMultipliers.empty());
        for (const PlayedHand& h : t.state.round.hands)
            EXPECT_EQ(h.multiplier, 1);
        EXPECT_EQ(t.table.playerMultipliers, LineMultiplierBadge{});
    }
}

TEST(MultiplierPlay, LeavingTheLineCountDropsTheMultipliers)
{
    MultiplierTable t;
    t.PlayRound(QStringLiteral("Js 4d 4h  2c 3d 8s  4d 4s 2c"));
    ASSERT_EQ(t.Next(), (std::vector<int>{12, 2, 3}));
    ChooseHands(t.game, 5);
    ChooseHands(t.game, 3);
    EXPECT_EQ(t.Next(), (std::vector<int>{1, 1, 1}));
}

TEST(MultiplierPlay, MenuItemOfferedOnlyWhereTheFeaturePlaysAndKeepsTheCheck)
{
    struct Case {
        const char* gameId;
        int hands;
        bool enabled;
    };
    PlayTable t("jb85", 1000);
    ToggleMultipliers(t.game);
    ASSERT_TRUE(t.state.round.bMultipliers);
    for (const Case& c : {Case{"jb85", 3, true}, Case{"jb85", 5, true}, Case{"dw", 10, true}, Case{"jb85", 1, false},
                          Case{"jb85", 50, false}, Case{"jp", 3, false}, Case{"bp85", 10, true}}) {
        SCOPED_TRACE(std::string(c.gameId) + " " + std::to_string(c.hands));
        SetGame(t.game, QString::fromLatin1(c.gameId));
        ChooseHands(t.game, c.hands);
        EXPECT_EQ(t.game.menus.OptionsMenu_Multipliers.enabled, c.enabled);
        EXPECT_TRUE(t.game.menus.OptionsMenu_Multipliers.checked);
        EXPECT_EQ(MultipliersInPlay(t.state.round), c.enabled);
    }
}

TEST(MultiplierPlay, TurningOffOrChangingGameDropsTheMultipliers)
{
    for (const bool changeGame : {false, true}) {
        SCOPED_TRACE(changeGame ? "game changed" : "turned off");
        MultiplierTable t;
        t.PlayRound(QStringLiteral("Js 4d 4h  2c 3d 8s  4d 4s 2c"));
        ASSERT_EQ(t.Next(), (std::vector<int>{12, 2, 3}));
        if (changeGame) {
            SetGame(t.game, QStringLiteral("jb96"));
        } else {
            ToggleMultipliers(t.game);
            ToggleMultipliers(t.game);
        }
        EXPECT_EQ(t.Next(), (std::vector<int>{1, 1, 1}));
        // The badges show what the lines carry now, not what the last round earned.
        EXPECT_EQ(t.Badges(), (std::vector<LineMultiplierBadge>{{1, 0}, {1, 0}, {1, 0}}));
    }
}

TEST(MultiplierPlay, CoinsBetKeepTheirPriceAcrossAChoiceOfGame)
{
    struct Case {
        const char* from;
        const char* to;
        bool refused;
    };
    // Jacks or Better plays multipliers, Joker Poker does not.
    for (const Case& c : {Case{"jb85", "jp", true}, Case{"jp", "jb85", true}, Case{"jb85", "bp85", false}}) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        PlayTable t(c.from, 1000);
        ChooseHands(t.game, 3);
        t.state.round.bMultipliers = true;
        BetOne(t.game);
        const int64_t paid = 1000 - t.state.vPoints;
        ChooseGame(t.game, *GameTypeFromId(QString::fromLatin1(c.to)));
        EXPECT_EQ(GameTypeId(CurrentGameType(t.state.round)), QString::fromLatin1(c.refused ? c.from : c.to));
        EXPECT_EQ(t.host.messages.size(), c.refused ? 1U : 0U);
        // The round counts as played what its coins cost.
        t.QueueCards(QStringLiteral("2c 5d 8h Js Kd"));
        DealOrDraw(t.game);
        t.QueueCards(QStringLiteral("3c 6d 9h Qs 4d  3d 6h 9s Qc 4h  3h 6s 9c Qd 4s"));
        DealOrDraw(t.game);
        EXPECT_EQ(t.state.vAmtPlayed, paid);
    }
}

TEST(MultiplierPlay, TheCheckIsAStoredSetting)
{
    for (const char* stored : {"True", "False", "junk"}) {
        SCOPED_TRACE(stored);
        TestGame t;
        t.host.settings.Set("Options", "Hands", "3");
        t.host.settings.Set("Options", "Multipliers", stored);
        PrepareMainWindow(t.game);
        const bool on = std::string(stored) == "True";
        EXPECT_EQ(t.state.round.bMultipliers, on);
        EXPECT_EQ(t.game.menus.OptionsMenu_Multipliers.checked, on);
        ToggleMultipliers(t.game);
        SaveGetRegEntries(t.game.host, t.game.menus, t.game.state, t.game.table, kSaveSettings);
        EXPECT_EQ(t.host.settings.Read(QStringLiteral("Options"), QStringLiteral("Multipliers")),
                  on ? QStringLiteral("False") : QStringLiteral("True"));
    }
}

}  // namespace
}  // namespace qn::test
