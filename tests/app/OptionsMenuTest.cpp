// The Options menu: game items switch the table between hands only and keep the credits; Double
// Up and Sound Effects toggle; a deck item asks, then starts a new game with that deck.

#include "app/OptionsMenu.h"
#include "app/PrepareMainWindow.h"
#include "play/SetGame.h"
#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "support/TestGame.h"
#include "table/GameMenus.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

// Prepares the main window once for each test, then clears the recorded sounds so that the sound
// checks below see only what the test's own calls play.
struct Started : TestGame {
    Started() { PrepareMainWindow(game); host.sounds.clear(); }
};

TEST(GameItems, SwitchBetweenHandsKeepingCredits)
{
    Started t;
    // Credits, hands played and a visible game-over panel are set first, so the checks after
    // ChooseGame can show that switching keeps the first two and hides the third.
    t.state.vPoints = 50;
    t.state.vHandsPlayed = 4;
    t.table.GameOver.visible = true;
    ChooseGame(t.game, GameTypeWithId(u"dw"));
    EXPECT_TRUE(GameMenuItem(t.game.menus, GameTypeWithId(u"dw")).checked);
    EXPECT_FALSE(GameMenuItem(t.game.menus, GameTypeWithId(u"jb85")).checked);
    EXPECT_TRUE(RoundRules(t.state.round).deucesWild());
    EXPECT_EQ(WildPictureOffset(t.state.round), 200);
    EXPECT_EQ(t.table.GridLabel.picture, 4000);
    EXPECT_EQ(t.table.LabelRight.picture, 4007);
    EXPECT_EQ(t.state.vPoints, 50);
    EXPECT_EQ(t.state.vHandsPlayed, 4);
    EXPECT_TRUE(t.state.bChange);
    EXPECT_FALSE(t.table.GameOver.visible);
    // Each of the five hand positions shows the red deck's picture after the switch.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(t.table.HandPos(i).picture, kRedDeck);
}

TEST(GameItems, TheCurrentGameChangesNothingAndAHandInProgressRefuses)
{
    Started t;
    ChooseGame(t.game, GameTypeWithId(u"jb85"));
    // Choosing the game already in play sets no change flag and asks nothing.
    EXPECT_FALSE(t.state.bChange);
    EXPECT_TRUE(t.host.messages.empty());

    t.state.round.iGameState = kDrawPending;
    ChooseGame(t.game, GameTypeWithId(u"jb85"));  // refused even when already checked
    ChooseGame(t.game, GameTypeWithId(u"jp"));
    // Each refused choice raises its own message, so two calls give two; the second is checked,
    // and the joker game stays unchecked and out of the round's rules.
    ASSERT_EQ(t.host.messages.size(), 2u);
    EXPECT_EQ(t.host.messages[1].text, QStringLiteral("Please finish the current hand before changing games."));
    EXPECT_EQ(t.host.messages[1].title, QStringLiteral("Options"));
    EXPECT_EQ(t.host.messages[1].icon, MsgIcon::Information);
    EXPECT_FALSE(GameMenuItem(t.game.menus, GameTypeWithId(u"jp")).checked);
    EXPECT_FALSE(RoundRules(t.state.round).joker());
}

TEST(Toggles, DoubleUpAndSoundEffects)
{
    Started t;
    // Both items start checked after preparation, so one toggle of each turns it off, and Double
    // Up also marks the game as changed.
    ToggleDoubleUp(t.game.menus, t.state);
    EXPECT_FALSE(t.game.menus.OptionsMenu_DoubleUp.checked);
    EXPECT_FALSE(t.state.bDoubleUp);
    EXPECT_TRUE(t.state.bChange);
    ToggleSoundEffects(t.game);
    EXPECT_FALSE(t.game.menus.OptionsMenu_SoundEffects.checked);
    EXPECT_FALSE(t.state.bSoundEffects);

    Started silent;
    // With no wave device the toggle is refused: one message, the item stays checked and the game
    // is not marked changed.
    silent.host.waveDevices = 0;
    ToggleSoundEffects(silent.game);
    ASSERT_EQ(silent.host.messages.size(), 1u);
    EXPECT_EQ(silent.host.messages[0].text, QStringLiteral("No Wave audio device available"));
    EXPECT_EQ(silent.host.messages[0].title, QStringLiteral("Sound Effects"));
    EXPECT_TRUE(silent.game.menus.OptionsMenu_SoundEffects.checked);
    EXPECT_FALSE(silent.state.bChange);
}

TEST(DeckItems, YesStartsANewGameWithTheOtherDeck)
{
    Started t;
    t.state.vPoints = 70;
    // Answers are taken in order, one per question; a single Yes accepts the deck change.
    t.host.answers = {MsgAnswer::Yes};
    ChooseDeck(t.game, true);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text,
              QStringLiteral("Changing decks will start a new game.\r\n\r\n Do you want to continue?"));
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Changing Decks"));
    EXPECT_EQ(t.host.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(t.game.menus.OptionsMenu_SelectDeck_BlueDeck.checked);
    EXPECT_FALSE(t.game.menus.OptionsMenu_SelectDeck_RedDeck.checked);
    EXPECT_EQ(t.state.iDeckBase, kBlueDeck);
    EXPECT_EQ(t.table.HandPos(1).picture, kBlueDeck);
    // The new game clears the credits that were set to 70.
    EXPECT_EQ(t.state.vPoints, 0);
    EXPECT_EQ(t.host.SoundIds(), (QList<int16_t>{8, 8}));  // prepared twice

    // Back to red: the question has no leading blank; No changes nothing.
    t.host.answers = {MsgAnswer::No};
    ChooseDeck(t.game, false);
    EXPECT_EQ(t.host.messages.back().text,
              QStringLiteral("Changing decks will start a new game.\r\n\r\nDo you want to continue?"));
    EXPECT_TRUE(t.game.menus.OptionsMenu_SelectDeck_BlueDeck.checked);
    // The deck in use asks nothing.
    const auto asked = t.host.messages.size();
    ChooseDeck(t.game, true);
    EXPECT_EQ(t.host.messages.size(), asked);
}

TEST(DeckItems, ACancelledSaveQuestionKeepsTheDeck)
{
    Started t;
    // A pending change makes the deck switch ask about saving as well; the Yes goes to the deck
    // question and the Cancel to the save question, which stops the switch.
    t.state.bChange = true;
    t.state.vPoints = 70;
    t.host.answers = {MsgAnswer::Yes, MsgAnswer::Cancel};
    ChooseDeck(t.game, true);
    EXPECT_EQ(t.host.messages.back().text, QStringLiteral("Do you want to save the current game?"));
    EXPECT_TRUE(t.game.menus.OptionsMenu_SelectDeck_RedDeck.checked);
    EXPECT_EQ(t.state.iDeckBase, kRedDeck);
    EXPECT_EQ(t.state.vPoints, 70);
}

}  // namespace
}  // namespace qn::test
