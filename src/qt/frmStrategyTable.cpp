#include "qt/frmStrategyTable.h"

#include "app/StrategyTableReport.h"
#include "play/CurrentGame.h"
#include "play/Game.h"
#include "play/HintTable.h"
#include "qt/QtReportPrinter.h"
#include "qt/GuardedSlot.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qn {

frmStrategyTable::frmStrategyTable(Game& game, QWidget* parent)
    : QDialog(parent), game_(game), type_(CurrentGameType(game))
{
    setObjectName(QStringLiteral("frmStrategyTable"));
    setWindowTitle(QStringLiteral("Strategy Table"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    progressText_ = new QLabel(this);
    progressText_->setObjectName(QStringLiteral("lblProgress"));
    layout->addWidget(progressText_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("barProgress"));
    progress_->setFormat(QStringLiteral("%v of %m steps"));
    layout->addWidget(progress_);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabSizes"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int size = 0; size < kTableSizeCount; ++size) {
        auto* text = new QPlainTextEdit(tabs_);
        text->setReadOnly(true);
        text->setFont(fixed);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        texts_[static_cast<std::size_t>(size)] = text;
        tabs_->addTab(text, QLatin1String(kTableSizeNames[static_cast<std::size_t>(size)]));
    }
    tabs_->setCurrentIndex(HintTableSize(game.menus));
    tabs_->setMinimumSize(900, 560);
    connect(tabs_, &QTabWidget::currentChanged, this, Guarded(game_, windowTitle(), [this] { Refresh(); }));
    layout->addWidget(tabs_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    print_ = buttons->addButton(QStringLiteral("&Print"), QDialogButtonBox::ActionRole);
    save_ = buttons->addButton(QStringLiteral("&Save..."), QDialogButtonBox::ActionRole);
    connect(print_, &QPushButton::clicked, this, Guarded(game_, windowTitle(), [this] {
                PrintStrategyTable(game_, game_.host.Printer(), ShownLines(), StrategyTableTitle(type_, tabs_->currentIndex()));
            }));
    connect(save_, &QPushButton::clicked, this,
            Guarded(game_, windowTitle(), [this] { SaveStrategyTable(game_, ShownLines(), WriteReportPdf); }));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (game_.trainer.tables)
        game_.trainer.tables->onProgress = [this] { Refresh(); };
    Refresh();
}

frmStrategyTable::~frmStrategyTable()
{
    if (game_.trainer.tables)
        game_.trainer.tables->onProgress = nullptr;
}

QStringList frmStrategyTable::ShownLines() const
{
    return lines_[static_cast<std::size_t>(tabs_->currentIndex())];
}

void frmStrategyTable::Refresh()
{
    StrategyTables* tables = game_.trainer.tables.get();
    if (!tables) {
        progressText_->setText(QStringLiteral("No strategy tables in this program."));
        progress_->hide();
        print_->setEnabled(false);
        save_->setEnabled(false);
        return;
    }
    for (int size = 0; size < kTableSizeCount; ++size) {
        auto& lines = lines_[static_cast<std::size_t>(size)];
        if (!lines.isEmpty())
            continue;
        if (const auto table = tables->Table(type_, size)) {
            lines = StrategyTableReportLines(type_, size, *table);
            texts_[static_cast<std::size_t>(size)]->setPlainText(lines.join(QLatin1Char('\n')));
        } else {
            texts_[static_cast<std::size_t>(size)]->setPlainText(
                QStringLiteral("This table is being made from the exact value of every hold of every deal."));
        }
    }
    const TableProgress progress = tables->ProgressOf(type_);
    progress_->setRange(0, progress.steps);
    progress_->setValue(progress.done);
    progress_->setVisible(!progress.Finished());
    progressText_->setText(progress.Finished()
                               ? QStringLiteral("%1, five coins: hold the cards of the first line the deal matches.")
                                     .arg(GameTitle(type_))
                               : QStringLiteral("Making the tables of %1: step %2 of %3\u2026")
                                     .arg(GameTitle(type_))
                                     .arg(progress.done + 1)
                                     .arg(progress.steps));
    const bool shown = !ShownLines().isEmpty();
    print_->setEnabled(shown);
    save_->setEnabled(shown);
}

void ShowStrategyTable(Game& game, QWidget* parent)
{
    frmStrategyTable(game, parent).exec();
}

}  // namespace qn
