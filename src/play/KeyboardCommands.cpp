/*
 * Maps typed characters and menu shortcut keys to table actions through two fixed tables. KeyPress
 * walks kKeyCommands in order, testing each entry's availability against the current game before
 * its characters, and runs every entry that passes; a command that ran can change what later
 * entries find available. A GameError from one entry is reported and the walk goes on.
 * MenuItemForShortcut walks kShortcutItems and returns the first item whose own shortcut text
 * equals the keys, provided both the item and its menu are enabled and visible.
 */
#include "play/KeyboardCommands.h"

#include "play/AddCredits.h"
#include "play/Betting.h"
#include "play/CashOut.h"
#include "play/DoubleUp.h"
#include "play/Game.h"
#include "play/HandCycle.h"
#include "play/ReportError.h"
#include "play/Trainer.h"

namespace qn {
namespace {

// One keyboard command: the characters that trigger it, a test of the game's current state, and
// the action that runs when both agree.
struct KeyCommand {
    const char16_t* characters;
    bool (*available)(const Game&);
    void (*run)(Game&);
};

// Position is 1..5, so the five Hold entries share one test and one action.
template <int Position>
bool HoldAvailable(const Game& game)
{
    return game.table.Hold(Position).enabled;
}

template <int Position>
void ClickHold(Game& game)
{
    ToggleHold(game, Position);
}

// The offer can be answered only while the Double Up panel shows and the round is offering it.
bool OfferAnswerable(const Game& game)
{
    return game.table.imgDoubleUp.visible && game.state.bDoubleUpOffer;
}

// The keys answer as a click would land inside the Yes and the No area.
void AnswerYes(Game& game)
{
    DoubleUpPanelRelease(game, MouseInput{MouseButton::Left, false, false, false, 100, 100});
}

void AnswerNo(Game& game)
{
    DoubleUpPanelRelease(game, MouseInput{MouseButton::Left, false, false, false, 200, 100});
}

// In the order the tests run: each checks its state first, then the character.
const KeyCommand kKeyCommands[] = {
    {u"1", HoldAvailable<1>, ClickHold<1>},
    {u"2", HoldAvailable<2>, ClickHold<2>},
    {u"3", HoldAvailable<3>, ClickHold<3>},
    {u"4", HoldAvailable<4>, ClickHold<4>},
    {u"5", HoldAvailable<5>, ClickHold<5>},
    {u"cC", [](const Game& g) { return g.table.CashOut.enabled; }, [](Game& g) { CashOut(g.host, g.state, g.table); }},
    {u"$", [](const Game& g) { return g.table.CashIn.enabled; }, [](Game& g) { AddDefault(g.host, g.state, g.table); }},
    {u"bB", [](const Game& g) { return g.table.Bet1.enabled; }, BetOne},
    {u"mMpP", [](const Game& g) { return g.table.MaxBet.enabled; }, PlayMax},
    {u"dD", [](const Game& g) { return g.table.Deal.enabled; }, DealOrDraw},
    {u"hH", HintAvailable, ShowHint},  // before the Double Up tests, which end the handler
    {u"yY", OfferAnswerable, AnswerYes},
    {u"nN", OfferAnswerable, AnswerNo},
};

// Scans the terminated list, so a null character never matches any entry.
bool Matches(const char16_t* characters, char16_t c)
{
    for (const char16_t* p = characters; *p != u'\0'; ++p)
        if (*p == c)
            return true;
    return false;
}

// Member pointers into Menus, so one fixed table serves any Menus instance the caller passes.
struct ShortcutEntry {
    MenuItem Menus::*menu;
    MenuItem Menus::*item;
};

// The menu commands with shortcut keys; the keys themselves are the items' own.
const ShortcutEntry kShortcutItems[] = {
    {&Menus::GameMenu, &Menus::GameMenu_NewGame},
    {&Menus::GameMenu, &Menus::GameMenu_OpenGame},
    {&Menus::GameMenu, &Menus::GameMenu_SaveGame},
    {&Menus::GameMenu, &Menus::GameMenu_Stats},
    {&Menus::AddCreditsMenu, &Menus::mnuAddCredits_AddDefault},
    {&Menus::AddCreditsMenu, &Menus::mnuAddCredits_AddFromBank},
    {&Menus::StrategyMenu, &Menus::StrategyMenu_Hint},
    {&Menus::HelpMenu, &Menus::HelpMenu_KeyShortcuts},
};

// A menu item counts only when it is both enabled and visible.
bool Available(const MenuItem& item)
{
    return item.enabled && item.visible;
}

}  // namespace

void KeyPress(Game& game, char16_t character)
{
    // The loop does not stop at the first match, so every later entry is still tested against the
    // state the earlier command left behind.
    for (const KeyCommand& command : kKeyCommands) {
        // Catching inside the loop keeps one failing command from stopping the entries after it.
        try {
            if (command.available(game) && Matches(command.characters, character))
                command.run(game);
        } catch (const GameError& e) {
            ReportError(game.host, e, QStringLiteral("Keyboard handler"));
        }
    }
}

// Both the item and the menu holding it must be available, so a shortcut stays inert while its
// menu is hidden or disabled.
MenuItem* MenuItemForShortcut(Menus& menus, QStringView keys)
{
    for (const ShortcutEntry& entry : kShortcutItems) {
        MenuItem& item = menus.*entry.item;
        if (item.shortcut == keys && Available(menus.*entry.menu) && Available(item))
            return &item;
    }
    return nullptr;
}

}  // namespace qn
