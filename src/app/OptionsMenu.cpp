/*
 * Handles the Options menu commands: each flips or sets a menu check and copies it into the game
 * state. Double Up and sound effects only toggle a check and a flag, and sound is refused when
 * there is no wave device. A deck change asks first and goes through New Game. Hand count and
 * multipliers are refused while a hand or a bet is on the table; both then clear the last round's
 * hands, re-lay the extra hands and show the bet buttons by the credits. Speed only updates the
 * state and the checks.
 */
#include "app/OptionsMenu.h"

#include "app/FileCommands.h"
#include "play/ExtraHands.h"
#include "play/Game.h"
#include "table/MenuStates.h"
#include "table/TableLayout.h"
#include "rules/Cards.h"

namespace qn {
void ToggleDoubleUp(Menus& menus, GameState& state)
{
    MenuItem& item = menus.OptionsMenu_DoubleUp;
    item.checked = !item.checked;
    state.bDoubleUp = item.checked;
    // Marks the game state as changed, as the sound and multiplier toggles also do; hand count and
    // speed leave the flag as it is.
    state.bChange = true;
}

void ChooseDeck(Game& game, bool blue)
{
    Menus& m = game.menus;
    MenuItem& chosen = blue ? m.OptionsMenu_SelectDeck_BlueDeck : m.OptionsMenu_SelectDeck_RedDeck;
    MenuItem& other = blue ? m.OptionsMenu_SelectDeck_RedDeck : m.OptionsMenu_SelectDeck_BlueDeck;
    // When the other deck's item is not checked, the chosen deck is already in play, so this
    // returns without asking.
    if (!other.checked)
        return;
    const QString question = QStringLiteral("Changing decks will start a new game.\r\n\r\n") +
                             (blue ? QStringLiteral(" Do you want to continue?")
                                   : QStringLiteral("Do you want to continue?"));
    if (game.host.MessageBox(question, MsgIcon::Question, MsgButtons::YesNo, QStringLiteral("Changing Decks")) !=
        MsgAnswer::Yes)
        return;
    // The first New Game may be refused (Cancel at the save question, a hand in progress): then
    // the deck stays as it is.
    if (!NewGame(game))
        return;
    // The deck and its checks change only after the first New Game went through, so the second New
    // Game starts play with the chosen deck.
    game.state.iDeckBase = blue ? kBlueDeck : kRedDeck;
    chosen.checked = true;
    other.checked = false;
    NewGame(game);
}

void ToggleSoundEffects(Game& game)
{
    // With no wave device the check stays as it is and the player is told why.
    if (game.host.WaveOutDeviceCount() == 0) {
        game.host.MessageBox(QStringLiteral("No Wave audio device available"), MsgIcon::Information,
                             MsgButtons::Ok, QStringLiteral("Sound Effects"));
        return;
    }
    MenuItem& item = game.menus.OptionsMenu_SoundEffects;
    item.checked = !item.checked;
    game.state.bSoundEffects = item.checked;
    game.state.bChange = true;
}

void ChooseHands(Game& game, int hands)
{
    GameState& s = game.state;
    if (s.round.iGameState != kNoHandInProgress || s.round.iCoinsBet != 0) {
        game.host.MessageBox(QStringLiteral("Please finish the current hand before changing the number of hands."),
                             MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Options"));
        return;
    }
    // The count goes through HandsFromText, so it is read the same way a hand count given as text
    // would be.
    const int16_t chosen = HandsFromText(QString::number(hands));
    // The lines' multipliers are dropped only when the count really changes; choosing the current
    // count keeps them.
    if (chosen != s.round.iHandsPerRound)
        ResetMultipliers(s.round);
    s.round.iHandsPerRound = chosen;
    ShowRoundOptionChecks(game.menus, s);
    EnableDoubleUpMenus(game.menus, true);
    // The last round's hands are cleared before LayExtraHands, so the table is laid afresh for the
    // new count.
    s.round.hands.clear();
    LayExtraHands(game.table, game.state);
    Table& t = game.table;
    // Bet 1 and Max Bet are enabled only when the credits cover a coin.
    const bool canBet = CreditsCoverACoin(s);
    ShowButton(t.Bet1, canBet ? pic::Bet1Normal : pic::Bet1Disabled, canBet);
    ShowButton(t.MaxBet, canBet ? pic::MaxBetNormal : pic::MaxBetDisabled, canBet);
}

void ToggleMultipliers(Game& game)
{
    GameState& s = game.state;
    // A line's coin costs what the feature says at the bet; the bet is not re-priced mid-hand.
    if (s.round.iGameState != kNoHandInProgress || s.round.iCoinsBet != 0) {
        game.host.MessageBox(QStringLiteral("Please finish the current hand before changing the multipliers."),
                             MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Options"));
        return;
    }
    s.round.bMultipliers = !s.round.bMultipliers;
    // Turning the feature on keeps the lines as they are; only turning it off resets them.
    if (!s.round.bMultipliers)
        ResetMultipliers(s.round);
    s.bChange = true;
    ShowRoundOptionChecks(game.menus, s);
    // The last round's badges would show multipliers earned under the other setting: the lines
    // now show what they carry into the next hand.
    s.round.hands.clear();
    LayExtraHands(game.table, game.state);
    Table& t = game.table;
    const bool canBet = CreditsCoverACoin(s);
    ShowButton(t.Bet1, canBet ? pic::Bet1Normal : pic::Bet1Disabled, canBet);
    ShowButton(t.MaxBet, canBet ? pic::MaxBetNormal : pic::MaxBetDisabled, canBet);
}

void ChooseSpeed(GameState& state, Menus& menus, PlaySpeed speed)
{
    // Speed is not tied to a hand, so it changes at any time without the in-progress check.
    state.speed = speed;
    ShowRoundOptionChecks(menus, state);
}

}  // namespace qn
