#include "stats/SaveStatsReport.h"

#include "engine/Game.h"
#include "engine/GameError.h"
#include "stats/GameStats.h"
#include "stats/StatsReport.h"
#include "stats/StatsSaveDialog.h"

#include <QFile>

namespace qn {
namespace {

// 0, or the error number of the first failing step.
int WriteReport(const QString& path, const QStringList& lines)
{
    // A plain QFile rather than QSaveFile: whatever was written before a failure stays.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return ErrorNumberForFileError(file.error());
    for (const QString& line : lines) {
        const QByteArray bytes = line.toLatin1() + "\r\n";
        if (file.write(bytes) != bytes.size())
            return ErrorNumberForFileError(file.error());
    }
    if (!file.flush())
        return ErrorNumberForFileError(file.error());
    file.close();
    return ErrorNumberForFileError(file.error());
}

}  // namespace

void SaveStatsReport(Game& game, const GameStats& stats)
{
    game.table.busy = true;
    // "*" rather than "*.*": on Linux "*.*" would hide names without an extension.
    const std::optional<QString> path = AskStatsSavePath(
        game, QStringLiteral("Save Statistics"), {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")});
    if (!path) {
        game.table.busy = false;
        return;
    }
    const int error = WriteReport(*path, StatsReportLines(stats));
    game.table.busy = false;
    if (error != 0)
        ReportError(game, GameError(error), QStringLiteral("Game Menu"));
}

}  // namespace qn
