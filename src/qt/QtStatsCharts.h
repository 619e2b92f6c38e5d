#pragma once
// The statistics dialog's pictures: the session's credits beside what perfect play and the
// game's long-run return expect, and the hands made beside the hands perfect play expects, drawn
// with Qt Charts from the session history and the dialog's snapshot, with "Save Picture...".

#include <QImage>
#include <QWidget>

class QChartView;

namespace qn {

struct Game;
struct GameStats;

class QtStatsCharts : public QWidget {
    Q_OBJECT
public:
    QtStatsCharts(Game& game, const GameStats& stats, QWidget* parent = nullptr);

    // Both charts, one above the other, at the screen's device pixel ratio.
    QImage Picture() const;
    // Draws the charts again with the perfect-play figures that have arrived since.
    void Refresh();

private:
    Game& game_;
    const GameStats& stats_;
    QChartView* credits_;
    QChartView* hands_;
};

}  // namespace qn
