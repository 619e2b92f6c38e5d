// The Help menu's documents: the readme and help files are found beside the program or in its
// installed data folder; the readme and the web pages go to the desktop, and each failure gives
// its documented message; About's System Info starts a tool or says none is available.

#include "app/AboutBox.h"
#include "app/HelpDocuments.h"
#include "play/Game.h"
#include "support/TestGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>
#include <unistd.h>

namespace qn::test {
namespace {

// Creates the parent folders, then the file with a short text. An ASSERT that fails here ends only
// this helper, not the calling test.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text\n");
}

// A program in <tmp>/usr/bin, with its data folder <tmp>/usr/share/quintaro.
struct InstalledProgram {
    // root is declared first so the paths below can be built from it.
    QTemporaryDir root;
    QString bin = root.filePath(QStringLiteral("usr/bin"));
    QString data = root.filePath(QStringLiteral("usr/share/quintaro"));
    TestGame t;
    // Only bin is created here. The data folder appears only when a test touches a file in it, so
    // a bare InstalledProgram has no documents.
    InstalledProgram()
    {
        QDir().mkpath(bin);
        t.host.programFolder = bin;
        t.state.sAppTitle = QStringLiteral("Quintaro");
    }
};

TEST(HelpDocuments, FilesAreFoundBesideTheProgramFirstThenInTheDataFolder)
{
    InstalledProgram p;
    // With no file anywhere the result is an empty string. A file in the data folder is found, and
    // a file beside the program then wins over it.
    EXPECT_EQ(FindProgramFile(p.bin, QStringLiteral("readme.txt")), QString());
    Touch(p.data + QStringLiteral("/readme.txt"));
    EXPECT_EQ(FindProgramFile(p.bin, QStringLiteral("readme.txt")), p.data + QStringLiteral("/readme.txt"));
    Touch(p.bin + QStringLiteral("/readme.txt"));
    EXPECT_EQ(FindProgramFile(p.bin, QStringLiteral("readme.txt")), p.bin + QStringLiteral("/readme.txt"));
}

TEST(HelpDocuments, ReadmeMissingSaysSoAndOpensNothing)
{
    InstalledProgram p;
    OpenReadme(p.t.host, p.t.state.sAppTitle);
    ASSERT_EQ(p.t.host.messages.size(), 1u);
    EXPECT_EQ(p.t.host.messages[0].text, QStringLiteral("The Readme.txt file could not be found."));
    EXPECT_EQ(p.t.host.messages[0].title, QStringLiteral("Quintaro"));
    EXPECT_EQ(p.t.host.messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(p.t.host.desktop.openedUrls.empty());
}

TEST(HelpDocuments, ReadmeOpensWithTheDesktopOrSaysNoProgramIsAssociated)
{
    // The readme is handed to the desktop either way; only a refusal adds the warning.
    for (bool desktopOpens : {true, false}) {
        InstalledProgram p;
        Touch(p.data + QStringLiteral("/readme.txt"));
        p.t.host.desktop.opensUrls = desktopOpens;
        OpenReadme(p.t.host, p.t.state.sAppTitle);
        ASSERT_EQ(p.t.host.desktop.openedUrls.size(), 1u);
        // The address is the local-file URL of the readme found in the data folder.
        EXPECT_EQ(p.t.host.desktop.openedUrls[0], QUrl::fromLocalFile(p.data + QStringLiteral("/readme.txt")));
        if (desktopOpens) {
            EXPECT_TRUE(p.t.host.messages.empty());
        } else {
            ASSERT_EQ(p.t.host.messages.size(), 1u);
            EXPECT_EQ(p.t.host.messages[0].text,
                      QStringLiteral("A program association for text files could not be found."));
            EXPECT_EQ(p.t.host.messages[0].title, QStringLiteral("Quintaro"));
            EXPECT_EQ(p.t.host.messages[0].icon, MsgIcon::Warning);
        }
    }
}

// Reads as an ordinary user would: root reads every file, so as root the check runs under the
// "nobody" identity for its duration.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        // Only a process running as root changes identity; any other process already reads as an
        // ordinary user. switched_ records whether the change happened, so the destructor changes
        // back only then.
        if (geteuid() == 0)
            switched_ = seteuid(65534) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (switched_ && seteuid(0) != 0)
            std::abort();  // the rest of the run would test the wrong thing
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool switched_ = false;
};

TEST(HelpDocuments, AnUnreadableReadmeSaysAccessWasDeniedAndOpensNothing)
{
    InstalledProgram p;
    const QString readme = p.bin + QStringLiteral("/readme.txt");
    Touch(readme);
    // Every folder on the way may be searched; only the file itself may not be read.
    for (QString folder = p.bin; folder.startsWith(p.root.path()); folder = QFileInfo(folder).path())
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // The folders above are made searchable for everyone, and the file keeps only its owner's
    // write right, so it cannot be read by its owner or by anyone else.
    ASSERT_TRUE(QFile::setPermissions(readme, QFile::WriteOwner));
    {
        // The block puts the identity back before the file's rights are reset and before the
        // checks run.
        AsOrdinaryUser user;
        OpenReadme(p.t.host, p.t.state.sAppTitle);
    }
    // Read rights come back before any ASSERT can return early, so the file is never left
    // unreadable.
    QFile::setPermissions(readme, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(p.t.host.messages.size(), 1u);
    EXPECT_EQ(p.t.host.messages[0].text, QStringLiteral("Access was denied. The file may be in use by another application."));
    EXPECT_EQ(p.t.host.messages[0].title, QStringLiteral("Quintaro"));
    EXPECT_EQ(p.t.host.messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(p.t.host.desktop.openedUrls.empty());
}

TEST(HelpDocuments, HelpTopicsShowsTheHelpFileInTheHelpWindow)
{
    InstalledProgram p;
    // With no help file, nothing is shown and the message names the missing file. Once the file
    // exists in the data folder, the help window gets its path.
    ShowHelpTopics(p.t.host, p.t.state.sAppTitle);
    EXPECT_TRUE(p.t.host.desktop.helpShown.empty());
    ASSERT_EQ(p.t.host.messages.size(), 1u);
    EXPECT_EQ(p.t.host.messages[0].text, QStringLiteral("The help file quintaro.html could not be found."));

    Touch(p.data + QStringLiteral("/quintaro.html"));
    ShowHelpTopics(p.t.host, p.t.state.sAppTitle);
    EXPECT_EQ(p.t.host.desktop.helpShown, std::vector<QString>{p.data + QStringLiteral("/quintaro.html")});
}

TEST(HelpDocuments, WebItemsOpenTheirStoredOrDefaultAddress)
{
    struct WebCase {
        int index;
        const char* stored;  // null: nothing stored
        const char* opened;
    };
    // Each item opens its default address when nothing is stored and the stored address when one
    // is set. The last case shows that blanks around a stored address are trimmed.
    const WebCase cases[] = {
        {0, nullptr, "https://www.example.com/"},
        {1, nullptr, "https://www.example.com/games/"},
        {2, nullptr, "https://www.example.com/services/"},
        {3, nullptr, "https://www.example.net/"},
        {0, "https://www.example.org/home", "https://www.example.org/home"},
        {3, "  http://www.example.org/partner  ", "http://www.example.org/partner"},
    };
    for (const WebCase& c : cases) {
        TestGame t;
        if (c.stored)
            t.host.settings.Set(QStringLiteral("web"), QString::fromLatin1(WebItemAt(c.index).settingKey),
                                QString::fromLatin1(c.stored));
        OpenWebItem(t.game.host, t.game.state.sAppTitle, c.index);
        ASSERT_EQ(t.host.desktop.openedUrls.size(), 1u) << c.index;
        EXPECT_EQ(t.host.desktop.openedUrls[0], QUrl(QLatin1String(c.opened)));
        EXPECT_TRUE(t.host.messages.empty());
    }
}

TEST(HelpDocuments, WebItemFailuresGiveTheDocumentedMessages)
{
    TestGame t;
    t.state.sAppTitle = QStringLiteral("Quintaro");
    // The desktop refuses the address, so the item brings the warning with the program title.
    t.host.desktop.opensUrls = false;
    OpenWebItem(t.game.host, t.game.state.sAppTitle, 2);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("A program association for text files could not be found."));
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Quintaro"));

    // An address that is no web page is refused before the desktop sees it.
    const char* const titles[] = {"Error accessing Home Page.", "Error accessing Gambling Software Page.",
                                  "Error accessing Web Services Page.", "Error accessing Card Games Partner Page."};
    // A file address is stored for each item in turn. It must be refused before it reaches the
    // desktop, so openedUrls stays empty, and the message is the same for every item while the
    // title follows the item's index in titles.
    for (int index = 0; index < kWebItemCount; ++index) {
        TestGame bad;
        bad.host.settings.Set(QStringLiteral("Web"), QString::fromLatin1(WebItemAt(index).settingKey),
                              QStringLiteral("file:///bin/sh"));
        OpenWebItem(bad.game.host, bad.game.state.sAppTitle, index);
        EXPECT_TRUE(bad.host.desktop.openedUrls.empty());
        ASSERT_EQ(bad.host.messages.size(), 1u);
        EXPECT_EQ(bad.host.messages[0].text, QStringLiteral("5: Invalid procedure call or argument"));
        EXPECT_EQ(bad.host.messages[0].title, QLatin1String(titles[index]));
    }
}

TEST(AboutBox, TextsNameTheVersionAndTheMaker)
{
    EXPECT_EQ(AboutCaption(QStringLiteral("Quintaro")), QStringLiteral("About Quintaro"));
    const QStringList description = AboutDescription(QStringLiteral("Quintaro")).split(QStringLiteral("\r\n"));
    ASSERT_GE(description.size(), 3);
    EXPECT_EQ(description[0], QStringLiteral("Quintaro Version 2.0.1"));
    EXPECT_EQ(description[1], QString());
    EXPECT_TRUE(description[2].startsWith(QStringLiteral("Copyright \u00a9 2026 Marrowfield Software.")));
    EXPECT_TRUE(AboutDisclaimer().contains(QStringLiteral("no cash value")));
}

TEST(AboutBox, SystemInfoStartsAToolOrSaysItIsUnavailable)
{
    // With no tool on the path, the unavailable message is shown with no icon and only an OK
    // button.
    TestGame none;
    none.state.sAppTitle = QStringLiteral("Quintaro");
    StartSysInfo(none.host, none.state.sAppTitle);
    ASSERT_EQ(none.host.messages.size(), 1u);
    EXPECT_EQ(none.host.messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(none.host.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(none.host.messages[0].buttons, MsgButtons::Ok);

    TestGame found;
    // A tool found on the path is started by its full path under /usr/bin, and no message is
    // shown.
    found.host.desktop.programsOnPath = {QStringLiteral("hardinfo")};
    StartSysInfo(found.host, found.state.sAppTitle);
    EXPECT_EQ(found.host.desktop.startedPrograms, std::vector<QString>{QStringLiteral("/usr/bin/hardinfo")});
    EXPECT_TRUE(found.host.messages.empty());

    TestGame refused;
    refused.host.desktop.programsOnPath = {QStringLiteral("hardinfo")};
    // A tool that is found but fails to start gives the same unavailable message.
    refused.host.desktop.startSucceeds = false;
    StartSysInfo(refused.host, refused.state.sAppTitle);
    ASSERT_EQ(refused.host.messages.size(), 1u);
    EXPECT_EQ(refused.host.messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
}

}  // namespace
}  // namespace qn::test
