#pragma once
// Start-up and shutdown of the main window: preparing the table (at start-up and for every New
// Game), the first activation, and the check before the window closes.

#include <QString>

namespace qn {

class Host;
struct Game;

inline constexpr int kWindowExtraWidth = 6;    // frame
inline constexpr int kWindowExtraHeight = 46;  // frame, caption and menu bar

// Prepares the table, options and game. When bNewGame is set the start-up-only steps (window
// placement, loading the settings, opening a game file) are skipped.
void PrepareMainWindow(Game& game);

// Shows Getting Started at the first activation of the program's first run (once per run).
void OnMainWindowActivated(Game& game);

// Decides whether the main window may close: asks about unsaved changes, saves the settings and
// stops any sound. False keeps the window open.
bool ExitCheck(Game& game);

QString GettingStartedText();
void ShowGettingStarted(Host& host);

}  // namespace qn
