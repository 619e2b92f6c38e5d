/*
 * Writes this user's file-type registration under the desktop data folder: the MIME package, the
 * .desktop entry, an SVG icon and a PNG icon at each size in kIconPngSizes. It then runs
 * update-mime-database and update-desktop-database on their folders. Each file is written whole
 * through QSaveFile, so a failed write does not leave a partial file. The first write or tool that
 * fails stops the rest, and RegisterFileType then shows the warning.
 */
#include "app/FileTypeRegistration.h"

#include "app/DesktopEntry.h"
#include "art/IconDesign.h"
#include "art/PicturePainter.h"
#include "ports/Host.h"
#include "ports/DesktopIntegration.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace qn {
namespace {

QString Under(const QString& data, const QString& relative)
{
    // cleanPath removes doubled or trailing separators; for example, "/d/" with "mime" gives
    // "/d/mime".
    return QDir::cleanPath(data + QLatin1Char('/') + relative);
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are created first; a failure to create them fails the write.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // commit replaces the target only after the whole file was written; a short write or a failed
    // commit returns false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray PngBytes(int size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Each PNG is rendered at its own pixel size.
    RenderIcon(size).save(&buffer, "PNG");
    return bytes;
}

bool RefreshDatabases(DesktopIntegration& desktop)
{
    const QString data = desktop.DataFolder();
    const std::pair<QString, QString> tools[] = {
        {QStringLiteral("update-mime-database"), Under(data, QStringLiteral("mime"))},
        {QStringLiteral("update-desktop-database"), Under(data, QStringLiteral("applications"))},
    };
    for (const auto& [tool, folder] : tools)
        if (desktop.RunTool(tool, {folder}) == DesktopIntegration::ToolResult::Failed)
            return false;
    return true;
}

}  // namespace

bool WriteRegistrationFiles(const QString& data, const QString& programPath)
{
    // The order is package, entry, SVG, then the PNGs; the first failure returns false and the
    // later files are not written.
    if (!WriteWholeFile(MimePackagePath(data), MimePackageText()) ||
        !WriteWholeFile(DesktopEntryPath(data), DesktopEntryText(programPath)) ||
        !WriteWholeFile(ScalableIconPath(data), IconSvg()))
        return false;
    for (int size : kIconPngSizes)
        if (!WriteWholeFile(IconPngPath(data, size), PngBytes(size)))
            return false;
    return true;
}

QString MimePackagePath(const QString& data)
{
    return Under(data, QStringLiteral("mime/packages/") + QLatin1String(kMimePackageName));
}

QString MimeTypeEntryPath(const QString& data)
{
    // Example: "<data>/mime/application/x-quintaro20-file.xml", with the type's slash making a
    // subfolder.
    return Under(data, QStringLiteral("mime/") + GameFileMimeType() + QStringLiteral(".xml"));
}

QString DesktopEntryPath(const QString& data)
{
    return Under(data, QStringLiteral("applications/") + QLatin1String(kDesktopEntryName));
}

QString ScalableIconPath(const QString& data)
{
    return Under(data, QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(QLatin1String(kIconName)));
}

QString IconPngPath(const QString& data, int size)
{
    // Both %1 take the same size, so 48 gives "icons/hicolor/48x48/apps/quintaro.png".
    return Under(data, QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(kIconName)));
}

QString FileTypeWarning(const QString& appTitle)
{
    return QStringLiteral("There was an error registering the game extension, qn2. You will not be able to "
                          "select a game file from Explorer to start ") +
           appTitle;
}

void RegisterFileType(Host& host, const QString& appTitle)
{
    DesktopIntegration& desktop = host.Desktop();
    // The database tools run only after every file has been written.
    if (WriteRegistrationFiles(desktop.DataFolder(), desktop.ProgramPath()) && RefreshDatabases(desktop))
        return;
    host.MessageBox(FileTypeWarning(appTitle), MsgIcon::Warning, MsgButtons::Ok, appTitle);
}

}  // namespace qn
