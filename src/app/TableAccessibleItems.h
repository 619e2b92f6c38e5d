#pragma once
// What assistive technology is told about the table: one item per part of the table a player
// can see or use, in a fixed order, with a name, a role, its state and its place in table pixels.
// Everything is read from the table model (what is shown), so it says what a sighted player sees.

#include "table/TableModel.h"

#include <QString>
#include <array>
#include <vector>

namespace qn {

struct Round;

enum class ItemRole { Card, Indicator, Button, Meter, PayTable, Panel, PanelButton, Sign, Status, HandGroup };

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

// Item indexes, in the order a reader walks the table; each follows from the one before, and
// DescribeTable puts every item at its index.
inline constexpr int kFirstCardItem = 0;                          // the five cards
inline constexpr int kFirstIndicatorItem = kFirstCardItem + 5;    // their five indicators
inline constexpr int kFirstButtonItem = kFirstIndicatorItem + 5;  // Cash out, Bet 1, Play Max, Deal/Draw, Cash In
inline constexpr int kFirstMeterItem = kFirstButtonItem + 5;      // Credits, Paid, Coins
inline constexpr int kPayTableItem = kFirstMeterItem + 3;
inline constexpr int kDoubleUpPanelItem = kPayTableItem + 1;
inline constexpr int kYesItem = kDoubleUpPanelItem + 1;
inline constexpr int kNoItem = kYesItem + 1;
inline constexpr int kGameOverItem = kNoItem + 1;
inline constexpr int kAnnouncementItem = kGameOverItem + 1;
// One group per hand of a round of several ("Hand 4 of 10: Straight, paid 20"), the player's
// first; the slots beyond the hands played are invisible.
inline constexpr int kFirstHandGroupItem = kAnnouncementItem + 1;
inline constexpr int kHandGroupItems = kHandCounts.back();
inline constexpr int kAccessibleItemCount = kFirstHandGroupItem + kHandGroupItems;

using AccessibleItems = std::array<AccessibleItem, kAccessibleItemCount>;

// `lastAnnouncement` is the sentence the status item carries.
AccessibleItems DescribeTable(const Table& t, const Round& round, const QString& lastAnnouncement = {});

// The number a meter's digits show (CREDITS with any number of digits).
int64_t MeterValue(const std::vector<const Control*>& digits);

}  // namespace qn
