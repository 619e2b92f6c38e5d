// Paints the table offscreen at every listed size and filling a maximised 3840 x 2160 window, and
// prints the first frame (every picture painted anew) and the cached frame times in milliseconds.
// Run by scripts/bench.sh; not a test.

#include "engine/TableLayout.h"
#include "shell/QtTableView.h"
#include "shell/TableZoom.h"
#include "support/TablePlay.h"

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

void Measure(const char* label, QSize viewSize)
{
    qn::test::StagedTable table(qn::test::Stage::Offer);  // cards, meters, lit rows and the panel
    qn::QtTableView view(table.game);
    view.resize(viewSize);
    QImage canvas(viewSize, QImage::Format_ARGB32_Premultiplied);
    const double first = FrameMs(view, canvas);
    constexpr int kCachedFrames = 20;
    std::vector<double> cached;
    for (int i = 0; i < kCachedFrames; ++i)
        cached.push_back(FrameMs(view, canvas));
    std::sort(cached.begin(), cached.end());
    std::printf("%-22s %4dx%-4d  zoom %5.1f %%  first %7.1f ms  cached: median %6.1f ms, worst of %d %6.1f ms\n",
                label, viewSize.width(), viewSize.height(), view.Transform().zoom() * 100, first,
                cached[kCachedFrames / 2], kCachedFrames, cached.back());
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
