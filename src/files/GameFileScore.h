#pragma once
// The strategy score in a game file: three lines after line 42, "Decisions=N", "Mistakes=N" and
// "MistakeCost=X" (credits, two decimals). Readers of the 42-line layout stop before them; a file
// without them, or with only empty lines there, holds a score of zero.

#include "play/TrainerState.h"

#include <QStringList>

namespace qn {

inline constexpr int kScoredGameFileLines = 45;

QStringList ScoreLinesOf(const StrategyScore& score);

// The score of a whole file's lines. Raises a GameError when the score lines are there but cut
// short or malformed, so the reader and the validator refuse the same files.
StrategyScore ParseScoreLines(const QStringList& lines);

}  // namespace qn
