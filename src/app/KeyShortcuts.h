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

// One line (240 twips) taller than the eight lines of the table's own keys, for Hint.
inline constexpr QRect kKeyShortcutsClientTwips{0, 0, 6180, 3045};
inline constexpr QRect kKeyShortcutsOkTwips{2400, 2520, 1260, 345};

}  // namespace qn
