#pragma once
// The chance of going broke: a player starts with some credits, bets the same amount on every
// hand and stops being able to play once fewer credits than the bet are left. With r_h(c) the
// chance of that happening within h hands from c credits,
//   r_h(c) = 1 for c < bet,   r_0(c) = 0 for c >= bet,
//   r_h(c) = Σ_k p_k · r_(h-1)(c − bet + win_k),
// one pass over the hands gives the chance for every starting amount at once, which is what the
// bankroll search needs.
//
// Wins carry the credits up without bound, so the table stops at a top amount. Above it the
// chance is taken as 0, which is exact beyond (hands + 1) · bet − 1 (a hand loses at most the
// bet) and otherwise below kRuinNeglected: the top is chosen so that an exponential bound on the
// chance of ever losing the credits between the bet and the top proves it. A path that climbs
// above the top and goes broke later is lost to the table, so its chances are low by at most
// that much, and by at most 1e-13 more for the far tail dropped on the way.

#include "rules/HandEvaluator.h"
#include "strategy/GameReturn.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

namespace qn {

// One way a hand can end: the credits paid back for the bet (0 for a loss) and its chance.
struct HandOutcome {
    int64_t win = 0;
    double chance = 0;
};
using HandOutcomes = std::vector<HandOutcome>;

// The outcomes of one hand, one per distinct win, smallest first, from the credits each hand-rank
// code wins and the chance of ending a hand in each code.
HandOutcomes OutcomesOf(const std::array<int64_t, kRankCodeCount>& wins,
                        const std::array<double, kRankCodeCount>& rankChance);
// The outcomes of one hand of a game played perfectly.
HandOutcomes OutcomesOf(const GameReturn& game);

// A starting amount above the table's top goes broke with at most this chance.
inline constexpr double kRuinNeglected = 1e-12;
// The most hands a table is made for (its work grows with hands times the credits it covers).
inline constexpr int kMaxRuinHands = 100000;

class RuinTable {
public:
    // Throws std::invalid_argument for a bet below 1, hands outside 1..kMaxRuinHands, a negative
    // win or chance, or chances that do not add up to 1.
    RuinTable(const HandOutcomes& outcomes, int64_t bet, int hands);
    // The same table, or nothing when `stop` is asked before it is made: the most hands take
    // seconds, and a question nobody waits for any more must not keep the program busy. The
    // request is looked at before every hand.
    static std::optional<RuinTable> Stoppable(const HandOutcomes& outcomes, int64_t bet, int hands,
                                              std::stop_token stop);

    // The chance of going broke within the hands from `credits`.
    double Ruin(int64_t credits) const;
    // The fewest starting credits (at least the bet) whose chance is at most `chance`.
    int64_t FewestCredits(double chance) const;

    int64_t bet() const { return m_bet; }
    int hands() const { return m_hands; }
    int64_t top() const { return m_top; }

private:
    RuinTable(const HandOutcomes& outcomes, int64_t bet, int hands, const std::stop_token& stop);

    int64_t m_bet;
    int m_hands;
    int64_t m_top;                // the largest starting amount held
    std::vector<double> m_ruin;  // by starting credits 0..top
    bool m_stopped = false;      // the making stopped early: m_ruin means nothing
};

// The chances the bankroll figures are given for: 1%, 5% and 50%.
inline constexpr std::array<double, 3> kBankrollChances{0.01, 0.05, 0.5};

struct BankrollRisk {
    double ruin = 0;                   // from the starting credits
    std::array<int64_t, 3> bankrolls{};  // FewestCredits of each of kBankrollChances
};

BankrollRisk RiskOf(const RuinTable& table, int64_t credits);

}  // namespace qn
