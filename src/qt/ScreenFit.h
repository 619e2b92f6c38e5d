#pragma once
// The size a window opens or grows to: what its contents want, within the screen it is on, so
// that on a small screen it opens smaller and its lists scroll rather than leave the screen.

#include <QSize>

class QWidget;

namespace qn {

// `wanted`, bounded to 90 % of the available area of the screen `window` (or else its parent) is on.
QSize SizeWithinScreen(const QWidget* window, QSize wanted);

}  // namespace qn
