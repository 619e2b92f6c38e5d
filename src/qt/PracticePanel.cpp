/*
 * Runs one practice hand. Show lays out a deal face up and clears the holds, and card clicks
 * toggle bits in held_ until Draw. Draw works once per deal: it shows the drawn cards and the
 * result at once, then asks the trainer for advice without waiting. When the advice arrives it
 * sets the verdict and emits judged. The card pictures follow the current GameState's deck base
 * and wild offset.
 */
#include "qt/PracticePanel.h"

#include "art/PicturePainter.h"
#include "play/GameState.h"
#include "play/TrainerState.h"
#include "ports/Host.h"
#include "play/Trainer.h"
#include "rules/Cards.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qn {

PracticePanel::PracticePanel(Host& host, const GameState& state, const TrainerState& trainer, QWidget* parent)
    : QWidget(parent), host_(host), state_(state), trainer_(trainer)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QGridLayout;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        auto* card = new QToolButton(this);
        card->setObjectName(QStringLiteral("cmdCard%1").arg(i + 1));
        card->setAutoRaise(true);
        card->setIconSize(QSize(83, 116));
        connect(card, &QToolButton::clicked, this, [this, i] {
            // After the draw, clicks no longer change the holds.
            if (drawn_)
                return;
            // Bit i stands for card i: holding the first and third cards gives 0b00101.
            held_ ^= 1u << i;
            ShowHeld();
        });
        auto* mark = new QLabel(this);
        mark->setAlignment(Qt::AlignHCenter);
        QFont bold = mark->font();
        bold.setBold(true);
        mark->setFont(bold);
        row->addWidget(card, 0, static_cast<int>(i));
        row->addWidget(mark, 1, static_cast<int>(i));
        cards_[i] = card;
        heldMarks_[i] = mark;
    }
    layout->addLayout(row);
    auto* hint = new QLabel(QStringLiteral("Click the cards to hold, then Draw."), this);
    hint->setAlignment(Qt::AlignHCenter);
    layout->addWidget(hint);
    draw_ = new QPushButton(QStringLiteral("&Draw"), this);
    draw_->setObjectName(QStringLiteral("cmdDraw"));
    draw_->setDefault(true);
    connect(draw_, &QPushButton::clicked, this, &PracticePanel::Draw);
    layout->addWidget(draw_, 0, Qt::AlignHCenter);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("lblResult"));
    result_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(result_);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("lblVerdict"));
    verdict_->setWordWrap(true);
    verdict_->setAlignment(Qt::AlignHCenter);
    verdict_->setMinimumHeight(2 * verdict_->fontMetrics().lineSpacing());
    layout->addWidget(verdict_);
}

void PracticePanel::Show(const PracticeDeal& deal)
{
    deal_ = deal;
    // Each new deal starts with nothing held and Draw enabled again.
    held_ = 0;
    drawn_ = false;
    ShowCards(deal.deal);
    ShowHeld();
    draw_->setEnabled(true);
    result_->clear();
    verdict_->clear();
}

void PracticePanel::ShowCards(const FiveCards& cards)
{
    const GameState& s = state_;
    const qreal ratio = devicePixelRatioF();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // Rendered at the widget's device pixel ratio, so the icons stay sharp on high-density
        // screens.
        const QImage face = RenderPicture(CardPicture(cards[i], s.iDeckBase, WildPictureOffset(s.round)), ratio);
        cards_[i]->setIcon(QIcon(QPixmap::fromImage(face)));
        cards_[i]->setAccessibleName(ShownCardName(cards[i]));
    }
}

void PracticePanel::ShowHeld()
{
    for (std::size_t i = 0; i < heldMarks_.size(); ++i)
        heldMarks_[i]->setText((held_ >> i) & 1u ? QStringLiteral("HELD") : QString());
}

void PracticePanel::Draw()
{
    // The flag stops a second Draw, such as a repeated default-button press, before the button is
    // disabled.
    if (drawn_)
        return;
    drawn_ = true;
    draw_->setEnabled(false);
    const PracticeDraw draw = DrawPractice(host_, deal_, held_);
    ShowCards(draw.cards);
    // A mask with all five bits set names the whole dealt hand.
    result_->setText(QStringLiteral("Dealt %1 \u2014 drawn: %2").arg(HoldText(deal_.deal, 0b11111), draw.result));
    verdict_->setText(QStringLiteral("Working out the best hold\u2026"));
    // The pointer becomes null if the panel is destroyed before the advice arrives, and the
    // callback checks it before touching any widget.
    QPointer<PracticePanel> alive(this);
    // The deal and the holds are copied into the callback, so it does not read the panel's members
    // later.
    const PracticeDeal deal = deal_;
    const unsigned held = held_;
    AdviseOnPractice(trainer_, deal, [alive, deal, held](HoldAdvice advice) {
        if (!alive)
            return;
        // With no holds in the advice, no verdict is judged and judged is not emitted.
        if (advice.holds.empty()) {
            alive->verdict_->setText(QStringLiteral("No advice for this deal."));
            return;
        }
        const PracticeVerdict verdict = JudgeHold(deal, advice, held);
        alive->verdict_->setText(verdict.text);
        emit alive->judged(verdict.right);
    });
}

}  // namespace qn
