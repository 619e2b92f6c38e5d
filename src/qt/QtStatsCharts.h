#pragma once
// The statistics dialog's pictures: the session's credits beside what perfect play and the
// game's long-run return expect, and the hands made beside the hands perfect play expects, drawn
// with Qt Charts from the session history and the dialog's snapshot, with "Save Picture...".
// Building a chart takes longer than a window may stay unanswered, so the widget starts with
// empty places of the charts' size and builds the charts after it is first painted, one per turn
// of the event loop; figures arriving later redraw them the same way.

#include <QImage>
#include <QWidget>

class QChartView;
class QVBoxLayout;

namespace qn {

class Host;
struct GameState;
struct GameStats;
struct SessionRecording;
struct Table;
struct TrainerState;

class QtStatsCharts : public QWidget {
    Q_OBJECT
public:
    // Charts the session's history against the trainer's figures and the state's credits; Save
    // Picture asks through the host and shows the busy pointer on the table.
    QtStatsCharts(Host& host, Table& table, TrainerState& trainer, const SessionRecording& session,
                  const GameState& state, const GameStats& stats, QWidget* parent = nullptr);

    // Builds the next chart not yet built into its place, or redraws the next one out of date;
    // true while another remains.
    bool BuildNextChart();
    // Builds and redraws every chart that needs it, at once.
    void FinishBuilding();
    bool Built() const { return credits_ && hands_ && !creditsStale_ && !handsStale_; }

    // Both charts, one above the other, at the screen's device pixel ratio (built first if need be).
    QImage Picture();
    // Marks the built charts out of date for the perfect-play figures that have arrived since and
    // redraws them a turn at a time; those not yet built will read the figures when they are.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildLater();
    void TakePlace(QWidget* place, QWidget* view);

    Host& host_;
    Table& table_;
    TrainerState& trainer_;
    const SessionRecording& session_;
    const GameState& state_;
    const GameStats& stats_;
    QVBoxLayout* layout_;
    QWidget* creditsPlace_;
    QWidget* handsPlace_;
    QChartView* credits_ = nullptr;
    QChartView* hands_ = nullptr;
    bool creditsStale_ = false;
    bool handsStale_ = false;
    bool buildQueued_ = false;
};

}  // namespace qn
