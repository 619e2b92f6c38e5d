/*
 * Builds the Game Analysis dialog from a view computed before it opens: the heading, the return
 * and deviation lines, and a Hand, Pays and Chance grid. The chance labels are kept so Show can
 * rewrite them. A FiguresListener on the trainer's figures runs AnalyseChosenGame again each time
 * figures arrive, shows the result and tells the bankroll question. The Bankroll group hands the
 * typed credits and hands to a BankrollQuestion, whose answers come back through ShowBankroll.
 */
#include "qt/frmGameAnalysis.h"

#include "play/TrainerState.h"
#include "qt/GuardedSlot.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn {

frmGameAnalysis::frmGameAnalysis(Host& host, const Round& round, TrainerState& trainer, const GameAnalysisView& view,
                                 QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGameAnalysis"));
    setWindowTitle(QStringLiteral("Game Analysis"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(view.heading, this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setAlignment(Qt::AlignHCenter);
    // The heading's font made bold is used again for the grid's column headers.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    returnLine_ = new QLabel(this);
    returnLine_->setObjectName(QStringLiteral("lblReturn"));
    returnLine_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(returnLine_);
    deviationLine_ = new QLabel(this);
    deviationLine_->setObjectName(QStringLiteral("lblDeviation"));
    deviationLine_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(deviationLine_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    // Places one label in a grid cell and returns it, so the caller can keep the labels it will
    // need to change.
    const auto add = [&](int row, int column, const QString& text, Qt::Alignment alignment, bool header = false) {
        auto* label = new QLabel(text, this);
        label->setAlignment(alignment);
        if (header)
            label->setFont(bold);
        grid->addWidget(label, row, column);
        return label;
    };
    add(0, 0, QStringLiteral("Hand"), Qt::AlignLeft, true);
    add(0, 1, QStringLiteral("Pays"), Qt::AlignRight, true);
    add(0, 2, QStringLiteral("Chance"), Qt::AlignRight, true);
    int row = 1;
    for (const AnalysisRow& r : view.rows) {
        add(row, 0, r.label, Qt::AlignLeft);
        add(row, 1, r.pays, Qt::AlignRight);
        // Only the chance column is kept; hand names and pays are set here once and never change.
        chances_.push_back(add(row, 2, r.chance, Qt::AlignRight));
        ++row;
    }
    layout->addLayout(grid);
    layout->addWidget(MakeBankrollPart(host, round, trainer));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The grid got its chances above; Show also fills the return and deviation lines, which start
    // empty.
    Show(view);
    // The listener is made after MakeBankrollPart has set bankroll_, because its callback calls
    // bankroll_->FiguresArrived. When no view comes back, the old figures stay on screen, but the
    // bankroll part is still told.
    listener_ = std::make_unique<FiguresListener>(trainer.figures, [this, &round, &trainer] {
        if (const std::optional<GameAnalysisView> arrived = AnalyseChosenGame(round, trainer))
            Show(*arrived);
        bankroll_->FiguresArrived();
    });
}

QWidget* frmGameAnalysis::MakeBankrollPart(Host& host, const Round& round, TrainerState& trainer)
{
    auto* part = new QGroupBox(QStringLiteral("Bankroll"), this);
    part->setObjectName(QStringLiteral("grpBankroll"));
    auto* form = new QFormLayout(part);
    // Both amounts start as "1,000" with the comma. The text goes to Ask exactly as typed, so
    // reading the amounts is left to BankrollQuestion.
    credits_ = new QLineEdit(QStringLiteral("1,000"), part);
    credits_->setObjectName(QStringLiteral("txtBankrollCredits"));
    hands_ = new QLineEdit(QStringLiteral("1,000"), part);
    hands_->setObjectName(QStringLiteral("txtBankrollHands"));
    form->addRow(QStringLiteral("Starting credits:"), credits_);
    form->addRow(QStringLiteral("Hands:"), hands_);
    auto* workOut = new QPushButton(QStringLiteral("Work Out"), part);
    workOut->setObjectName(QStringLiteral("cmdBankroll"));
    // Enter in the amounts works the figures out rather than closing the dialog.
    workOut->setDefault(true);
    form->addRow(workOut);
    bankrollLines_ = new QLabel(part);
    bankrollLines_->setObjectName(QStringLiteral("lblBankroll"));
    bankrollLines_->setWordWrap(true);
    form->addRow(bankrollLines_);

    // The question reports back through ShowBankroll, both for answers to Ask and for any answer
    // it gives after figures arrive.
    bankroll_ = std::make_unique<BankrollQuestion>(round, trainer,
                                                   [this](const BankrollView& view) { ShowBankroll(view); });
    connect(workOut, &QPushButton::clicked, this,
            Guarded(host, windowTitle(), [this] { bankroll_->Ask(credits_->text(), hands_->text()); }));
    return part;
}

void frmGameAnalysis::ShowBankroll(const BankrollView& view)
{
    // A non-empty message replaces the figures. Otherwise the lines show one to a row.
    bankrollLines_->setText(view.message.isEmpty() ? view.lines.join(QLatin1Char('\n')) : view.message);
}

void frmGameAnalysis::Show(const GameAnalysisView& view)
{
    returnLine_->setText(view.returnLine);
    deviationLine_->setText(view.deviationLine);
    // The loop is bounded by both sizes, so a view with a different number of rows from the grid
    // built at opening updates only the rows both have.
    for (std::size_t i = 0; i < chances_.size() && i < view.rows.size(); ++i)
        chances_[i]->setText(view.rows[i].chance);
}

void ShowGameAnalysis(Host& host, const Round& round, TrainerState& trainer, QWidget* parent)
{
    const std::optional<GameAnalysisView> view = AnalyseChosenGame(round, trainer);
    // Without a view for the chosen game, no dialog opens.
    if (!view)
        return;
    frmGameAnalysis(host, round, trainer, *view, parent).exec();
}

}  // namespace qn
