#pragma once
// A deal played again for practice, from the mistakes to review or a drill: the player holds
// cards and draws, and is told how the hold compares with the best one. A practice hand is no
// hand of the game: it bets nothing, pays nothing and is no part of the statistics, the session's
// history or the strategy score.

#include "play/HoldAdvice.h"
#include "play/MistakeLog.h"

#include <QString>
#include <functional>
#include <vector>

namespace qn {

class Host;
struct TrainerState;

struct PracticeDeal {
    GameType type{0};
    int coins = kMaxCoins;
    FiveCards deal{};
};

PracticeDeal PracticeOf(const TrainerMistake& mistake);

struct PracticeVerdict {
    bool right = false;  // worth exactly as much as the best hold
    AdvisedHold yours;
    AdvisedHold best;
    QString text;  // what the dialog says: right, or the best hold and what yours cost
};

PracticeVerdict JudgeHold(const PracticeDeal& deal, const HoldAdvice& advice, unsigned held);

// The advice on a practice deal: in the call when the analyser answers the game at once, else
// made on the game's background work and handed to `done` later. `done` gets empty advice when
// there is no analyser or it cannot value the deal.
void AdviseOnPractice(const TrainerState& trainer, const PracticeDeal& deal, std::function<void(HoldAdvice)> done);

struct PracticeDraw {
    FiveCards cards{};
    QString result;  // "Three of a Kind: would pay 15 credits", "Nothing"
};

// The cards of the game's deck that `dealt` lacks (all of them for no cards).
std::vector<int16_t> CardsLeft(GameType type, const std::vector<int16_t>& dealt);
// Takes a card picked with the game's random source out of `cards`; `cards` must not be empty.
int16_t TakeRandomCard(Host& host, std::vector<int16_t>& cards);

// Draws the cards not held from the rest of the deck with the game's random source, and names
// the hand it makes and what it would pay at the deal's coins.
PracticeDraw DrawPractice(Host& host, const PracticeDeal& deal, unsigned held);

}  // namespace qn
