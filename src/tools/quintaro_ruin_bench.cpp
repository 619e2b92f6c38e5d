// quintaro-ruin-bench GAME CREDITS HANDS: how fast the chance of going broke is worked out exactly,
// next to the plain way of estimating it: playing many sessions of HANDS hands from CREDITS credits
// with hands drawn from the same one-hand outcomes and counting the ones that go broke. Five coins
// a hand. scripts/bench.sh runs it.

#include "rules/GameVariants.h"
#include "BenchTiming.h"
#include "strategy/GameReturn.h"
#include "strategy/RuinChance.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using qn::Time;
using qn::Timing;

namespace {

constexpr int kCoins = 5;
// Half a unit of the 8th decimal the command prints: the standard error the plain way would need.
constexpr double kPrintedPrecision = 0.5e-8;
constexpr double kMonteCarloSeconds = 5.0;

struct Estimate {
    int64_t sessions = 0;
    int64_t broke = 0;
    double seconds = 0;

    double Chance() const { return static_cast<double>(broke) / static_cast<double>(sessions); }
};

// Sessions played until `seconds` have passed, each hand's win drawn from the outcomes.
Estimate PlaySessions(const qn::HandOutcomes& outcomes, int64_t credits, int hands, double seconds)
{
    std::vector<double> upTo;  // chance of each outcome or a smaller one
    double sum = 0;
    for (const qn::HandOutcome& o : outcomes)
        upTo.push_back(sum += o.chance);
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> uniform(0.0, sum);
    Estimate estimate;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    while (estimate.sessions % 256 != 0 || elapsed() < seconds) {
        int64_t left = credits;
        for (int hand = 0; hand < hands; ++hand) {
            const auto k = std::upper_bound(upTo.begin(), upTo.end(), uniform(random)) - upTo.begin();
            left += outcomes[static_cast<std::size_t>(std::min<std::ptrdiff_t>(k, std::ssize(outcomes) - 1))].win -
                    kCoins;
            if (left < kCoins) {
                ++estimate.broke;
                break;
            }
        }
        ++estimate.sessions;
    }
    estimate.seconds = elapsed();
    return estimate;
}

void PrintPlainWay(const char* what, const Estimate& e, double exact)
{
    const double p = e.Chance();
    std::printf("  plain way, %s: %lld sessions in %.1f s, %lld broke: %.8f", what, static_cast<long long>(e.sessions),
                e.seconds, static_cast<long long>(e.broke), p);
    if (e.broke > 0)
        std::printf(", standard error %.2g", std::sqrt(p * (1 - p) / static_cast<double>(e.sessions)));
    std::printf(" (exact %.8f)\n", exact);
    // The sessions a standard error of kPrintedPrecision needs, from the exact chance.
    const double needed = exact * (1 - exact) / (kPrintedPrecision * kPrintedPrecision);
    const double perSession = e.seconds / static_cast<double>(e.sessions);
    if (needed >= 1)
        std::printf("    for a standard error of %.1g: %.3g sessions, about %.3g s (%.3g years)\n", kPrintedPrecision,
                    needed, needed * perSession, needed * perSession / (365.25 * 24 * 3600));
    else
        std::printf("    the exact chance is below %.1g: no number of sessions shows it\n", kPrintedPrecision);
}

}  // namespace

int main(int argc, char** argv)
{
    const auto type = argc == 4 ? qn::GameTypeFromId(QString::fromLatin1(argv[1])) : std::nullopt;
    const long long credits = argc == 4 ? std::atoll(argv[2]) : 0;
    const int hands = argc == 4 ? std::atoi(argv[3]) : 0;
    if (!type || credits < kCoins || hands < 1 || hands > qn::kMaxRuinHands) {
        std::fprintf(stderr, "usage: quintaro-ruin-bench jb85|jb96|dw|jp CREDITS HANDS\n");
        return 2;
    }
    std::printf("%s, %lld credits, %d hands, %d coins a hand\n", argv[1], credits, hands, kCoins);

    qn::GameReturn game;
    const Timing outcomesTime = Time([&] { game = qn::ComputeReturn(*type, kCoins, qn::PayTableFor(*type)); });
    const qn::HandOutcomes outcomes = qn::OutcomesOf(game);
    std::printf("  one hand's outcomes under perfect play (the return): %.3f s wall, %.3f s cpu\n", outcomesTime.wall,
                outcomesTime.cpu);

    // The best of three runs: the machine is shared.
    Timing best{1e9, 1e9};
    qn::BankrollRisk risk;
    int64_t top = 0;
    for (int run = 0; run < 3; ++run) {
        const Timing t = Time([&] {
            const qn::RuinTable table(outcomes, kCoins, hands);
            risk = qn::RiskOf(table, credits);
            top = table.top();
        });
        best = {std::min(best.wall, t.wall), std::min(best.cpu, t.cpu)};
    }
    std::printf("  exact (dynamic programme, credits 0..%lld): %.3f s wall, %.3f s cpu (best of 3; goal 1 s, aim 0.2 s)\n",
                static_cast<long long>(top), best.wall, best.cpu);
    std::printf("    ruin %.8f, bankroll 1%% %lld, 5%% %lld, 50%% %lld\n", risk.ruin,
                static_cast<long long>(risk.bankrolls[0]), static_cast<long long>(risk.bankrolls[1]),
                static_cast<long long>(risk.bankrolls[2]));

    PrintPlainWay("these credits", PlaySessions(outcomes, credits, hands, kMonteCarloSeconds), risk.ruin);
    // Where going broke is common enough to be seen: the 5% bankroll.
    const qn::RuinTable table(outcomes, kCoins, hands);
    const int64_t fivePercent = risk.bankrolls[1];
    PrintPlainWay("the 5% bankroll", PlaySessions(outcomes, fivePercent, hands, kMonteCarloSeconds),
                  table.Ruin(fivePercent));
    return 0;
}
