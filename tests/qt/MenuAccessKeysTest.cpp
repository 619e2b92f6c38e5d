// In every menu of the main window, submenus and the lists made from data included, and among the
// menu bar's titles, no two items share an access key: a key pressed in an open menu chooses one
// item instead of stepping between several.

#include "app/FileCommands.h"
#include "app/PrepareMainWindow.h"
#include "qt/frmMain.h"
#include "rules/GameVariants.h"
#include "support/TestGame.h"
#include "table/GameMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <map>

namespace qn::test {
namespace {

// Fails for every access key that more than one of `actions` has.
void ExpectUniqueKeys(const QString& where, const QList<QAction*>& actions)
{
    std::map<int, QStringList> owners;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (!key.isEmpty())
            owners[key[0].key()] << action->text();
    }
    for (const auto& [key, texts] : owners)
        EXPECT_EQ(texts.size(), 1) << where.toStdString() << ": " << texts.join(QStringLiteral(" / ")).toStdString();
}

// Checks `menu` and every menu under it; collects the texts seen.
void ExpectUniqueKeysUnder(const QString& path, const QMenu* menu, QStringList& seen)
{
    ExpectUniqueKeys(path, menu->actions());
    for (const QAction* action : menu->actions()) {
        seen << action->text();
        if (const QMenu* sub = action->menu())
            ExpectUniqueKeysUnder(path + QStringLiteral(" > ") + action->text(), sub, seen);
    }
}

TEST(MenuAccessKeys, NoMenuGivesTwoItemsOneKey)
{
    TestGame t;
    t.host.settings.Set("MainWindow", "FirstTime", "False");
    PrepareMainWindow(t.game);
    frmMain window(t.game);
    // The recent games list full, so its entries stand among the Game menu's items.
    for (int n = 1; n <= 4; ++n)
        AddRecentFile(t.game, QStringLiteral("Game %1").arg(n), QStringLiteral("/tmp/game%1.qn2").arg(n));
    window.RefreshFromModel();

    const QMenuBar* bar = window.menuBar();
    ExpectUniqueKeys(QStringLiteral("menu bar"), bar->actions());
    QStringList seen;
    for (const QAction* title : bar->actions()) {
        ASSERT_TRUE(title->menu()) << title->text().toStdString();
        ExpectUniqueKeysUnder(title->text(), title->menu(), seen);
    }
    // The walk reached the lists made from data: every game and every recent game.
    for (GameType type : AllGameTypes())
        EXPECT_TRUE(seen.contains(GameItemCaption(type))) << GameItemCaption(type).toStdString();
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(seen.contains(t.game.menus.mnuFileList(n).caption)) << n;
}

}  // namespace
}  // namespace qn::test
