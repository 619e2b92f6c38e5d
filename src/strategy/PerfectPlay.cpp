/*
 * Answers strategy questions for each game type and bet of 1 to 5 coins, building each
 * HoldEvaluator and each perfect-play GameReturn at most once and keeping it for the rest of the
 * run. Each kind of object lives on its own static shelf of 20 slots guarded by one mutex per
 * shelf, and the slot is picked by Slot. PreparePerfectPlay only queues PerfectPlayReturn on Qt's
 * global pool, so a later caller either finds the return ready or waits on the shelf's lock until
 * the worker finishes it.
 */
#include "strategy/PerfectPlay.h"

#include <QThreadPool>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace qn {
namespace {

constexpr int kGameTypes = 4;
constexpr int kMaxCoins = 5;

// Example: a type that converts to 2 with 3 coins lands in slot 2·5 + 2 = 12.
std::size_t Slot(GameType type, int coins)
{
    if (coins < 1 || coins > kMaxCoins)
        throw std::invalid_argument("coins must be 1 to 5");
    return static_cast<std::size_t>(type) * kMaxCoins + static_cast<std::size_t>(coins - 1);
}

template <typename T>
using Shelf = std::array<std::unique_ptr<const T>, kGameTypes * kMaxCoins>;

// Made on first use under the lock; never replaced, so references stay valid.
template <typename T, typename Make>
const T& Shared(Shelf<T>& shelf, std::mutex& lock, std::size_t slot, Make make)
{
    const std::lock_guard<std::mutex> guard(lock);
    // The lock stays held while make() runs, so a second caller for any slot of this shelf waits
    // for the computation to finish instead of computing the same thing twice.
    if (!shelf[slot])
        shelf[slot] = std::make_unique<const T>(make());
    return *shelf[slot];
}

}  // namespace

double BestExpectedWin(GameType type, int coins, const FiveCards& deal)
{
    static Shelf<HoldEvaluator> evaluators;
    static std::mutex lock;
    const HoldEvaluator& evaluator =
        Shared(evaluators, lock, Slot(type, coins), [&] { return HoldEvaluator(type, coins); });
    return evaluator.BestHold(deal).ExpectedWin();
}

const GameReturn& PerfectPlayReturn(GameType type, int coins)
{
    static Shelf<GameReturn> returns;
    static std::mutex lock;
    return Shared(returns, lock, Slot(type, coins), [&] { return ComputeReturn(type, coins, PayTableFor(type)); });
}

PerfectPlayFigures PerfectPlayFiguresOf(GameType type, int coins)
{
    const GameReturn& perfect = PerfectPlayReturn(type, coins);
    PerfectPlayFigures figures;
    figures.returnRate = perfect.Rate();
    // Each rank code is an index of rankChance, so the loop runs over every code the figures hold.
    for (int code = 0; code < int(figures.rankChance.size()); ++code)
        figures.rankChance[std::size_t(code)] = perfect.RankProbability(code);
    return figures;
}

void PreparePerfectPlay(GameType type, int coins)
{
    // The check comes before Slot, which would otherwise throw on the caller's thread.
    if (coins < 1 || coins > kMaxCoins)
        return;
    static std::array<std::atomic<bool>, kGameTypes * kMaxCoins> requested{};
    // exchange returns the old flag, so only the first request for a slot queues any work; later
    // requests return at once.
    if (requested[Slot(type, coins)].exchange(true))
        return;
    QThreadPool::globalInstance()->start([type, coins] { PerfectPlayReturn(type, coins); });
}

}  // namespace qn
