// quintaro-bench GAME: how fast the strategy engine answers, next to the plain evaluation of
// every draw. Prints wall and processor time (the processor time of both threads together), so
// a busy machine shows in the gap between the two. scripts/bench.sh runs it for every game.
// quintaro-bench GAME --multipliers: the next-hand multipliers' solve at each line count and the
// advice for one deal, beside the plain hold values of a deal.

#include "BenchTiming.h"
#include "play/Round.h"
#include "rules/Cards.h"
#include "rules/Multipliers.h"
#include "strategy/DrawCounts.h"
#include "strategy/GameReturn.h"
#include "strategy/HoldValues.h"
#include "strategy/MultiplierStrategy.h"
#include "strategy/PlainHoldValues.h"
#include "strategy/StrategyGenerator.h"
#include "strategy/SuitClasses.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using qn::Time;
using qn::Timing;

namespace {

using qn::GameType;

std::vector<qn::FiveCards> RandomDeals(GameType type, int count, unsigned seed)
{
    std::vector<int16_t> deck;
    for (int16_t code = qn::FirstCardOfDeck(type->family->rules.jokers); code <= qn::LastCardOfDeck(type->family->rules.jokers); ++code)
        deck.push_back(code);
    std::mt19937 random(seed);
    std::vector<qn::FiveCards> deals;
    for (int i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), random);
        deals.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return deals;
}

void Print(const char* what, const Timing& t, const char* note = "")
{
    std::printf("  %-34s %10.3f ms wall %10.3f ms cpu%s\n", what, t.wall * 1000, t.cpu * 1000, note);
}

