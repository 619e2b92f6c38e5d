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

private:
    Game& game_;
    QChartView* credits_;
    QChartView* hands_;
};

}  // namespace qn
