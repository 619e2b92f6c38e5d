#include "app/TrainerAdvisor.h"

#include "strategy/DrawCounts.h"
#include "strategy/GameReturn.h"
#include "strategy/HoldValues.h"

#include <map>
#include <mutex>
#include <utility>

namespace qn {

HoldAdvisor StrategyHoldAdvisor()
{
    return [](GameType type, int coins, const FiveCards& hand) {
        HoldAdvice advice;
        for (const HoldValue& hold : HoldEvaluator(type, coins).RankedHolds(hand))
            advice.holds.push_back({hold.held, hold.winSum, hold.draws});
        return advice;
    };
}

PerfectPlayAnalyser StrategyPerfectPlay()
{
    return [](GameType type, int coins) {
        static std::mutex mutex;
        static std::map<std::pair<GameType, int>, PerfectPlay> computed;
        const std::lock_guard lock(mutex);
        const auto key = std::make_pair(type, coins);
        auto it = computed.find(key);
        if (it == computed.end()) {
            const GameReturn figures = ComputeReturn(type, coins, PayTableFor(type));
            PerfectPlay play;
            play.returnRate = figures.Rate();
            for (int code = 0; code < static_cast<int>(play.rankChance.size()); ++code)
                play.rankChance[static_cast<size_t>(code)] = figures.RankProbability(code);
            it = computed.emplace(key, play).first;
        }
        return it->second;
    };
}

void PrepareStrategy(GameType type)
{
    DrawCounts::For(type);
    StrategyPerfectPlay()(type, 5);
}

}  // namespace qn
