#include "shell/QtTableView.h"

#include "engine/Game.h"
#include "engine/TableLayout.h"
#include "resources/PicturePainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qn {
namespace {

// Picture numbers for the design pictures, which have no catalogue number.
constexpr int kBackgroundKey = -1;
constexpr int kGameOverKey = -2;

QRect RectOf(const Control& c)
{
    return QRect(c.geometry.left, c.geometry.top, c.geometry.width, c.geometry.height);
}

}  // namespace

QtTableView::QtTableView(Game& game, QWidget* parent) : QWidget(parent), game_(game)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kTableWidth, kTableHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize QtTableView::sizeHint() const
{
    return QSize(kTableWidth, kTableHeight);
}

QPoint QtTableView::TableOrigin() const
{
    return QPoint((width() - kTableWidth) / 2, (height() - kTableHeight) / 2);
}

const QImage& QtTableView::Picture(int number)
{
    const qreal ratio = devicePixelRatioF();
    if (ratio != picturesRatio_) {
        pictures_.clear();
        picturesRatio_ = ratio;
    }
    auto it = pictures_.find(number);
    if (it == pictures_.end()) {
        QImage image = number == kBackgroundKey ? RenderTableBackground(ratio)
                       : number == kGameOverKey ? RenderGameOver(ratio)
                                                : RenderPicture(number, ratio);
        it = pictures_.insert(number, image);
    }
    return it.value();
}

void QtTableView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(24, 26, 32));
    painter.translate(TableOrigin());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, kTableWidth, kTableHeight), Picture(kBackgroundKey));

    const Table& t = game_.table;
    auto draw = [&](const Control& c) {
        if (c.visible && c.picture > 0) {
            const QImage& image = Picture(c.picture);
            if (!image.isNull())
                painter.drawImage(RectOf(c), image);
        }
    };
    for (const Control* c : {&t.GridLabel, &t.LabelLeft, &t.LabelRight, &t.CoinHighlight, &t.WinHighlight})
        draw(*c);
    for (const Control& digit : t.creditsDigits)
        draw(digit);
    for (const Control& digit : t.Paid)
        draw(digit);
    draw(t.Coins);
    for (const Control& card : t.HandPos)
        draw(card);
    for (const Control& indicator : t.Hold)
        draw(indicator);
    for (const Control* c : {&t.CashOut, &t.Bet1, &t.MaxBet, &t.Deal, &t.CashIn})
        draw(*c);
    if (t.GameOver.visible)
        painter.drawImage(RectOf(t.GameOver), Picture(kGameOverKey));
    draw(t.imgDoubleUp);
}

std::optional<QtTableView::Hit> QtTableView::ControlAt(QPoint p) const
{
    const Table& t = game_.table;
    auto inside = [&](const Control& c) { return c.visible && RectOf(c).contains(p); };
    if (inside(t.imgDoubleUp))
        return Hit{TableControl::imgDoubleUp, 0, &t.imgDoubleUp};
    const std::pair<TableControl, const Control*> buttons[] = {
        {TableControl::CashOut, &t.CashOut}, {TableControl::Bet1, &t.Bet1}, {TableControl::MaxBet, &t.MaxBet},
        {TableControl::Deal, &t.Deal},       {TableControl::CashIn, &t.CashIn}};
    for (const auto& [control, record] : buttons)
        if (inside(*record))
            return Hit{control, 0, record};
    for (int i = 1; i <= 5; ++i) {
        if (inside(t.HandPos(i)))
            return Hit{TableControl::HandPos, i, &t.HandPos(i)};
        if (inside(t.Hold(i)))
            return Hit{TableControl::Hold, i, &t.Hold(i)};
    }
    return std::nullopt;
}

MouseInput QtTableView::InputOf(const QMouseEvent* event, const Hit& hit) const
{
    MouseInput input;
    switch (event->button()) {
    case Qt::RightButton: input.button = MouseButton::Right; break;
    case Qt::MiddleButton: input.button = MouseButton::Middle; break;
    default: input.button = MouseButton::Left; break;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    input.shift = mods & Qt::ShiftModifier;
    input.ctrl = mods & Qt::ControlModifier;
    input.alt = mods & Qt::AltModifier;
    const QPoint p = event->position().toPoint() - TableOrigin();
    input.x = p.x() - hit.record->geometry.left;
    input.y = p.y() - hit.record->geometry.top;
    return input;
}

void QtTableView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = ControlAt(event->position().toPoint() - TableOrigin());
    if (pressed_)
        PressControl(game_, pressed_->control, InputOf(event, *pressed_), pressed_->position);
    emit inputHandled();
}

void QtTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second click is another press and click, as on a real machine's buttons.
    mousePressEvent(event);
}

void QtTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<Hit> pressed = pressed_;
    pressed_.reset();
    if (!pressed)
        return;
    // The release goes to the control that took the press; a click needs it over that control.
    ReleaseControl(game_, pressed->control, InputOf(event, *pressed), pressed->position);
    const auto over = ControlAt(event->position().toPoint() - TableOrigin());
    if (event->button() == Qt::LeftButton && over && over->control == pressed->control &&
        over->position == pressed->position)
        ClickControl(game_, pressed->control, pressed->position);
    emit inputHandled();
}

void QtTableView::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    for (QChar c : text)
        TypeCharacter(game_, c.unicode());
    emit inputHandled();
}

}  // namespace qn
