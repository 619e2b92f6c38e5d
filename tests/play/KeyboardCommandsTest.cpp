// A typed character runs its command only while the button or indicator it stands for is
// available; any other character, or the right one at the wrong time, changes nothing. Menu
// shortcuts reach only available items.

#include "play/KeyboardCommands.h"

#include "support/TablePlay.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>
#include <functional>
#include <tuple>

namespace qn::test {
namespace {

auto Snapshot(const StagedTable& t)
{
    // Everything a stray key could change goes into one comparable tuple: round state, coins,
    // holds, credits, the Double Up flags and picture, hands played, and the message and receipt
    // counts.
    return std::make_tuple(t.state.round.iGameState, t.state.round.iCoinsBet, t.state.vPoints, t.state.round.bHeld,
                           t.state.bDoubleUpOffer, t.state.bDoubleUpPlay, t.state.vHandsPlayed, t.host.messages.size(),
                           t.host.receipts.size(), t.table.imgDoubleUp.picture);
}

// A stage paired with characters that must each leave the table unchanged at that stage.
struct IdleCase {
    Stage stage;
    const char16_t* characters;
};

TEST(KeyPress, KeysOutsideTheirStateDoNothing)
{
    for (const IdleCase& c : {
             // Both cases of each letter are tried. For example, once a coin is bet, c and the
             // digits do nothing. After the deal, b, p, m and c do nothing until the hand ends.
             IdleCase{Stage::BetweenHands, u"12345dDyYnNxq "},
             IdleCase{Stage::CoinBet, u"12345cCyYnN"},
             IdleCase{Stage::Dealt, u"bBpPmMcCyYnN"},
             IdleCase{Stage::Offer, u"12345bBpPmMdDcC"},
             IdleCase{Stage::Pick, u"1yYnNbBpPdDcC"},
         }) {
        for (const char16_t* k = c.characters; *k; ++k) {
            // A fresh staged table is built for each character, so one key's effect cannot change
            // what the next key meets.
            StagedTable t(c.stage);
            const auto before = Snapshot(t);
            KeyPress(t.game, *k);
            // The character is narrowed to char only for the failure text; every listed character
            // is ASCII.
            EXPECT_EQ(Snapshot(t), before) << NameOf(c.stage) << " '" << static_cast<char>(*k) << "'";
        }
    }
}

// A stage, the characters that should act there, and the checks run on the table after each one.
struct ActionCase {
    Stage stage;
    const char16_t* characters;
    std::function<void(const StagedTable&)> expect;
};

TEST(KeyPress, EachKeyReachesItsCommand)
{
    for (const ActionCase& c : {
             // p and m both play the maximum: five coins, and a hand dealt and waiting for the
             // draw.
             ActionCase{Stage::BetweenHands, u"pPmM",
                        [](const StagedTable& t) {
                            EXPECT_EQ(t.state.round.iCoinsBet, 5);
                            EXPECT_EQ(t.state.round.iGameState, kDrawPending);
                        }},
             ActionCase{Stage::BetweenHands, u"bB",
                        [](const StagedTable& t) {
                            EXPECT_EQ(t.state.round.iCoinsBet, 1);
                            EXPECT_EQ(t.state.round.iGameState, kNoHandInProgress);
                        }},
             ActionCase{Stage::BetweenHands, u"cC",
                        [](const StagedTable& t) {
                            // Cash out takes all the credits and produces one receipt.
                            EXPECT_EQ(t.host.receipts.size(), 1u);
                            EXPECT_EQ(t.state.vPoints, 0);
                        }},
             ActionCase{Stage::BetweenHands, u"$", [](const StagedTable& t) { EXPECT_EQ(t.state.vPoints, 40); }},
             ActionCase{Stage::CoinBet, u"$",
                        [](const StagedTable& t) {
                            ASSERT_EQ(t.host.messages.size(), 1u);
                            EXPECT_EQ(t.host.messages[0].text, QStringLiteral("Finish this hand and try again."));
                        }},
             ActionCase{Stage::CoinBet, u"dD",
                        [](const StagedTable& t) {
                            // Dealing after one coin keeps the single coin bet.
                            EXPECT_EQ(t.state.round.iGameState, kDrawPending);
                            EXPECT_EQ(t.state.round.iCoinsBet, 1);
                        }},
             ActionCase{Stage::Dealt, u"dD",
                        [](const StagedTable& t) {
                            // After the deal, d draws and finishes the hand, counting it as
                            // played.
                            EXPECT_EQ(t.state.round.iGameState, kNoHandInProgress);
                            EXPECT_EQ(t.state.vHandsPlayed, 1);
                        }},
             ActionCase{Stage::Offer, u"yY",
                        [](const StagedTable& t) {
                            // Accepting Double Up ends the offer and shows the picture asking for
                            // a card to be picked.
                            EXPECT_FALSE(t.state.bDoubleUpOffer);
                            EXPECT_EQ(t.table.imgDoubleUp.picture, pic::PickYourCard);
                        }},
             ActionCase{Stage::Offer, u"nN",
                        [](const StagedTable& t) {
                            // Declining ends the hand with 20 credits.
                            EXPECT_EQ(t.state.round.iGameState, kNoHandInProgress);
                            EXPECT_EQ(t.state.vPoints, 20);
                        }},
         }) {
        for (const char16_t* k = c.characters; *k; ++k) {
            SCOPED_TRACE(testing::Message() << NameOf(c.stage) << " '" << static_cast<char>(*k) << "'");
            StagedTable t(c.stage);
            KeyPress(t.game, *k);
            c.expect(t);
        }
    }
}

TEST(KeyPress, DigitsHoldCardsAndPickTheDoubleUpCard)
{
    for (char16_t k = u'1'; k <= u'5'; ++k) {
        // Turns the digit into its position, e.g. u'3' - u'0' = 3.
        const int position = k - u'0';
        StagedTable dealt(Stage::Dealt);
        KeyPress(dealt.game, k);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(dealt.state.round.bHeld(i), i == position) << position;

        if (position == 1)
            continue;  // the dealer's card (tested with the idle keys)
        StagedTable pick(Stage::Pick);
        KeyPress(pick.game, k);
        EXPECT_EQ(pick.state.round.iGameState, kNoHandInProgress);
        // At the Pick stage, digits 2 to 5 choose that card and end the round, marking the chosen
        // position.
        EXPECT_EQ(pick.table.Hold(position).picture, pic::IndicatorPick) << position;
    }
}

struct ShortcutCase {
    const char* keys;
    // A pointer to member, so one loop can find, disable and re-enable each item in the same
    // Menus.
    MenuItem Menus::*item;
};

TEST(MenuShortcuts, EachKeyReachesItsItemWhileAvailable)
{
    Menus menus;
    for (const ShortcutCase& c : {ShortcutCase{"Ctrl+N", &Menus::GameMenu_NewGame},
                                  ShortcutCase{"Ctrl+O", &Menus::GameMenu_OpenGame},
                                  ShortcutCase{"Ctrl+S", &Menus::GameMenu_SaveGame},
                                  ShortcutCase{"Ctrl+G", &Menus::GameMenu_Stats},
                                  ShortcutCase{"Ctrl+A", &Menus::mnuAddCredits_AddDefault},
                                  ShortcutCase{"Ctrl+B", &Menus::mnuAddCredits_AddFromBank},
                                  ShortcutCase{"Ctrl+K", &Menus::HelpMenu_KeyShortcuts}}) {
        const QString keys = QString::fromLatin1(c.keys);
        EXPECT_EQ(MenuItemForShortcut(menus, keys), &(menus.*c.item)) << c.keys;
        (menus.*c.item).enabled = false;
        EXPECT_EQ(MenuItemForShortcut(menus, keys), nullptr) << c.keys;
        (menus.*c.item).enabled = true;
    }
    // Ctrl+Q belongs to no item.
    EXPECT_EQ(MenuItemForShortcut(menus, u"Ctrl+Q"), nullptr);
}

TEST(MenuShortcuts, TheDoubleUpOfferLocksTheCreditAndSaveShortcuts)
{
    StagedTable t(Stage::Offer);
    Menus& m = t.game.menus;
    // While Double Up is offered, the save and both credit shortcuts find nothing, yet New Game
    // still answers.
    for (const char* keys : {"Ctrl+S", "Ctrl+A", "Ctrl+B"})
        EXPECT_EQ(MenuItemForShortcut(m, QString::fromLatin1(keys)), nullptr) << keys;
    EXPECT_EQ(MenuItemForShortcut(m, u"Ctrl+N"), &m.GameMenu_NewGame);
}

}  // namespace
}  // namespace qn::test
