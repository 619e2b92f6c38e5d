// The extra hands of every listed count fit in the band above the classic table, side by side
// with none overlapping another, with each hand's five cards and label inside its box.

#include "table/ExtraHandsLayout.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

namespace qn {
namespace {

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

TEST(ExtraHandsLayout, EveryCountFitsTheBandWithoutOverlap)
{
    for (int hands : kHandCounts) {
        SCOPED_TRACE(hands);
        const int band = ExtraHandsBandHeight(hands);
        const std::vector<ExtraHandBox> boxes = ExtraHandBoxes(hands);
        ASSERT_EQ(static_cast<int>(boxes.size()), hands - 1);
        EXPECT_EQ(band == 0, hands == 1);
        const Rect bandBox{0, -band, kTableWidth, band};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(Inside(boxes[i].hand, bandBox)) << i;
            EXPECT_TRUE(Inside(boxes[i].label, boxes[i].hand)) << i;
            for (const Rect& card : boxes[i].cards) {
                EXPECT_TRUE(Inside(card, boxes[i].hand)) << i;
                EXPECT_FALSE(Overlap(card, boxes[i].label)) << i;
            }
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i].hand, boxes[j].hand)) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace qn
