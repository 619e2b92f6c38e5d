#pragma once
// The trainer's mistakes in a game file: after the three score lines, one line a mistake, newest
// first, at most kMaxMistakes:
//
//   Mistake=<game id>;<coins>;<c,c,c,c,c>;<held>;<best>;<cost>
//
// the game id as the settings store it ("jb96", or "table:" and a saved pay table's name, which
// may hold blanks, ';' and ','), cards as the codes of line 6, held and best as masks of the five
// positions (1 = the first card), cost in credits (six decimals). A game without mistakes writes
// no such line, so its file is the same as before mistakes were kept. A line that does not read as a mistake is skipped; it never spoils the game.

#include "play/MistakeLog.h"

#include <QStringList>
#include <optional>

namespace qn {

QStringList MistakeLinesOf(const std::vector<TrainerMistake>& mistakes);

// The mistake a line holds, or nothing.
std::optional<TrainerMistake> ParseMistakeLine(const QString& line);

// The mistakes of a whole file's lines: those after the score lines that read.
std::vector<TrainerMistake> ParseMistakeLines(const QStringList& lines);

}  // namespace qn
