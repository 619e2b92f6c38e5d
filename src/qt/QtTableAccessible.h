#pragma once
// The table as assistive technology sees it: the painted table view gets an accessible interface
// whose children are the items of TableAccessibleItems (cards, indicators, buttons, meters, pay
// table, Double Up panel with Yes and No, Game Over, the latest announcement).

#include <QString>
#include <functional>

class QAccessibleEvent;

namespace qn {

class QtTableView;

// Makes QAccessible build the table's interface for every QtTableView (once per program).
void InstallTableAccessibleFactory();

// A sentence for the screen reader to speak now: the announcement item, a notification, takes it
// as its name and shows (Qt 6.4 has no announcement event of its own).
void SendAnnouncement(QtTableView* view, const QString& sentence);
// An item's name or state changed.
void SendItemChanged(QtTableView* view, int index);

// Where the table's events go: QAccessible::updateAccessibility, or (passing a function) a
// recorder for tests on a platform that has no accessibility bridge (offscreen); an empty
// function restores the default.
void SetAccessibleEventSink(std::function<void(QAccessibleEvent*)> sink);

}  // namespace qn
