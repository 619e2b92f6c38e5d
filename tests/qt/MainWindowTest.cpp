// The main window passes the player's mouse and keys to the game and mirrors the model: a click
// on a card or its indicator holds it, a press shows the pressed picture, a quick click counts,
// "p" plays the maximum, a disabled button takes no click, the menus follow the model.

#include "app/OptionsMenu.h"
#include "app/PrepareMainWindow.h"
#include "play/AddCredits.h"
#include "play/Betting.h"
#include "play/DoubleUp.h"
#include "play/HandCycle.h"
#include "qt/frmMain.h"
#include "qt/QtMenus.h"
#include "qt/QtTableView.h"
#include "rules/GameVariants.h"
#include "support/TestGame.h"
#include "table/GameMenus.h"
#include "table/TableLayout.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

struct Window : TestGame {
    frmMain window{game};
    QtTableView* view = window.tableView();

    Window()
    {
        host.settings.Set("MainWindow", "FirstTime", "False");
        host.settings.Set("Options", "DoubleUp", "False");
        PrepareMainWindow(game);
        window.RefreshFromModel();
        window.show();
        view->resize(kTableWidth, kTableHeight);
    }
    // The centre of a control, in the view's coordinates.
    QPoint Centre(const Control& c) const
    {
        return view->ViewRect(c.geometry).center().toPoint();
    }
    void Click(const Control& c) { QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, Centre(c)); }
    void Type(const char* keys) { QTest::keyClicks(view, QString::fromLatin1(keys)); }
};

TEST(MainWindow, TakesBackTheGamesCallbackToItWhenItGoes)
{
    TestGame t;
    {
        frmMain window{t.game};
        EXPECT_TRUE(t.game.gate.onDeferredClose);
    }
    EXPECT_FALSE(t.game.gate.onDeferredClose);
}

TEST(MainWindow, CardsAndIndicatorsToggleTheHold)
{
    Window w;
    AddDefault(w.game.host, w.game.state, w.game.table);
    w.host.QueueCards({5, 18, 31, 44, 13});
    w.Type("p");
    ASSERT_EQ(w.state.round.iGameState, kDrawPending);
    EXPECT_EQ(w.state.round.iCoinsBet, 5);

    w.Click(w.table.HandPos(2));
    EXPECT_TRUE(w.state.round.bHeld(2));
    EXPECT_EQ(w.table.Hold(2).picture, pic::IndicatorHeld);
    w.Click(w.table.Hold(2));
    EXPECT_FALSE(w.state.round.bHeld(2));
    w.Click(w.table.Hold(4));
    EXPECT_TRUE(w.state.round.bHeld(4));
    w.Type("5");
    EXPECT_TRUE(w.state.round.bHeld(5));
}

TEST(MainWindow, PressAndReleaseShowThePressedAndNormalPictures)
{
    Window w;
    AddDefault(w.game.host, w.game.state, w.game.table);
    QTest::mousePress(w.view, Qt::LeftButton, Qt::NoModifier, w.Centre(w.table.Bet1));
    EXPECT_EQ(w.table.Bet1.picture, pic::Bet1Pressed);
    QTest::mouseRelease(w.view, Qt::LeftButton, Qt::NoModifier, w.Centre(w.table.Bet1));
    EXPECT_EQ(w.table.Bet1.picture, pic::Bet1Normal);
    EXPECT_EQ(w.state.round.iCoinsBet, 1);  // the click ran after the release

    // A press that leaves the button before the release is no click.
    QTest::mousePress(w.view, Qt::LeftButton, Qt::NoModifier, w.Centre(w.table.Bet1));
    QTest::mouseRelease(w.view, Qt::LeftButton, Qt::NoModifier, w.Centre(w.table.HandPos(1)));
    EXPECT_EQ(w.state.round.iCoinsBet, 1);
}

TEST(MainWindow, AQuickClickWhoseReleaseArrivesWhileThePressShowsStillCounts)
{
    Window w;
    AddDefault(w.game.host, w.game.state, w.game.table);
    const QPoint bet1 = w.Centre(w.table.Bet1);
    // The press lets the window run, and the release is already waiting there.
    w.host.onYield = [&] {
        w.host.onYield = nullptr;
        QTest::mouseRelease(w.view, Qt::LeftButton, Qt::NoModifier, bet1);
    };
    QTest::mousePress(w.view, Qt::LeftButton, Qt::NoModifier, bet1);
    EXPECT_EQ(w.state.round.iCoinsBet, 1);
    EXPECT_EQ(w.table.Bet1.picture, pic::Bet1Normal);
}

