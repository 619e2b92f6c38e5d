#include "strategy/RuinChance.h"

#include "rules/GameVariants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace qn {
namespace {

// The starting amounts are worked through in blocks that stay in the processor's cache while
// every outcome adds its share.
constexpr int64_t kBlock = 2048;
// Chances below this are dropped as each hand is worked out, which saves the work on the far tail.
// The step from one hand to the next never adds up errors (the chances of the outcomes sum to 1),
// so over all hands the chances come out low by at most kMaxRuinHands · kRuinCut = 1e-13.
constexpr double kRuinCut = 1e-18;

// log E[e^(−θ · net)] of one hand, net = win − bet: the growth of the exponential martingale.
double LogGrowth(const HandOutcomes& outcomes, int64_t bet, double theta)
{
    double sum = 0;  // E[e^(−θ · win)], every term at most 1
    for (const HandOutcome& o : outcomes)
        sum += o.chance * std::exp(-theta * static_cast<double>(o.win));
    return sum > 0 ? theta * static_cast<double>(bet) + std::log(sum) : -std::numeric_limits<double>::infinity();
}

// The fewest credits a player must lose for a bound to prove that losing them within `hands`
// hands has a chance below kRuinNeglected. With S_t the net result after t hands and
// m(θ) = E[e^(−θ · net)], e^(−θ S_t) / m(θ)^t is a martingale, so by Doob's maximal inequality
//   P(S_t <= −a for some t <= hands) <= e^(−θ a) · max(1, m(θ))^hands   for every θ > 0.
// The smallest a that brings the right side to the target is min over θ of
// (hands · max(0, log m(θ)) + log(1 / target)) / θ, a function with one minimum in θ.
double LossBeyondReach(const HandOutcomes& outcomes, int64_t bet, int hands)
{
    const double logTarget = -std::log(kRuinNeglected);
    const auto needed = [&](double logTheta) {
        const double theta = std::exp(logTheta);
        return (hands * std::max(0.0, LogGrowth(outcomes, bet, theta)) + logTarget) / theta;
    };
    double low = std::log(1e-9);
    double high = std::log(1e2);
    for (int step = 0; step < 200; ++step) {
        const double a = low + (high - low) / 3;
        const double b = high - (high - low) / 3;
        if (needed(a) < needed(b))
            high = b;
        else
            low = a;
    }
    // Any θ gives a valid bound: a search that stops short only makes the table larger.
    return needed((low + high) / 2);
}

}  // namespace

HandOutcomes OutcomesOf(const std::array<int64_t, kRankCodeCount>& wins,
                        const std::array<double, kRankCodeCount>& rankChance)
{
    std::map<int64_t, double> byWin;
    for (std::size_t code = 0; code < wins.size(); ++code)
        if (rankChance[code] > 0)
            byWin[wins[code]] += rankChance[code];
    HandOutcomes outcomes;
    for (const auto& [win, chance] : byWin)
        outcomes.push_back({win, chance});
    return outcomes;
}

HandOutcomes OutcomesOf(const GameReturn& game)
{
    std::array<double, kRankCodeCount> rankChance{};
    for (int code = 0; code < kRankCodeCount; ++code)
        rankChance[static_cast<std::size_t>(code)] = game.RankProbability(code);
    return OutcomesOf(game.wins, rankChance);
}

RuinTable::RuinTable(const HandOutcomes& outcomes, int64_t bet, int hands) : RuinTable(outcomes, bet, hands, {}) {}

std::optional<RuinTable> RuinTable::Stoppable(const HandOutcomes& outcomes, int64_t bet, int hands,
                                              std::stop_token stop)
{
    RuinTable table(outcomes, bet, hands, stop);
    if (table.m_stopped)
        return std::nullopt;
    return table;
}

RuinTable::RuinTable(const HandOutcomes& outcomes, int64_t bet, int hands, const std::stop_token& stop)
    : m_bet(bet), m_hands(hands)
{
    if (bet < 1 || bet > kMaxCoins)
        throw std::invalid_argument("the bet must be 1 to 5 credits");
    if (hands < 1 || hands > kMaxRuinHands)
        throw std::invalid_argument("hands must be 1 to 100,000");
    double total = 0;
    for (const HandOutcome& o : outcomes) {
        if (o.win < 0 || !(o.chance >= 0))
            throw std::invalid_argument("a hand's outcome needs a win and a chance of at least 0");
        total += o.chance;
    }
    if (std::abs(total - 1) > 1e-9)
        throw std::invalid_argument("the chances of a hand's outcomes must add up to 1");

    // From (hands + 1) · bet credits up nothing can go broke; below that, the bound decides.
    const int64_t exactTop = (static_cast<int64_t>(hands) + 1) * bet - 1;
    const double bound = std::ceil(LossBeyondReach(outcomes, bet, hands)) + static_cast<double>(bet) - 2;
    m_top = std::max(bet, bound < static_cast<double>(exactTop) ? static_cast<int64_t>(bound) : exactTop);

    std::vector<double> previous(static_cast<std::size_t>(m_top) + 1, 0.0);
    std::fill(previous.begin(), previous.begin() + bet, 1.0);
    std::vector<double> next = previous;
    int64_t lastBefore = bet - 1;  // r_(h-1) is 0 above it
    for (int h = 1; h <= hands; ++h) {
        if (stop.stop_requested()) {
            m_stopped = true;
            return;
        }
        // A hand loses at most the bet, so r_h is 0 above lastBefore + bet.
        int64_t last = std::min(m_top, lastBefore + bet);
        for (int64_t start = bet; start <= last; start += kBlock) {
            const int64_t end = std::min(last, start + kBlock - 1);
            std::fill(next.begin() + start, next.begin() + end + 1, 0.0);
            for (const HandOutcome& o : outcomes) {
                const int64_t shift = o.win - bet;
                const int64_t through = std::min(end, lastBefore - shift);
                const double chance = o.chance;
                double* to = next.data();
                const double* from = previous.data();
                for (int64_t c = start; c <= through; ++c)
                    to[c] += chance * from[c + shift];
            }
        }
        // The chance falls with the credits: the tail below kRuinCut is dropped.
        while (last >= bet && next[static_cast<std::size_t>(last)] < kRuinCut)
            next[static_cast<std::size_t>(last--)] = 0;
        lastBefore = last;
        previous.swap(next);
    }
    m_ruin = std::move(previous);
}

double RuinTable::Ruin(int64_t credits) const
{
    if (credits < m_bet)
        return 1.0;
    return credits > m_top ? 0.0 : m_ruin[static_cast<std::size_t>(credits)];
}

int64_t RuinTable::FewestCredits(double chance) const
{
    // The chance falls as the credits grow: more credits can only put going broke further off.
    const auto first = std::partition_point(m_ruin.begin() + m_bet, m_ruin.end(),
                                            [chance](double ruin) { return ruin > chance; });
    return first - m_ruin.begin();
}

BankrollRisk RiskOf(const RuinTable& table, int64_t credits)
{
    BankrollRisk risk;
    risk.ruin = table.Ruin(credits);
    for (std::size_t i = 0; i < kBankrollChances.size(); ++i)
        risk.bankrolls[i] = table.FewestCredits(kBankrollChances[i]);
    return risk;
}

}  // namespace qn
