#pragma once
// Help > Keyboard Shortcuts: four columns side by side, an action column and its keys, twice.

#include <QRect>
#include <QStringList>
#include <array>

namespace qn {

struct ShortcutColumn {
    const char* name;  // Col1..Col4
    QRect twips;       // position and size in the dialog, in twips
    QStringList lines;
};

std::array<ShortcutColumn, 4> KeyShortcutColumns();

// Eleven lines a column (240 twips each, plus leading): the eight of the table's own keys, Hint,
// and the help and table-size keys; the last column is wide enough for "Ctrl++, Ctrl+=".
inline constexpr QRect kKeyShortcutsClientTwips{0, 0, 6660, 3525};
inline constexpr QRect kKeyShortcutsOkTwips{2700, 3000, 1260, 345};

}  // namespace qn