TEST(MainWindow, DisabledButtonsIgnoreClicks)
{
    Window w;  // no credits: every button but $ is disabled
    w.Click(w.table.Bet1);
    w.Click(w.table.MaxBet);
    w.Click(w.table.Deal);
    EXPECT_EQ(w.state.round.iCoinsBet, 0);
    EXPECT_EQ(w.state.round.iGameState, kNoHandInProgress);
    EXPECT_EQ(w.table.Bet1.picture, pic::Bet1Disabled);
    w.Click(w.table.CashIn);
    EXPECT_EQ(w.state.vPoints, 80);
}

TEST(MainWindow, MenusMirrorTheModelAndRunCommands)
{
    Window w;
    QtMenus* menus = w.window.menus();
    QAction* jokerPoker = menus->ActionFor(GameMenuItem(w.game.menus, GameTypeWithId(u"jp")));
    ASSERT_TRUE(jokerPoker);
    EXPECT_TRUE(jokerPoker->text().startsWith(QStringLiteral("&Joker Poker\t")));
    EXPECT_FALSE(jokerPoker->isChecked());
    jokerPoker->trigger();
    EXPECT_TRUE(RoundRules(w.state.round).joker());
    EXPECT_TRUE(jokerPoker->isChecked());
    EXPECT_FALSE(menus->ActionFor(GameMenuItem(w.game.menus, GameTypeWithId(u"jb85")))->isChecked());

    w.game.menus.GameMenu_SaveGame.enabled = false;
    w.game.menus.mnuFileList(1).caption = QStringLiteral("&1 /tmp/a.qn2");
    w.game.menus.mnuFileList(1).visible = true;
    w.window.RefreshFromModel();
    EXPECT_FALSE(menus->ActionFor(w.game.menus.GameMenu_SaveGame)->isEnabled());
    EXPECT_TRUE(menus->ActionFor(w.game.menus.mnuFileList(1))->isVisible());
    EXPECT_EQ(menus->ActionFor(w.game.menus.mnuFileList(1))->text(), QStringLiteral("&1 /tmp/a.qn2"));
    EXPECT_EQ(menus->ActionFor(w.game.menus.GameMenu_NewGame)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Quintaro - [untitled]"));
}

// Ctrl+A and Ctrl+B are the Add Credits menu's own actions: while a Double Up offer or pick waits,
// the whole menu is unavailable and triggering them does nothing.
TEST(MainWindow, AddCreditsShortcutsDoNothingDuringADoubleUp)
{
    Window w;
    ToggleDoubleUp(w.game.menus, w.game.state);
    AddDefault(w.game.host, w.game.state, w.game.table);
    w.host.QueueCards({11, 24, 30, 46, 9});  // Jh Jd 4c 7s 9h
    PlayMax(w.game);
    for (int i = 1; i <= 5; ++i)
        ToggleHold(w.game, i);
    DealOrDraw(w.game);
    ASSERT_TRUE(w.state.bDoubleUpOffer);
    QtMenus* menus = w.window.menus();
    QAction* addDefault = menus->ActionFor(w.game.menus.mnuAddCredits_AddDefault);
    QAction* addFromBank = menus->ActionFor(w.game.menus.mnuAddCredits_AddFromBank);
    ASSERT_EQ(addDefault->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    ASSERT_EQ(addFromBank->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    w.host.messages.clear();

    const auto expectNothingHappens = [&](const char* stage) {
        w.window.RefreshFromModel();
        const int64_t credits = w.state.vPoints;
        for (QAction* action : {addDefault, addFromBank}) {
            EXPECT_FALSE(action->isEnabled()) << stage;
            action->trigger();
        }
        EXPECT_EQ(w.state.vPoints, credits) << stage;
        EXPECT_TRUE(w.host.messages.empty()) << stage;
        EXPECT_TRUE(w.host.bankForms.empty()) << stage;
    };
    expectNothingHappens("offer");
    w.host.QueueCards({20});
    DoubleUpPanelRelease(w.game, MouseInput{MouseButton::Left, false, false, false, 100, 100});
    ASSERT_TRUE(w.state.bDoubleUpPlay);
    expectNothingHappens("pick");

    w.host.QueueCards({1, 2, 3, 5});
    ToggleHold(w.game, 2);
    w.window.RefreshFromModel();
    EXPECT_TRUE(addDefault->isEnabled());
    EXPECT_TRUE(addFromBank->isEnabled());
}

}  // namespace
}  // namespace qn::test
