#include "qt/QtTableView.h"

#include "app/TableAccessibleItems.h"
#include "app/TableZoom.h"
#include "art/PicturePainter.h"
#include "play/Announcements.h"
#include "qt/ExtraHandsPainting.h"
#include "qt/QtTableAccessible.h"
#include "table/ExtraHandsLayout.h"
#include "table/TableLayout.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>

#include <utility>

namespace qn {
namespace {

// Picture numbers for the design pictures, which have no catalogue number.
constexpr int kBackgroundKey = -1;
constexpr int kGameOverKey = -2;

// Around a table smaller than the view: the colour of the machine's cabinet edge.
const QColor kSurround(24, 26, 32);

constexpr Rect kWholeTable{0, 0, kTableWidth, kTableHeight};

// The whole pixels that `r` covers completely.
QRect InnerPixels(const QRectF& r)
{
    const int left = qCeil(r.left());
    const int top = qCeil(r.top());
    return QRect(left, top, qFloor(r.right()) - left, qFloor(r.bottom()) - top);
}

}  // namespace

QtTableView::QtTableView(Table& table, const Round& round, TableInput input, QWidget* parent)
    : QWidget(parent), table_(table), round_(round), input_(std::move(input))
{
    InstallTableAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kTableWidth, kTableHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Poker table"));
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(kResizePauseMs);
    connect(&settleTimer_, &QTimer::timeout, this, &QtTableView::SettleResize);
}

QSize QtTableView::sizeHint() const
{
    return TableSizeAt(table_.zoomPercent, ExtraHandsBandHeight(table_));
}

TableTransform QtTableView::Transform() const
{
    return TableTransform::Fit(size(), devicePixelRatioF(), ExtraHandsBandHeight(table_));
}

const QImage& QtTableView::Picture(int number, QSize pixels)
{
    auto it = pictures_.find({number, pixels.width(), pixels.height()});
    if (it == pictures_.end()) {
        QImage image = number == kBackgroundKey       ? RenderTableBackgroundInPixels(pixels)
                       : number == kGameOverKey       ? RenderGameOverInPixels(pixels)
                       : number <= kSmallCardKeyBase ? RenderSmallCardInPixels(kSmallCardKeyBase - number, pixels)
                                                      : RenderPictureInPixels(number, pixels);
        image.setDevicePixelRatio(picturesTransform_.ratio());
        ++picturesPainted_;
        it = pictures_.emplace(std::make_tuple(number, pixels.width(), pixels.height()), std::move(image)).first;
    }
    return it->second;
}

bool QtTableView::PicturesFit(const TableTransform& transform) const
{
    // The origin moves pictures by whole pixels only: their sizes depend on the scale alone.
    return transform.zoom() == picturesTransform_.zoom() && transform.ratio() == picturesTransform_.ratio();
}

void QtTableView::SettleResize()
{
    settleTimer_.stop();
    if (PicturesFit(Transform()))
        return;  // back at the size the pictures were painted for
    pictures_.clear();
    update();
}

void QtTableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Each new size of a drag puts the sharp frame off until the size rests.
    if (pictures_.empty() || PicturesFit(Transform()))
        return;
    if (std::exchange(settleNextResize_, false))
        SettleResize();
    else
        settleTimer_.start();
}

void QtTableView::paintEvent(QPaintEvent*)
{
    const TableTransform transform = Transform();
    if (pictures_.empty())
        picturesTransform_ = transform;  // nothing to reuse: paint at this size now
    QPainter painter(this);
    // Only around the table: the table covers the rest, and every pixel written costs at a size
    // the window has just taken.
    const int band = ExtraHandsBandHeight(table_);
    const QRectF table = transform.LogicalRect(Rect{0, -band, kTableWidth, kTableHeight + band});
    painter.setClipRegion(QRegion(rect()).subtracted(InnerPixels(table)));
    painter.fillRect(rect(), kSurround);
    painter.setClipping(false);
    PaintTable(painter, transform);
    if (!PicturesFit(transform) && !settleTimer_.isActive())
        settleTimer_.start();  // the scale changed without a resize (another screen)
}

