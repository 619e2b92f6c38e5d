#include "engine/Game.h"

#include "engine/Cards.h"
#include "engine/TableLayout.h"

namespace qn {

Game::Game(Host& h) : table(InitialTable(kRedDeck)), host(h) {}

}  // namespace qn
