#include "app/SaveChartPicture.h"

#include "app/StatsSaveDialog.h"
#include "play/Game.h"
#include "play/ReportError.h"
#include "rules/GameError.h"

#include <QImage>
#include <QSaveFile>

namespace qn {
namespace {

// 0, or the error number of the failing step.
int WritePicture(const QString& path, const QImage& picture)
{
    // Written aside and moved over the old file only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ErrorNumberForFileError(file.error());
    if (!picture.save(&file, "PNG")) {
        const int error = ErrorNumberForFileError(file.error());
        file.cancelWriting();
        return error != 0 ? error : err::DeviceIoError;
    }
    if (!file.commit()) {
        const int error = ErrorNumberForFileError(file.error());
        return error != 0 ? error : err::DeviceIoError;
    }
    return 0;
}

}  // namespace

void SaveChartPicture(Game& game, const QImage& picture)
{
    game.table.busy = true;
    const std::optional<QString> path = AskStatsSavePath(
        game.host, QStringLiteral("Save Picture"), {QStringLiteral("PNG Images (*.png)"), QStringLiteral("All Files (*)")});
    const int error = path ? WritePicture(*path, picture) : 0;
    game.table.busy = false;
    if (error != 0)
        ReportError(game.host, GameError(error), QStringLiteral("Game Statistics"));
}

}  // namespace qn
