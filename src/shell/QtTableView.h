#pragma once
// The poker table: paints the table model with the catalogue's pictures at the screen's pixel
// ratio, and turns mouse and keyboard input on it into the game's input entry points.

#include "engine/PlayerInput.h"

#include <QHash>
#include <QImage>
#include <QWidget>
#include <optional>

namespace qn {

struct Game;
struct Control;

class QtTableView : public QWidget {
    Q_OBJECT
public:
    explicit QtTableView(Game& game, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Top-left corner of the 541 x 421 table inside the widget (centred when the window is larger).
    QPoint TableOrigin() const;

    // The control under a point of the table, topmost first; `position` gets 1..5 for cards and
    // indicators. Hidden controls are not hit.
    struct Hit {
        TableControl control;
        int position;
        const Control* record;
    };
    std::optional<Hit> ControlAt(QPoint tablePoint) const;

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
    const QImage& Picture(int number);
    MouseInput InputOf(const QMouseEvent* event, const Hit& hit) const;

    Game& game_;
    QHash<int, QImage> pictures_;  // rendered at picturesRatio_
    qreal picturesRatio_ = 0;
    std::optional<Hit> pressed_;
};

}  // namespace qn
