#pragma once
// Strategy > Strategy Table: the current game's strategy card at the three sizes (each line with
// an example deal, its share of deals and its cost against perfect play; the return and loss at
// the top), to print, save as PDF or text, or copy. The tables are made in the background the
// first time; until then the dialog shows how far the making has come. The card is HTML in a
// text browser, so a screen reader reads it, sized to the table's zoom. A game that offers
// multipliers has one more page: the holds that beat the plain strategy at each total multiplier,
// for a chosen line count, worked out in the background the first time.

#include "app/MultiplierExceptionsPage.h"
#include "app/StrategyCard.h"
#include "rules/GameVariants.h"

#include <QDialog>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <stop_token>

class QComboBox;
class QLabel;
class QTextBrowser;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace qn {

class Host;
struct Menus;
struct Round;
struct Table;
struct TrainerState;

class frmStrategyTable : public QDialog {
    Q_OBJECT
public:
    // The round's game from the trainer's tables, opening at the menus' hint table size and sized to
    // the table's zoom; the table also shows the busy pointer while printing or saving.
    frmStrategyTable(Host& host, const Round& round, Table& table, const Menus& menus, TrainerState& trainer,
                     QWidget* parent = nullptr);
    ~frmStrategyTable() override;

private:
    void Refresh();
    const std::optional<StrategyCard>& ShownCard() const;
    QWidget* MakeMultipliersPage(int handsPlayed);
    void ShowMultipliers();

    Host& host_;
    Table& table_;
    TrainerState& trainer_;
    GameType type_;
    std::array<std::optional<StrategyCard>, 3> cards_;  // per size; none while being made
    QTabWidget* tabs_;
    std::array<QTextBrowser*, 3> views_{};
    QLabel* progressText_;
    QProgressBar* progress_;
    QPushButton* print_;
    QPushButton* savePdf_;
    QPushButton* saveText_;
    QPushButton* copy_;
    // The Multipliers page; absent for a game that does not offer them.
    QComboBox* multiplierLines_ = nullptr;
    QTextBrowser* multiplierView_ = nullptr;
    std::map<int, MultiplierExceptionsPage> multiplierPages_;  // per line count, once worked out
    std::set<int> multiplierAsked_;                             // line counts whose work started
    std::stop_source stopMultipliers_;                          // asked when the dialog goes
};

void ShowStrategyTable(Host& host, const Round& round, Table& table, const Menus& menus, TrainerState& trainer,
                       QWidget* parent);

}  // namespace qn