// Each line count: the solve (the draw tables ready), then the advice for 10,000 random deals with
// random multipliers, beside the plain values of the same deals' holds. Goals: solve 30 s, advice
// 5 ms.
int BenchMultipliers(GameType type)
{
    if (!qn::OffersMultipliers(type)) {
        std::fprintf(stderr, "%s offers no multipliers\n", type->id);
        return 2;
    }
    const Timing startUp = Time([&] { qn::DrawCounts::For(type); });
    Print("engine start-up (tables, once)", startUp);
    const std::vector<qn::FiveCards> deals = RandomDeals(type, 10000, 3);
    std::mt19937 random(4);
    double checksum = 0;
    for (const int lines : qn::MultiplierLineCounts()) {
        const qn::MultiplierStrategy* strategy = nullptr;
        const Timing solve = Time([&] { strategy = &qn::MultiplierStrategy::For(type, lines); });
        std::printf("  %2d lines: return %.8f plain %.8f\n", lines, strategy->perfectReturn(), strategy->plainReturn());
        Print("solve (worth, returns)", solve, "  (goal 30 s)");
        const std::vector<int>& values = strategy->multiplierValues();
        std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
        std::vector<std::vector<int>> multipliers;
        for (std::size_t i = 0; i < deals.size(); ++i) {
            std::vector<int>& m = multipliers.emplace_back();
            for (int line = 0; line < lines; ++line)
                m.push_back(values[pick(random)]);
        }
        const Timing advice = Time([&] {
            for (std::size_t i = 0; i < deals.size(); ++i)
                checksum += strategy->Advice(deals[i], multipliers[i]).front().value;
        });
        Print("advice, mean of 10,000 deals", {advice.wall / deals.size(), advice.cpu / deals.size()}, "  (goal 5 ms)");
    }
    // A ten-line round in the engine: nine lines drawn from the deal, every line scored and paid
    // by its multiplier, and what each earns carried to the next round.
    qn::Round round;
    round.gamePlayed = type;
    round.udtPayTable = qn::PayTableFor(type);
    round.iCoinsBet = qn::kMultiplierPayCoins;
    round.iHandsPerRound = 10;
    round.bMultipliers = true;
    std::mt19937 drawing(5);
    const auto randomBelow = [&drawing](int n) { return std::uniform_int_distribution<int>(0, n - 1)(drawing); };
    const Timing rounds = Time([&] {
        for (const qn::FiveCards& deal : deals) {
            const qn::Hand dealt{deal, 0b00011};
            for (int i = 1; i <= 5; ++i) {
                round.iHand(i) = static_cast<int16_t>(deal[static_cast<std::size_t>(i - 1)]);
                round.bHeld(i) = dealt.IsHeld(i);
            }
            qn::ScoreDrawnRound(round, dealt, randomBelow);
            checksum += static_cast<double>(round.vAmtPaid);
        }
    });
    Print("10-line round, mean of 10,000", {rounds.wall / deals.size(), rounds.cpu / deals.size()}, "  (goal 1 ms)");
    const qn::HoldEvaluator evaluator(type, qn::kMultiplierPayCoins, qn::PayTableFor(type));
    const Timing plain = Time([&] {
        for (const qn::FiveCards& deal : deals)
            checksum += static_cast<double>(evaluator.RankedHolds(deal)[0].winSum);
    });
    Print("plain hold values, mean of 10,000", {plain.wall / deals.size(), plain.cpu / deals.size()});
    std::printf("  (checksum %.3f)\n", checksum);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // --return-only: the start-up and the return alone, for the whole library.
    const bool returnOnly = argc == 3 && std::string(argv[2]) == "--return-only";
    const bool multipliers = argc == 3 && std::string(argv[2]) == "--multipliers";
    const std::string id = argc == 2 || returnOnly || multipliers ? argv[1] : "";
    const std::optional<GameType> found = qn::GameTypeFromId(QString::fromStdString(id));
    if (!found) {
        std::fprintf(stderr, "usage: quintaro-bench GAME [--return-only | --multipliers] (a game's id: %s)\n",
                     qPrintable(qn::BuiltInGameIds()));
        return 2;
    }
    const GameType type = *found;
    const qn::HandTable pays = qn::PayTableFor(type);
    std::printf("%s\n", id.c_str());
    if (multipliers)
        return BenchMultipliers(type);

    const Timing startUp = Time([&] { qn::DrawCounts::For(type); });
    Print("engine start-up (tables, once)", startUp);

    qn::GameReturn result;
    const Timing returnTime = Time([&] { result = qn::ComputeReturn(type, 5, pays); });
    Print("return, tables ready", returnTime);
    Print("return with start-up", {startUp.wall + returnTime.wall, startUp.cpu + returnTime.cpu});
    std::printf("  return %.8f\n", result.Rate());
    if (returnOnly)
        return 0;

    const qn::HoldEvaluator evaluator(type, 5, pays);
    const std::vector<qn::FiveCards> deals = RandomDeals(type, 10000, 1);
    int64_t checksum = 0;
    const Timing holds = Time([&] {
        for (const qn::FiveCards& deal : deals)
            checksum += evaluator.RankedHolds(deal)[0].winSum;
    });
    Print("holds, mean of 10,000 deals", {holds.wall / deals.size(), holds.cpu / deals.size()});

    const std::vector<qn::FiveCards> plainDeals = RandomDeals(type, 3, 2);
    const Timing plain = Time([&] {
        for (const qn::FiveCards& deal : plainDeals)
            checksum += qn::PlainHoldsByMask(type, 5, pays, deal)[0].winSum;
    });
    const Timing plainHolds{plain.wall / plainDeals.size(), plain.cpu / plainDeals.size()};
    Print("plain holds, mean of 3 deals", plainHolds);
    const double classes = static_cast<double>(qn::DealClasses(type->family->rules.jokers).size());
    const double allDeals = static_cast<double>(result.deals);
    std::printf("  plain return, extrapolated from the plain holds time (one thread):\n"
                "    every deal: %.0f deals x %.3f s = %.1f h; suit classes only: %.0f x %.3f s = %.1f h\n",
                allDeals, plainHolds.cpu, allDeals * plainHolds.cpu / 3600, classes, plainHolds.cpu,
                classes * plainHolds.cpu / 3600);

    // Strategy tables: the deals' values and patterns once, each tier's generation, then one
    // table played exactly over every deal, beside the return above (every deal's best hold).
    std::unique_ptr<qn::StrategyDeals> tableDeals;
    const Timing dealsTime = Time([&] { tableDeals = std::make_unique<qn::StrategyDeals>(type, 5, pays); });
    Print("strategy deals (values, patterns)", dealsTime);
    Timing generation{};
    qn::StrategyTable standard;
    std::vector<qn::StrategyTable> tables;
    for (int tier = 0; tier < qn::kStrategyTiers; ++tier) {
        qn::StrategyTable& table = tables.emplace_back();
        const Timing t = Time([&] { table = qn::GenerateStrategy(*tableDeals, static_cast<qn::StrategyTier>(tier)); });
        generation.wall += t.wall;
        generation.cpu += t.cpu;
        std::printf("  %-8s table: %2zu lines, loss %.8f, generated in %.3f s wall %.3f s cpu\n", qn::TierName(table.tier),
                    table.lines.size(), table.loss, t.wall, t.cpu);
        if (table.tier == qn::StrategyTier::Standard)
            standard = table;
    }
    Print("strategy, all three tiers", {generation.wall + dealsTime.wall, generation.cpu + dealsTime.cpu});
    const Timing evaluation = Time([&] { checksum += qn::EvaluateStrategy(standard, *tableDeals).undecidedDeals; });
    Print("one table over every deal", evaluation);
    const Timing keptCheck = Time([&] {
        for (const qn::StrategyTable& table : tables)
            checksum += static_cast<long long>(qn::BrokenKeptHands(table, *tableDeals).size());
    });
    Print("hands kept whole, checked in all three tables", keptCheck);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("  peak memory %.1f MB (checksum %lld)\n", usage.ru_maxrss / 1024.0, static_cast<long long>(checksum));
    return 0;
}
