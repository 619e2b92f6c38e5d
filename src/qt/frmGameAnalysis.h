#pragma once
// Strategy > Game Analysis: shows the chosen game's figures under perfect play.

#include "stats/GameAnalysis.h"

#include <QDialog>

namespace qn {

class frmGameAnalysis : public QDialog {
    Q_OBJECT
public:
    frmGameAnalysis(const GameAnalysisView& view, QWidget* parent = nullptr);
};

// Analyses the chosen game (busy pointer meanwhile) and shows the dialog modally over `parent`.
void ShowGameAnalysis(Game& game, QWidget* parent);

}  // namespace qn
