#pragma once
// The table's size: the listed sizes of Options > Table Size, the zoom keys' steps through them,
// the size a first run picks for the screen, and the check marks. The model keeps the zoom in
// percent (Table::zoomPercent); the window sizes itself to it and reports back a size the player
// made by resizing the window.

#include "table/TableModel.h"

#include <QSize>

namespace qn {

inline constexpr int kLargestFirstRunZoom = 200;

// The next listed size above / below `percent` (which may be any size); the ends stay.
int ZoomStepUp(int percent);
int ZoomStepDown(int percent);
// The largest listed size, at most 200 %, whose window fits in 80 % of the available screen;
// 100 % when none does or the screen is unknown.
int FirstRunZoom(QSize availableScreen);
// The table in whole view pixels at `percent`, with a band of `bandHeight` table pixels above it.
QSize TableSizeAt(int percent, int bandHeight = 0);

// Options > Table Size commands. ChooseTableSize also takes a size the player made by resizing
// the window: the zoom is kept within the smallest listed size and kLargestTableZoom, and no
// listed size is checked unless it is one.
void ChooseTableSize(Table& table, Menus& menus, int percent);
void ZoomIn(Table& table, Menus& menus);
void ZoomOut(Table& table, Menus& menus);
void ActualSize(Table& table, Menus& menus);
// A maximised window shows the table at whatever size the screen gives, which is not the table
// size: no listed size is checked until the window is normal again, when the zoom's mark returns.
void ShowWindowMaximised(const Table& table, Menus& menus, bool maximised);
// Check mark on the listed size equal to `percent`, none otherwise.
void ShowTableSizeChecks(Menus& menus, int percent);

}  // namespace qn
