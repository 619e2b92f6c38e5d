#pragma once
// Where the extra hands of a round stand: in a band above the classic table, at negative table
// y, so every control of the classic table keeps its place. Three and five hands stand in one
// column with each hand's win beside it, ten in two columns, fifty and a hundred in a grid of
// small hands with the category's short name and win under each.

#include "rules/HandTable.h"
#include "rules/TableRect.h"
#include "table/TableModel.h"

#include <QString>
#include <array>
#include <vector>

namespace qn {

struct ExtraHandBox {
    Rect hand;                  // the whole hand: its cards and its label
    std::array<Rect, 5> cards;  // position 1 first
    Rect label;                 // the win (and in the grid the short name)
    bool labelBelow = false;    // the grid writes under the cards, the columns beside them
};

// Table pixels the band above the classic table takes for `hands` hands a round; 0 for one.
int ExtraHandsBandHeight(int hands);
// The band the table's extra hands take now.
int ExtraHandsBandHeight(const TableControls& table);
// Boxes of the hands-1 extra hands, the first at the top left; empty for one hand.
std::vector<ExtraHandBox> ExtraHandBoxes(int hands);

// The plate beside the pay row at `rowTop` that shows how many of the round's hands made the row:
// just left of the pay table, or, where a side banner stands there, left of the banner, so that
// neither hides the other's words.
Rect PayRowHandsPlate(const TableControls& table, int rowTop);

// The player's line's plates, left of the first card on the table: this hand's multiplier, and
// under it what the hand earned. Where a side banner reaches down beside the cards they stand
// below it, so that neither hides the other's words.
struct PlayerBadgeBoxes {
    Rect current;
    Rect next;
};
PlayerBadgeBoxes PlayerBadgeBoxesOf(const TableControls& table);

// A paying category as a small hand of the grid names it: "ROYAL", "4 KIND", "2 PAIR".
QString ShortCategoryName(HandCategory category);

}  // namespace qn
