#pragma once
// The CREDITS, PAID and COINS meters. UpdateNumbers is the only way a meter changes.

#include <QString>
#include <cstdint>

namespace qn {

class Host;
struct Round;
struct Table;

// Draws `NewAmt` on the meter named `LCD` ("Credits", "Paid", "Coins", any letter case).
// CREDITS takes any value from 0 up, PAID 0..kLargestPaidShown (table/TableLayout.h), and both grow leftward past four
// digits; COINS takes 0..9. Setting CREDITS also decides whether Cash Out is available: only with credits left
// while a hand is being finished (iGameState 1).
void UpdateNumbers(Table& t, Host& host, const Round& round, const QString& LCD, int64_t NewAmt);

}  // namespace qn
