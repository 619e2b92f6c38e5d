#pragma once

namespace qn {

class Host;
struct GameState;
struct Table;

// Moves every game credit into the Credit Bank (at most 999,999 credits there) and shows the
// receipt. Afterwards only adding credits gets the table going again.
void CashOut(Host& host, GameState& state, Table& table);

}  // namespace qn
