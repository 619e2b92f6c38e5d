#pragma once
// The poker table: paints the table model with the catalogue's pictures, scaled to the largest
// size that fits the view and painted at that size times the screen's pixel ratio, and turns
// mouse and keyboard input on it into the game's input entry points. Assistive technology reads
// it through QtTableAccessible.
//
// While the view keeps changing size (a window being dragged larger), painting every picture anew
// at each size would stutter: until the size has not changed for a moment, the pictures of the
// last settled size are drawn smoothly scaled; then they are painted at the exact new size, so
// the table at rest is always sharp.

#include "app/TableAccessibleItems.h"
#include "app/TableTransform.h"
#include "play/PlayerInput.h"

#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace qn {

struct Control;
struct Round;

// The game's input entry points (play/PlayerInput) that the view hands mouse presses, releases,
// clicks and typed characters to; `position` is 1..5 for cards and indicators.
struct TableInput {
    std::function<void(TableControl control, const MouseInput& mouse, int position)> press;
    std::function<void(TableControl control, const MouseInput& mouse, int position)> release;
    std::function<void(TableControl control, int position)> click;
    std::function<void(char16_t character)> type;
};

class QtTableView : public QWidget {
    Q_OBJECT
public:
    // Paints `table` and describes it with `round` to assistive technology; input goes to `input`.
    QtTableView(Table& table, const Round& round, TableInput input, QWidget* parent = nullptr);

    // The table at the model's zoom.
    QSize sizeHint() const override;
    // Table pixels to view pixels and back, as the table is painted now.
    TableTransform Transform() const;
    QRectF ViewRect(const Rect& tableRect) const { return Transform().LogicalRect(tableRect); }

    // The control under a point of the table, topmost first; `position` gets 1..5 for cards and
    // indicators. Hidden controls are not hit.
    struct Hit {
        TableControl control;
        int position;
        const Control* record;
    };
    std::optional<Hit> ControlAt(QPoint tablePoint) const;

    // The table as a screen reader reads it now.
    AccessibleItems Describe() const;
    // The latest sentence sent to assistive technology.
    const QString& lastAnnouncement() const { return lastAnnouncement_; }
    // Sends the model's queued announcements and the changes of the table's accessible items.
    void SyncAccessibility();

    // How long the size must rest before the pictures are painted at it.
    static constexpr int kResizePauseMs = 150;
    // True while the table is drawn scaled from another size's pictures.
    bool isResizing() const { return settleTimer_.isActive(); }
    // The size has come to rest: the next frame paints the pictures at it. The pause timer calls
    // this; tests call it instead of waiting.
    void SettleResize();
    // The next new size comes in one step (a Table Size command, maximising): it is painted sharp
    // at once instead of waiting for the size to rest.
    void SettleNextResize() { settleNextResize_ = true; }
    // Pictures painted since the view was made (each is then kept until the size settles anew).
    int picturesPainted() const { return picturesPainted_; }

signals:
    // After any input was handed to the game: the window refreshes from the model.
    void inputHandled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A picture painted at `pixels` device pixels, kept until the table's size settles anew.
    const QImage& Picture(int number, QSize pixels);
    // Every visible control where `transform` puts it.
    void PaintTable(QPainter& painter, const TableTransform& transform);
    bool PicturesFit(const TableTransform& transform) const;
    MouseInput InputOf(const QMouseEvent* event, const Hit& hit) const;
    QPoint TablePointOf(const QMouseEvent* event) const;

    Table& table_;
    const Round& round_;
    TableInput input_;
    std::map<std::tuple<int, int, int>, QImage> pictures_;  // number, width, height
    TableTransform picturesTransform_;  // the size the pictures are painted for
    QTimer settleTimer_;
    bool settleNextResize_ = false;
    int picturesPainted_ = 0;
    std::optional<Hit> pressed_;
    // A quick click's release can arrive while the press is still being shown (the press lets the
    // window run); it is kept and handled once the press is done, not dropped as input arriving
    // during a command.
    bool showingPress_ = false;
    std::unique_ptr<QMouseEvent> releaseDuringPress_;
    QString lastAnnouncement_;
    std::vector<QString> accessibleNames_;  // as last sent, to send only changes
};

}  // namespace qn
