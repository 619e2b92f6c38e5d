#pragma once
// What assistive technology is told about the table: one item per part of the table a player
// can see or use, in a fixed order, with a name, a role, its state and its place in table pixels.
// Everything is read from the table model (what is shown), so it says what a sighted player sees.

#include "table/TableModel.h"

#include <QString>
#include <vector>

namespace qn {

struct Game;

enum class ItemRole { Card, Indicator, Button, Meter, PayTable, Panel, PanelButton, Sign, Status };

struct AccessibleItem {
    ItemRole role;
    QString name;
    QString description;
    Rect geometry;  // table pixels
    bool visible = true;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
};

// Item indexes: five cards, five indicators, the five buttons, the three meters, the pay table,
// the Double Up panel with its Yes and No, the Game Over sign and the latest announcement.
inline constexpr int kFirstCardItem = 0;
inline constexpr int kFirstIndicatorItem = 5;
inline constexpr int kFirstButtonItem = 10;  // Cash out, Bet 1, Play Max, Deal/Draw, Cash In
inline constexpr int kFirstMeterItem = 15;   // Credits, Paid, Coins
inline constexpr int kPayTableItem = 18;
inline constexpr int kDoubleUpPanelItem = 19;
inline constexpr int kYesItem = 20;
inline constexpr int kNoItem = 21;
inline constexpr int kGameOverItem = 22;
inline constexpr int kAnnouncementItem = 23;
inline constexpr int kAccessibleItemCount = 24;

// `lastAnnouncement` is the sentence the status item carries.
std::vector<AccessibleItem> DescribeTable(const Game& game, const QString& lastAnnouncement = {});

// The number a meter's digits show (CREDITS with any number of digits).
int64_t MeterValue(const std::vector<const Control*>& digits);

}  // namespace qn
