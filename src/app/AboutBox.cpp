/*
 * Builds the About box's caption, description and disclaimer texts, and starts the first desktop
 * system-information program it can find for the System Info button.
 */
#include "app/AboutBox.h"

#include "ports/DesktopIntegration.h"
#include "ports/Host.h"

namespace qn {

QString AboutCaption(const QString& appTitle)
{
    return QStringLiteral("About ") + appTitle;
}

QString AboutDescription(const QString& appTitle)
{
    // The two CRLF pairs leave one empty line between the title line and the legal lines.
    return appTitle + QStringLiteral(" Version 2.0.1") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Copyright \u00a9 2026 Marrowfield Software. All rights reserved.\r\n"
                          "Quintaro is a trademark of Marrowfield Software.");
}

QString AboutDisclaimer()
{
    return QStringLiteral("This game is for entertainment only. It simulates gambling with play credits "
                          "that have no cash value; nothing can be won or lost. Success here does not "
                          "mean success at real gambling.");
}

void StartSysInfo(Host& host, const QString& appTitle)
{
    // Desktop system-information programs, best known first.
    for (const char* name : {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"}) {
        const QString program = host.Desktop().FindProgram(QLatin1String(name));
        // An empty path means the program was not found; a program that is found but fails to
        // start falls through to the next name in the list.
        if (!program.isEmpty() && host.Desktop().StartProgram(program))
            return;
    }
    // Reached only when no name was both found and started.
    host.MessageBox(QLatin1String(kSysInfoUnavailable), MsgIcon::None, MsgButtons::Ok, appTitle);
}

}  // namespace qn
