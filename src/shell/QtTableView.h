#pragma once
// The poker table: paints the table model with the catalogue's pictures, scaled to the largest
// size that fits the view and painted at that size times the screen's pixel ratio, and turns
// mouse and keyboard input on it into the game's input entry points. Assistive technology reads
// it through QtTableAccessible.

#include "engine/PlayerInput.h"
#include "shell/TableTransform.h"

#include <QImage>
#include <QWidget>
#include <map>
#include <optional>
#include <tuple>

namespace qn {

struct Game;
struct Control;

class QtTableView : public QWidget {
    Q_OBJECT
public:
    explicit QtTableView(Game& game, QWidget* parent = nullptr);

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

    const Game& game() const { return game_; }
    // The latest sentence sent to assistive technology.
    const QString& lastAnnouncement() const { return lastAnnouncement_; }
    // Sends the model's queued announcements and the changes of the table's accessible items.
    void SyncAccessibility();

signals:
    // After any input was handed to the game: the window refreshes from the model.
    void inputHandled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A picture painted at `pixels` device pixels, kept until the table's scale changes.
    const QImage& Picture(int number, QSize pixels);
    MouseInput InputOf(const QMouseEvent* event, const Hit& hit) const;
    QPoint TablePointOf(const QMouseEvent* event) const;

    Game& game_;
    std::map<std::tuple<int, int, int>, QImage> pictures_;  // number, width, height
    TableTransform picturesTransform_;
    std::optional<Hit> pressed_;
    QString lastAnnouncement_;
    std::vector<QString> accessibleNames_;  // as last sent, to send only changes
};

}  // namespace qn
