// Start-up prepares the table from the stored options (defaults when the store is empty), New
// Game prepares it again without the start-up-only steps, the first run shows Getting Started
// once, and the exit check saves the options and the placement.

#include "app/FileCommands.h"
#include "app/PrepareMainWindow.h"
#include "files/SettingsEntries.h"
#include "play/SetGame.h"
#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "support/TestGame.h"
#include "table/GameMenus.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

QString Stored(TestGame& t, const char* section, const char* key)
{
    return t.host.settings.Read(QString::fromLatin1(section), QString::fromLatin1(key)).value_or(QStringLiteral("<none>"));
}

// With nothing stored, start-up must check the jb85 game, double-up, sound effects and the red
// deck, and use 80 default points and empty recent-file slots.
TEST(StartUp, EmptyStoreGivesTheDefaults)
{
    TestGame t;
    PrepareMainWindow(t.game);
    const Menus& m = t.game.menus;
    EXPECT_TRUE(m.GameMenu_LoadLastFile.checked);
    EXPECT_TRUE(GameMenuItem(m, GameTypeWithId(u"jb85")).checked);
    EXPECT_FALSE(GameMenuItem(m, GameTypeWithId(u"jb96")).checked);
    EXPECT_FALSE(GameMenuItem(m, GameTypeWithId(u"dw")).checked);
    EXPECT_FALSE(GameMenuItem(m, GameTypeWithId(u"jp")).checked);
    EXPECT_TRUE(m.OptionsMenu_DoubleUp.checked);
    EXPECT_TRUE(m.OptionsMenu_SoundEffects.checked);
    EXPECT_TRUE(m.OptionsMenu_SelectDeck_RedDeck.checked);
    EXPECT_FALSE(m.OptionsMenu_SelectDeck_BlueDeck.checked);
    EXPECT_EQ(t.state.iDefaultPoints, 80);
    // Recent slots 1 to 4 hold "-" when empty and their menu items stay hidden; the item at index
    // 0 is hidden as well.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(t.state.sRecentFile(n), QStringLiteral("-"));
        EXPECT_EQ(t.state.sRecentTitle(n), QStringLiteral("-"));
        EXPECT_FALSE(m.mnuFileList(n).visible);
    }
    EXPECT_FALSE(m.mnuFileList(0).visible);

    EXPECT_EQ(t.table.caption, QStringLiteral("Quintaro - [untitled]"));
    EXPECT_EQ(t.table.GridLabel.picture, 8500);
    EXPECT_EQ(t.state.iDeckBase, kRedDeck);
    EXPECT_TRUE(t.state.bDoubleUp);
    EXPECT_TRUE(t.state.bSoundEffects);
    // Before any deal each hand position holds kNoCard, shows the picture numbered by the deck
    // base, and neither the card nor its hold button is enabled.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(t.state.round.iHand(i), kNoCard);
        EXPECT_EQ(t.table.HandPos(i).picture, kRedDeck);
        EXPECT_FALSE(t.table.HandPos(i).enabled);
        EXPECT_FALSE(t.table.Hold(i).enabled);
    }
    // Of the table's buttons, only Cash In is enabled at start.
    for (const Control* button : {&t.table.CashOut, &t.table.Bet1, &t.table.MaxBet, &t.table.Deal})
        EXPECT_FALSE(button->enabled);
    EXPECT_TRUE(t.table.CashIn.enabled);
    EXPECT_FALSE(t.table.busy);
    // Start-up plays exactly one sound and does not wait for it to finish.
    EXPECT_EQ(t.host.SoundIds(), (QList<int16_t>{8}));
    EXPECT_FALSE(t.host.sounds[0].waited);
    EXPECT_TRUE(t.host.messages.empty());

    // The first run is recorded at once; Getting Started waits for the first activation.
    EXPECT_TRUE(t.state.bFirstTime);
    // FirstTime is stored as "False" during start-up while bFirstTime stays true for this run, so
    // only a later start skips Getting Started.
    EXPECT_EQ(Stored(t, "MainWindow", "FirstTime"), QStringLiteral("False"));
    // The first run's table size for a 1024 x 768 screen (125 %, a 676 x 526 table), centred.
    EXPECT_EQ(t.table.zoomPercent, 125);
    // The 676 x 526 table sits in a 682 x 572 window, so centring on 1024 x 768 gives left (1024 -
    // 682) / 2 = 171 and top (768 - 572) / 2 = 98.
    EXPECT_EQ(t.table.windowLeft, (1024 - 682) / 2);
    EXPECT_EQ(t.table.windowTop, (768 - 572) / 2);
}

