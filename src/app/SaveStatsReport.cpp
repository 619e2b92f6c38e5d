#include "app/SaveStatsReport.h"

#include "app/StatsSaveDialog.h"
#include "play/BusyPointer.h"
#include "ports/Host.h"
#include "table/TableModel.h"
#include "play/ReportError.h"
#include "rules/GameError.h"
#include "stats/GameStats.h"
#include "stats/StatsReport.h"

#include <QFile>

namespace qn {
namespace {

// Raises the GameError of the file's error, when it has one.
void RaiseFileError(const QFile& file)
{
    if (const int number = ErrorNumberForFileError(file.error()); number != 0)
        throw GameError(number);
}

}  // namespace

void WriteReportLines(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    // A plain QFile rather than QSaveFile: whatever was written before a failure stays.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return RaiseFileError(file);
    for (const QString& line : lines) {
        const QByteArray bytes = (encoding == TextEncoding::Utf8 ? line.toUtf8() : line.toLatin1()) + "\r\n";
        if (file.write(bytes) != bytes.size())
            return RaiseFileError(file);
    }
    if (!file.flush())
        return RaiseFileError(file);
    file.close();
    RaiseFileError(file);
}

void SaveStatsReport(Host& host, Table& t, const GameStats& stats)
{
    try {
        const BusyPointer busy(t);
        // "*" rather than "*.*": on Linux "*.*" would hide names without an extension.
        const std::optional<QString> path = AskStatsSavePath(
            host, QStringLiteral("Save Statistics"), {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")});
        if (!path)
            return;
        WriteReportLines(*path, StatsReportLines(stats));
    } catch (const GameError& e) {
        ReportError(host, e, QStringLiteral("Game Menu"));
    }
}

}  // namespace qn
