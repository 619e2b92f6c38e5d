/*
 * Produces the AppStream metainfo XML as UTF-8 bytes. It fills the component id, the launching
 * .desktop entry name and the game file's MIME type into a fixed template. The same MIME type and
 * entry name are used by the desktop registration, so the metainfo points at the files that
 * registration installs.
 */
#include "app/AppStreamMetainfo.h"

#include "app/DesktopEntry.h"

#include <QString>

namespace qn {

// The three values are filled by one multi-argument arg call, which replaces all placeholders in a
// single pass, so a percent sign inside a substituted value is not read as another placeholder.
// The content rating declares only mild money-gambling.
QByteArray AppStreamMetainfoText()
{
    // No homepage and no screenshot until the game has a real address to give: a package must
    // not carry a made-up one.
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<component type=\"desktop-application\">\n"
        "  <id>%1</id>\n"
        "  <metadata_license>CC0-1.0</metadata_license>\n"
        "  <project_license>LicenseRef-proprietary</project_license>\n"
        "  <name>Quintaro</name>\n"
        "  <summary>Video poker casino machine</summary>\n"
        "  <description>\n"
        "    <p>Quintaro is a single-player video poker game: a casino machine in a window that deals five\n"
        "    cards a hand and pays by its pay table.</p>\n"
        "    <p>It offers Jacks or Better (8/5 and 9/6), Deuces Wild and Joker Poker, with Double Up, a\n"
        "    Credit Bank that persists between runs, saved games and statistics.</p>\n"
        "  </description>\n"
        "  <developer_name>Marrowfield Software</developer_name>\n"
        "  <launchable type=\"desktop-id\">%2</launchable>\n"
        "  <content_rating type=\"oars-1.1\">\n"
        "    <content_attribute id=\"money-gambling\">mild</content_attribute>\n"
        "  </content_rating>\n"
        "  <provides>\n"
        "    <mediatype>%3</mediatype>\n"
        "  </provides>\n"
        "</component>\n")
        .arg(QLatin1String(kAppStreamId), QLatin1String(kDesktopEntryName), GameFileMimeType());
    return text.toUtf8();
}

}  // namespace qn
