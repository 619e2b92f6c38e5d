// The whole window fits the screen's available area at every zoom and hands count: the table is
// shown at the chosen zoom when the window fits at it, and otherwise at the largest scale that
// fits, keeping its proportions so every control stays where clicks find it.

#include "app/TableFit.h"
#include "app/TableTransform.h"
#include "app/TableZoom.h"
#include "table/ExtraHandsLayout.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

namespace qn {
namespace {

// Around the table: a framed window's borders and title, the menu bar and the status line.
constexpr QSize kChrome(2 + 2, 28 + 2 + 24 + 22);

// Screens with a panel along one edge, as desktops have.
struct Screen {
    const char* name;
    QSize available;
};
constexpr Screen kScreens[] = {
    {"1366x768", {1366, 768 - 32}},
    {"1920x1080", {1920, 1080 - 40}},
    {"3840x2160", {3840, 2160 - 64}},
};

TEST(TableFit, EveryZoomAndHandsCountFitsTheScreen)
{
    for (const Screen& screen : kScreens) {
        for (int hands : {1, 3, 10, 100}) {
            const int band = ExtraHandsBandHeight(hands);
            for (int percent : {100, 125, 150, 200, 300, 1000, FirstRunZoom(screen.available)}) {
                SCOPED_TRACE(testing::Message() << screen.name << ", " << hands << " hands, " << percent << " %");
                const QSize view = FittedTableSize(screen.available, kChrome, percent, band);
                const QSize window = view + kChrome;
                EXPECT_LE(window.width(), screen.available.width());
                EXPECT_LE(window.height(), screen.available.height());
                // The table fills the view (the same proportions, but for the pixel each side was
                // rounded down), never larger than the zoom.
                const double zoom = TableTransform::Fit(view, 1.0, band).zoom();
                EXPECT_NEAR(kTableWidth * zoom, view.width(), 2.0);
                EXPECT_NEAR((kTableHeight + band) * zoom, view.height(), 2.0);
                EXPECT_LE(zoom, percent / 100.0 + 0.005);
                const QSize atZoom = TableSizeAt(percent, band);
                if (atZoom.width() + kChrome.width() <= screen.available.width() &&
                    atZoom.height() + kChrome.height() <= screen.available.height()) {
                    EXPECT_EQ(view, atZoom);  // fits: the chosen size exactly
                } else {
                    // Too large: as large as the screen allows, touching its width or height.
                    EXPECT_TRUE(window.width() >= screen.available.width() - 1 ||
                                window.height() >= screen.available.height() - 1);
                }
            }
        }
    }
}

TEST(TableFit, ManyHandsScaleTheTableDown)
{
    struct Case {
        QSize available;
        int percent;
        int hands;
        double zoom;  // the scale the table is shown at
    };
    const Case cases[] = {
        // The first-run size of a 1920 x 1080 screen with ten hands: taller than the screen.
        {{1920, 1040}, 150, 10, (1040.0 - kChrome.height()) / (kTableHeight + ExtraHandsBandHeight(10))},
        {{1920, 1040}, 150, 100, (1040.0 - kChrome.height()) / (kTableHeight + ExtraHandsBandHeight(100))},
        // A hundred hands do not fit a 768 pixel screen even at the actual size.
        {{1366, 736}, 100, 100, (736.0 - kChrome.height()) / (kTableHeight + ExtraHandsBandHeight(100))},
        // Three hands fit there at the actual size, not at 125 %; one hand fits 4K at 300 %.
        {{1366, 736}, 100, 3, 1.0},
        {{1366, 736}, 125, 3, (736.0 - kChrome.height()) / (kTableHeight + ExtraHandsBandHeight(3))},
        {{3840, 2096}, 300, 1, 3.0},
        // Far too large a zoom for the width: the width limits.
        {{1366, 736}, 2000, 1, (1366.0 - kChrome.width()) / kTableWidth < (736.0 - kChrome.height()) / kTableHeight
                                   ? (1366.0 - kChrome.width()) / kTableWidth
                                   : (736.0 - kChrome.height()) / kTableHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available.width() << "x" << c.available.height() << ", " << c.hands
                                        << " hands, " << c.percent << " %");
        const int band = ExtraHandsBandHeight(c.hands);
        const QSize view = FittedTableSize(c.available, kChrome, c.percent, band);
        EXPECT_NEAR(TableTransform::Fit(view, 1.0, band).zoom(), c.zoom, 0.005);
    }
    // No screen known: the chosen size.
    EXPECT_EQ(FittedTableSize({}, kChrome, 150, ExtraHandsBandHeight(100)), TableSizeAt(150, ExtraHandsBandHeight(100)));
}

TEST(TableFit, AWindowIsMovedWhollyOntoTheArea)
{
    const QRect area(0, 0, 1366, 736);
    struct Case {
        QRect frame;
        QPoint kept;
    };
    const Case cases[] = {
        {{100, 50, 600, 500}, {100, 50}},    // already inside: stays
        {{100, 400, 600, 500}, {100, 236}},  // bottom off the area: up just enough
        {{-20, -5, 600, 500}, {0, 0}},       // above and left of it
        {{1000, 10, 600, 500}, {766, 10}},   // right of it
        {{300, 300, 1400, 800}, {0, 0}},     // larger than the area: its top left corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptInside(c.frame, area), c.kept) << c.frame.x() << "," << c.frame.y();
    // An area that does not start at the origin (a second screen, a panel at the top).
    EXPECT_EQ(KeptInside(QRect(1900, 0, 600, 500), QRect(1366, 32, 1920, 1048)), QPoint(1900, 32));
}

}  // namespace
}  // namespace qn
