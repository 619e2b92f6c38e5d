#pragma once
// The shared context every handler works on: the game state, the table and menus it writes, and
// the host it reaches the outside world through.

#include "play/CommandGate.h"
#include "play/GameState.h"
#include "play/SessionRecording.h"
#include "play/TrainerState.h"
#include "ports/Host.h"
#include "table/TableModel.h"

namespace qn {

struct Game {
    explicit Game(Host& h);

    GameState state;
    Table table;
    Menus menus;
    Host& host;
    CommandGate gate;  // player input enters through play/PlayerInput, one command at a time
    TrainerState trainer;
    SessionRecording session;  // every finished hand since New Game or Open, for the charts
};

}  // namespace qn
