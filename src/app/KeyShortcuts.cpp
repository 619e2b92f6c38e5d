#include "app/KeyShortcuts.h"

namespace qn {

std::array<ShortcutColumn, 4> KeyShortcutColumns()
{
    // The menu commands on the left, the table's keys on the right; Hint, last, is on both sides.
    return {{
        {"Col1", QRect(120, 240, 1815, 2175),
         {QStringLiteral("New Game"), QStringLiteral("Open Game"), QStringLiteral("Save Game"),
          QStringLiteral("Game Stats"), QStringLiteral("Add Default"), QStringLiteral("Add from Bank"),
          QStringLiteral("Keyboard shortcuts"), QStringLiteral("Hold cards"), QStringLiteral("Hint")}},
        {"Col2", QRect(2040, 240, 1095, 2175),
         {QStringLiteral("Ctrl+N"), QStringLiteral("Ctrl+O"), QStringLiteral("Ctrl+S"), QStringLiteral("Ctrl+G"),
          QStringLiteral("Ctrl+A"), QStringLiteral("Ctrl+B"), QStringLiteral("Ctrl+K"), QStringLiteral("1,2,3,4,5"),
          QStringLiteral("Ctrl+H")}},
        {"Col3", QRect(3240, 240, 1575, 2175),
         {QStringLiteral("Cash out"), QStringLiteral("Bet 1"), QStringLiteral("Play Max"), QStringLiteral("Deal/Draw"),
          QStringLiteral("Cash In"), QStringLiteral("Double Up Yes"), QStringLiteral("Double Up No"),
          QStringLiteral("Double Up Pick"), QStringLiteral("Hint")}},
        {"Col4", QRect(4920, 240, 1095, 2175),
         {QStringLiteral("C,c"), QStringLiteral("B,b"), QStringLiteral("P,p or M,m"), QStringLiteral("D,d"),
          QStringLiteral("$"), QStringLiteral("Y,y"), QStringLiteral("N,n"), QStringLiteral("2,3,4,5"),
          QStringLiteral("H,h")}},
    }};
}

}  // namespace qn
