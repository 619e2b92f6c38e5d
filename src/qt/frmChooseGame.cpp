/*
 * Lists the games from GameChoices in a modal dialog, selects the one the round is playing, and
 * passes the chosen game to a callback. The return and deviation figures can arrive later. A
 * FiguresListener on the trainer's figures calls ShowFigures, which rewrites only those two
 * columns from a fresh GameChoices. Picked maps the current row back through choices_, so the rows
 * must stay in choices_' order.
 */
#include "qt/frmChooseGame.h"

#include "play/TrainerState.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qn {

namespace {

// These are the column indices in header order. kColumns is the count that setColumnCount and the
// loops use, so any new column goes before it.
enum Column { kGroup, kName, kPays, kReturn, kDeviation, kColumns };

}  // namespace

frmChooseGame::frmChooseGame(const Round& round, TrainerState& trainer, QWidget* parent)
    : QDialog(parent), trainer_(trainer)
{
    setObjectName(QStringLiteral("frmChooseGame"));
    setWindowTitle(QStringLiteral("Choose Game"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("&Games (pays per coin from the top row down; perfect play at %1 coins):")
                                   .arg(kChoiceCoins),
                               this);
    layout->addWidget(heading);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstGames"));
    heading->setBuddy(list_);
    list_->setColumnCount(kColumns);
    list_->setHeaderLabels({QStringLiteral("Family"), QStringLiteral("Game"), QStringLiteral("Pays"),
                            QStringLiteral("Return"), QStringLiteral("Std. dev.")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list_);

    choices_ = GameChoices(trainer);
    for (const GameChoice& choice : choices_) {
        auto* item = new QTreeWidgetItem(list_, {choice.group, choice.name, choice.pays, choice.returnRate,
                                                 choice.deviation});
        item->setTextAlignment(kReturn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(kDeviation, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The figures' columns have room for the widest figures before they arrive, so nothing is cut
    // off or moves when they do.
    const int figureWidth = fontMetrics().horizontalAdvance(QStringLiteral("100.0000 %")) + 2 * fontMetrics().averageCharWidth();
    // The minimum width starts with both frame edges and a vertical scroll bar, and each column's
    // width is then added, so every column fits without horizontal scrolling.
    int width = list_->frameWidth() * 2 + list_->verticalScrollBar()->sizeHint().width();
    for (int column = kGroup; column < kColumns; ++column) {
        // The return and deviation columns get a fixed width. The word columns are fitted to their
        // text and stay resizable by the user.
        if (column >= kReturn) {
            list_->header()->setSectionResizeMode(column, QHeaderView::Fixed);
            list_->header()->resizeSection(column, figureWidth);
        } else {
            // A gap between the columns of words, so "Bonus" does not run into the game's name.
            list_->header()->setSectionResizeMode(column, QHeaderView::Interactive);
            list_->resizeColumnToContents(column);
            list_->header()->resizeSection(column, list_->columnWidth(column) + 2 * fontMetrics().averageCharWidth());
        }
        width += list_->columnWidth(column);
    }
    // The height fits the header plus at most 20 rows. With 50 games the list opens 20 rows tall
    // and scrolls; with 5 games it opens 5 rows tall. Row 0's hint stands for every row, which
    // uniform row heights allow.
    const int rows = std::min<int>(static_cast<int>(choices_.size()), 20);
    list_->setMinimumSize(width, list_->header()->sizeHint().height() + rows * list_->sizeHintForRow(0) +
                                     list_->frameWidth() * 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Play"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-clicking a row or pressing Enter on it plays that game, as Play does.
    connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(buttons);

    if (!choices_.empty()) {
        // PlayedChoice gives an index into choices_, which is also the row, since the items were
        // added in that order.
        QTreeWidgetItem* played = list_->topLevelItem(static_cast<int>(PlayedChoice(round, choices_)));
        list_->setCurrentItem(played);
        list_->scrollToItem(played);
    }
    list_->setFocus();
    // The listener is made last, so ShowFigures never runs before the rows exist.
    listener_ = std::make_unique<FiguresListener>(trainer.figures, [this] { ShowFigures(); });
}

std::optional<GameType> frmChooseGame::Picked() const
{
    // With no current item the index is -1, so the check returns nullopt.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0 || row >= static_cast<int>(choices_.size()))
        return std::nullopt;
    return choices_[static_cast<std::size_t>(row)].type;
}

void frmChooseGame::ShowFigures()
{
    const std::vector<GameChoice> now = GameChoices(trainer_);
    // The loop is bounded by both lists, so a fresh list of another length never reaches past the
    // rows. The selection and the word columns are left as they are.
    for (std::size_t i = 0; i < now.size() && i < choices_.size(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(i));
        item->setText(kReturn, now[i].returnRate);
        item->setText(kDeviation, now[i].deviation);
    }
}

void ShowChooseGame(const Round& round, TrainerState& trainer, QWidget* parent,
                    const std::function<void(GameType)>& play)
{
    // Cancel, Esc, or an accept with no row selected leaves play uncalled.
    frmChooseGame dialog(round, trainer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const std::optional<GameType> picked = dialog.Picked())
        play(*picked);
}

}  // namespace qn
