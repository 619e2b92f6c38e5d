#pragma once
// Options › Pay Table Editor: a game to start from, a spin box for every row of its pay table, the
// exact return and standard deviation of the pays typed beside those of the game started from,
// and Save, Rename and Delete of the players' tables. What the commands do lives in
// app/PayTableLibrary; the figures come from app/PayTablePreview.

#include "app/PayTableLibrary.h"
#include "app/PayTablePreview.h"
#include "play/PerfectPlayFigures.h"
#include "rules/GameVariants.h"

#include <QDialog>
#include <memory>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qn {

class Host;
struct Round;
struct TrainerState;

class frmPayTableEditor : public QDialog {
    Q_OBJECT
public:
    // Starts from the round's game, with the trainer's figures; Save, Rename and Delete run `commands`.
    frmPayTableEditor(Host& host, const Round& round, TrainerState& trainer, PayTableCommands commands,
                      QWidget* parent = nullptr);

    // The game the pays started from, and the pays as typed.
    GameType StartedFrom() const { return start_; }
    HandTable TypedPays() const;
    QSpinBox* PayBox(std::size_t row) const { return payBoxes_.at(row); }

private:
    void FillGames(GameType selected);
    void StartFrom(GameType type);
    void PaysChanged();
    void ShowFigures();
    void Save();
    void Rename();
    void Delete();

    Host& host_;
    TrainerState& trainer_;
    PayTableCommands commands_;
    GameType start_;
    GameType base_;
    std::vector<GameType> games_;
    std::vector<PayRow> rows_;
    QComboBox* gameBox_;
    QGridLayout* grid_;
    std::vector<QSpinBox*> payBoxes_;
    std::vector<QWidget*> rowWidgets_;
    QLabel* problem_;
    QLabel* typedReturn_;
    QLabel* typedDeviation_;
    QLabel* startTitle_;
    QLabel* startReturn_;
    QLabel* startDeviation_;
    QLineEdit* name_;
    QPushButton* save_;
    QPushButton* rename_;
    QPushButton* delete_;
    std::unique_ptr<PayTablePreview> preview_;
    std::unique_ptr<FiguresListener> listener_;
};

void ShowPayTableEditor(Host& host, const Round& round, TrainerState& trainer, PayTableCommands commands,
                        QWidget* parent);

}  // namespace qn
