#pragma once
// The statistics dialog: a snapshot of the current game's statistics, taken when it opens, with
// buttons to print or save them as a report.

#include "stats/GameStats.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace qn {

struct Game;
class ReportPrinter;

class frmGameStats : public QDialog {
    Q_OBJECT
public:
    frmGameStats(Game& game, ReportPrinter& printer, QWidget* parent = nullptr);

    const GameStats& stats() const { return stats_; }

private:
    void Print();
    void Save();

    Game& game_;
    ReportPrinter& printer_;
    GameStats stats_;
};

// Game > Current Game's Statistics: shows the dialog modally over `parent`, printing on `printer`.
void ShowGameStats(Game& game, ReportPrinter& printer, QWidget* parent);

}  // namespace qn
