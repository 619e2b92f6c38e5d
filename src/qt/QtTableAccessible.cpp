/*
 * Exposes the table view to screen readers through Qt's accessibility framework.
 * InstallTableAccessibleFactory registers a factory once; when Qt asks for the interface of a
 * qn::QtTableView, it gets a TableAccessible whose children are registered TableItemAccessible
 * objects, one per item index. A child stores no item data: its name, description, role, state and
 * screen rectangle are read on demand from the view's Describe() list at its index, so they follow
 * the table as it changes. SendAnnouncement and SendItemChanged find a child through the view's
 * interface and raise events on it, which go to the sink set by SetAccessibleEventSink if there is
 * one, and to Qt otherwise.
 */
#include "qt/QtTableAccessible.h"

#include "app/TableAccessibleItems.h"
#include "qt/QtTableView.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace qn {
namespace {

// A function-local static, so the sink exists before any call reaches it; it stays empty until
// SetAccessibleEventSink sets one.
std::function<void(QAccessibleEvent*)>& EventSink()
{
    static std::function<void(QAccessibleEvent*)> sink;
    return sink;
}

// A set sink receives every event in place of Qt; only an empty one lets the event reach
// QAccessible::updateAccessibility.
void Send(QAccessibleEvent* event)
{
    if (EventSink())
        EventSink()(event);
    else
        QAccessible::updateAccessibility(event);
}

QAccessible::Role RoleOf(ItemRole role)
{
    switch (role) {
    case ItemRole::Card: return QAccessible::CheckBox;  // a card is held or not
    case ItemRole::Indicator: return QAccessible::CheckBox;
    case ItemRole::Button: return QAccessible::Button;
    case ItemRole::Meter: return QAccessible::StaticText;
    case ItemRole::PayTable: return QAccessible::StaticText;
    case ItemRole::Panel: return QAccessible::Dialog;
    case ItemRole::PanelButton: return QAccessible::Button;
    case ItemRole::Sign: return QAccessible::StaticText;
    case ItemRole::Status: return QAccessible::Notification;  // readers speak one as it shows
    case ItemRole::HandGroup: return QAccessible::Grouping;
    }
    return QAccessible::NoRole;
}

// One item of the table, known only by its view and its position in Describe(). The QPointer turns
// null when the view is destroyed, after which isValid is false and every query returns an empty
// value.
class TableItemAccessible : public QAccessibleInterface {
public:
    TableItemAccessible(QtTableView* view, int index) : view_(view), index_(index) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!view_)
            return {};
        const AccessibleItem item = Item();
        switch (t) {
        case QAccessible::Name: return item.name;
        case QAccessible::Description: return item.description;
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!view_)
            return {};
        // The item's geometry goes through ViewRect into widget coordinates, then mapToGlobal into
        // screen coordinates, which is what accessibility rectangles are measured in.
        const QRectF box = view_->ViewRect(Item().geometry);
        return QRect(view_->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
    }
    QAccessible::Role role() const override { return view_ ? RoleOf(Item().role) : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!view_)
            return s;
        const AccessibleItem item = Item();
        s.invisible = !item.visible;
        s.disabled = !item.enabled;
        s.checkable = item.checkable;
        s.checked = item.checked;
        // Meters and the pay table can be read but never changed by the user.
        s.readOnly = item.role == ItemRole::Meter || item.role == ItemRole::PayTable;
        return s;
    }

private:
    AccessibleItem Item() const { return view_->Describe().at(index_); }

    QPointer<QtTableView> view_;
    int index_;
};

class TableAccessible : public QAccessibleWidget {
public:
    // One interface per index from 0 up to kAccessibleItemCount; Qt holds them by id, and the
    // destructor deletes each by its id when the table's interface goes away.
    explicit TableAccessible(QtTableView* view) : QAccessibleWidget(view, QAccessible::Client)
    {
        for (int i = 0; i < kAccessibleItemCount; ++i) {
            auto* item = new TableItemAccessible(view, i);
            ids_.push_back(QAccessible::registerAccessibleInterface(item));
        }
    }
    ~TableAccessible() override
    {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(ids_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    // Scanning from the last index down makes a later item win where rectangles overlap; the
    // announcement item and invisible items are never returned.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Topmost first: the panel's answers, the panel, then the rest.
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* item = child(i);
            if (i != kAnnouncementItem && !item->state().invisible && item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

private:
    std::vector<QAccessible::Id> ids_;
};

// Any other class or object gets null, which leaves the interface to Qt's other factories.
QAccessibleInterface* TableFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("qn::QtTableView") && object && object->isWidgetType())
        return new TableAccessible(static_cast<QtTableView*>(object));
    return nullptr;
}

QAccessibleInterface* ItemOf(QtTableView* view, int index)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    return table ? table->child(index) : nullptr;
}

}  // namespace

void InstallTableAccessibleFactory()
{
    // The static's initializer runs only once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
}

void SendAnnouncement(QtTableView* view, const QString& sentence)
{
    QAccessibleInterface* status = ItemOf(view, kAnnouncementItem);
    // No table interface, or an empty sentence: no event is sent.
    if (!status || sentence.isEmpty())
        return;
    // The name change refreshes a reader's copy of the name; the showing notification is what a
    // reader speaks whatever has the focus (Qt 6.4's AT-SPI bridge drops Alert, and a reader
    // speaks a name change only on the focused object).
    QAccessibleEvent nameChanged(status, QAccessible::NameChanged);
    Send(&nameChanged);
    QAccessibleEvent shown(status, QAccessible::ObjectShow);
    Send(&shown);
}

void SendItemChanged(QtTableView* view, int index)
{
    QAccessibleInterface* item = ItemOf(view, index);
    if (!item)
        return;
    // A name change alone, so a reader refreshes the item's name without treating it as an
    // announcement.
    QAccessibleEvent nameChanged(item, QAccessible::NameChanged);
    Send(&nameChanged);
}

void SetAccessibleEventSink(std::function<void(QAccessibleEvent*)> sink)
{
    // Passing an empty function sends events to Qt again.
    EventSink() = std::move(sink);
}

}  // namespace qn
