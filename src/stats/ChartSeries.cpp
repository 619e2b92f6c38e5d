#include "stats/ChartSeries.h"

#include "stats/GameStats.h"

#include <algorithm>
#include <cmath>

namespace qn {
namespace {

// The return of every game type and bet met in the history, asked once each.
class ReturnTable {
public:
    explicit ReturnTable(const ReturnRate& rate)
        : rate_(rate), rates_(AllGameVariants().size() * kBets), known_(AllGameVariants().size() * kBets)
    {
    }

    double operator()(GameType type, int coins)
    {
        const std::size_t i = type.index() * kBets + static_cast<std::size_t>(std::clamp(coins, 0, kMaxCoins));
        if (!known_[i])
            rates_[i] = rate_(type, coins);
        known_[i] = true;
        return rates_[i];
    }

private:
    static constexpr std::size_t kBets = kMaxCoins + 1;  // 0..kMaxCoins coins
    const ReturnRate& rate_;
    std::vector<double> rates_;
    std::vector<bool> known_;
};

}  // namespace

CreditsLines CreditsLinesOf(const SessionHistory& history, const ReturnRate& returnRate)
{
    CreditsLines lines;
    const std::size_t n = history.size();
    if (n == 0)
        return lines;
    lines.firstHand = static_cast<double>(history.handsFinished() - static_cast<int64_t>(n));
    lines.credits.reserve(n + 1);
    lines.perfect.reserve(n + 1);
    const bool longRun = bool(returnRate);
    if (longRun)
        lines.longRun.reserve(n + 1);

    ReturnTable rates(returnRate);
    const HandRecord& first = history[0];
    const double start = double(first.credits) - first.win + first.bet;
    lines.credits.push_back(start);
    lines.perfect.push_back(start);
    if (longRun)
        lines.longRun.push_back(start);
    // What each expectation has gained on the actual credits so far.
    double perfectGap = 0;
    double longRunGap = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const HandRecord& h = history[i];
        perfectGap += double(h.bestExpectedWin) - h.win;
        lines.credits.push_back(h.credits);
        lines.perfect.push_back(h.credits + perfectGap);
        if (longRun) {
            longRunGap += h.bet * rates(h.Type(), h.bet) - h.win;
            lines.longRun.push_back(h.credits + longRunGap);
        }
    }
    return lines;
}

std::vector<std::pair<GameType, int>> GamesAndBetsOf(const SessionHistory& history)
{
    std::vector<std::array<bool, 256>> seen;  // by game index, then bet
    std::vector<std::pair<GameType, int>> pairs;
    for (std::size_t i = 0; i < history.size(); ++i) {
        const HandRecord& h = history[i];
        if (h.gameType >= seen.size())
            seen.resize(std::size_t(h.gameType) + 1);
        bool& met = seen[h.gameType][h.bet];
        if (!met)
            pairs.emplace_back(h.Type(), int(h.bet));
        met = true;
    }
    return pairs;
}

std::vector<ChartPoint> ReducedLine(const std::vector<double>& values, double firstHand,
                                    std::size_t reduceAbove, std::size_t buckets)
{
    std::vector<ChartPoint> points;
    const std::size_t n = values.size();
    const auto at = [&](std::size_t i) { return ChartPoint{firstHand + double(i), values[i]}; };
    if (n <= reduceAbove || buckets == 0) {
        points.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            points.push_back(at(i));
        return points;
    }
    points.reserve(2 * buckets + 2);
    points.push_back(at(0));
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::size_t begin = n * b / buckets;
        const std::size_t end = n * (b + 1) / buckets;
        if (begin == end)
            continue;
        const auto [low, high] = std::minmax_element(values.begin() + begin, values.begin() + end);
        const std::size_t lowAt = std::size_t(low - values.begin());
        const std::size_t highAt = std::size_t(high - values.begin());
        for (std::size_t i : {std::min(lowAt, highAt), std::max(lowAt, highAt)}) {
            if (points.back().hand != at(i).hand)
                points.push_back(at(i));
        }
    }
    if (points.back().hand != at(n - 1).hand)
        points.push_back(at(n - 1));
    return points;
}

HandsBars HandsMadeAndExpected(const SessionHistory& history, GameType type, const RankChancesAt& chances)
{
    constexpr std::size_t kBets = 6;  // 0..5 coins
    std::array<int64_t, kBets> handsAtBet{};
    std::array<int64_t, 256> madeByCode{};
    for (std::size_t i = 0; i < history.size(); ++i) {
        const HandRecord& h = history[i];
        if (h.Type() != type)
            continue;
        ++handsAtBet[std::min<std::size_t>(h.bet, kBets - 1)];
        ++madeByCode[h.rankCode];
    }
    // Expected hands of each code: per bet, the hands at it times its chance.
    HandsBars result;
    std::array<double, kRankCodeCount> expectedByCode{};
    for (std::size_t bet = 1; bet < kBets; ++bet) {
        if (handsAtBet[bet] == 0)
            continue;
        const auto chance = chances ? chances(int(bet)) : std::nullopt;
        if (!chance) {
            result.expectedKnown = false;
            continue;
        }
        for (std::size_t code = 0; code < expectedByCode.size(); ++code)
            expectedByCode[code] += double(handsAtBet[bet]) * (*chance)[code];
    }
    for (const StatsRow& row : CategoryRowsOf(type)) {
        CategoryBars bars{QString::fromLatin1(row.label), 0, 0};
        for (int code = 0; code < int(expectedByCode.size()); ++code) {
            const std::optional<PayRow> pay = PayRowFor(type, code);
            if (!pay || pay->category != row.category)
                continue;
            bars.made += madeByCode[std::size_t(code)];
            bars.expected += expectedByCode[std::size_t(code)];
        }
        result.bars.push_back(bars);
    }
    return result;
}

}  // namespace qn
