// Paints the table offscreen at every listed size and filling a maximised 3840 x 2160 window, and
// prints in milliseconds the first frame (every picture painted anew), the cached frame, and the
// resize frame: the window a few pixels larger than at the last frame, as during a live drag.
// Run by scripts/bench.sh; not a test.

#include "app/TableZoom.h"
#include "qt/QtTableView.h"
#include "support/TablePlay.h"
#include "table/TableLayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double FrameMs(qn::QtTableView& view, QImage& canvas)
{
    QElapsedTimer timer;
    timer.start();
    view.render(&canvas);
    return timer.nsecsElapsed() / 1e6;
}

struct Spread {
    double median;
    double worst;
};

Spread SpreadOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

void Measure(const char* label, QSize viewSize)
{
    qn::test::StagedTable table(qn::test::Stage::Offer);  // cards, meters, lit rows and the panel
    qn::QtTableView view(table.game.table, table.game.state.round, {});
    view.resize(viewSize);
    // Large enough for every size of the drag, so the canvas is never allocated anew.
    constexpr int kResizeFrames = 10;
    constexpr QSize kDragStep(8, 6);
    QImage canvas(viewSize + kDragStep * kResizeFrames, QImage::Format_ARGB32_Premultiplied);
    const double first = FrameMs(view, canvas);
    std::vector<double> cachedMs;
    for (int i = 0; i < 20; ++i)
        cachedMs.push_back(FrameMs(view, canvas));
    // A drag: each frame at a new size, the pictures cached at an earlier one.
    std::vector<double> resizeMs;
    for (int i = 1; i <= kResizeFrames; ++i) {
        view.resize(viewSize + kDragStep * i);
        resizeMs.push_back(FrameMs(view, canvas));
    }
    const Spread cached = SpreadOf(cachedMs);
    const Spread resized = SpreadOf(resizeMs);
    std::printf("%-22s %4dx%-4d  zoom %5.1f %%  first %6.1f ms  cached: median %5.1f, worst %5.1f ms"
                "  resize: median %5.1f, worst %5.1f ms\n",
                label, viewSize.width(), viewSize.height(), qn::TableTransform::Fit(viewSize, 1).zoom() * 100, first,
                cached.median, cached.worst, resized.median, resized.worst);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int percent : qn::kTableSizes) {
        const QByteArray label = QByteArray::number(percent) + " %";
        Measure(label.constData(), qn::TableSizeAt(percent));
    }
    Measure("maximised on 3840x2160", QSize(3840, 2160 - 60));
    return 0;
}
