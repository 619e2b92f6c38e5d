#include "app/PrepareMainWindow.h"

#include "app/FileCommands.h"
#include "app/FileTypeRegistration.h"
#include "app/PayTableLibrary.h"
#include "app/TableZoom.h"
#include "app/UninstallLog.h"
#include "files/SettingsEntries.h"
#include "play/BusyPointer.h"
#include "play/Round.h"
#include "play/Dealing.h"
#include "play/Game.h"
#include "play/Meters.h"
#include "play/ReportError.h"
#include "play/SessionRecording.h"
#include "play/SetGame.h"
#include "ports/SettingsStore.h"
#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "rules/TextNumbers.h"
#include "table/GameMenus.h"
#include "table/MenuStates.h"
#include "table/SoundNumbers.h"
#include "table/TableLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qn {
namespace {

const QString kMainWindow = QStringLiteral("MainWindow");
// After a failing preparation step the preparation goes on with the next.
const QString kPrepareTitle = QStringLiteral("Loading Main Window");

bool StoredFirstTime(Game& game)
{
    const auto stored = game.host.Settings().Read(kMainWindow, QStringLiteral("FirstTime"));
    return stored ? ParseStoredBool(*stored).value_or(true) : true;
}

std::optional<int> StoredTwipsAsPixels(Game& game, const QString& key)
{
    const auto stored = game.host.Settings().Read(kMainWindow, key);
    if (!stored)
        return std::nullopt;
    bool ok = false;
    const double twips = stored->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(twips))
        return std::nullopt;
    return static_cast<int>(std::lround(std::clamp(twips, -1.0e7, 1.0e7) / kTwipsPerPixel));
}

void PlaceWindow(Game& game)
{
    Table& t = game.table;
    const QSize screen = game.host.ScreenSize();
    // The table size first: the window is centred at that size.
    ChooseTableSize(t, game.menus, StoredZoom(game.host).value_or(game.state.bFirstTime ? FirstRunZoom(screen) : 100));
    const QSize table = TableSizeAt(t.zoomPercent);
    t.windowWidth = table.width() + kWindowExtraWidth;
    t.windowHeight = table.height() + kWindowExtraHeight;
    if (screen.isEmpty() || screen.width() == 640) {
        t.windowLeft = t.windowTop = static_cast<int>(std::lround(-50.0 / kTwipsPerPixel));
    } else {
        t.windowLeft = (screen.width() - t.windowWidth) / 2;
        t.windowTop = (screen.height() - t.windowHeight) / 2;
    }
    const auto state = game.host.Settings().Read(kMainWindow, QStringLiteral("WindowState"));
    t.windowState = state && state->trimmed() == QLatin1String("2") ? Table::WindowState::Maximized
                                                                    : Table::WindowState::Normal;
    const auto storedTop = StoredTwipsAsPixels(game, QStringLiteral("Top"));
    const auto storedLeft = StoredTwipsAsPixels(game, QStringLiteral("Left"));
    // A placement stored for another screen is moved wholly onto this one (to its top left
    // corner when the window is larger), so the table is never partly out of reach.
    if (storedTop)
        t.windowTop = screen.isEmpty() ? *storedTop : std::clamp(*storedTop, 0, std::max(0, screen.height() - t.windowHeight));
    if (storedLeft)
        t.windowLeft = screen.isEmpty() ? *storedLeft : std::clamp(*storedLeft, 0, std::max(0, screen.width() - t.windowWidth));
}

}  // namespace

