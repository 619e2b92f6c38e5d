/*
 * Wires the strategy engine into the trainer. InstallStrategy stores closures for plain hold
 * advice, multiplier advice, perfect-play figures and bankroll risk, together with the readiness
 * checks and a strategy table cache on the given background work. Each closure computes from the
 * game type, the coins and the game's pay table each time it is called. Installation also finds
 * perfect play for the current game at every coin count from five down to one, and asks the cache
 * to prepare that game's tables.
 */
#include "app/TrainerAdvisor.h"

#include "play/Round.h"

#include "app/StrategyTableCache.h"
#include "play/TrainerState.h"

#include "strategy/DrawCounts.h"
#include "strategy/GameReturn.h"
#include "strategy/HoldValues.h"
#include "strategy/MultiplierStrategy.h"
#include "strategy/RuinChance.h"

#include <cmath>
#include <numeric>

namespace qn {
namespace {

// Multiplier advice values a hold in credits as a double; the trainer compares exact fractions, so
// the values become millionths of a credit (far below any difference that decides a hold).
constexpr int64_t kMultiplierValueScale = 1'000'000;

}  // namespace

HoldAdvisor StrategyHoldAdvisor()
{
    return [](GameType type, int coins, const FiveCards& hand) {
        HoldAdvice advice;
        // Holds are copied in the evaluator's ranked order; winSum over draws is each hold's exact
        // value as a fraction.
        for (const HoldValue& hold : HoldEvaluator(type, coins).RankedHolds(hand))
            advice.holds.push_back({hold.held, hold.winSum, hold.draws});
        return advice;
    };
}

MultiplierAdvisor StrategyMultiplierAdvisor()
{
    return [](GameType type, int coins, const FiveCards& hand, const std::vector<int>& multipliers) {
        const auto lines = static_cast<int>(multipliers.size());
        const MultiplierStrategy& strategy = MultiplierStrategy::For(type, lines, PayTableFor(type), coins);
        const std::vector<MultiplierHold> holds = strategy.Advice(hand, multipliers);
        HoldAdvice advice;
        advice.multipliers = multipliers;
        for (const MultiplierHold& hold : holds)
            advice.holds.push_back({hold.held, std::llround(hold.value * kMultiplierValueScale), kMultiplierValueScale});
        const double total = std::accumulate(multipliers.begin(), multipliers.end(), 0.0);
        // holds.front() is the best hold; its expected win is scaled by the mean multiplier over
        // the lines. For multipliers 1, 2 and 3 on three lines the total is 6, so the win is
        // doubled.
        advice.bestWinPerHand = holds.front().expectedWin * total / lines;
        // The best hold without multipliers, taken from the plain evaluator, is carried along with
        // the advice.
        advice.plainBest = HoldEvaluator(type, coins).BestHold(hand).held;
        return advice;
    };
}

PerfectPlayAnalyser StrategyPerfectPlay()
{
    return [](GameType type, int coins) {
        const GameReturn figures = ComputeReturn(type, coins, PayTableFor(type));
        PerfectPlay play;
        play.returnRate = figures.Rate();
        // One probability for each index of rankChance, taken from the computed return.
        for (int code = 0; code < static_cast<int>(play.rankChance.size()); ++code)
            play.rankChance[static_cast<size_t>(code)] = figures.RankProbability(code);
        play.deviation = figures.StandardDeviation();
        return play;
    };
}

BankrollAnalyser StrategyBankroll()
{
    BankrollAnalyser analyser;
    analyser.maxHands = kMaxRuinHands;
    analyser.figures = [](GameType type, int coins, const PerfectPlay& play, int64_t credits, int hands,
                          std::stop_token stop) -> std::optional<BankrollFigures> {
        const HandOutcomes outcomes = OutcomesOf(WinsFor(type, coins, PayTableFor(type)), play.rankChance);
        // When stopped, Stoppable yields no table, and the closure then returns nothing rather
        // than partial figures.
        const std::optional<RuinTable> table = RuinTable::Stoppable(outcomes, coins, hands, std::move(stop));
        if (!table)
            return std::nullopt;
        const BankrollRisk risk = RiskOf(*table, credits);
        BankrollFigures figures;
        figures.ruin = risk.ruin;
        // One bankroll entry per chance in kBankrollChances, paired by index with risk.bankrolls.
        for (std::size_t i = 0; i < kBankrollChances.size(); ++i)
            figures.bankrolls.push_back({kBankrollChances[i], risk.bankrolls[i]});
        return figures;
    };
    return analyser;
}

void InstallStrategy(TrainerState& trainer, const Round& round, BackgroundWork* background)
{
    trainer.advisor = StrategyHoldAdvisor();
    trainer.multiplierAdvisor = StrategyMultiplierAdvisor();
    trainer.multiplierAdviceReady = [](GameType type, int coins, int lines) {
        return MultiplierStrategy::IsSolved(type, lines, PayTableFor(type), coins);
    };
    trainer.analyser = StrategyPerfectPlay();
    trainer.bankroll = StrategyBankroll();
    trainer.adviceReady = DrawCounts::IsBuilt;
    trainer.background = background;
    trainer.tables = std::make_shared<StrategyTableCache>(background);
    const GameType type = CurrentGameType(round);
    // Perfect-play figures are found for the current game at each coin count, five first and one
    // last.
    for (int coins = 5; coins >= 1; --coins)
        FindPerfectPlay(trainer, type, coins);
    // The game was chosen before the tables could be: the hint needs them without the Strategy
    // Table dialog ever being opened.
    trainer.tables->Prepare(type);
}

}  // namespace qn
