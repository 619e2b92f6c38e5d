#pragma once
// The statistics report, printed or saved: the dialog's caption, the game name, the summary and
// the category rows. Columns are a 15-character label, a tab and numbers right-aligned by leading
// blanks, so the report lines up in any fixed-pitch font.

#include <QString>
#include <QStringList>

namespace qn {

struct GameStats;

inline constexpr int kReportLabelWidth = 15;
inline constexpr int kReportValueWidth = 12;    // summary values and category counts
inline constexpr int kReportPercentWidth = 9;   // category percentages
inline constexpr int kReportTabWidth = 8;       // where a text editor puts the tab stops
// The strategy lines after the report's own have longer labels and no tab; their values end
// where the summary values end (label, tab to column 16, 12 characters).
inline constexpr int kReportStrategyLabelWidth = 20;
inline constexpr int kReportStrategyValueWidth = 2 * kReportTabWidth + kReportValueWidth - kReportStrategyLabelWidth;

// Blanks in front of the text until it is `width` characters long; a longer text is unchanged.
QString PadLeft(const QString& text, int width);

// Replaces every tab by the blanks up to the next multiple of `tabWidth` characters.
QString ExpandTabs(const QString& line, int tabWidth = kReportTabWidth);

// The report, one entry per line, without line ends: its own lines, an empty line and the
// strategy lines.
QStringList StatsReportLines(const GameStats& stats);

}  // namespace qn
