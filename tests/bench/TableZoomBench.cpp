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
#include <cstdio>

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
    double cached = 0;
    constexpr int kCachedFrames = 20;
    for (int i = 0; i < kCachedFrames; ++i)
        cached = std::max(cached, FrameMs(view, canvas));
    std::printf("%-22s %4dx%-4d  zoom %5.1f %%  first %7.1f ms  cached (worst of %d) %6.1f ms\n", label,
                viewSize.width(), viewSize.height(), view.Transform().zoom() * 100, first, kCachedFrames, cached);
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
