/*
 * Gives the Keyboard Shortcuts dialog its four columns. Columns 1 and 3 hold action names, and
 * columns 2 and 4 hold the keys for the column to their left, matched line by line. Each column
 * has eleven lines, so adding or moving a line in one column of a pair means doing the same in its
 * partner.
 */
#include "app/KeyShortcuts.h"

namespace qn {

std::array<ShortcutColumn, 4> KeyShortcutColumns()
{
    // The menu commands on the left, the table's keys on the right; Hint is on both sides, and the
    // table-size keys close the right side, which has room for them.
    return {{
        {"Col1", QRect(120, 240, 1815, 2655),
         {QStringLiteral("New Game"), QStringLiteral("Open Game"), QStringLiteral("Save Game"),
          QStringLiteral("Game Stats"), QStringLiteral("Add Default"), QStringLiteral("Add from Bank"),
          QStringLiteral("Keyboard shortcuts"), QStringLiteral("Hold cards"), QStringLiteral("Hint"),
          QStringLiteral("Help"), QStringLiteral("Table at 100 %")}},
        {"Col2", QRect(2040, 240, 1095, 2655),
         {QStringLiteral("Ctrl+N"), QStringLiteral("Ctrl+O"), QStringLiteral("Ctrl+S"), QStringLiteral("Ctrl+G"),
          QStringLiteral("Ctrl+A"), QStringLiteral("Ctrl+B"), QStringLiteral("Ctrl+K"), QStringLiteral("1,2,3,4,5"),
          QStringLiteral("Ctrl+H"), QStringLiteral("F1"), QStringLiteral("Ctrl+0")}},
        {"Col3", QRect(3240, 240, 1575, 2655),
         {QStringLiteral("Cash out"), QStringLiteral("Bet 1"), QStringLiteral("Play Max"), QStringLiteral("Deal/Draw"),
          QStringLiteral("Cash In"), QStringLiteral("Double Up Yes"), QStringLiteral("Double Up No"),
          QStringLiteral("Double Up Pick"), QStringLiteral("Hint"), QStringLiteral("Larger table"),
          QStringLiteral("Smaller table")}},
        {"Col4", QRect(4920, 240, 1575, 2655),
         {QStringLiteral("C,c"), QStringLiteral("B,b"), QStringLiteral("P,p or M,m"), QStringLiteral("D,d"),
          QStringLiteral("$"), QStringLiteral("Y,y"), QStringLiteral("N,n"), QStringLiteral("2,3,4,5"),
          QStringLiteral("H,h"), QStringLiteral("Ctrl++, Ctrl+="), QStringLiteral("Ctrl+-")}},
    }};
}

}  // namespace qn
