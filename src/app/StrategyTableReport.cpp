#include "app/StrategyTableReport.h"

#include "app/PrintStatsReport.h"
#include "app/SaveStatsReport.h"
#include "app/StatsSaveDialog.h"
#include "play/BusyPointer.h"
#include "play/Game.h"
#include "play/ReportError.h"
#include "ports/ReportPrinter.h"
#include "rules/GameError.h"

namespace qn {
namespace {

const QString kTitle = QStringLiteral("Strategy Table");

QString Percent(double fraction, int decimals)
{
    return QString::number(100 * fraction, 'f', decimals) + QStringLiteral(" %");
}

}  // namespace

QString StrategyTableTitle(GameType type, int size)
{
    return QStringLiteral("%1 - %2 strategy table").arg(GameTitle(type), QLatin1String(kTableSizeNames[static_cast<std::size_t>(size)]));
}

QStringList StrategyTableReportLines(GameType type, int size, const ShownStrategyTable& table)
{
    QStringList lines{StrategyTableTitle(type, size) + QStringLiteral(", five coins"),
                      QStringLiteral("Hold the cards of the first line the deal matches."), QString()};
    const int width = static_cast<int>(QString::number(table.lines.size()).size());
    for (qsizetype i = 0; i < table.lines.size(); ++i)
        lines << QStringLiteral("%1  %2").arg(i + 1, width).arg(table.lines.at(i));
    lines << QString() << QStringLiteral("Return: %1").arg(Percent(table.returnRate, 4))
          << QStringLiteral("Loss against perfect play: %1").arg(Percent(table.loss, 4));
    return lines;
}

void PrintStrategyTable(Game& game, ReportPrinter& printer, const QStringList& lines, const QString& title)
{
    try {
        const BusyPointer busy(game.table);
        printer.Print(lines, title);
    } catch (const GameError& e) {
        game.host.MessageBox(PrintFailureText(e.number()), MsgIcon::Warning, MsgButtons::Ok,
                             QStringLiteral("%1 - %2").arg(kTitle).arg(e.number()));
    }
}

void SaveStrategyTable(Game& game, const QStringList& lines, const PdfWriter& writePdf)
{
    try {
        const BusyPointer busy(game.table);
        const std::optional<QString> path =
            AskStatsSavePath(game, QStringLiteral("Save Strategy Table"),
                             {QStringLiteral("Text Files (*.txt)"), QStringLiteral("PDF Files (*.pdf)"),
                              QStringLiteral("All Files (*)")});
        if (!path)
            return;
        if (path->endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            writePdf(*path, lines);
        else
            WriteReportLines(*path, lines);
    } catch (const GameError& e) {
        ReportError(game, e, kTitle);
    }
}

}  // namespace qn