// "TRUE" and "1" both read as true, yet only one game may stay checked, and the deuces-wild game
// is the one that remains; RedDeck "0" selects the blue deck and WindowState "2" maximises the
// window.
TEST(StartUp, StoredOptionsAreMendedWhereTheyCannotWork)
{
    TestGame t;
    MemorySettingsStore& store = t.host.settings;
    store.Set("Options", "DefPoints", "25");
    store.Set("Options", "JacksOrBetter", "false");
    store.Set("Options", "DeucesWild", "TRUE");
    store.Set("Options", "JokerPoker", "1");
    store.Set("Options", "RedDeck", "0");
    store.Set("Options", "SoundEffects", "maybe");  // unreadable: the item keeps its state
    store.Set("MainWindow", "WindowState", "2");
    PrepareMainWindow(t.game);
    // A stored 25 is replaced by the default 80, while the 400 in the second game is kept as it
    // stands.
    EXPECT_EQ(t.state.iDefaultPoints, 80);
    EXPECT_TRUE(GameMenuItem(t.game.menus, GameTypeWithId(u"dw")).checked);
    EXPECT_FALSE(GameMenuItem(t.game.menus, GameTypeWithId(u"jp")).checked);  // only the game played stays checked
    EXPECT_TRUE(RoundRules(t.state.round).deucesWild());
    EXPECT_EQ(t.table.GridLabel.picture, 4000);
    EXPECT_TRUE(t.game.menus.OptionsMenu_SelectDeck_BlueDeck.checked);
    EXPECT_EQ(t.state.iDeckBase, kBlueDeck);
    EXPECT_FALSE(t.game.menus.OptionsMenu_SoundEffects.checked);
    EXPECT_EQ(t.table.windowState, Table::WindowState::Maximized);

    TestGame four;
    four.host.settings.Set("Options", "DefPoints", "400");
    PrepareMainWindow(four.game);
    EXPECT_EQ(four.state.iDefaultPoints, 400);
}

// Unchecking the only default game leaves no game type checked, so start-up shows a critical
// message titled "Quintaro" and asks the table to close.
TEST(StartUp, NoGameCheckedIsFatal)
{
    TestGame t;
    t.host.settings.Set("Options", "JacksOrBetter", "False");
    PrepareMainWindow(t.game);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("Fatal Error: Probably invalid Game Type"));
    EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Quintaro"));
    EXPECT_TRUE(t.table.closeRequested);
}

// With zero wave devices the sound flag is turned off for play, but the menu item keeps its tick
// and no sound is queued, not even the start-up one.
TEST(StartUp, NoSoundDeviceMeansNoSoundButTheMarkStays)
{
    TestGame t;
    t.host.waveDevices = 0;
    PrepareMainWindow(t.game);
    EXPECT_FALSE(t.state.bSoundEffects);
    EXPECT_TRUE(t.game.menus.OptionsMenu_SoundEffects.checked);
    EXPECT_TRUE(t.host.sounds.empty());
}

