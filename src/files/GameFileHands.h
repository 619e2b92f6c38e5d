#pragma once
// The hands of a round in a game file: one line after the three score lines, before the mistakes,
//
//   Hands=<n>
//
// n one of the counts Options > Hands offers. It is written only when a round plays more than one
// hand, so a file at one hand is the same as before rounds had several; a reader that knows no such
// line skips it as a line that is no mistake. A file without it plays one hand a round.

#include "files/GameFileScore.h"
#include "play/MistakeLog.h"

#include <QStringList>
#include <cstdint>

namespace qn {

// The most lines a game file holds: the score lines, the hands and multipliers lines and the
// mistakes.
inline constexpr int kLongestGameFileLines = kScoredGameFileLines + 2 + static_cast<int>(kMaxMistakes);

// The line for `hands` a round; none for one hand.
QStringList HandsLinesOf(int16_t hands);

// The hands a round of a whole file's lines plays: the first Hands line after the score lines,
// 1 when there is none. Raises a GameError for a Hands line whose count is no choice of Options >
// Hands, so the reader and the validator refuse the same files.
int16_t ParseHandsLines(const QStringList& lines);

}  // namespace qn
