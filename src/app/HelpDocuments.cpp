/*
 * Opens the Help menu's documents through the host's desktop and reports failures in warning
 * boxes. Local files are looked up beside the program first, then in the data folder one level up.
 * Each web item's address comes from the "Web" settings section or its built-in default, and only
 * http and https addresses are opened.
 */
#include "app/HelpDocuments.h"

#include "ports/Host.h"
#include "table/TableModel.h"
#include "play/ReportError.h"
#include "ports/DesktopIntegration.h"
#include "ports/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qn {
namespace {

// Entries are in menu order; WebItemAt's index selects them directly.
constexpr WebItem kWebItems[kWebItemCount] = {
    {"HomePage", "https://www.example.com/", "Error accessing Home Page."},
    {"GamblingSoftwarePage", "https://www.example.com/games/", "Error accessing Gambling Software Page."},
    {"WebServicesPage", "https://www.example.com/services/", "Error accessing Web Services Page."},
    {"PartnerPage", "https://www.example.net/", "Error accessing Card Games Partner Page."},
};

void Warn(Host& host, const QString& appTitle, const QString& text)
{
    host.MessageBox(text, MsgIcon::Warning, MsgButtons::Ok, appTitle);
}

// The desktop answers only "opened" or "not opened": no program for the document is all a failure
// can be told apart as.
void OpenWithDesktop(Host& host, const QString& appTitle, const QUrl& url)
{
    if (!host.Desktop().OpenUrl(url))
        Warn(host, appTitle, QLatin1String(kNoAssociationText));
}

}  // namespace

QString FindProgramFile(const QString& programFolder, const QString& name)
{
    const QDir program(programFolder);
    // The program folder is tried before the data folder. cleanPath folds the ".." out of the
    // returned path.
    for (const QString& candidate : {program.filePath(name), program.filePath(QStringLiteral("../share/quintaro/") + name)})
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    return {};
}

void ShowHelpTopics(Host& host, const QString& appTitle)
{
    const QString path = FindProgramFile(host.ProgramFolder(), QLatin1String(kHelpFileName));
    // A missing help file is reported by its file name, and nothing is opened.
    if (path.isEmpty()) {
        Warn(host, appTitle, QStringLiteral("The help file %1 could not be found.").arg(QLatin1String(kHelpFileName)));
        return;
    }
    host.Desktop().ShowHelp(path);
}

void OpenReadme(Host& host, const QString& appTitle)
{
    const QString path = FindProgramFile(host.ProgramFolder(), QLatin1String(kReadmeFileName));
    if (path.isEmpty()) {
        Warn(host, appTitle, QLatin1String(kReadmeMissingText));
        return;
    }
    // The desktop cannot say why it failed, so a file we may not read is told apart first.
    if (QFile readme(path); !readme.open(QIODevice::ReadOnly)) {
        Warn(host, appTitle, QLatin1String(kAccessDeniedText));
        return;
    }
    OpenWithDesktop(host, appTitle, QUrl::fromLocalFile(path));
}

const WebItem& WebItemAt(int index)
{
    // Indices outside 0..3 raise SubscriptOutOfRange instead of reading past the table.
    if (index < 0 || index >= kWebItemCount)
        throw GameError(err::SubscriptOutOfRange);
    return kWebItems[index];
}

QString WebItemUrl(Host& host, int index)
{
    const WebItem& item = WebItemAt(index);
    const auto stored = host.Settings().Read(QLatin1String(kWebSection), QLatin1String(item.settingKey));
    // A stored address is trimmed before use. A missing or all-blank setting falls back to the
    // default.
    return stored && !stored->trimmed().isEmpty() ? stored->trimmed() : QLatin1String(item.defaultUrl);
}

void OpenWebItem(Host& host, const QString& appTitle, int index)
{
    const WebItem& item = WebItemAt(index);
    // The check and the open run as one step under RunStep, which receives the item's error title.
    RunStep(host, QLatin1String(item.errorTitle), [&] {
        // StrictMode parsing makes a malformed stored address invalid instead of being corrected
        // silently.
        const QUrl url(WebItemUrl(host, index), QUrl::StrictMode);
        // Only web pages: a stored address must not start a local program.
        if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
            throw GameError(err::InvalidProcedureCall);
        OpenWithDesktop(host, appTitle, url);
    });
}

}  // namespace qn
