/*
 * Caps a wanted size at 90 % of the available area of the parent's screen, or else the window's
 * own; with no screen it stays unchanged.
 */
#include "qt/ScreenFit.h"

#include <QScreen>
#include <QWidget>

namespace qn {

QSize SizeWithinScreen(const QWidget* window, QSize wanted)
{
    const QWidget* placed = window->parentWidget() ? window->parentWidget() : window;
    if (const QScreen* onScreen = placed->screen())
        return wanted.boundedTo(onScreen->availableGeometry().size() * 0.9);
    return wanted;
}

}  // namespace qn