TEST(StartUp, PlacementFromTheStoreAndTheSmallScreen)
{
    TestGame stored;
    stored.host.settings.Set("MainWindow", "Left", "1500");
    stored.host.settings.Set("MainWindow", "Top", "750.4");
    PrepareMainWindow(stored.game);
    // Stored placement is read as a fractional number and divided by 15: Left 1500 gives 100, and
    // Top 750.4 gives 50.03, which becomes 50.
    EXPECT_EQ(stored.table.windowLeft, 100);
    EXPECT_EQ(stored.table.windowTop, 50);

    TestGame small;
    // With no stored placement and a 640 x 480 screen, the window starts at -50 twips on both
    // axes, which comes out as -3 pixels.
    small.host.screen = QSize(640, 480);
    PrepareMainWindow(small.game);
    EXPECT_EQ(small.table.windowLeft, -3);  // -50 twips
    EXPECT_EQ(small.table.windowTop, -3);

    // A far-off stored Left is pulled back so that the left edge lies at least 100 pixels inside
    // the 1024-wide screen.
    TestGame offScreen;
    offScreen.host.settings.Set("MainWindow", "Left", "900000");
    PrepareMainWindow(offScreen.game);
    EXPECT_LE(offScreen.table.windowLeft, 1024 - 100);
}

// Whatever numbers the store holds, the window comes up wholly on the available screen; a maximised
// one stays maximised there.
TEST(StartUp, AStoredPlacementIsMovedWhollyOntoTheScreen)
{
    // The values cover huge, negative, exponent-form and off-screen numbers, and each pair is
    // tried with WindowState 0 (normal) and 2 (maximised).
    const std::pair<const char*, const char*> stored[] = {
        {"-99999999999", "-99999999999"}, {"99999999999", "99999999999"}, {"-1500", "0"},
        {"15000", "-15"}, {"1e300", "-1e300"}, {"14000", "10000"},
    };
    for (const auto& [left, top] : stored) {
        for (const char* windowState : {"0", "2"}) {
            TestGame t;
            t.host.settings.Set("MainWindow", "Left", left);
            t.host.settings.Set("MainWindow", "Top", top);
            t.host.settings.Set("MainWindow", "WindowState", windowState);
            PrepareMainWindow(t.game);
            const Table& w = t.table;
            const QSize screen = t.host.screen;
            // All four edges are checked against the host's screen size, so no part of the window
            // may lie off screen in either state.
            EXPECT_GE(w.windowLeft, 0) << left;
            EXPECT_LE(w.windowLeft + w.windowWidth, screen.width()) << left;
            EXPECT_GE(w.windowTop, 0) << top;
            EXPECT_LE(w.windowTop + w.windowHeight, screen.height()) << top;
            EXPECT_EQ(w.windowState == Table::WindowState::Maximized, QLatin1String(windowState) == "2");
        }
    }
}

TEST(NewGame, PreparesAgainWithoutTheStartUpSteps)
{
    TestGame t;
    PrepareMainWindow(t.game);
    // With bNewGame set, the second PrepareMainWindow is expected to reset the play but not repeat
    // the start-up steps.
    t.state.bNewGame = true;
    t.state.vPoints = 300;
    t.state.vHandsPlayed = 12;
    t.state.udtHandCount[Flush] = 3;
    ChooseGame(t.game, GameTypeWithId(u"jp"));  // changed while playing, never stored
    t.table.caption = QStringLiteral("Quintaro - game.qn2");
    t.table.windowLeft = 5;
    t.state.bDoubleUpOffer = t.state.bDoubleUpPlay = true;
    t.game.menus.GameMenu_SaveGame.enabled = false;
    t.game.menus.AddCreditsMenu.enabled = false;
    // The store now says JokerPoker is False, yet the joker game chosen during play stays in
    // force, so New Game does not reread the game type from the store.
    t.host.settings.Set("Options", "JokerPoker", "False");
    t.host.sounds.clear();

    PrepareMainWindow(t.game);
    // Points, hands played and the per-hand counts all go back to zero.
    EXPECT_EQ(t.state.vPoints, 0);
    EXPECT_EQ(t.state.vHandsPlayed, 0);
    EXPECT_EQ(t.state.udtHandCount[Flush], 0);
    EXPECT_TRUE(RoundRules(t.state.round).joker());
    EXPECT_EQ(t.table.GridLabel.picture, 5000);
    EXPECT_EQ(t.table.caption, QStringLiteral("Quintaro - [untitled]"));
    // The window position set during play survives, so the placement is not applied again, whereas
    // the caption returns to untitled.
    EXPECT_EQ(t.table.windowLeft, 5);
    EXPECT_FALSE(t.state.bDoubleUpOffer);
    EXPECT_FALSE(t.state.bDoubleUpPlay);
    // Menu items disabled during play are enabled again, and both double-up flags are cleared.
    EXPECT_TRUE(t.game.menus.GameMenu_SaveGame.enabled);
    EXPECT_TRUE(t.game.menus.AddCreditsMenu.enabled);
    EXPECT_EQ(t.host.SoundIds(), (QList<int16_t>{8}));
    // A fresh New Game leaves bChange false.
    EXPECT_FALSE(t.state.bChange);
}

