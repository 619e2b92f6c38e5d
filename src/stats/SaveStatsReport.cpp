#include "stats/SaveStatsReport.h"

#include "engine/BusyPointer.h"
#include "engine/Game.h"
#include "engine/GameError.h"
#include "files/FileCommands.h"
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

// Stops at the first failing step and raises its error.
void WriteReport(const QString& path, const QStringList& lines)
{
    // A plain QFile rather than QSaveFile: whatever was written before a failure stays.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return RaiseFileError(file);
    for (const QString& line : lines) {
        const QByteArray bytes = line.toLatin1() + "\r\n";
        if (file.write(bytes) != bytes.size())
            return RaiseFileError(file);
    }
    if (!file.flush())
        return RaiseFileError(file);
    file.close();
    RaiseFileError(file);
}

}  // namespace

void SaveStatsReport(Game& game, const GameStats& stats)
{
    try {
        const BusyPointer busy(game.table);
        FileDialogRequest request;
        request.mode = FileDialogRequest::Mode::Save;
        request.title = QStringLiteral("Save Statistics");
        // "*" rather than "*.*": on Linux "*.*" would hide names without an extension.
        request.filters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};
        request.initialFolder = InitialDialogFolder(game);
        const std::optional<QString> path = game.host.FileDialog(request);
        if (!path)
            return;
        WriteReport(*path, StatsReportLines(stats));
    } catch (const GameError& e) {
        ReportError(game, e, QStringLiteral("Game Menu"));
    }
}

}  // namespace qn
