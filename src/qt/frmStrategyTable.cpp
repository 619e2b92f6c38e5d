/*
 * Shows one tab per hint-table size with that size's strategy card, plus a Multipliers tab for
 * games that offer it, and buttons to print, save or copy the card shown. Refresh builds each card
 * once its table exists in the trainer's strategy tables, updates the progress bar and enables the
 * buttons only while a tab holding a card is current. It runs at construction, on every tab change
 * and on each progress callback. Multiplier pages are worked out in the background on demand and
 * cached by line count, and their callback checks through a QPointer that the dialog still exists.
 * The destructor asks that work to stop and drops the progress callback.
 */
#include "qt/frmStrategyTable.h"

#include "app/StrategyTableReport.h"
#include "play/Round.h"
#include "play/TrainerState.h"
#include "ports/Host.h"
#include "play/HintTable.h"
#include "qt/GuardedSlot.h"
#include "qt/ScreenFit.h"
#include "qt/QtReportPrinter.h"
#include "rules/Multipliers.h"
#include "table/TableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPageSize>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace qn {
namespace {

// The card's body size on screen: 10 pt at the table's actual size, growing by half as much as the
// table's zoom (a table zoomed to fill the screen would make a card too large to take in at once);
// never smaller, so a small table still gives a card that reads.
double ScreenPointSize(const Table& table)
{
    // Zoom 100 gives 10 pt, 200 gives 10 × (1 + 100 / 200) = 15 pt, and 300 or more gives 20 pt;
    // below 100 it clamps to 10 pt.
    return 10.0 * (1.0 + (std::clamp(table.zoomPercent, 100, 300) - 100) / 200.0);
}

}  // namespace

