/*
 * Works out a pay table's return and deviation for the editor, with at most one background
 * computation at a time. Show records the pays on screen and clears the old figures. A valid table
 * is then computed inside the call when there is no background, or by Start when no computation is
 * under way. Start runs the figures function in the background and, on completion, either stores
 * the figures and calls `arrived` when those pays are still shown, or starts again for the pays
 * shown now. The completion reaches the shared state only through a weak pointer.
 */
#include "app/PayTablePreview.h"

#include "files/SavedPayTablesFile.h"
#include "ports/BackgroundWork.h"
#include "strategy/GameReturn.h"

namespace qn {

struct PayTablePreview::State {
    struct Pays {
        GameType base;
        HandTable pays;
        bool operator==(const Pays&) const = default;
    };
    std::optional<Pays> shown;      // the pays on screen
    std::optional<Pays> computing;  // the pays under way in the background
    std::optional<PayTableFigures> figures;  // of `shown`
    // Called only when figures for the pays still shown have just been stored.
    std::function<void()> arrived;
};

namespace {

const QString kStillComputing = QStringLiteral("\u2026");

}  // namespace

PayTableFigures ExactFigures(GameType base, const HandTable& pays)
{
    const GameReturn result = ComputeReturn(base, 5, pays);
    return {result.Rate(), result.StandardDeviation()};
}

QString ReturnText(const std::optional<PayTableFigures>& figures)
{
    // A rate of 0.995439 is multiplied by 100 and written with four decimals: "99.5439 %".
    return figures ? QString::number(100.0 * figures->returnRate, 'f', 4) + QStringLiteral(" %") : kStillComputing;
}

QString DeviationText(const std::optional<PayTableFigures>& figures)
{
    return figures ? QString::number(figures->deviation, 'f', 4) : kStillComputing;
}

PayTablePreview::PayTablePreview(BackgroundWork* background, std::function<void()> arrived, FiguresFunction figures)
    : state_(std::make_shared<State>()), background_(background), compute_(std::move(figures))
{
    state_->arrived = std::move(arrived);
}

// Work still under way finds no state to report to.
PayTablePreview::~PayTablePreview() = default;

void PayTablePreview::Show(GameType base, const HandTable& pays)
{
    const State::Pays next{base, pays};
    // Showing the same pays again keeps the figures and starts nothing.
    if (state_->shown == next)
        return;
    state_->shown = next;
    state_->figures.reset();
    // An invalid table stays shown, with no figures and no computation.
    if (!PayTableProblem(base, pays).isEmpty())
        return;
    if (!background_) {
        state_->figures = compute_(base, pays);
        return;
    }
    // While work is under way the new pays wait; the completion sees they differ from its own and
    // starts them.
    if (!state_->computing)
        Start();
}

std::optional<PayTableFigures> PayTablePreview::Figures() const
{
    return state_->figures;
}

void PayTablePreview::Start()
{
    const State::Pays pays = *state_->shown;
    state_->computing = pays;
    // The result is shared between the work and the completion, which copies it only when the pays
    // still match.
    auto result = std::make_shared<PayTableFigures>();
    std::weak_ptr<State> weak = state_;
    background_->Run([compute = compute_, pays, result] { *result = compute(pays.base, pays.pays); },
                     [this, weak, pays, result] {
                         const std::shared_ptr<State> state = weak.lock();
                         // A destroyed preview has released its state, so a late completion does
                         // nothing.
                         if (!state)
                             return;
                         // Cleared first, so a Start below can mark its own pays as under way.
                         state->computing.reset();
                         if (state->shown == pays) {
                             state->figures = *result;
                             state->arrived();
                         } else if (state->shown && PayTableProblem(state->shown->base, state->shown->pays).isEmpty()) {
                             // Pays shown in the meantime are computed next, and the figures for
                             // the old pays are dropped.
                             Start();
                         }
                     },
                     true);
}

}  // namespace qn
