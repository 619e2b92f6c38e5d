#include "stats/GameAnalysis.h"

#include "play/Round.h"
#include "play/TrainerState.h"
#include "rules/TextNumbers.h"
#include "stats/GameStats.h"

namespace qn {

std::optional<GameAnalysisView> AnalyseChosenGame(const Round& round, TrainerState& trainer)
{
    const std::optional<GameType> type = CurrentGameType(round);
    if (!type || !trainer.analyser)
        return std::nullopt;
    const int coins = PerfectPlayCoins(round.iCoinsBet);
    const std::optional<PerfectPlay> play = FindPerfectPlay(trainer, *type, coins);
    const QString stillComputing = QStringLiteral("\u2026");

    GameAnalysisView view;
    view.heading = GameTitle(*type) + QStringLiteral(", %1 coin%2").arg(coins).arg(coins == 1 ? "" : "s");
    view.returnLine = QStringLiteral("Perfect-play return: ") +
                      (play ? FormatPercent(play->returnRate) : stillComputing);
    view.deviationLine = QStringLiteral("Standard deviation of a hand: ") +
                         (play ? QString::number(play->deviation, 'f', 4) + QStringLiteral(" bets") : stillComputing);
    const HandTable pays = PayTableFor(*type);
    for (const StatsRow& row : CategoryRowsOf(type)) {
        const double chance = play ? CategoryChance(*type, row.category, play->rankChance) : 0.0;
        // The statistics' labels capitalise "Or"; the analysis spells hands as the pay table reads.
        const QString label = QString::fromLatin1(row.label).replace(QLatin1String(" Or "), QLatin1String(" or "));
        view.rows.push_back({label, QString::number(WinAmount(pays, row.category, coins)),
                             play ? QString::number(100.0 * chance, 'f', 4) + QLatin1Char('%') : stillComputing});
    }
    return view;
}

}  // namespace qn
