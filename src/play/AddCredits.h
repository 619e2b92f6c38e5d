#pragma once
// Adding credits between hands: the default amount (the "$" button), from the Credit Bank, and
// changing the default amount.

#include <cstdint>

namespace qn {

struct Game;

// The bank balance in the settings store ("Bank"/"Credits"); 0 when absent or not a number.
int64_t ReadBankBalance(Game& game);
// Writes and flushes the balance; false when the store refused it.
bool WriteBankBalance(Game& game, int64_t balance);

// The table is between hands when Deal is unavailable and no Double Up panel shows.
bool TableIsBetweenHands(const Game& game);
// After credits were added: bets possible, no deal, Cash Out available.
void SetReadyToBet(Game& game);

void AddDefault(Game& game);
void AddFromBank(Game& game);
void ChangeDefault(Game& game);

}  // namespace qn
