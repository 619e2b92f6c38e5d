#pragma once
// The table and menus as the handlers see them: one record per control of the main window, named
// as the game names them, with its picture number, geometry in table pixels, enabled and visible
// flags. Handlers write this model; the window only renders it.

#include "rules/OneBased.h"
#include "rules/TableRect.h"

#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace qn {

struct Control {
    int picture = 0;  // catalogue number; 0 = no picture
    Rect geometry;
    bool enabled = true;
    bool visible = true;
};

// One of the hands a round plays above the player's row: its card pictures (backs until the draw
// shows it) and, once drawn, what it made when that pays.
// A line's multipliers as the table shows them: the one it carries into this hand and, once the
// hand is drawn, the one it earned for the next; 0 where none is shown (the feature not in play,
// or the hand not drawn yet).
struct LineMultiplierBadge {
    int current = 0;
    int next = 0;
    bool operator==(const LineMultiplierBadge&) const = default;
};

struct ExtraHandPanel {
    std::array<int, 5> cards{};
    LineMultiplierBadge multipliers;
    QString shortName;  // the paying category's short name; empty when it pays nothing
    int64_t win = 0;
    bool drawn = false;
};

// A pay-table row and how many of the round's hands made it.
struct PayRowHands {
    int top = 0;  // the row's top in table pixels
    int hands = 0;
};

// The table controls that take the mouse.
enum class TableControl { HandPos, Hold, CashOut, Bet1, MaxBet, Deal, CashIn, imgDoubleUp };

// The controls of the table: what a New Game puts back as a new table has them.
struct TableControls {
    OneBased<Control, 5> HandPos;
    OneBased<Control, 5> Hold;
    // CREDITS and PAID digits, most significant first. kMeterDigits positions normally; one more to
    // the left per extra digit when the value passes 9999.
    std::vector<Control> creditsDigits;
    std::vector<Control> paidDigits;
    Control Coins;
    Control CashOut, Bet1, MaxBet, Deal, CashIn;
    Control GameOver, GridLabel, LabelLeft, LabelRight, CoinHighlight, WinHighlight, imgDoubleUp;
    QString statusText;  // the line under the table: the trainer's advice
    // The hands of a round above the player's row, none when one hand is played, and the pay
    // rows the round's hands made (shown beside the pay table when more than one is played).
    std::vector<ExtraHandPanel> extraHands;
    std::vector<PayRowHands> payRowHands;
    LineMultiplierBadge playerMultipliers;  // the player's line, beside the hand on the table

    // `position` 1..5 names the card for HandPos and Hold.
    Control& ControlOf(TableControl control, int position = 0);

    int CreditsCount() const { return static_cast<int>(creditsDigits.size()); }
    Control& Credits(int i);
    const Control& Credits(int i) const;
    int PaidCount() const { return static_cast<int>(paidDigits.size()); }
    Control& Paid(int i);
    const Control& Paid(int i) const;
};

// What outlives a New Game: the window's caption, pointer and placement, and the dialog memory.
struct TableWindow {
    QString caption;
    bool busy = false;  // hourglass pointer
    // Sentences for a screen reader about what just happened, oldest first; the window takes
    // them out (play/Announcements.h).
    std::vector<QString> announcements;

    // The main window's placement in screen pixels; the window keeps it up to date.
    enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
    WindowState windowState = WindowState::Normal;
    int windowLeft = 0;
    int windowTop = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    // The table's size in percent of 541 x 421: a listed size or what resizing the window made.
    int zoomPercent = 100;
    bool closeRequested = false;  // a handler asks the main window to close

    // The game-file dialog's memory: where it opens and the name chosen last.
    QString dialogFolder;
    QString dialogFileName;
};

// The listed table sizes in percent (Options > Table Size).
inline constexpr std::array<int, 6> kTableSizes{100, 125, 150, 200, 250, 300};
// The hands a round may play (Options > Hands).
inline constexpr std::array<int, 6> kHandCounts{1, 3, 5, 10, 50, 100};
// The pacing choices (Options > Speed), in menu order.
inline constexpr std::array<const char*, 3> kSpeedNames{"Normal", "Fast", "Instant"};
// A window the player resizes may make any size between the smallest listed one and this, which
// fills the largest screens.
inline constexpr int kLargestTableZoom = 2000;

// The main window as the handlers see it. Resetting the table assigns the controls part alone, so
// a field added to either part is kept or reset without further code.
struct Table : TableControls, TableWindow {};

struct MenuItem {
    MenuItem() = default;
    explicit MenuItem(QString caption_, QString shortcut_ = {})
        : caption(std::move(caption_)), shortcut(std::move(shortcut_)) {}

    QString caption;
    QString shortcut;  // portable text, e.g. "Ctrl+N"; alternatives separated by "; "; empty for none
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

struct Menus {
    MenuItem GameMenu{QStringLiteral("&Game")};
    MenuItem GameMenu_NewGame{QStringLiteral("&New Game"), QStringLiteral("Ctrl+N")};
    MenuItem GameMenu_OpenGame{QStringLiteral("&Open Game..."), QStringLiteral("Ctrl+O")};
    MenuItem GameMenu_SaveGame{QStringLiteral("&Save Game"), QStringLiteral("Ctrl+S")};
    MenuItem GameMenu_SaveGameAs{QStringLiteral("Save Game &As...")};
    MenuItem GameMenu_LoadLastFile{QStringLiteral("&Load Last Game on Startup")};
    MenuItem GameMenu_Stats{QStringLiteral("Current Game's S&tatistics"), QStringLiteral("Ctrl+G")};
    OneBased<MenuItem, 5, 0> mnuFileList = HiddenFileList();  // 0 is the separator
    MenuItem GameMenu_Exit{QStringLiteral("E&xit")};