// failWrites makes every store write fail, so FirstTime cannot be recorded; the first-run steps
// must still run only once in this run.
TEST(NewGame, RepeatsNoFirstRunStepWhenTheStoreCannotBeWritten)
{
    TestGame t;
    t.host.settings.failWrites = true;
    PrepareMainWindow(t.game);
    OnMainWindowActivated(t.game);
    // The count is taken after the first activation so that the comparison after NewGame catches
    // any extra tool run.
    const std::size_t toolRuns = t.host.desktop.toolRuns.size();
    ASSERT_EQ(toolRuns, 2u);  // the first run refreshed the desktop databases
    ASSERT_EQ(t.host.messages.size(), 1u);
    ASSERT_EQ(t.host.messages[0].title, QStringLiteral("Getting Started"));

    ASSERT_TRUE(NewGame(t.game));
    OnMainWindowActivated(t.game);
    EXPECT_EQ(t.host.desktop.toolRuns.size(), toolRuns);
    EXPECT_EQ(t.host.messages.size(), 1u);
}

// Two activations of the same run show the message once.
TEST(FirstActivation, GettingStartedOncePerRun)
{
    TestGame t;
    PrepareMainWindow(t.game);
    OnMainWindowActivated(t.game);
    OnMainWindowActivated(t.game);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("Getting Started"));
    EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Information);
    // The Getting Started text separates its lines with CR LF and is checked at its start and
    // where Step 3 runs into Step 4.
    EXPECT_TRUE(t.host.messages[0].text.startsWith(QStringLiteral("Step 1\r\nGo to the Options menu")));
    EXPECT_TRUE(t.host.messages[0].text.contains(
        QStringLiteral("deal the initial hand. Or press the Bet 1 button once for each credit you want to play "
                       "and then press the Deal button.\r\n\r\nStep 4")));

    // A store that could not record the first run still shows it only once per run.
    TestGame unwritable;
    unwritable.host.settings.failWrites = true;
    PrepareMainWindow(unwritable.game);
    OnMainWindowActivated(unwritable.game);
    OnMainWindowActivated(unwritable.game);
    EXPECT_EQ(unwritable.host.messages.size(), 1u);

    // A store that already holds FirstTime "False" means no message on activation.
    TestGame later;
    later.host.settings.Set("MainWindow", "FirstTime", "False");
    PrepareMainWindow(later.game);
    OnMainWindowActivated(later.game);
    EXPECT_TRUE(later.host.messages.empty());
}

