#pragma once
// Strategy › Analyse a Hand: any five cards of any game or saved pay table, at any bet, with every
// hold ranked, the final hands of the hold selected, the line each strategy table picks and
// the values at a second game beside them. It stays open beside the table (not modal); the
// figures are made on the background work, so typing never waits for them.

#include "app/HandAnalysis.h"
#include "play/SessionRecording.h"

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QTimer;
class QVBoxLayout;

namespace qn {

class CardPicker;
class EndingsChart;
class Host;
struct Round;
struct TrainerState;

class frmAnalyseHand : public QDialog {
    Q_OBJECT
public:
    // Reads the round for the bet it opens at, and the trainer's background work and tables.
    frmAnalyseHand(Host& host, const Round& round, TrainerState& trainer, QWidget* parent = nullptr);

    // Shows `deal` with its game and bet.
    void ShowDeal(const DrawnDeal& deal);
    // The analysis shown; nothing while the cards are not a hand or its figures are on the way.
    const std::optional<HandAnalysis>& Shown() const { return analysis_; }

private:
    struct Figures {
        std::optional<HandAnalysis> analysis;
        std::optional<ComparedGame> compared;
        QString problem;
    };

    void BuildInputs(QVBoxLayout* layout);
    void BuildResults(QVBoxLayout* layout);
    void FillGameLists();
    std::optional<GameType> ChosenGame() const;
    std::optional<GameType> ComparedGameChoice() const;
    void CardsTyped();
    void CardClicked(int16_t card);
    void Reanalyse();
    void Arrived(int generation, const Figures& figures);
    void ShowHolds(std::optional<unsigned> keepSelected);
    void ShowEndings();
    void ShowTableLines();
    void Copy();

    Host& host_;
    const Round& round_;
    TrainerState& trainer_;
    std::vector<GameType> games_;  // the game lists' entries, in order
    QComboBox* gameBox_ = nullptr;
    QSpinBox* coins_ = nullptr;
    QLineEdit* cardsEdit_ = nullptr;
    QLabel* message_ = nullptr;
    CardPicker* picker_ = nullptr;
    QSplitter* results_ = nullptr;  // the holds beside the final hands of the one selected
    QTableWidget* holds_ = nullptr;
    QCheckBox* higherSdFirst_ = nullptr;
    QLabel* endingsTitle_ = nullptr;
    QTableWidget* endings_ = nullptr;
    EndingsChart* chart_ = nullptr;
    std::array<QLabel*, 3> tableLines_{};
    QLabel* tablesNote_ = nullptr;
    QComboBox* compareBox_ = nullptr;
    QLabel* compareVerdict_ = nullptr;
    QPushButton* copy_ = nullptr;
    QTimer* tablesPoll_ = nullptr;

    std::vector<int16_t> picked_;  // the cards the picker shows, in the order given
    std::optional<HandAnalysis> analysis_;
    std::optional<ComparedGame> compared_;
    std::vector<int> shownOrder_;  // row → index into analysis_->holds
    int holdsWidth_ = 0;     // the holds' columns without the second game's
    int comparedWidth_ = 0;  // the second game's column
    int generation_ = 0;           // of the latest request; older answers are dropped
};

// Opens the window (one per parent), or brings the open one forward; with a deal, shows it.
frmAnalyseHand* ShowAnalyseHand(Host& host, const Round& round, TrainerState& trainer, QWidget* parent,
                                const std::optional<DrawnDeal>& deal = std::nullopt);
// Strategy › Analyse This Deal: the window with the deal on the table, or the last one drawn.
void AnalyseThisDeal(Host& host, const Round& round, TrainerState& trainer, const SessionRecording& session,
                     QWidget* parent);

}  // namespace qn
