#pragma once
// The texts of the freedesktop file-type registration: the shared-mime-info package and the
// .desktop entry whose Exec line opens a game file with this program.
//
// The Exec line is quoted in two layers, as the Desktop Entry format asks: an argument holding a
// blank or another reserved character is put in double quotes, with `"`, `` ` ``, `$` and `\`
// escaped by a backslash inside them, and a `%` doubled; then the whole value is escaped as a
// string value (`\` becomes `\\`, control characters become `\n`, `\t`, `\r`).

#include <QByteArray>
#include <QString>

namespace qn {

inline constexpr char kFileClassName[] = "QUINTARO20_File";
inline constexpr char kFileTypeDescription[] = "Quintaro 2.0 Game File";
inline constexpr char kGameFileGlob[] = "*.qn2";
inline constexpr char kIconName[] = "quintaro";
inline constexpr char kMimePackageName[] = "quintaro.xml";
inline constexpr char kDesktopEntryName[] = "quintaro.desktop";

// "QUINTARO20_File" gives "application/x-quintaro20-file".
QString MimeTypeForClass(const QString& className);
QString GameFileMimeType();

// One Exec-line argument, quoted when it has to be (before the string-value escaping).
QString QuoteExecArgument(const QString& argument);
// A value escaped for a .desktop file.
QString EscapeDesktopValue(const QString& value);
// The Exec value that opens one file with `programPath`, escaped for the file.
QString ExecLine(const QString& programPath);

QByteArray MimePackageText();
QByteArray DesktopEntryText(const QString& programPath);

}  // namespace qn
