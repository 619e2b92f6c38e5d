#pragma once
// The game's strategy tables from the strategy engine: a game's three tables are made together,
// in steps on the background work (the deals, then one table a step), at five coins with the pays
// of the game's record, and kept for as long as the program runs, per game and pay table. The
// steps take seconds each, so they run as long work, which the hint's advice never waits behind,
// and stop when the cache goes or the program ends.

#include "play/StrategyTables.h"
#include "strategy/StrategyDeals.h"
#include "strategy/StrategyLineFigures.h"
#include "strategy/StrategyTable.h"

#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <utility>

namespace qn {

class BackgroundWork;

class StrategyTableCache : public StrategyTables {
public:
    // Without background work each game's tables are made inside the first call that asks.
    explicit StrategyTableCache(BackgroundWork* background);
    ~StrategyTableCache() override;
    StrategyTableCache(const StrategyTableCache&) = delete;
    StrategyTableCache& operator=(const StrategyTableCache&) = delete;

    std::optional<ShownStrategyTable> Table(GameType type, int size) override;
    std::optional<QuotedLine> LineFor(GameType type, int size, const FiveCards& deal) override;
    TableProgress ProgressOf(GameType type) override;
    void Prepare(GameType type) override;

private:
    using Key = std::pair<std::size_t, HandTable>;
    struct MadeTable {
        std::shared_ptr<const StrategyTable> table;
        std::vector<LineFigures> figures;  // per line of the table
    };
    struct Making {
        bool started = false;
        int done = 0;
        std::shared_ptr<const StrategyDeals> deals;  // while tables remain to be made
        std::array<std::shared_ptr<const MadeTable>, kTableSizeCount> tables;
    };

    // The game's entry, its making started.
    Making& Started(GameType type);
    // `work` answers false when it was stopped; then `done` is not called.
    void Run(std::function<bool(std::stop_token)> work, std::function<void()> done);
    void RunStep(const Key& key, int step);
    void StepDone(const Key& key, int step);

    BackgroundWork* background_;
    std::map<Key, Making> entries_;
    std::stop_source stop_;  // asked when the cache goes
};

}  // namespace qn
