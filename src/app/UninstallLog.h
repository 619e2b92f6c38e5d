#pragma once
// AppendUninstallLog: adds to the uninstall record "st6unst.log" the settings entries and the
// file-type registration the program creates for this user, so that an uninstall can remove them.
//
// The record keeps its two line forms, `ACTION: RegKey: "parent", "child"` and
// `ACTION: RegValue: "container", "entry"`, each line ending CR LF. Here the settings store is an
// INI file: its sections are the keys and their values the values. The file-type lines name the
// MIME package, the type entry the MIME database builds from it, the scalable icon and the
// .desktop entry with its Exec line; an empty entry field means the whole file.

#include <QString>
#include <QStringList>

namespace qn {

class Host;

// The record in the program's folder of the user's data folder `data`.
QString UninstallLogPath(const QString& data);

// The 37 lines, without line ends, for the settings file `settingsFile` and the data folder `data`.
QStringList UninstallLogLines(const QString& settingsFile, const QString& data);

QString UninstallLogWarning();

// Appends the 37 lines; the warning when the record cannot be written.
void AppendUninstallLog(Host& host, const QString& appTitle);

}  // namespace qn
