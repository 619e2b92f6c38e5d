#pragma once

#include <QIODevice>
#include <QStringList>

namespace qn {

// Reads at most `maxLines` lines. A line ends at CR LF, LF or CR; a last line without an ending
// counts too. Every byte becomes the character of the same code, so no content fails to read.
QStringList ReadGameFileLines(QIODevice& device, int maxLines);

}  // namespace qn
