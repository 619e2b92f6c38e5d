#pragma once
// RegisterFileType: ties ".qn2" game files to the program for this user the freedesktop way — a
// shared-mime-info package, a .desktop entry that opens the file, the icon in the hicolor theme —
// all under the user's data folder, then refreshes the MIME and desktop databases where those
// tools exist.

#include <QString>
#include <QStringList>

namespace qn {

class Host;

// Where the registration puts its files, under the data folder `data`.
QString MimePackagePath(const QString& data);
QString MimeTypeEntryPath(const QString& data);  // built by update-mime-database from the package
QString DesktopEntryPath(const QString& data);
QString ScalableIconPath(const QString& data);
QString IconPngPath(const QString& data, int size);
inline constexpr int kIconPngSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Writes the MIME package, the .desktop entry opening files with `programPath`, and the icons
// under the data folder `data`; false when any of them cannot be written.
bool WriteRegistrationFiles(const QString& data, const QString& programPath);

// The warning shown when the registration fails.
QString FileTypeWarning(const QString& appTitle);

// Writes the files and runs the database tools; a missing tool is no failure, anything else that
// fails shows the warning and stops the registration.
void RegisterFileType(Host& host, const QString& appTitle);

}  // namespace qn
