#include "shell/OptionsMenu.h"

#include "engine/Cards.h"
#include "engine/Game.h"
#include "engine/SetGame.h"
#include "files/FileCommands.h"

namespace qn {
namespace {

QString ErrorTitle(GameType type)
{
    switch (type) {
    case GameType::DeucesWild: return QStringLiteral("Options Menu - Deuces Wild");
    case GameType::JokerPoker: return QStringLiteral("Options Menu - Joker Poker");
    default: return QStringLiteral("Options Menu - Jacks or Better");
    }
}

}  // namespace

void ChooseGame(Game& game, GameType type)
{
    GameState& s = game.state;
    if (s.iGameState != kNoHandInProgress) {
        game.host.MessageBox(QStringLiteral("Please finish the current hand before changing games."),
                             MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Options"));
        return;
    }
    if (GameMenuItem(game.menus, type).checked)
        return;
    try {
        CheckOnlyGameItem(game.menus, type);
        ApplyGameFlags(s, type);
        s.bChange = true;
    } catch (const GameError& e) {
        ReportError(game, e, ErrorTitle(type));
    }
    try {
        SetGame(game, GameTypeId(type));
        game.table.GameOver.visible = false;
    } catch (const GameError&) {
        ReportFatalGameType(game);
    }
}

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
