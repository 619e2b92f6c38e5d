#include "stats/GameStats.h"

#include "engine/Game.h"
#include "engine/TextNumbers.h"

namespace qn {
namespace {

const std::vector<CategoryRow> kJacksRows{
    {"Royal Flush", RoyalFlush}, {"Straight Flush", StraightFlush}, {"Four of a Kind", FourOfAKind},
    {"Full House", FullHouse},   {"Flush", Flush},                   {"Straight", Straight},
    {"Three of a Kind", ThreeOfAKind}, {"Two Pair", TwoPair},        {"Jacks Or Better", HighPair},
};
const std::vector<CategoryRow> kDeucesRows{
    {"Royal Flush", RoyalFlush},       {"Four Deuces", FourDeuces},       {"Royal w/ Deuces", RoyalWithDeuces},
    {"Five of a Kind", FiveOfAKind},   {"Straight Flush", StraightFlush}, {"Four of a Kind", FourOfAKind},
    {"Full House", FullHouse},         {"Flush", Flush},                  {"Straight", Straight},
    {"Three of a Kind", ThreeOfAKind},
};
const std::vector<CategoryRow> kJokerRows{
    {"Royal Flush", RoyalFlush},     {"Five of a Kind", FiveOfAKind}, {"Royal w/ Joker", RoyalWithJoker},
    {"Straight Flush", StraightFlush}, {"Four of a Kind", FourOfAKind}, {"Full House", FullHouse},
    {"Flush", Flush},                {"Straight", Straight},          {"Three of a Kind", ThreeOfAKind},
    {"Two Pair", TwoPair},           {"Kings Or Better", HighPair},
};

}  // namespace

QString GameTitleFromCaption(const QString& caption, const QString& appTitle)
{
    const QString prefix = appTitle + QLatin1String(" - ");
    return caption.startsWith(prefix) ? caption.mid(prefix.size()) : caption;
}

QString GameNameOf(std::optional<GameType> type)
{
    if (!type)
        return {};
    switch (*type) {
    case GameType::DeucesWild: return QStringLiteral("Deuces Wild");
    case GameType::JacksOrBetter85: return QStringLiteral("8/5 Jacks Or Better");
    case GameType::JacksOrBetter96: return QStringLiteral("9/6 Jacks Or Better");
    case GameType::JokerPoker: return QStringLiteral("Joker Poker");
    }
    return {};
}

std::vector<CategoryRow> CategoryRowsOf(std::optional<GameType> type)
{
    if (!type)
        return {};
    switch (*type) {
    case GameType::JacksOrBetter85:
    case GameType::JacksOrBetter96: return kJacksRows;
    case GameType::DeucesWild: return kDeucesRows;
    case GameType::JokerPoker: return kJokerRows;
    }
    return {};
}

void TakePerfectPlayReturn(Game& game, GameStats& stats)
{
    stats.perfectPlayReturn.reset();
    stats.perfectPlayPending = false;
    if (!game.trainer.analyser || !stats.gameType)
        return;
    const auto figures = FindPerfectPlay(game.trainer, *stats.gameType, stats.perfectPlayCoins);
    if (figures)
        stats.perfectPlayReturn = figures->returnRate;
    stats.perfectPlayPending = !figures;
}

GameStats TakeGameStats(Game& game)
{
    const GameState& s = game.state;
    GameStats stats;
    stats.sGameTitle = GameTitleFromCaption(game.table.caption, s.sAppTitle);
    stats.caption = QStringLiteral("Game Statistics for ") + stats.sGameTitle;
    stats.gameType = CheckedGameType(game.menus, kGameFileGameOrder);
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

    stats.score = game.trainer.score;
    stats.perfectPlayCoins = s.iCoinsBet >= 1 && s.iCoinsBet <= 5 ? s.iCoinsBet : 5;
    TakePerfectPlayReturn(game, stats);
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
        {QStringLiteral("Cost of mistakes"), FormatTwoDecimals(stats.score.cost)},
        {QStringLiteral("Perfect-play return"), perfect},
    };
}

std::vector<CategoryLine> CategoryLines(const GameStats& stats)
{
    std::vector<CategoryLine> lines;
    for (const CategoryRow& row : CategoryRowsOf(stats.gameType)) {
        const int16_t count = stats.udtHandCount[row.category];
        const double share = stats.vHandsWon != 0 ? count / static_cast<double>(stats.vHandsWon) : 0.0;
        lines.push_back({QString::fromLatin1(row.label), QString::number(count), FormatPercent(share)});
    }
    return lines;
}

}  // namespace qn
