#include "stats/StatsReport.h"

#include "stats/GameStats.h"

namespace qn {
namespace {

QString ReportLabel(const QString& label)
{
    return label.leftJustified(kReportLabelWidth, QLatin1Char(' ')) + QLatin1Char('\t');
}

}  // namespace

QString PadLeft(const QString& text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '));
}

QString ExpandTabs(const QString& line, int tabWidth)
{
    QString expanded;
    for (const QChar c : line) {
        if (c == QLatin1Char('\t')) {
            do
                expanded += QLatin1Char(' ');
            while (expanded.size() % tabWidth != 0);
        } else {
            expanded += c;
        }
    }
    return expanded;
}

QStringList StatsReportLines(const GameStats& stats)
{
    QStringList lines{stats.caption, QString(), stats.sGameName, QString()};
    for (const SummaryLine& s : SummaryLines(stats))
        lines += s.label.isEmpty() ? QString() : ReportLabel(s.label) + PadLeft(s.value, kReportValueWidth);
    lines += QString();
    for (const CategoryLine& c : CategoryLines(stats))
        lines += ReportLabel(c.label) + PadLeft(c.count, kReportValueWidth) + PadLeft(c.percent, kReportPercentWidth);
    lines += QString();
    for (const SummaryLine& s : StrategyLines(stats))
        lines += s.label.leftJustified(kReportStrategyLabelWidth, QLatin1Char(' ')) +
                 PadLeft(s.value, kReportStrategyValueWidth);
    return lines;
}

}  // namespace qn