frmStrategyTable::frmStrategyTable(Host& host, const Round& round, Table& table, const Menus& menus,
                                   TrainerState& trainer, QWidget* parent)
    : QDialog(parent), host_(host), table_(table), trainer_(trainer), type_(CurrentGameType(round))
{
    setObjectName(QStringLiteral("frmStrategyTable"));
    setWindowTitle(QStringLiteral("Strategy Table"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    progressText_ = new QLabel(this);
    progressText_->setObjectName(QStringLiteral("lblProgress"));
    progressText_->setWordWrap(true);
    layout->addWidget(progressText_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("barProgress"));
    progress_->setFormat(QStringLiteral("%v of %m steps"));
    layout->addWidget(progress_);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabSizes"));
    // Card tabs take indexes 0 to kTableSizeCount - 1 in size order, and the Multipliers tab comes
    // after them; ShownCard relies on tab index equalling size.
    for (int size = 0; size < kTableSizeCount; ++size) {
        auto* view = new QTextBrowser(tabs_);
        const QString name = QLatin1String(kTableSizeNames[static_cast<std::size_t>(size)]);
        view->setObjectName(QStringLiteral("txtCard") + name);
        view->setAccessibleName(QStringLiteral("%1 strategy card").arg(name));
        view->setOpenLinks(false);
        QFont font = view->font();
        font.setPointSizeF(ScreenPointSize(table));
        view->setFont(font);
        views_[static_cast<std::size_t>(size)] = view;
        tabs_->addTab(view, name);
    }
    if (OffersMultipliers(type_))
        tabs_->addTab(MakeMultipliersPage(round.iHandsPerRound), QStringLiteral("Multipliers"));
    // Opens on the hint-table size the menus have chosen.
    tabs_->setCurrentIndex(HintTableSize(menus));
    connect(tabs_, &QTabWidget::currentChanged, this, Guarded(host_, windowTitle(), [this] { Refresh(); }));
    layout->addWidget(tabs_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    print_ = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
    savePdf_ = buttons->addButton(QStringLiteral("Save as P&DF..."), QDialogButtonBox::ActionRole);
    saveText_ = buttons->addButton(QStringLiteral("Save as &Text..."), QDialogButtonBox::ActionRole);
    copy_ = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    print_->setObjectName(QStringLiteral("cmdPrint"));
    savePdf_->setObjectName(QStringLiteral("cmdSavePdf"));
    saveText_->setObjectName(QStringLiteral("cmdSaveText"));
    copy_->setObjectName(QStringLiteral("cmdCopy"));
    // Each action does nothing on a tab without a card; Refresh also keeps these buttons disabled
    // then.
    connect(print_, &QPushButton::clicked, this, Guarded(host_, windowTitle(), [this] {
                if (const auto& card = ShownCard())
                    PrintStrategyCard(host_, table_, host_.Printer(), *card);
            }));
    connect(savePdf_, &QPushButton::clicked, this, Guarded(host_, windowTitle(), [this] {
                if (const auto& card = ShownCard())
                    SaveStrategyCardPdf(host_, table_, *card, [](const QString& path, const QStringList& layouts) {
                        WriteHtmlPdf(path, layouts, LocalPaper());
                    });
            }));
    connect(saveText_, &QPushButton::clicked, this, Guarded(host_, windowTitle(), [this] {
                if (const auto& card = ShownCard())
                    SaveStrategyCardText(host_, table_, *card);
            }));
    connect(copy_, &QPushButton::clicked, this, Guarded(host_, windowTitle(), [this] {
                if (const auto& card = ShownCard())
                    QApplication::clipboard()->setText(StrategyCardText(*card).join(QLatin1Char('\n')));
            }));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Large enough for a card's lines at the zoom, never larger than the screen.
    resize(SizeWithinScreen(this, QSize(760, 640) * (ScreenPointSize(table) / 10.0)));

    // Replaces any callback already installed; the destructor sets it back to null.
    if (trainer_.tables)
        trainer_.tables->onProgress = [this] { Refresh(); };
    Refresh();
}

frmStrategyTable::~frmStrategyTable()
{
    // Asks any background multiplier work to stop; results that still arrive are dropped through
    // the QPointer check.
    stopMultipliers_.request_stop();
    if (trainer_.tables)
        trainer_.tables->onProgress = nullptr;
}

const std::optional<StrategyCard>& frmStrategyTable::ShownCard() const
{
    // A static empty optional gives a reference that outlives the call for tabs that hold no card.
    static const std::optional<StrategyCard> kNoCard;  // the Multipliers page is no card
    const int index = tabs_->currentIndex();
    // currentIndex is -1 with no tabs, and the Multipliers index is kTableSizeCount; both fall to
    // the empty card.
    return index >= 0 && index < kTableSizeCount ? cards_[static_cast<std::size_t>(index)] : kNoCard;
}

QWidget* frmStrategyTable::MakeMultipliersPage(int handsPlayed)
{
    auto* page = new QWidget(tabs_);
    page->setObjectName(QStringLiteral("pageMultipliers"));
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Lines:"), page);
    multiplierLines_ = new QComboBox(page);
    multiplierLines_->setObjectName(QStringLiteral("cboMultiplierLines"));
    multiplierLines_->setAccessibleName(QStringLiteral("Lines"));
    for (const int lines : MultiplierLineCounts())
        multiplierLines_->addItem(QString::number(lines), lines);
    // The lines being played, else the most.
    const int played = multiplierLines_->findData(handsPlayed);
    multiplierLines_->setCurrentIndex(played >= 0 ? played : multiplierLines_->count() - 1);
    label->setBuddy(multiplierLines_);
    row->addWidget(label);
    row->addWidget(multiplierLines_);
    row->addStretch(1);
    layout->addLayout(row);
    multiplierView_ = new QTextBrowser(page);
    multiplierView_->setObjectName(QStringLiteral("txtMultipliers"));
    multiplierView_->setAccessibleName(QStringLiteral("Holds that beat the plain strategy under multipliers"));
    multiplierView_->setOpenLinks(false);
    QFont font = multiplierView_->font();
    font.setPointSizeF(ScreenPointSize(table_));
    multiplierView_->setFont(font);
    layout->addWidget(multiplierView_, 1);
    // Both a line-count change and a tab change call ShowMultipliers, which returns early unless
    // the Multipliers page is current.
    connect(multiplierLines_, &QComboBox::currentIndexChanged, this,
            Guarded(host_, windowTitle(), [this] { ShowMultipliers(); }));
    connect(tabs_, &QTabWidget::currentChanged, this, Guarded(host_, windowTitle(), [this] { ShowMultipliers(); }));
    return page;
}

// Works a line count out the first time its page is looked at: seconds of work nobody asked for
// would only slow the cards being made.
void frmStrategyTable::ShowMultipliers()
{
    // Returns unless a Multipliers page exists and is the current tab.
    if (!multiplierView_ || tabs_->currentWidget() != multiplierView_->parentWidget())
        return;
    const int lines = multiplierLines_->currentData().toInt();
    // A line count already worked out is shown at once from the cache.
    if (const auto made = multiplierPages_.find(lines); made != multiplierPages_.end()) {
        multiplierView_->setHtml(MultiplierExceptionsHtml(made->second, ScreenPointSize(table_)));
        return;
    }
    // The placeholder is shown each time an unfinished count is looked at, even while its work is
    // already running.
    multiplierView_->setPlainText(QStringLiteral("Working out the multipliers\u2026"));
    // insert reports false for a count already asked for, so each line count's work starts only
    // once, however often the player switches back to it.
    if (!multiplierAsked_.insert(lines).second)
        return;
    // The callback stores the page under its line count and calls ShowMultipliers, which shows
    // whichever count is now selected, so a page for a count the player has left is cached but not
    // shown. ReportFailures reports any failure under the dialog's title.
    WorkOutMultiplierExceptions(trainer_.background, stopMultipliers_.get_token(), type_, lines,
                                [dialog = QPointer<frmStrategyTable>(this), lines, &host = host_,
                                 title = windowTitle()](MultiplierExceptionsPage page) {
                                    ReportFailures(host, title, [&] {
                                        if (!dialog)
                                            return;
                                        dialog->multiplierPages_[lines] = std::move(page);
                                        dialog->ShowMultipliers();
                                    });
                                });
}

void frmStrategyTable::Refresh()
{
    StrategyTables* tables = trainer_.tables.get();
    // Without strategy tables the cards stay empty, the bar is hidden and every button is
    // disabled.
    if (!tables) {
        progressText_->setText(QStringLiteral("No strategy tables in this program."));
        progress_->hide();
        for (QPushButton* button : {print_, savePdf_, saveText_, copy_})
            button->setEnabled(false);
        return;
    }
    for (int size = 0; size < kTableSizeCount; ++size) {
        auto& card = cards_[static_cast<std::size_t>(size)];
        QTextBrowser* view = views_[static_cast<std::size_t>(size)];
        // A card, once made, is kept; each refresh only tries the sizes still without one.
        if (card)
            continue;
        if (const auto table = tables->Table(type_, size)) {
            card = MakeStrategyCard(type_, size, *table);
            view->setHtml(StrategyCardHtml(*card, {1, ScreenPointSize(table_)}));
        } else {
            view->setPlainText(QStringLiteral("This table is being made from the exact value of every hold of every deal."));
        }
    }
    const TableProgress progress = tables->ProgressOf(type_);
    progress_->setRange(0, progress.steps);
    progress_->setValue(progress.done);
    // The bar hides once every step is done.
    progress_->setVisible(!progress.Finished());
    // With 2 of 5 steps done, the text reads "step 3 of 5", the step under way.
    progressText_->setText(progress.Finished()
                               ? QStringLiteral("%1, five coins: hold the cards of the first line the deal matches.")
                                     .arg(GameTitle(type_))
                               : QStringLiteral("Making the tables of %1: step %2 of %3\u2026")
                                     .arg(GameTitle(type_))
                                     .arg(progress.done + 1)
                                     .arg(progress.steps));
    // The buttons follow whether the current tab has a card, so they go dark on the Multipliers
    // tab and on cards still being made.
    const bool shown = ShownCard().has_value();
    for (QPushButton* button : {print_, savePdf_, saveText_, copy_})
        button->setEnabled(shown);
}

void ShowStrategyTable(Host& host, const Round& round, Table& table, const Menus& menus, TrainerState& trainer,
                       QWidget* parent)
{
    // The temporary dialog runs modally and is destroyed when exec returns, which runs the
    // destructor's stop request and callback removal.
    frmStrategyTable(host, round, table, menus, trainer, parent).exec();
}

}  // namespace qn
