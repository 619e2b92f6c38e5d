#pragma once
// Adding credits between hands: the default amount (the "$" button), from the Credit Bank, and
// changing the default amount.

#include <cstdint>

namespace qn {

class Host;
struct GameState;
struct Table;

// The bank balance in the settings store ("Bank"/"Credits"); 0 when absent or not a number.
int64_t ReadBankBalance(Host& host);
// Writes and flushes the balance; false when the store refused it.
bool WriteBankBalance(Host& host, int64_t balance);

// The table is between hands when Deal is unavailable and no Double Up panel shows.
bool TableIsBetweenHands(const Table& table);
// After credits were added: bets possible, no deal, Cash Out available.
void SetReadyToBet(GameState& state, Table& table);

void AddDefault(Host& host, GameState& state, Table& table);
void AddFromBank(Host& host, GameState& state, Table& table);
void ChangeDefault(Host& host, GameState& state);

}  // namespace qn