    MenuItem AddCreditsMenu{QStringLiteral("&Add Credits")};
    MenuItem mnuAddCredits_AddDefault{QStringLiteral("Add &Default"), QStringLiteral("Ctrl+A")};
    MenuItem mnuAddCredits_AddFromBank{QStringLiteral("Add From &Bank..."), QStringLiteral("Ctrl+B")};
    MenuItem mnuAddCredits_ChangeDefault{QStringLiteral("&Change Default...")};

    MenuItem OptionsMenu{QStringLiteral("&Options")};
    MenuItem OptionsMenu_Game{QStringLiteral("&Game")};
    std::vector<MenuItem> OptionsMenu_Games = GameItems();  // one per game record, in its order
    MenuItem OptionsMenu_ChooseGame{QStringLiteral("&Choose Game...")};
    MenuItem OptionsMenu_PayTableEditor{QStringLiteral("Pay T&able Editor...")};
    MenuItem OptionsMenu_DoubleUp{QStringLiteral("&Double Up")};
    MenuItem OptionsMenu_SelectDeck{QStringLiteral("&Select Deck")};
    MenuItem OptionsMenu_SelectDeck_BlueDeck{QStringLiteral("&Blue Deck")};
    MenuItem OptionsMenu_SelectDeck_RedDeck{QStringLiteral("&Red Deck")};
    MenuItem OptionsMenu_SoundEffects{QStringLiteral("Sound &Effects")};
    MenuItem OptionsMenu_TableSize{QStringLiteral("&Table Size")};
    OneBased<MenuItem, kTableSizes.size()> mnuTableSize = TableSizeItems();  // 100 % .. 300 %
    MenuItem mnuTableSize_ZoomIn{QStringLiteral("Zoom &In"), QStringLiteral("Ctrl++; Ctrl+=")};
    MenuItem mnuTableSize_ZoomOut{QStringLiteral("Zoom &Out"), QStringLiteral("Ctrl+-")};
    MenuItem mnuTableSize_ActualSize{QStringLiteral("&Actual Size"), QStringLiteral("Ctrl+0")};
    MenuItem OptionsMenu_Hands{QStringLiteral("&Hands")};
    OneBased<MenuItem, kHandCounts.size()> mnuHands = HandItems();  // 1 hand .. 100 hands
    MenuItem OptionsMenu_Multipliers{QStringLiteral("&Multipliers")};
    MenuItem OptionsMenu_Speed{QStringLiteral("S&peed")};
    OneBased<MenuItem, kSpeedNames.size()> mnuSpeed = SpeedItems();  // Normal, Fast, Instant

    MenuItem StrategyMenu{QStringLiteral("&Strategy")};
    MenuItem StrategyMenu_Hint{QStringLiteral("&Hint"), QStringLiteral("Ctrl+H")};
    MenuItem StrategyMenu_Trainer{QStringLiteral("&Trainer")};
    MenuItem StrategyMenu_GameAnalysis{QStringLiteral("Game &Analysis...")};
    MenuItem StrategyMenu_StrategyTable{QStringLiteral("&Strategy Table...")};
    MenuItem StrategyMenu_AnalyseHand{QStringLiteral("Analyse a Ha&nd...")};
    MenuItem StrategyMenu_AnalyseThisDeal{QStringLiteral("Analyse This D&eal")};
    MenuItem StrategyMenu_ReviewMistakes{QStringLiteral("&Review Mistakes...")};
    MenuItem StrategyMenu_Drill{QStringLiteral("&Drill...")};
    MenuItem StrategyMenu_HintTable{QStringLiteral("Hints &Quote")};
    std::array<MenuItem, 3> StrategyMenu_HintTables = HintTableItems();  // Beginner, Standard, Expert

    MenuItem HelpMenu{QStringLiteral("&Help")};
    MenuItem HelpMenu_Contents{QStringLiteral("Help &Topics"), QStringLiteral("F1")};
    MenuItem HelpMenu_KeyShortcuts{QStringLiteral("&Keyboard Shortcuts"), QStringLiteral("Ctrl+K")};
    MenuItem HelpMenu_Readme{QStringLiteral("&Readme File...")};
    MenuItem HelpMenu_GettingStarted{QStringLiteral("&Getting Started")};
    MenuItem HelpMenu_Hands{QStringLiteral("&Hands Defined")};
    MenuItem HelpMenu_OnTheWeb{QStringLiteral("&Marrowfield on the Web")};
    OneBased<MenuItem, 4, 0> Webmenu = WebMenuItems();
    MenuItem HelpMenu_AboutQTO{QStringLiteral("&About Quintaro")};

    static std::vector<MenuItem> GameItems();
    static OneBased<MenuItem, 5, 0> HiddenFileList();
    static OneBased<MenuItem, 4, 0> WebMenuItems();
    static OneBased<MenuItem, kTableSizes.size()> TableSizeItems();
    static OneBased<MenuItem, kHandCounts.size()> HandItems();
    static OneBased<MenuItem, kSpeedNames.size()> SpeedItems();
    static std::array<MenuItem, 3> HintTableItems();
};

}  // namespace qn