void PrepareMainWindow(Game& game)
{
    GameState& s = game.state;
    Table& t = game.table;

    // The title names the program in the first run's warnings.
    s.sAppTitle = QStringLiteral("Quintaro");
    // The first-run steps belong to the start only: a New Game must not repeat them when the store
    // could not record that they ran.
    if (!s.bNewGame)
        RunStep(game.host, kPrepareTitle, [&] { s.bFirstTime = StoredFirstTime(game); });
    if (s.bFirstTime) {
        RunStep(game.host, kPrepareTitle, [&] { AppendUninstallLog(game.host, s.sAppTitle); });
        RunStep(game.host, kPrepareTitle, [&] { RegisterFileType(game.host, s.sAppTitle); });
        // A store that cannot be written is no reason to stop the start.
        RunStep(game.host, kPrepareTitle, [&] {
            game.host.Settings().Write(kMainWindow, QStringLiteral("FirstTime"), BooleanText(false));
        });
    }
    std::optional<BusyPointer> busy(std::in_place, t);
    t.caption = s.sAppTitle + QStringLiteral(" - [untitled]");

    RunStep(game.host, kPrepareTitle, [&] {
        ResetTableControls(t, s.iDeckBase);
        for (int i = 1; i <= 5; ++i)
            s.round.bHeld(i) = false;
        // A New Game during a Double Up leaves no menu disabled.
        s.bDoubleUpOffer = false;
        s.bDoubleUpPlay = false;
        EnableDoubleUpMenus(game.menus, true);
    });
    if (!s.bNewGame)
        RunStep(game.host, kPrepareTitle, [&] { PlaceWindow(game); });
    t.dialogFolder = InitialDialogFolder(game.host);
    // New Game keeps the game being played; start-up plays the one the settings store names.
    std::optional<GameType> gameToPlay = s.round.gamePlayed;
    if (!s.bNewGame) {
        // The settings may name a saved pay table as the game, so the tables come first.
        LoadPayTableLibrary(game.menus, game.host, ThePayTableLibrary());
        RunStep(game.host, kPrepareTitle,
                [&] { SaveGetRegEntries(game.host, game.menus, game.state, game.table, kLoadSettings); });
        gameToPlay = CheckedGameType(game.menus, StartUpGameOrder());
    }

    s.bSoundEffects = game.host.WaveOutDeviceCount() > 0 && game.menus.OptionsMenu_SoundEffects.checked;
    s.bDoubleUp = game.menus.OptionsMenu_DoubleUp.checked;
    s.iDeckBase = game.menus.OptionsMenu_SelectDeck_RedDeck.checked ? kRedDeck : kBlueDeck;

    RunStep(game.host, kPrepareTitle, [&] {
        for (int i = 1; i <= 5; ++i) {
            ShowCardPicture(t.HandPos(i), s.iDeckBase);
            t.HandPos(i).enabled = false;
            s.round.iHand(i) = 0;
        }
    });
    s.vPoints = 0;
    RunStep(game.host, kPrepareTitle, [&] {
        UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Credits"), 0);
        UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Paid"), 0);
        UpdateNumbers(game.table, game.host, game.state.round, QStringLiteral("Coins"), 0);
    });

    try {
        if (!gameToPlay)
            throw GameError(err::InvalidProcedureCall);
        SetGame(game, *gameToPlay);
    } catch (const GameError&) {
        busy.reset();
        ReportFatalGameType(game);
        return;
    }

    s.vAmtAdded = 0;
    s.round.iGameState = kNoHandInProgress;
    s.round.iCoinsBet = 0;
    s.vAmtPlayed = 0;
    s.vHandsPlayed = 0;
    s.vHandsWon = 0;
    s.vAmtWon = 0;
    s.round.vAmtPaid = 0;
    RunStep(game.host, kPrepareTitle, [&] {
        ShowPicture(t.CashOut, pic::CashOutDisabled);
        t.CashOut.enabled = false;
    });
    s.udtHandCount = HandCounts{};
    game.trainer.score = StrategyScore{};
    game.trainer.mistakes.clear();
    t.statusText.clear();
    StartNewSession(game.session, game.trainer);
    s.bChange = false;
    if (s.bSoundEffects)
        PlayWave(game.host, sound::StartUp, true);
    RunStep(game.host, kPrepareTitle, [&] { ShowRecentFiles(game); });
    if (!s.bNewGame)
        RunStep(game.host, kPrepareTitle, [&] { OpenAtStartup(game, game.host.CommandLine()); });
}

QString GettingStartedText()
{
    const QString br = QStringLiteral("\r\n");
    return QStringLiteral("Step 1") + br +
           QStringLiteral("Go to the Options menu and click on the game type you want to play.") + br + br +
           QStringLiteral("Step 2") + br +
           QStringLiteral("Press the Dollar Sign button (on the lower right portion of the window) to add "
                          "credits.") +
           br + br + QStringLiteral("Step 3") + br +
           QStringLiteral("Press the Play Max button to bet five credits and deal the initial hand. ") +
           QStringLiteral("Or press the Bet 1 button once for each credit you want to play and then ") +
           QStringLiteral("press the Deal button.") + br + br + QStringLiteral("Step 4") + br +
           QStringLiteral("Decide which cards you would like to hold and click on them. The Held indicators "
                          "will ") +
           QStringLiteral("come on for each card you click. To unhold a card simply click it again.") + br + br +
           QStringLiteral("Step 5") + br +
           QStringLiteral("Once you have the desired cards held, press the Draw button (it is the same as the "
                          "Deal button).") +
           br + br + QStringLiteral("Step 6") + br +
           QStringLiteral("For information on the other game features go to the Help menu and click on the "
                          "Help Topics item.");
}

void ShowGettingStarted(Host& host)
{
    host.MessageBox(GettingStartedText(), MsgIcon::Information, MsgButtons::Ok, QStringLiteral("Getting Started"));
}

void OnMainWindowActivated(Game& game)
{
    if (!game.state.bFirstTime)
        return;
    // Cleared before the box shows: its own activation must not show it again, and a store that
    // could not record the first run must not show it twice in one run.
    game.state.bFirstTime = false;
    ShowGettingStarted(game.host);
}

bool ExitCheck(Game& game)
{
    GameState& s = game.state;
    bool mayClose = true;
    if (!s.bAlreadyRunning) {
        s.iChangeAction = 3;
        mayClose = CheckForChange(game);
        if (mayClose) {
            const bool changed = s.bChange;
            SaveGetRegEntries(game.host, game.menus, game.state, game.table, kSaveSettings);
            s.bChange = changed;
        }
    }
    game.host.StopWave();
    return mayClose;
}

}  // namespace qn
