/*
 * A frameless, always-on-top splash widget sized to the artwork plus a margin and centred on the
 * primary screen's available area; it paints a dark fill, a one-pixel border and the title
 * artwork. At 382 by 191 with a margin of 20, the widget is 422 by 231.
 */
#include "qt/frmSplash.h"

#include "art/PicturePainter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace qn {
namespace {
constexpr int kArtWidth = 382;
constexpr int kArtHeight = 191;
constexpr int kMargin = 20;  // around the artwork on each side
}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(kArtWidth + 2 * kMargin, kArtHeight + 2 * kMargin);
    // With no primary screen, the widget keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(18, 22, 48));
    painter.setPen(QColor(200, 170, 90));
    // Shrinking the rect by one pixel on the right and bottom keeps those border lines inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(QRect(kMargin, kMargin, kArtWidth, kArtHeight), RenderSplash(devicePixelRatioF()));
}

}  // namespace qn
