#include "play/PlayerInput.h"

#include "play/AddCredits.h"
#include "play/Betting.h"
#include "play/CashOut.h"
#include "play/DoubleUp.h"
#include "play/Game.h"
#include "play/HandCycle.h"
#include "play/KeyboardCommands.h"
#include "play/ReportError.h"
#include "play/SetGame.h"

namespace qn {
namespace {

// Runs a command through the gate. A fault that no handler reported itself is reported here
// rather than ending the program. A saved table saved over during the last hand takes over at
// the player's next command, so the finished round stays on the table until then.
void RunGated(Game& game, const std::function<void()>& command)
{
    game.gate.Run([&] {
        ReportFailures(game.host, game.state.sAppTitle, [&] {
            SwitchToReplacedTable(game);
            command();
        });
    });
}

// Runs a mouse handler of a control, if the control can receive the mouse now.
void RunForControl(Game& game, TableControl control, int position, const std::function<void()>& handler)
{
    RunGated(game, [&] {
        const Control& target = game.table.ControlOf(control, position);
        if (target.enabled && target.visible)
            handler();
    });
}

void Click(Game& game, TableControl control, int position)
{
    switch (control) {
    case TableControl::HandPos:
    case TableControl::Hold: return ToggleHold(game, position);
    case TableControl::CashOut: return CashOut(game.host, game.state, game.table);
    case TableControl::Bet1: return BetOne(game);
    case TableControl::MaxBet: return PlayMax(game);
    case TableControl::Deal: return DealOrDraw(game);
    case TableControl::CashIn: return AddDefault(game.host, game.state, game.table);
    case TableControl::imgDoubleUp: return;
    }
}

void MouseButtonEvent(Game& game, TableControl control, const MouseInput& mouse, int position,
                      bool pressed)
{
    RunForControl(game, control, position, [&] {
        if (IsPictureButton(control))
            ShowButtonPress(game, control, pressed, mouse);
        else if (control == TableControl::imgDoubleUp && !pressed)
            DoubleUpPanelRelease(game, mouse);
    });
}

}  // namespace

void ClickControl(Game& game, TableControl control, int position)
{
    RunForControl(game, control, position, [&] { Click(game, control, position); });
}

void PressControl(Game& game, TableControl control, const MouseInput& mouse, int position)
{
    MouseButtonEvent(game, control, mouse, position, true);
}

void ReleaseControl(Game& game, TableControl control, const MouseInput& mouse, int position)
{
    MouseButtonEvent(game, control, mouse, position, false);
}

void TypeCharacter(Game& game, char16_t character)
{
    RunGated(game, [&] { KeyPress(game, character); });
}

void RunMenuCommand(Game& game, const std::function<void(Game&)>& command)
{
    RunGated(game, [&] { command(game); });
}

bool RequestClose(Game& game)
{
    return game.gate.RequestClose();
}

}  // namespace qn
