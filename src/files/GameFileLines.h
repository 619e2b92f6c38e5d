#pragma once

#include <QIODevice>
#include <QStringList>

namespace qn {

// No game file has a line this long; reading stops there, so that a huge file without line
// endings (or /dev/zero) cannot fill the memory.
inline constexpr qsizetype kLongestGameFileLine = 65536;

// Reads at most `maxLines` lines. A line ends at CR LF, LF or CR; a last line without an ending
// counts too. Every byte becomes the character of the same code, so no content fails to read.
// A line longer than kLongestGameFileLine ends the reading without being returned.
QStringList ReadGameFileLines(QIODevice& device, int maxLines);

}  // namespace qn
