/*
 * Computes strategy tables per game and pay table in the background and serves them once they are
 * ready. Each key runs a chain of steps one after another: step 0 values every deal, and each
 * later step generates one table size from those values together with its line figures. Finished
 * results are stored in entries_ when their step completes, progress is announced through
 * onProgress, and the deal values are dropped after the last table. Lookups start the chain on
 * first use and return nothing until the requested size exists.
 */
#include "app/StrategyTableCache.h"

#include "ports/BackgroundWork.h"
#include "strategy/StrategyGenerator.h"
#include "strategy/StrategyLineFigures.h"

namespace qn {
namespace {

// Step 0 values every deal; each later step makes one table, the size hints quote by default first.
constexpr std::array<int, kTableSizeCount> kSizeOfStep{kStandardTableSize, 0, 2};
constexpr int kSteps = 1 + kTableSizeCount;

StrategyTier TierOf(int size)
{
    // Table sizes map onto StrategyTier values by their number.
    return static_cast<StrategyTier>(size);
}

}  // namespace

StrategyTableCache::StrategyTableCache(BackgroundWork* background) : background_(background) {}

StrategyTableCache::~StrategyTableCache()
{
    // Work that then ends with StrategyStopped returns false, so its done callback is skipped.
    stop_.request_stop();
}

StrategyTableCache::Making& StrategyTableCache::Started(GameType type)
{
    // Entries are keyed by the game's index and its pay table, so each pay table of a game gets
    // its own chain.
    const Key key{type.index(), PayTableFor(type)};
    Making& entry = entries_[key];
    if (!entry.started) {
        entry.started = true;
        RunStep(key, 0);
    }
    // With no background runner, the whole chain has run inside RunStep by this point, so the
    // returned entry is already complete.
    return entries_[key];
}

void StrategyTableCache::Run(std::function<bool(std::stop_token)> work, std::function<void()> done)
{
    // With no background runner, the work runs on the caller's thread and done follows at once,
    // unless the work reports that it was stopped.
    if (!background_) {
        if (work(stop_.get_token()))
            done();
        return;
    }
    // The shared flag carries the work's result to the completion callback, which calls done only
    // for work that finished.
    auto finished = std::make_shared<bool>(false);
    background_->RunLong(
        stop_.get_token(), [work = std::move(work), finished](std::stop_token stop) { *finished = work(std::move(stop)); },
        [done = std::move(done), finished] {
            if (*finished)
                done();
        });
}

void StrategyTableCache::RunStep(const Key& key, int step)
{
    const GameType type(key.first);
    const HandTable pays = key.second;
    if (step == 0) {
        // The result travels through a shared pointer, so the work can fill it and done can read
        // it after the work lambda is gone.
        auto deals = std::make_shared<std::shared_ptr<const StrategyDeals>>();
        auto work = [deals, type, pays](std::stop_token stop) {
            try {
                *deals = std::make_shared<const StrategyDeals>(type, kMaxCoins, pays, 2, std::move(stop));
            } catch (const StrategyStopped&) {
                return false;
            }
            return true;
        };
        auto done = [this, key, deals] {
            entries_[key].deals = *deals;
            StepDone(key, 0);
        };
        Run(std::move(work), std::move(done));
        return;
    }
    // Step n makes size kSizeOfStep[n-1]: step 1 makes kStandardTableSize, step 2 size 0 and step
    // 3 size 2.
    const int size = kSizeOfStep[static_cast<std::size_t>(step - 1)];
    auto made = std::make_shared<MadeTable>();
    // The deals are captured by shared pointer, so a later reset of entry.deals does not free them
    // while a step still uses them.
    auto work = [made, deals = entries_[key].deals, size](std::stop_token stop) {
        try {
            made->table = std::make_shared<const StrategyTable>(GenerateStrategy(*deals, TierOf(size), std::move(stop)));
        } catch (const StrategyStopped&) {
            return false;
        }
        // While the deals are at hand: they go once the last table is made.
        made->figures = FiguresOfLines(*made->table, *deals);
        return true;
    };
    auto done = [this, key, made, size, step] {
        // Stored under its size, not its step, because Table and LineFor index tables by size.
        entries_[key].tables[static_cast<std::size_t>(size)] = made;
        StepDone(key, step);
    };
    Run(std::move(work), std::move(done));
}

void StrategyTableCache::StepDone(const Key& key, int step)
{
    Making& entry = entries_[key];
    // done counts finished steps, the figure ProgressOf reports against kSteps.
    entry.done = step + 1;
    if (entry.done == kSteps)
        entry.deals.reset();  // the deals' values are large; the tables are all that is kept
    if (onProgress)
        onProgress();
    // Each finished step starts the next, so the steps for one key never overlap.
    if (step + 1 < kSteps)
        RunStep(key, step + 1);
}

std::optional<ShownStrategyTable> StrategyTableCache::Table(GameType type, int size)
{
    // An out-of-range size returns nothing without starting the chain.
    if (size < 0 || size >= kTableSizeCount)
        return std::nullopt;
    // A first request starts the chain and returns nothing until this size's step has finished.
    const auto& made = Started(type).tables[static_cast<std::size_t>(size)];
    if (!made)
        return std::nullopt;
    const StrategyTable& table = *made->table;
    ShownStrategyTable shown;
    for (const StrategyLine& line : table.lines)
        shown.lines << line.text;
    for (const LineFigures& f : made->figures)
        shown.figures.push_back({f.share, f.cost, f.hasExample, f.example, f.held});
    shown.perfectReturn = table.perfectReturn;
    shown.returnRate = table.returnRate;
    shown.loss = table.loss;
    shown.warning = WordsFallShortText(table);
    return shown;
}

std::optional<QuotedLine> StrategyTableCache::LineFor(GameType type, int size, const FiveCards& deal)
{
    if (size < 0 || size >= kTableSizeCount)
        return std::nullopt;
    const auto& made = Started(type).tables[static_cast<std::size_t>(size)];
    if (!made)
        return std::nullopt;
    const auto hold = qn::LineFor(*made->table, deal);
    if (!hold)
        return std::nullopt;
    // hold->line is 1-based, hence the -1 when fetching the line's text.
    return QuotedLine{hold->line, made->table->lines[static_cast<std::size_t>(hold->line - 1)].text, hold->held};
}

void StrategyTableCache::Prepare(GameType type)
{
    Started(type);
}

TableProgress StrategyTableCache::ProgressOf(GameType type)
{
    // Asking for progress also starts the chain for a key that was never requested.
    return {Started(type).done, kSteps};
}

}  // namespace qn
