/*
 * Steps the zoom through the listed table sizes, picks a first-run size for the screen, and keeps
 * the Table Size menu's check marks in line with the model's zoom. Every zoom command goes through
 * ChooseTableSize, which clamps the zoom before redrawing the marks, so a mark only ever matches
 * the zoom actually kept.
 */
#include "app/TableZoom.h"

#include "app/PrepareMainWindow.h"
#include "table/TableLayout.h"

#include <QtMath>
#include <algorithm>

namespace qn {

int ZoomStepUp(int percent)
{
    const auto next = std::upper_bound(kTableSizes.begin(), kTableSizes.end(), percent);
    // When no listed size lies above `percent`, the zoom is at or past the largest listed size and
    // stays as it is.
    return next == kTableSizes.end() ? std::max(percent, kTableSizes.back()) : *next;
}

int ZoomStepDown(int percent)
{
    const auto below = std::lower_bound(kTableSizes.begin(), kTableSizes.end(), percent);
    // lower_bound finds the first size not below `percent`, so the size before it is strictly
    // smaller; at or below the smallest listed size, the smallest is returned.
    return below == kTableSizes.begin() ? kTableSizes.front() : *(below - 1);
}

QSize TableSizeAt(int percent, int bandHeight)
{
    return QSize(qRound(kTableWidth * percent / 100.0), qRound((kTableHeight + bandHeight) * percent / 100.0));
}

int FirstRunZoom(QSize availableScreen)
{
    // The list is sorted, as the bound searches need, so the last size that fits and is at most
    // kLargestFirstRunZoom wins.
    int chosen = kTableSizes.front();
    for (int percent : kTableSizes) {
        const QSize table = TableSizeAt(percent);
        const bool fits = (table.width() + kWindowExtraWidth) <= availableScreen.width() * 0.8 &&
                          (table.height() + kWindowExtraHeight) <= availableScreen.height() * 0.8;
        if (fits && percent <= kLargestFirstRunZoom)
            chosen = percent;
    }
    return chosen;
}

void ShowTableSizeChecks(Menus& menus, int percent)
{
    for (int i = 1; i <= static_cast<int>(kTableSizes.size()); ++i)
        menus.mnuTableSize(i).checked = kTableSizes[static_cast<std::size_t>(i - 1)] == percent;
}

void ChooseTableSize(Table& table, Menus& menus, int percent)
{
    table.zoomPercent = std::clamp(percent, kTableSizes.front(), kLargestTableZoom);
    ShowTableSizeChecks(menus, table.zoomPercent);
}

void ZoomIn(Table& table, Menus& menus)
{
    ChooseTableSize(table, menus, ZoomStepUp(table.zoomPercent));
}

void ZoomOut(Table& table, Menus& menus)
{
    ChooseTableSize(table, menus, ZoomStepDown(table.zoomPercent));
}

void ActualSize(Table& table, Menus& menus)
{
    ChooseTableSize(table, menus, kTableSizes.front());
}

void ShowWindowMaximised(const Table& table, Menus& menus, bool maximised)
{
    // Percent 0 matches no listed size, so every mark is cleared.
    ShowTableSizeChecks(menus, maximised ? 0 : table.zoomPercent);
}

}  // namespace qn
