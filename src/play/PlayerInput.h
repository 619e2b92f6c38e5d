#pragma once
// Where the player's input enters the game. The window calls only these: every click, mouse
// press and release on the table, typed character and menu command goes through the game's
// CommandGate, so input that arrives while a command runs is dropped, and a close request waits
// for the running command to end. Like the window system, the table ignores mouse input on a
// control that is hidden or unavailable.

#include "play/MouseInput.h"
#include "table/TableModel.h"

#include <functional>

namespace qn {

struct Game;

// A click on a control; `position` 1..5 names the card for HandPos and Hold.
void ClickControl(Game& game, TableControl control, int position = 0);
// Mouse button down and up on a control; the up event on imgDoubleUp answers the Double Up offer.
void PressControl(Game& game, TableControl control, const MouseInput& mouse, int position = 0);
void ReleaseControl(Game& game, TableControl control, const MouseInput& mouse, int position = 0);
// A character typed anywhere in the main window.
void TypeCharacter(Game& game, char16_t character);
// A menu command (or its shortcut key); the window passes the handler to run.
void RunMenuCommand(Game& game, const std::function<void(Game&)>& command);
// The window asks to close: true when it may close now. Otherwise the game calls
// game.gate.onDeferredClose once the running command has ended.
bool RequestClose(Game& game);

}  // namespace qn
