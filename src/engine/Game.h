#pragma once
// The shared context every handler works on: the game state, the table and menus it writes, and
// the host it reaches the outside world through.

#include "engine/CommandGate.h"
#include "engine/GameState.h"
#include "engine/Host.h"
#include "engine/TableModel.h"
#include "engine/TrainerState.h"
#include "stats/SessionRecording.h"

namespace qn {

struct Game {
    explicit Game(Host& h);

    GameState state;
    Table table;
    Menus menus;
    Host& host;
    CommandGate gate;  // player input enters through engine/PlayerInput, one command at a time
    TrainerState trainer;
    SessionRecording session;  // every finished hand since New Game or Open, for the charts
};

}  // namespace qn
