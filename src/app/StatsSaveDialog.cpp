/*
 * Builds a save-mode file dialog request with the given title and filters, starting where the
 * game-file dialog starts, and returns the host's answer.
 */
#include "app/StatsSaveDialog.h"

#include "app/FileCommands.h"
#include "ports/Host.h"

namespace qn {

std::optional<QString> AskStatsSavePath(Host& host, const QString& title, const QStringList& filters)
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = title;
    request.filters = filters;
    request.initialFolder = InitialDialogFolder(host);  // where the game-file dialog starts
    return host.FileDialog(request);
}

}  // namespace qn
