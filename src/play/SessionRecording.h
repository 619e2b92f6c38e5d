#pragma once
// Records every finished hand in the session's history. The draw notes the best expected win of
// the dealt hand, from the trainer's analysis of it, before any card is replaced; the end of the
// hand adds the record once the win is paid in.

#include "play/SessionHistory.h"

#include <optional>

namespace qn {

struct Game;

struct SessionRecording {
    SessionHistory history;
    std::optional<double> drawnDealValue;  // of the hand being drawn; none: the win stands in
    int madeRankCode = 0;                  // hand-rank code the draw made
};

// Draw, before any card is replaced: values the dealt hand on the table.
void NoteDealDrawn(Game& game);
// The draw has scored the hand: `rankCode` is what it made.
void NoteHandMade(Game& game, int rankCode);
// The end of a hand, after the win (after any Double Up) is paid into the credits.
void RecordFinishedHand(Game& game);
// New Game and opening a game start a new session.
void StartNewSession(Game& game);

}  // namespace qn
