/*
 * Builds the uninstall record's lines for this user's settings and file-type registration, and
 * appends them to the record file under the user's data folder. UninstallLogLines first writes one
 * key line for each recorded settings section, with one value line for each of its values. It then
 * adds key and value lines for the MIME package, the MIME type entry, the scalable icon and the
 * desktop entry's Exec value. AppendUninstallLog joins the lines with CR LF, creates the folder
 * when needed and appends the text; if any step fails it shows the warning. The lines depend only
 * on the settings file path and data folder passed in.
 */
#include "app/UninstallLog.h"

#include "app/DesktopEntry.h"
#include "app/FileTypeRegistration.h"
#include "ports/Host.h"
#include "ports/DesktopIntegration.h"
#include "ports/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qn {
namespace {

QString Quoted(const QString& field)
{
    // Slashes become the platform's separators only here, so every path is built with '/' and
    // converted once; a field such as "a/b" reads "a\b" in quotes on Windows and stays as it is
    // elsewhere.
    return QLatin1Char('"') + QDir::toNativeSeparators(field) + QLatin1Char('"');
}

QString KeyLine(const QString& parent, const QString& child)
{
    return QStringLiteral("ACTION: RegKey: ") + Quoted(parent) + QStringLiteral(", ") + Quoted(child);
}

QString ValueLine(const QString& container, const QString& entry)
{
    return QStringLiteral("ACTION: RegValue: ") + Quoted(container) + QStringLiteral(", ") + Quoted(entry);
}

// Joins with '/' whatever the platform; Quoted converts the separator when the line is built.
QString Child(const QString& parent, const QString& name)
{
    return parent + QLatin1Char('/') + name;
}

// A settings section and its values, in the order of the record.
struct Section {
    QString name;
    QStringList values;
};

// The lines follow this order exactly. The four sections have 4, 10, 8 and 1 values, so with one
// key line each they give 5 + 11 + 9 + 2 = 27 lines.
QList<Section> RecordedSections()
{
    return {
        {QStringLiteral("MainWindow"),
         {QStringLiteral("FirstTime"), QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("WindowState")}},
        // "Jokerpoker" is spelled as the record always had it; names match without regard to case.
        {QStringLiteral("Options"),
         {QStringLiteral("BlueDeck"), QStringLiteral("DefPoints"), QStringLiteral("DeucesWild"),
          QStringLiteral("DoubleUp"), QStringLiteral("JacksOrBetter"), QStringLiteral("JacksOrBetter96"),
          QStringLiteral("Jokerpoker"), QStringLiteral("LoadLastGame"), QStringLiteral("RedDeck"),
          QStringLiteral("SoundEffects")}},
        {QStringLiteral("RecentFiles"),
         {QStringLiteral("File 1"), QStringLiteral("File 2"), QStringLiteral("File 3"), QStringLiteral("File 4"),
          QStringLiteral("Title 1"), QStringLiteral("Title 2"), QStringLiteral("Title 3"),
          QStringLiteral("Title 4")}},
        {QStringLiteral("Bank"), {QStringLiteral("Credits")}},
    };
}

// The entry `path` as a key line under its folder, then its whole content as a value line.
void AddFile(QStringList& lines, const QString& folder, const QString& path)
{
    // The child field is the file's path relative to its folder, so folder "/d/mime" and path
    // "/d/mime/a/b" give the child "a/b".
    lines += KeyLine(folder, QDir(folder).relativeFilePath(path));
    // QString() quotes to an empty field, which stands for the file as a whole.
    lines += ValueLine(path, QString());
}

}  // namespace

QString UninstallLogPath(const QString& data)
{
    // cleanPath collapses a trailing or doubled slash in `data`, so "/x/" and "/x" both give
    // "/x/Quintaro/st6unst.log".
    return QDir::cleanPath(data + QStringLiteral("/Quintaro/st6unst.log"));
}

QStringList UninstallLogLines(const QString& settingsFile, const QString& data)
{
    QStringList lines;
    for (const Section& section : RecordedSections()) {
        lines += KeyLine(settingsFile, section.name);
        for (const QString& value : section.values)
            lines += ValueLine(Child(settingsFile, section.name), value);
    }
    // Cleaned once, so no child path built from it starts with a doubled separator when `data`
    // ends in '/'.
    const QString root = QDir::cleanPath(data);
    AddFile(lines, Child(root, QStringLiteral("mime/packages")), MimePackagePath(root));
    AddFile(lines, Child(root, QStringLiteral("mime")), MimeTypeEntryPath(root));
    AddFile(lines, Child(root, QStringLiteral("icons/hicolor")), ScalableIconPath(root));
    const QString applications = Child(root, QStringLiteral("applications"));
    const QString entry = DesktopEntryPath(root);
    const QString group = QStringLiteral("Desktop Entry");
    // The desktop entry is recorded as a chain of four lines: the applications folder under the
    // root, the entry file under that folder, its group under the entry file, and the Exec value
    // in that group. This brings the total to 27 + 6 + 4 = 37.
    lines += KeyLine(root, QStringLiteral("applications"));
    lines += KeyLine(applications, QLatin1String(kDesktopEntryName));
    lines += KeyLine(entry, group);
    lines += ValueLine(Child(entry, group), QStringLiteral("Exec"));
    return lines;
}

QString UninstallLogWarning()
{
    return QStringLiteral("The uninstall information may be corrupt. If you decide to uninstall Quintaro 2.0 "
                          "you may need to do it manually. The Readme.txt file has instructions.");
}

void AppendUninstallLog(Host& host, const QString& appTitle)
{
    DesktopIntegration& desktop = host.Desktop();
    const QString data = desktop.DataFolder();
    const QString path = UninstallLogPath(data);
    QByteArray text;
    // Each line is encoded as UTF-8 and given its own CR LF, so the text also ends with one.
    for (const QString& line : UninstallLogLines(host.Settings().FilePath(), data))
        text += line.toUtf8() + "\r\n";
    // No installer provides the record here: the program starts it when it is missing.
    QFile file(path);
    // The && chain stops at the first step that fails. mkpath also succeeds when the folder
    // already exists. Append mode keeps what is already in the record, so every call adds the 37
    // lines again. Comparing the byte count catches a short write, and flush makes a buffered
    // write's failure show up here rather than when the file closes.
    const bool written = QDir().mkpath(QFileInfo(path).absolutePath()) &&
                         file.open(QIODevice::WriteOnly | QIODevice::Append) &&
                         file.write(text) == text.size() && file.flush();
    // Failure is reported only to the user; the caller gets no result.
    if (!written)
        host.MessageBox(UninstallLogWarning(), MsgIcon::Warning, MsgButtons::Ok, appTitle);
}

}  // namespace qn
