// The Help menu of the menu bar holds every item in order with its caption and shortcut, the web
// submenu its four items, and its commands reach the help behaviours.

#include "qt/QtMenus.h"
#include "support/TestGame.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

struct Entry {
    const char* caption;  // "-" for a separator
    const char* shortcut;
};

// Compares a menu's actions with the expected list, entry by entry; a "-" entry must be a
// separator and skips the caption and shortcut checks, and an empty shortcut must match an empty
// key sequence.
void ExpectEntries(const QList<QAction*>& actions, const std::vector<Entry>& expected)
{
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QAction* action = actions[static_cast<qsizetype>(i)];
        if (QLatin1String(expected[i].caption) == QLatin1String("-")) {
            EXPECT_TRUE(action->isSeparator()) << "entry " << i;
            continue;
        }
        EXPECT_EQ(action->text(), QString::fromUtf8(expected[i].caption)) << "entry " << i;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromUtf8(expected[i].shortcut))) << "entry " << i;
    }
}

TEST(HelpMenu, HoldsEveryItemInOrder)
{
    TestGame t;
    QWidget window;
    QMenuBar bar(&window);
    QtMenus menus(t.game, &bar, &window);
    const QList<QAction*> top = bar.actions();
    ASSERT_FALSE(top.isEmpty());
    // The Help menu is expected to be the last menu on the bar.
    QMenu* help = top.last()->menu();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(top.last()->text(), QStringLiteral("&Help"));
    ExpectEntries(help->actions(), {{"Help &Topics", "F1"},
                                    {"&Keyboard Shortcuts", "Ctrl+K"},
                                    {"&Readme File...", ""},
                                    {"-", ""},
                                    {"&Getting Started", ""},
                                    {"&Hands Defined", ""},
                                    {"-", ""},
                                    {"&Marrowfield on the Web", ""},
                                    {"-", ""},
                                    {"&About Quintaro", ""}});
    // The eighth entry holds the web submenu.
    QMenu* web = help->actions()[7]->menu();
    ASSERT_NE(web, nullptr);
    ExpectEntries(web->actions(), {{"Marrowfield Home Page", ""},
                                   {"Gambling Software Page", ""},
                                   {"Web Services", ""},
                                   {"Card Games Partner", ""}});

    // The commands run the help behaviours.
    menus.ActionFor(t.game.menus.HelpMenu_Hands)->trigger();
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_TRUE(t.host.messages[0].title.startsWith(QStringLiteral("Hands Defined - ")));
    // The second web item opens its page, recorded as one URL by the test host's desktop.
    menus.ActionFor(t.game.menus.Webmenu(1))->trigger();
    ASSERT_EQ(t.host.desktop.openedUrls.size(), 1u);
    EXPECT_EQ(t.host.desktop.openedUrls[0], QUrl(QStringLiteral("https://www.example.com/games/")));
}

}  // namespace
}  // namespace qn::test
