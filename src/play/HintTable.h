#pragma once
// Which size of strategy table the Hint and the trainer's question quote: a Strategy menu choice,
// kept in the settings store as Strategy/HintTable ("Beginner", "Standard" or "Expert"). A missing
// or unknown value means Standard.

namespace qn {

class Host;
struct Menus;

// The checked size (an index into kTableSizeNames).
int HintTableSize(const Menus& menus);
// Checks `size` (0..2) and stores it; any other number changes nothing.
void ChooseHintTable(Menus& menus, Host& host, int size);
// Checks the stored size.
void LoadHintTable(Menus& menus, Host& host);

}  // namespace qn
