#include "app/StatsSaveDialog.h"

#include "app/FileCommands.h"
#include "play/Game.h"

namespace qn {

std::optional<QString> AskStatsSavePath(Game& game, const QString& title, const QStringList& filters)
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = title;
    request.filters = filters;
    request.initialFolder = InitialDialogFolder(game);  // where the game-file dialog starts
    return game.host.FileDialog(request);
}

}  // namespace qn
