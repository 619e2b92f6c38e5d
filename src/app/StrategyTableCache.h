#pragma once
// The game's strategy tables from the strategy engine: a game's three tables are made together,
// in steps on the background work (the deals, then one table a step), at five coins with the pays
// of the game's record, and kept for as long as the program runs, per game and pay table.

#include "play/StrategyTables.h"
#include "strategy/StrategyDeals.h"
#include "strategy/StrategyTable.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace qn {

class BackgroundWork;

class StrategyTableCache : public StrategyTables {
public:
    // Without background work each game's tables are made inside the first call that asks.
    explicit StrategyTableCache(BackgroundWork* background);

    std::optional<ShownStrategyTable> Table(GameType type, int size) override;
    std::optional<QuotedLine> LineFor(GameType type, int size, const FiveCards& deal) override;
    TableProgress ProgressOf(GameType type) override;

private:
    using Key = std::pair<std::size_t, HandTable>;
    struct Making {
        bool started = false;
        int done = 0;
        std::shared_ptr<const StrategyDeals> deals;  // while tables remain to be made
        std::array<std::shared_ptr<const StrategyTable>, kTableSizeCount> tables;
    };

    // The game's entry, its making started.
    Making& Started(GameType type);
    void Run(std::function<void()> work, std::function<void()> done);
    void RunStep(const Key& key, int step);
    void StepDone(const Key& key, int step);

    BackgroundWork* background_;
    std::map<Key, Making> entries_;
};

}  // namespace qn
