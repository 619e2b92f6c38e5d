#include "stats/GameStats.h"

#include "play/Round.h"
#include "play/GameState.h"
#include "table/TableModel.h"
#include "rules/TextNumbers.h"

namespace qn {
QString GameTitleFromCaption(const QString& caption, const QString& appTitle)
{
    const QString prefix = appTitle + QLatin1String(" - ");
    return caption.startsWith(prefix) ? caption.mid(prefix.size()) : caption;
}

QString GameNameOf(std::optional<GameType> type)
{
    return type ? QString::fromUtf8((*type)->statsName) : QString();
}

std::span<const StatsRow> CategoryRowsOf(std::optional<GameType> type)
{
    if (!type)
        return {};
    return (*type)->statsRows;
}

void TakePerfectPlayReturn(TrainerState& trainer, GameStats& stats)
{
    stats.perfectPlayReturn.reset();
    stats.perfectPlayPending = false;
    if (!trainer.analyser || !stats.gameType)
        return;
    const auto figures = FindPerfectPlay(trainer, *stats.gameType, stats.perfectPlayCoins);
    if (figures)
        stats.perfectPlayReturn = figures->returnRate;
    stats.perfectPlayPending = !figures;
}

GameStats TakeGameStats(const GameState& s, const Table& table, TrainerState& trainer)
{
    GameStats stats;
    stats.sGameTitle = GameTitleFromCaption(table.caption, s.sAppTitle);
    stats.caption = QStringLiteral("Game Statistics for ") + stats.sGameTitle;
    stats.gameType = CurrentGameType(s.round);
    stats.sGameName = GameNameOf(stats.gameType);

    stats.vHandsPlayed = s.vHandsPlayed;
    stats.vHandsWon = s.vHandsWon;
    stats.udtHandCount = s.udtHandCount;
    stats.vAmtPlayed = s.vAmtPlayed;
    stats.vAmtWon = s.vAmtWon;

    if (stats.vHandsWon != 0)
        stats.vOdds = static_cast<double>(stats.vHandsPlayed) / static_cast<double>(stats.vHandsWon);
    if (stats.vAmtPlayed != 0)
        stats.vReturn = static_cast<double>(stats.vAmtWon) / static_cast<double>(stats.vAmtPlayed);
    if (stats.vHandsWon > 0)
        stats.iOddsOne = 1;

    stats.score = trainer.score;
    stats.perfectPlayCoins = PerfectPlayCoins(s.round.iCoinsBet);
    TakePerfectPlayReturn(trainer, stats);
    return stats;
}

std::vector<SummaryLine> SummaryLines(const GameStats& stats)
{
    const QString odds = QString::number(stats.iOddsOne) + QLatin1String(" in ") + FormatTwoDecimals(stats.vOdds);
    return {
        {QStringLiteral("Hands Played"), FormatThousands(stats.vHandsPlayed)},
        {QStringLiteral("Hands Won"), FormatThousands(stats.vHandsWon)},
        {QStringLiteral("Odds"), odds},
        {},
        {QStringLiteral("Credits Played"), FormatThousands(stats.vAmtPlayed)},
        {QStringLiteral("Credits Won"), FormatThousands(stats.vAmtWon)},
        // The return is shown in percent but without a percent sign.
        {QStringLiteral("Return %"), FormatTwoDecimals(100.0 * stats.vReturn)},
    };
}

std::vector<SummaryLine> StrategyLines(const GameStats& stats)
{
    const QString perfect = stats.perfectPlayReturn    ? FormatPercent(*stats.perfectPlayReturn)
                            : stats.perfectPlayPending ? QStringLiteral("\u2026")
                                                       : QStringLiteral("-");
    return {
        {QStringLiteral("Decisions"), FormatThousands(stats.score.decisions)},
        {QStringLiteral("Mistakes"), FormatThousands(stats.score.mistakes)},
        {QStringLiteral("Cost of mistakes"), FormatThousandsTwoDecimals(stats.score.cost)},
        {QStringLiteral("Perfect-play return"), perfect},
    };
}

std::vector<CategoryLine> CategoryLines(const GameStats& stats)
{
    std::vector<CategoryLine> lines;
    for (const StatsRow& row : CategoryRowsOf(stats.gameType)) {
        const int64_t count = stats.udtHandCount[row.category];
        const double share = stats.vHandsWon != 0 ? static_cast<double>(count) / static_cast<double>(stats.vHandsWon) : 0.0;
        lines.push_back({QString::fromLatin1(row.label), QString::number(count), FormatPercent(share)});
    }
    return lines;
}

int PerfectPlayCoins(int coinsBet)
{
    return coinsBet >= 1 && coinsBet <= kMaxCoins ? coinsBet : kMaxCoins;
}

double CategoryChance(GameType type, HandCategory category, const std::array<double, kRankCodeCount>& rankChance)
{
    double chance = 0;
    for (int code = 0; code < kRankCodeCount; ++code) {
        const std::optional<PayRow> row = PayRowFor(type, code);
        if (row && row->category == category)
            chance += rankChance[static_cast<std::size_t>(code)];
    }
    return chance;
}

}  // namespace qn
