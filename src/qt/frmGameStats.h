#pragma once
// The statistics dialog: a snapshot of the current game's statistics, taken when it opens, with
// buttons to print or save them as a report. It opens at once: perfect-play figures still being
// computed show as "…" and fill in when they arrive, and the charts are built after it shows.

#include "play/PerfectPlayFigures.h"
#include "stats/GameStats.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace qn {

class Host;
class QtStatsCharts;
class ReportPrinter;
struct GameState;
struct SessionRecording;
struct Table;
struct TrainerState;

class frmGameStats : public QDialog {
    Q_OBJECT
public:
    // The snapshot of the state's statistics and the session's charts, with the trainer's figures
    // as they arrive; Print and Save report through the host, busy pointer on the table.
    frmGameStats(Host& host, const GameState& state, Table& table, TrainerState& trainer,
                 const SessionRecording& session, ReportPrinter& printer, QWidget* parent = nullptr);

    const GameStats& stats() const { return stats_; }

private:
    void Print();
    void Save();
    void ShowStrategyValues();
    void FiguresArrived();

    Host& host_;
    Table& table_;
    TrainerState& trainer_;
    ReportPrinter& printer_;
    GameStats stats_;
    QLabel* strategyValues_ = nullptr;
    QtStatsCharts* charts_ = nullptr;
    std::unique_ptr<FiguresListener> listener_;
};

// Game > Current Game's Statistics: shows the dialog modally over `parent`, printing on `printer`.
void ShowGameStats(Host& host, const GameState& state, Table& table, TrainerState& trainer,
                   const SessionRecording& session, ReportPrinter& printer, QWidget* parent);

}  // namespace qn
