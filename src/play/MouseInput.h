#pragma once
// A mouse button event on a table control, as the window reports it: which button, the modifier
// keys held, and the position inside the control in table pixels.

namespace qn {

enum class MouseButton { Left, Right, Middle };

struct MouseInput {
    MouseButton button = MouseButton::Left;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    int x = 0;
    int y = 0;

    // Left button with no Shift, Ctrl or Alt: the only press the table's handlers act on.
    bool PlainLeft() const { return button == MouseButton::Left && !shift && !ctrl && !alt; }
};

}  // namespace qn
