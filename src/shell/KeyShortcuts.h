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

inline constexpr QRect kKeyShortcutsClientTwips{0, 0, 6180, 2805};
inline constexpr QRect kKeyShortcutsOkTwips{2400, 2280, 1260, 345};

}  // namespace qn