void QtTableView::PaintTable(QPainter& painter, const TableTransform& transform)
{
    // Pictures at the size they were painted for: drawn pixel for pixel, or, while resizing,
    // scaled smoothly into their place.
    const bool scaled = !PicturesFit(transform);
    if (scaled)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    auto drawAt = [&](int key, const Rect& box) {
        const QImage& image = Picture(key, picturesTransform_.DeviceRect(box).size());
        if (image.isNull())
            return;
        if (scaled)
            painter.drawImage(transform.LogicalRect(box), image);
        else
            painter.drawImage(transform.LogicalRect(box).topLeft(), image);
    };
    drawAt(kBackgroundKey, kWholeTable);

    const Table& t = table_;
    PaintExtraHands(painter, transform, t, drawAt);
    auto draw = [&](const Control& c) {
        if (c.visible && c.picture > 0)
            drawAt(c.picture, c.geometry);
    };
    for (const Control* c : {&t.GridLabel, &t.LabelLeft, &t.LabelRight, &t.CoinHighlight, &t.WinHighlight})
        draw(*c);
    PaintPayRowHands(painter, transform, t);
    PaintPlayerMultipliers(painter, transform, t);
    for (const Control& digit : t.creditsDigits)
        draw(digit);
    for (const Control& digit : t.paidDigits)
        draw(digit);
    draw(t.Coins);
    for (const Control& card : t.HandPos)
        draw(card);
    for (const Control& indicator : t.Hold)
        draw(indicator);
    for (const Control* c : {&t.CashOut, &t.Bet1, &t.MaxBet, &t.Deal, &t.CashIn})
        draw(*c);
    if (t.GameOver.visible)
        drawAt(kGameOverKey, t.GameOver.geometry);
    draw(t.imgDoubleUp);
}

std::optional<QtTableView::Hit> QtTableView::ControlAt(QPoint p) const
{
    const Table& t = table_;
    auto inside = [&](const Control& c) {
        const Rect& g = c.geometry;
        return c.visible && p.x() >= g.left && p.x() < g.left + g.width && p.y() >= g.top && p.y() < g.top + g.height;
    };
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

QPoint QtTableView::TablePointOf(const QMouseEvent* event) const
{
    return Transform().TablePoint(event->position());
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
    // In the control's own table pixels, whatever the zoom: the Double Up answers depend on it.
    const QPoint p = TablePointOf(event);
    input.x = p.x() - hit.record->geometry.left;
    input.y = p.y() - hit.record->geometry.top;
    return input;
}

void QtTableView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = ControlAt(TablePointOf(event));
    if (pressed_) {
        showingPress_ = true;
        input_.press(pressed_->control, InputOf(event, *pressed_), pressed_->position);
        showingPress_ = false;
    }
    emit inputHandled();
    if (releaseDuringPress_) {
        const std::unique_ptr<QMouseEvent> release = std::move(releaseDuringPress_);
        mouseReleaseEvent(release.get());
    }
}

void QtTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second click is another press and click, as on a real machine's buttons.
    mousePressEvent(event);
}

void QtTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (showingPress_) {
        releaseDuringPress_.reset(static_cast<QMouseEvent*>(event->clone()));
        return;
    }
    const std::optional<Hit> pressed = pressed_;
    pressed_.reset();
    if (!pressed)
        return;
    // The release goes to the control that took the press; a click needs it over that control.
    input_.release(pressed->control, InputOf(event, *pressed), pressed->position);
    const auto over = ControlAt(TablePointOf(event));
    if (event->button() == Qt::LeftButton && over && over->control == pressed->control &&
        over->position == pressed->position)
        input_.click(pressed->control, pressed->position);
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
        input_.type(c.unicode());
    emit inputHandled();
}

void QtTableView::SyncAccessibility()
{
    // Sent whether or not a reader listens (Qt drops them then); the queue never grows.
    std::vector<QString> sentences;
    sentences.swap(table_.announcements);
    if (QString joined = JoinAnnouncements(sentences); !joined.isEmpty()) {
        lastAnnouncement_ = std::move(joined);
        SendAnnouncement(this, lastAnnouncement_);
    }
    // Items whose name changed since the last look (a card turned, a meter moved, a button
    // became available); nothing on the first look, when a reader reads the whole table anyway.
    const AccessibleItems items = Describe();
    const bool firstLook = accessibleNames_.size() != items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!firstLook && static_cast<int>(i) != kAnnouncementItem && accessibleNames_[i] != items[i].name)
            SendItemChanged(this, static_cast<int>(i));
    }
    accessibleNames_.clear();
    for (const AccessibleItem& item : items)
        accessibleNames_.push_back(item.name);
}

AccessibleItems QtTableView::Describe() const
{
    return DescribeTable(table_, round_, lastAnnouncement_);
}

}  // namespace qn
