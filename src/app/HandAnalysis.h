#pragma once
// What the Analyse a Hand window shows of one deal, for one game and bet: every hold with its
// exact value and the draws it ends in by pay row, ranked; the order ties are shown in; and the
// same holds valued at a second game or pay table beside them. Plain values, made off the
// window's thread and handed back whole.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"
#include "strategy/HoldDetail.h"
#include "strategy/HoldValues.h"

#include <QString>
#include <optional>
#include <vector>

namespace qn {

struct AnalysedHold {
    HoldValue value;
    HoldDetail detail;
};

struct HandAnalysis {
    GameType type;
    int coins = kMaxCoins;
    FiveCards deal{};
    // Every hold once (keeping either of two Jokers is one hold), best first; equal values by the
    // smaller deviation.
    std::vector<AnalysedHold> holds;

    const AnalysedHold& Best() const { return holds.front(); }
    // The hold keeping the positions of `held` (bits 0..4), or the same cards with the other Joker.
    const AnalysedHold& Of(unsigned held) const;
};

// Throws std::invalid_argument for a deal that is not five different cards of the game, or coins
// outside 1..5.
HandAnalysis AnalyseHand(GameType type, int coins, const FiveCards& deal);

// Exactly equal expected wins (whole numbers cross-multiplied).
bool SameValue(const HoldValue& a, const HoldValue& b);

// Indices into `analysis.holds` in the order to show them: as ranked, or with each run of equal
// values turned round so the larger deviation comes first.
std::vector<int> ShownOrder(const HandAnalysis& analysis, bool higherDeviationFirst);
// The hold's place: 1 + the number of holds worth more, so tied holds share one.
int PlaceOf(const HandAnalysis& analysis, int index);
bool IsTied(const HandAnalysis& analysis, int index);

// The deal's holds valued at another game or pay table, same bet.
struct ComparedGame {
    GameType type;
    std::vector<double> byMask;  // expected win in credits, indexed by held mask; empty: see problem
    unsigned bestHeld = 0;       // the best hold there
    QString problem;             // why the other game cannot value this deal ("has no Joker")
};
ComparedGame CompareAt(GameType other, int coins, const FiveCards& deal);

}  // namespace qn
