#include "app/OptionsMenu.h"

#include "app/FileCommands.h"
#include "play/Game.h"
#include "rules/Cards.h"

namespace qn {
void ToggleDoubleUp(Game& game)
{
    MenuItem& item = game.menus.OptionsMenu_DoubleUp;
    item.checked = !item.checked;
    game.state.bDoubleUp = item.checked;
    game.state.bChange = true;
}

void ChooseDeck(Game& game, bool blue)
{
    Menus& m = game.menus;
    MenuItem& chosen = blue ? m.OptionsMenu_SelectDeck_BlueDeck : m.OptionsMenu_SelectDeck_RedDeck;
    MenuItem& other = blue ? m.OptionsMenu_SelectDeck_RedDeck : m.OptionsMenu_SelectDeck_BlueDeck;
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
    game.state.iDeckBase = blue ? kBlueDeck : kRedDeck;
    chosen.checked = true;
    other.checked = false;
    NewGame(game);
}

void ToggleSoundEffects(Game& game)
{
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

}  // namespace qn
