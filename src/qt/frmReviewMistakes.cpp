/*
 * Lists the current round's trainer mistakes in a five-column table and lets the player practise
 * or analyse a chosen one. mistakes_ is read once at construction. Fill rebuilds the rows from it,
 * at first and again whenever the strategy tables report progress, so a row still waiting for its
 * table line gets one later. Practise opens a nested modal practice dialog. Analyse stores the
 * deal and accepts, and ShowReviewMistakes opens the analyser only after the list has closed. The
 * destructor clears the progress callback the constructor installed.
 */
#include "qt/frmReviewMistakes.h"

#include "play/GameState.h"
#include "play/TrainerState.h"
#include "qt/frmAnalyseHand.h"
#include "qt/PracticePanel.h"
#include "qt/GuardedSlot.h"
#include "qt/ScreenFit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qn {

frmReviewMistakes::frmReviewMistakes(Host& host, const GameState& state, TrainerState& trainer, const Menus& menus,
                                     QWidget* parent)
    : QDialog(parent), host_(host), state_(state), trainer_(trainer), menus_(menus),
      mistakes_(MistakesToReview(trainer, state.round))
{
    setObjectName(QStringLiteral("frmReviewMistakes"));
    setWindowTitle(QStringLiteral("Review Mistakes"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    layout->addWidget(note_);
    list_ = new QTableWidget(0, 5, this);
    list_->setObjectName(QStringLiteral("lstMistakes"));
    list_->setHorizontalHeaderLabels({QStringLiteral("Deal"), QStringLiteral("Your hold"), QStringLiteral("Best hold"),
                                      QStringLiteral("Cost"), QStringLiteral("Table line")});
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->verticalHeader()->setVisible(false);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setMinimumSize(430, 180);
    // A double-click passes its row, and the column is ignored.
    connect(list_, &QTableWidget::cellDoubleClicked, this, Guarded(host_, windowTitle(), [this](int row, int) { Practise(row); }));
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* practise = buttons->addButton(QStringLiteral("&Practise"), QDialogButtonBox::ActionRole);
    // currentRow is -1 when no row is selected; Practise's bounds check turns that into nothing.
    connect(practise, &QPushButton::clicked, this, Guarded(host_, windowTitle(), [this] { Practise(list_->currentRow()); }));
    QPushButton* analyse = buttons->addButton(QStringLiteral("&Analyse"), QDialogButtonBox::ActionRole);
    analyse->setObjectName(QStringLiteral("cmdAnalyse"));
    connect(analyse, &QPushButton::clicked, this, Guarded(host_, windowTitle(), [this] { Analyse(list_->currentRow()); }));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Fill();
    // onProgress holds a single callback, so this assignment replaces any earlier one, and the
    // destructor sets it back to null.
    if (trainer_.tables)
        trainer_.tables->onProgress = [this] { Fill(); };
    // Room for a deal's five columns and the table's line, within the screen; the list scrolls.
    resize(SizeWithinScreen(this, sizeHint() + QSize(430, 180)));
}

frmReviewMistakes::~frmReviewMistakes()
{
    if (trainer_.tables)
        trainer_.tables->onProgress = nullptr;
}

void frmReviewMistakes::Fill()
{
    // Practise and Analyse index mistakes_ by list row, so MistakeRows must give one row per
    // mistake in mistakes_'s order.
    const std::vector<MistakeRow> rows = MistakeRows(trainer_, menus_, mistakes_);
    // One row gives "1 mistake, newest first. …" and three give "3 mistakes, newest first. …".
    note_->setText(rows.empty() ? QStringLiteral("No mistakes in this game yet.")
                                : QStringLiteral("%1, newest first. Double-click one to play its deal again for practice: "
                                                 "it bets nothing and counts in no statistics.")
                                      .arg(rows.size() == 1 ? QStringLiteral("1 mistake")
                                                            : QStringLiteral("%1 mistakes").arg(rows.size())));
    // setItem below replaces each cell's item on every refresh, and QTableWidget deletes the item
    // it replaces.
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const MistakeRow& row = rows[static_cast<std::size_t>(r)];
        const QString line = row.line.isEmpty() ? QStringLiteral("(the table is being made)") : row.line;
        const QString cells[] = {row.deal, row.held, row.best, row.cost, line};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Only the Cost column, column 3, is right-aligned.
            if (c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            list_->setItem(r, c, item);
        }
    }
    list_->resizeColumnsToContents();
}

void frmReviewMistakes::Practise(int row)
{
    // Rejects -1 from an empty selection as well as any row past the list.
    if (row < 0 || row >= static_cast<int>(mistakes_.size()))
        return;
    ShowPracticeHand(host_, state_, trainer_, PracticeOf(mistakes_[static_cast<std::size_t>(row)]), this);
}

void frmReviewMistakes::Analyse(int row)
{
    if (row < 0 || row >= static_cast<int>(mistakes_.size()))
        return;
    const TrainerMistake& mistake = mistakes_[static_cast<std::size_t>(row)];
    // Keeps the game type, coins and deal; accept closes the list as Accepted and the caller reads
    // DealToAnalyse.
    toAnalyse_ = DrawnDeal{mistake.type, mistake.coins, mistake.deal};
    accept();
}

void ShowPracticeHand(Host& host, const GameState& state, const TrainerState& trainer, const PracticeDeal& deal,
                      QWidget* parent)
{
    // The dialog lives on the stack and owns its layout, panel and buttons.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmPracticeHand"));
    dialog.setWindowTitle(QStringLiteral("Practice Hand"));
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(&dialog);
    auto* panel = new PracticePanel(host, state, trainer, &dialog);
    layout->addWidget(panel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton* again = buttons->addButton(QStringLiteral("Deal &Again"), QDialogButtonBox::ActionRole);
    // The lambda holds its own copy of the deal and is disconnected when the panel is destroyed.
    QObject::connect(again, &QPushButton::clicked, panel, [panel, deal] { panel->Show(deal); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The first hand is shown before exec, so the dialog opens with it dealt.
    panel->Show(deal);
    dialog.exec();
}

void ShowReviewMistakes(Host& host, const GameState& state, TrainerState& trainer, const Menus& menus,
                        QWidget* parent)
{
    frmReviewMistakes dialog(host, state, trainer, menus, parent);
    dialog.exec();
    // The analyser stays open beside the table, so it opens once this modal list has gone.
    if (const auto& deal = dialog.DealToAnalyse())
        ShowAnalyseHand(host, state.round, trainer, parent, *deal);
}

}  // namespace qn
