/*
 * Starts with a red-deck table, bound to the given host.
 */
#include "play/Game.h"

#include "rules/Cards.h"
#include "table/TableLayout.h"

namespace qn {

Game::Game(Host& h) : table(InitialTable(kRedDeck)), host(h) {}

}  // namespace qn
