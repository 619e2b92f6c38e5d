#pragma once
// Loading and saving the option set, the recent-file list and the window placement.

#include "table/Twips.h"

#include <cstdint>
#include <optional>

namespace qn {

class Host;
struct GameState;
struct Menus;
struct Table;

// Mode 1 saves the options (the menus' check marks and the state's), the recent files and (unless
// minimised) the table window's placement; mode 2 loads the options into the menus and the state,
// and the recent files. Any other mode shows "Invalid parameter.".
inline constexpr int16_t kSaveSettings = 1;
inline constexpr int16_t kLoadSettings = 2;
void SaveGetRegEntries(Host& host, Menus& menus, GameState& state, const Table& table, int16_t mode);

// The table size stored as "MainWindow"/"Zoom" (percent); nothing when none is stored or the
// stored text is no size from 100 to 300. Mode 1 above saves it with the placement.
std::optional<int> StoredZoom(Host& host);

}  // namespace qn
