#pragma once
// Strategy > Drill: practice deals from the player's own mistakes of the game and from close calls
// (deals whose two best holds lie within 1 % of the bet of each other), each asked until it is
// answered right twice in a row, with a running count of right and wrong answers. Like every
// practice hand, a drill bets, pays and records nothing of the game.

#include "play/PracticeHand.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

namespace qn {

class Host;
struct Round;
struct TrainerState;

inline constexpr int kRightInARowToPass = 2;
inline constexpr std::size_t kDrillDeals = 10;
inline constexpr std::size_t kDrillMistakes = 6;      // at most, the newest; close calls fill the rest
inline constexpr int kCloseCallDealsSearched = 400;  // random deals looked at for close calls

struct DrillItem {
    PracticeDeal deal;
    bool fromMistake = false;
    int rightInARow = 0;
};

struct Drill {
    std::deque<DrillItem> waiting;  // the front is asked now
    int right = 0;
    int wrong = 0;

    bool Finished() const { return waiting.empty(); }
    // "Right 3, wrong 1, 5 deals to go"
    QString CountText() const;
};

// The best hold and the best of those worth less lie within 1 % of the bet (`coins` credits).
bool IsCloseCall(const HoldAdvice& advice, int coins);

// Counts the answer to the front deal. A deal answered right twice in a row leaves the drill;
// any other goes to the back, to be asked again.
void AnswerDrill(Drill& drill, bool right);

// Builds a drill of the current game at the bet's coins (five when none is bet): the game's newest
// mistakes, and close calls found among random deals, alternating. Made on the background work
// when the game has one (valuing hundreds of deals takes a while); `ready` gets the drill, which
// is empty when neither mistakes nor close calls were found.
void StartDrill(TrainerState& trainer, Host& host, const Round& round, std::function<void(Drill)> ready);

// Five different cards of the game's deck from the game's random source.
FiveCards RandomDeal(Host& host, GameType type);

}  // namespace qn
