// Runs random play for a budget of steps over every game: `random_play STEPS [--seed S] [--start N]`. Each seed
// starts on the next game; a broken rule prints its seed, step and last action to replay it, and
// exits 1. With RANDOM_PLAY_TRACE set, every step is shown.

#include "randomplay/RandomPlay.h"

#include <QCoreApplication>
#include <QTextStream>
#include <random>

using namespace qn::test;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // --start N: the game the first run starts on (each later run starts on the next), so a broken
    // rule replays from the line it prints.
    const qsizetype startAt = args.indexOf(QLatin1String("--start"));
    bool ok = true;
    int firstStart = 0;
    QStringList rest = args;
    if (startAt > 0 && startAt + 1 < args.size()) {
        firstStart = args[startAt + 1].toInt(&ok);
        rest.remove(startAt, 2);
    }
    ok = ok && firstStart >= 0 && (rest.size() == 2 || (rest.size() == 4 && rest[2] == QLatin1String("--seed")));
    const int64_t budget = ok ? rest[1].toLongLong(&ok) : 0;
    const uint64_t firstSeed = ok && rest.size() == 4 ? rest[3].toULongLong(&ok) : std::random_device{}();
    if (!ok || budget < 1) {
        err << "usage: random_play STEPS [--seed S] [--start N]\n";
        return 2;
    }
    // Runs of a few thousand steps: long enough for a game to grow, many enough to start on every game.
    constexpr int64_t kStepsARun = 4000;
    RandomPlayFigures total;
    int runs = 0;
    for (int64_t done = 0; done < budget; ++runs) {
        const uint64_t seed = firstSeed + static_cast<uint64_t>(runs);
        const RandomPlayOptions options{seed, std::min(kStepsARun, budget - done), firstStart + runs,
                                        qEnvironmentVariableIsSet("RANDOM_PLAY_TRACE")};
        const auto result = RunRandomPlay(options);
        if (const auto* fault = std::get_if<RandomPlayFault>(&result)) {
            err << "random play: rule broken at step " << fault->step << " of seed " << seed << " (replay with "
                << "random_play " << options.steps << " --seed " << seed << " --start " << options.startGame
                << "), after \"" << fault->action
                << "\": " << fault->rule << "\n";
            return 1;
        }
        const auto& figures = std::get<RandomPlayFigures>(result);
        done += figures.steps;
        total.steps += figures.steps;
        total.rounds += figures.rounds;
        total.hands += figures.hands;
        total.doubleUps += figures.doubleUps;
        total.savesReopened += figures.savesReopened;
        total.tablesSaved += figures.tablesSaved;
        total.settingsReloads += figures.settingsReloads;
        total.largestRoundWin = std::max(total.largestRoundWin, figures.largestRoundWin);
        total.multiplierRounds += figures.multiplierRounds;
        for (const auto& [game, rounds] : figures.roundsByGame)
            total.roundsByGame[game] += rounds;
    }
    out << "seeds: " << firstSeed << " to " << firstSeed + static_cast<uint64_t>(runs) - 1 << "\n"
        << "steps: " << total.steps << "\n"
        << "rounds: " << total.rounds << " (" << total.hands << " hands)\n"
        << "rounds with multipliers: " << total.multiplierRounds << "\n"
        << "double ups: " << total.doubleUps << "\n"
        << "games saved and reopened: " << total.savesReopened << "\n"
        << "pay tables saved: " << total.tablesSaved << "\n"
        << "settings reloaded: " << total.settingsReloads << "\n"
        << "largest round win: " << total.largestRoundWin << "\n"
        << "rounds by game:";
    for (const auto& [game, rounds] : total.roundsByGame)
        out << " " << game << " " << rounds;
    out << "\n";
    return 0;
}
