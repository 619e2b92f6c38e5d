#pragma once
// Strategy > Strategy Table: the current game's tables at the three sizes, each with its return and
// its loss against perfect play, to print or save as text or PDF. The tables are made in the
// background the first time; until then the dialog shows how far the making has come.

#include "rules/GameVariants.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace qn {

struct Game;

class frmStrategyTable : public QDialog {
    Q_OBJECT
public:
    frmStrategyTable(Game& game, QWidget* parent = nullptr);
    ~frmStrategyTable() override;

private:
    void Refresh();
    QStringList ShownLines() const;

    Game& game_;
    GameType type_;
    std::array<QStringList, 3> lines_;  // per size; empty while being made
    QTabWidget* tabs_;
    std::array<QPlainTextEdit*, 3> texts_{};
    QLabel* progressText_;
    QProgressBar* progress_;
    QPushButton* print_;
    QPushButton* save_;
};

void ShowStrategyTable(Game& game, QWidget* parent);

}  // namespace qn
