#pragma once
// A box on the table in table pixels (the table is 541 x 421).

namespace qn {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

}  // namespace qn
