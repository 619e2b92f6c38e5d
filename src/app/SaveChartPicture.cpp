/*
 * Saves a chart image as PNG at a path the user picks. The table is marked busy while the dialog
 * and the writing run. WritePicture reduces each failure to an error number, and a nonzero number
 * is reported as a GameError.
 */
#include "app/SaveChartPicture.h"

#include "app/StatsSaveDialog.h"
#include "ports/Host.h"
#include "table/TableModel.h"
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
        // Saving can fail without the file recording an error, so a zero result becomes the device
        // I/O error and the failure still reaches the caller; cancelWriting leaves any existing
        // file as it was.
        return error != 0 ? error : err::DeviceIoError;
    }
    if (!file.commit()) {
        const int error = ErrorNumberForFileError(file.error());
        return error != 0 ? error : err::DeviceIoError;
    }
    return 0;
}

}  // namespace

void SaveChartPicture(Host& host, Table& t, const QImage& picture)
{
    // Set and cleared by hand around the dialog and the write, and cleared before any error is
    // reported.
    t.busy = true;
    const std::optional<QString> path = AskStatsSavePath(
        host, QStringLiteral("Save Picture"), {QStringLiteral("PNG Images (*.png)"), QStringLiteral("All Files (*)")});
    const int error = path ? WritePicture(*path, picture) : 0;
    t.busy = false;
    if (error != 0)
        ReportError(host, GameError(error), QStringLiteral("Game Statistics"));
}

}  // namespace qn
