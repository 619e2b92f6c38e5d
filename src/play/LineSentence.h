#pragma once
// A strategy table's line as a sentence a hint can say: "Hold a high pair", "Hold 4 to a royal
// flush", "Draw five new cards", "With 2 deuces, hold 4 to a royal flush". The table lists its
// lines as bare patterns ("high pair", "2 deuces: 4 to a royal flush"); the sentence adds the verb,
// the article a single hand takes, and turns a wild-card section into a leading phrase.

#include <QString>

namespace qn {

QString LineSentence(const QString& lineWords);

}  // namespace qn
