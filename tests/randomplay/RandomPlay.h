#pragma once
// Random play with a model beside it: long seeded sequences of what a player can do at the table
// (bet, deal, hold, draw, Double Up, change the game, the hands and the multipliers between rounds,
// save and reopen the game file, add credits, cash out, save, rename and delete pay tables, reload
// the settings),
// each step followed by the checks of what must always hold:
//   - credits are conserved: added and won equals played, cashed out, left behind and on the meter,
//     and the Credit Bank holds what was cashed out less what was taken from it;
//   - a round costs coins x hands (twice that with next-hand multipliers) and pays what the
//     model's pay table says for every hand, times the multiplier the model says its line carried;
//   - the multiplier badges and Options › Multipliers show what the model says;
//   - a saved game reopens to the same state;
//   - the table paid, the table advised and the table checked are the game the player chose;
//   - every meter shows the engine's value; no exception escapes; no message is a bare error code.
// A broken rule is reported with its step, so a seed replays it exactly.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <variant>

namespace qn::test {

struct RandomPlayOptions {
    uint64_t seed = 1;
    int64_t steps = 1000;
    int startGame = 0;  // index into the playable games the run starts on
    bool trace = false;  // each step's action and the table after it on stderr
};

struct RandomPlayFigures {
    int64_t steps = 0;
    int64_t rounds = 0;
    int64_t hands = 0;
    int64_t doubleUps = 0;
    int64_t saves = 0;
    int64_t savesReopened = 0;
    int64_t tablesSaved = 0;
    int64_t settingsReloads = 0;
    int64_t largestRoundWin = 0;
    int64_t multiplierRounds = 0;  // rounds drawn with next-hand multipliers in play
    std::map<QString, int64_t> roundsByGame;  // game id -> rounds finished on it
};

struct RandomPlayFault {
    int64_t step = 0;
    QString action;  // what the player did last
    QString rule;    // what broke
};

std::variant<RandomPlayFigures, RandomPlayFault> RunRandomPlay(const RandomPlayOptions& options);

}  // namespace qn::test
