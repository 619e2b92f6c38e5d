#pragma once
// The file dialog both of the statistics dialog's save commands show: no name proposed, no
// extension added, starting in the program's folder.

#include <QString>
#include <QStringList>
#include <optional>

namespace qn {

class Host;

// The chosen path, or nothing on Cancel.
std::optional<QString> AskStatsSavePath(Host& host, const QString& title, const QStringList& filters);

}  // namespace qn
