#pragma once
// The exact return and standard deviation of a pay table being edited, at five coins under perfect
// play, worked out off the window's thread as the pays change. One computation runs at a time:
// pays changed meanwhile are computed next, and figures of pays no longer shown are dropped.

#include "rules/GameVariants.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace qn {

class BackgroundWork;

struct PayTableFigures {
    double returnRate = 0;  // expected win per credit bet
    double deviation = 0;   // of one hand's result, in bets
};

// The exact figures of `pays` played on the rules of `base`.
PayTableFigures ExactFigures(GameType base, const HandTable& pays);
using FiguresFunction = std::function<PayTableFigures(GameType base, const HandTable& pays)>;

// "99.5439 %" and "4.4175"; "…" for both while not known.
QString ReturnText(const std::optional<PayTableFigures>& figures);
QString DeviationText(const std::optional<PayTableFigures>& figures);

class PayTablePreview {
public:
    // `arrived` runs on the window's thread when the figures of the latest pays are known. Without
    // `background` they are computed inside Show.
    PayTablePreview(BackgroundWork* background, std::function<void()> arrived, FiguresFunction figures = ExactFigures);
    ~PayTablePreview();
    PayTablePreview(const PayTablePreview&) = delete;
    PayTablePreview& operator=(const PayTablePreview&) = delete;

    // The pays now shown; a valid table (PayTableProblem empty) is computed.
    void Show(GameType base, const HandTable& pays);
    // The figures of the pays last shown; nothing while they are computed or the table is invalid.
    std::optional<PayTableFigures> Figures() const;

private:
    struct State;
    void Start();
    std::shared_ptr<State> state_;
    BackgroundWork* background_;
    FiguresFunction compute_;
};

}  // namespace qn