// ExitCheck returns true after writing the options, the recent-file slots and the placement to the
// store.
TEST(ExitCheck, SavesOptionsRecentFilesAndPlacement)
{
    TestGame t;
    PrepareMainWindow(t.game);
    EXPECT_FALSE(t.game.menus.StrategyMenu_Trainer.checked);  // off until the player turns it on
    t.game.menus.OptionsMenu_DoubleUp.checked = false;
    t.game.menus.StrategyMenu_Trainer.checked = true;
    t.state.iDefaultPoints = 200;
    t.state.sRecentFile(1) = QStringLiteral("/home/p/a.qn2");
    t.state.sRecentTitle(1) = QStringLiteral("a.qn2");
    t.table.windowLeft = 20;
    t.table.windowTop = 30;
    t.table.windowState = Table::WindowState::Normal;
    EXPECT_TRUE(ExitCheck(t.game));
    EXPECT_EQ(Stored(t, "Options", "DoubleUp"), QStringLiteral("False"));
    EXPECT_EQ(Stored(t, "Options", "JacksOrBetter"), QStringLiteral("True"));
    EXPECT_EQ(Stored(t, "Options", "Trainer"), QStringLiteral("True"));
    EXPECT_EQ(Stored(t, "Options", "DefPoints"), QStringLiteral("200"));
    EXPECT_EQ(Stored(t, "RecentFiles", "File 1"), QStringLiteral("/home/p/a.qn2"));
    EXPECT_EQ(Stored(t, "RecentFiles", "Title 1"), QStringLiteral("a.qn2"));
    EXPECT_EQ(Stored(t, "RecentFiles", "File 2"), QStringLiteral("-"));
    // Left 20 and Top 30 are stored as 300 and 450, pixels times 15, which is the reverse of how
    // start-up reads them.
    EXPECT_EQ(Stored(t, "MainWindow", "Left"), QStringLiteral("300"));
    EXPECT_EQ(Stored(t, "MainWindow", "Top"), QStringLiteral("450"));
    EXPECT_EQ(Stored(t, "MainWindow", "WindowState"), QStringLiteral("0"));
    // ExitCheck calls the host's stop once.
    EXPECT_EQ(t.host.stopCalls, 1);

    // Minimised: options are saved, the placement keeps its earlier values.
    t.table.windowState = Table::WindowState::Minimized;
    // Left is changed only to show that it is not written: the stored 300 stays, while DefPoints
    // 40 is written.
    t.table.windowLeft = 999;
    t.state.iDefaultPoints = 40;
    EXPECT_TRUE(ExitCheck(t.game));
    EXPECT_EQ(Stored(t, "Options", "DefPoints"), QStringLiteral("40"));
    EXPECT_EQ(Stored(t, "MainWindow", "Left"), QStringLiteral("300"));
}

// A stored Trainer "True" ticks the trainer item at start-up.
TEST(PrepareMainWindow, TheTrainerOptionComesFromTheStore)
{
    TestGame t;
    t.host.settings.Set("Options", "Trainer", "True");
    PrepareMainWindow(t.game);
    EXPECT_TRUE(t.game.menus.StrategyMenu_Trainer.checked);
}

// With bAlreadyRunning set, ExitCheck returns true without writing to the store or showing a
// message, even though bChange is set.
TEST(ExitCheck, ASecondInstanceSavesNothing)
{
    TestGame t;
    t.state.bAlreadyRunning = true;
    t.state.bChange = true;
    EXPECT_TRUE(ExitCheck(t.game));
    EXPECT_EQ(t.host.settings.writes, 0);
    EXPECT_TRUE(t.host.messages.empty());
}

// Mode 3 makes SaveGetRegEntries show a critical "Invalid parameter." message titled with its own
// name and write nothing to the store.
TEST(SaveGetRegEntries, InvalidModeChangesNothing)
{
    TestGame t;
    SaveGetRegEntries(t.game.host, t.game.menus, t.game.state, t.game.table, 3);
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, QStringLiteral("Invalid parameter."));
    EXPECT_EQ(t.host.messages[0].title, QStringLiteral("SaveGetRegEntries"));
    EXPECT_EQ(t.host.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(t.host.settings.writes, 0);
}

}  // namespace
}  // namespace qn::test
