#pragma once
// Records every finished hand in the session's history. The draw notes the best expected win of
// the dealt hand, from the trainer's analysis of it, before any card is replaced; the end of the
// hand adds the record once the win is paid in.

#include "play/SessionHistory.h"
#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"

#include <optional>

namespace qn {

struct GameState;
struct TrainerState;
struct HoldAdvice;
struct TableDeal;

// A deal as it was dealt, before the draw replaced any card.
struct DrawnDeal {
    GameType type;
    int coins = kMaxCoins;
    FiveCards cards{};
};

struct SessionRecording {
    SessionHistory history;
    std::optional<double> drawnDealValue;  // of the hand being drawn; none: the win stands in
    std::optional<DrawnDeal> lastDeal;     // the last deal drawn, for analysing it afterwards
};

// Draw, before any card is replaced: values the dealt hand on the table and keeps it as the last deal.
// `advice` is the trainer's on the deal, if it has any.
void NoteDealDrawn(SessionRecording& r, const std::optional<TableDeal>& deal, const HoldAdvice* advice);
// The end of a hand, after the win (after any Double Up) is paid into the credits.
void RecordFinishedHand(SessionRecording& r, const GameState& s);
// New Game and opening a game start a new session.
void StartNewSession(SessionRecording& r, TrainerState& trainer);

}  // namespace qn
