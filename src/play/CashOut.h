#pragma once

namespace qn {

struct Game;

// Moves every game credit into the Credit Bank (at most 999,999 credits there) and shows the
// receipt. Afterwards only adding credits gets the table going again.
void CashOut(Game& game);

}  // namespace qn
