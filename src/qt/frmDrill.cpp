/*
 * Runs a drill as a modal dialog whose deals come from StartDrill through a callback, so the
 * practice panel and the Next Deal button start disabled. Begin takes the drill and shows its
 * first deal through Next. The panel's judged signal reaches Answered, which records the answer
 * with AnswerDrill and updates the count. Next Deal stays off while a deal awaits its answer.
 */
#include "qt/frmDrill.h"

#include "play/GameState.h"
#include "play/TrainerState.h"
#include "ports/Host.h"
#include "qt/PracticePanel.h"
#include "qt/GuardedSlot.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn {

frmDrill::frmDrill(Host& host, const GameState& state, TrainerState& trainer, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDrill"));
    setWindowTitle(QStringLiteral("Drill"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    source_ = new QLabel(QStringLiteral("Finding deals to practise\u2026"), this);
    source_->setObjectName(QStringLiteral("lblSource"));
    source_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(source_);
    panel_ = new PracticePanel(host, state, trainer, this);
    // The panel stays disabled until Begin has a drill with deals in it, so nothing can be
    // answered while deals are still being found.
    panel_->setEnabled(false);
    layout->addWidget(panel_);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("lblCount"));
    count_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(count_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    next_ = buttons->addButton(QStringLiteral("&Next Deal"), QDialogButtonBox::ActionRole);
    next_->setEnabled(false);
    connect(next_, &QPushButton::clicked, this, Guarded(host, windowTitle(), [this] { Next(); }));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(panel_, &PracticePanel::judged, this, &frmDrill::Answered);
    // A QPointer becomes null once the dialog is destroyed, so a drill that arrives after exec has
    // returned and the dialog has gone calls nothing.
    QPointer<frmDrill> alive(this);
    StartDrill(trainer, host, state.round, [alive](Drill drill) {
        if (alive)
            alive->Begin(std::move(drill));
    });
}

void frmDrill::Begin(Drill drill)
{
    drill_ = std::move(drill);
    // With nothing to practise, only the source line changes: the panel and Next Deal stay
    // disabled, and Close is the way out.
    if (drill_.Finished()) {
        source_->setText(QStringLiteral("No mistakes or close calls to practise in this game yet."));
        return;
    }
    panel_->setEnabled(true);
    Next();
}

void frmDrill::Answered(bool right)
{
    AnswerDrill(drill_, right);
    // A finished drill shows its totals instead of the running count, for example "Drill done:
    // right 5, wrong 2."
    count_->setText(drill_.Finished() ? QStringLiteral("Drill done: right %1, wrong %2.").arg(drill_.right).arg(drill_.wrong)
                                      : drill_.CountText());
    // Next Deal comes on only after an answer, and only while deals remain; focus moves to it so
    // the keyboard carries straight on to the next deal.
    next_->setEnabled(!drill_.Finished());
    if (!drill_.Finished())
        next_->setFocus();
}

void frmDrill::Next()
{
    if (drill_.Finished())
        return;
    const DrillItem& item = drill_.waiting.front();
    // For example, a mistake already answered right once reads "One of your mistakes: right once,
    // once more to pass".
    source_->setText((item.fromMistake ? QStringLiteral("One of your mistakes") : QStringLiteral("A close call")) +
                     (item.rightInARow > 0 ? QStringLiteral(": right once, once more to pass") : QString()));
    count_->setText(drill_.CountText());
    // Off again until the panel judges this deal, so a deal cannot be skipped unanswered.
    next_->setEnabled(false);
    panel_->Show(item.deal);
}

void ShowDrill(Host& host, const GameState& state, TrainerState& trainer, QWidget* parent)
{
    frmDrill(host, state, trainer, parent).exec();
}

}  // namespace qn
