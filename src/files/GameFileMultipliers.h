#pragma once
// The lines' multipliers in a game file: one line after the hands line, before the mistakes,
//
//   Multipliers=<m1>,<m2>,...
//
// one multiplier (1 to 255) a line, the player's first, as many as the round's hands: what each
// line carries into its next hand. It is written only while the round plays with multipliers, so
// every other file keeps its shape; a reader that knows no such line skips it as a line that is no
// mistake. A file without it carries no multipliers.

#include "play/Round.h"

#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace qn {

// The line for the round's multipliers; none while the feature is not in play.
QStringList MultiplierLinesOf(const Round& round);

// The multipliers of a whole file's lines: the first Multipliers line after the score lines,
// nothing when there is none. Raises a GameError for a line that is not a list of numbers, or
// whose count is not `hands` or a multiplier out of range, so the reader and the validator refuse
// the same files.
std::optional<std::vector<int16_t>> ParseMultiplierLines(const QStringList& lines, int hands);

}  // namespace qn
