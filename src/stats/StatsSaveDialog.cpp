#include "stats/StatsSaveDialog.h"

#include "engine/Game.h"

#include <QCoreApplication>

namespace qn {

std::optional<QString> AskStatsSavePath(Game& game, const QString& title, const QStringList& filters)
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = title;
    request.filters = filters;
    request.initialFolder = QCoreApplication::applicationDirPath();
    return game.host.FileDialog(request);
}

}  // namespace qn
