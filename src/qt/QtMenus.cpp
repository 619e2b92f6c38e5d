/*
 * Builds the Qt menu bar from the game's Menus model and keeps it in step with that model. Each
 * action is recorded as a Binding: a function that looks up its model item, the action, and
 * whether it takes a check mark. Sync walks the bindings in build order and copies caption,
 * enabled, visible and checked from the model. Triggering an action runs its command through
 * RunMenuCommand and then emits commandHandled. Game items come from AllGameTypes and go into
 * their family's submenu, and later calls append only the types added since.
 */
#include "qt/QtMenus.h"

#include "app/FileCommands.h"
#include "app/HandsDefined.h"
#include "app/HelpDocuments.h"
#include "app/OptionsMenu.h"
#include "app/PayTableLibrary.h"
#include "app/PrepareMainWindow.h"
#include "app/TableZoom.h"
#include "play/AddCredits.h"
#include "play/Round.h"
#include "play/Game.h"
#include "play/HintTable.h"
#include "play/PlayerInput.h"
#include "play/SetGame.h"
#include "play/Trainer.h"
#include "qt/frmAbout.h"
#include "qt/frmAnalyseHand.h"
#include "qt/frmChooseGame.h"
#include "qt/frmDrill.h"
#include "qt/frmGameAnalysis.h"
#include "qt/frmGameStats.h"
#include "qt/frmKeyShortcuts.h"
#include "qt/frmPayTableEditor.h"
#include "qt/frmReviewMistakes.h"
#include "qt/frmStrategyTable.h"
#include "table/GameMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <string_view>

namespace qn {

// The menus are built in menu bar order and Sync runs last, so every action starts with the
// model's current states, not just the captions read while building.
QtMenus::QtMenus(Game& game, QMenuBar* bar, QWidget* window) : QObject(window), game_(game), window_(window)
{
    BuildGameMenu(bar);
    BuildAddCreditsMenu(bar);
    BuildOptionsMenu(bar);
    BuildStrategyMenu(bar);
    BuildHelpMenu(bar);
    Sync();
}

QAction* QtMenus::Add(QMenu* menu, ItemRef item, std::function<void(Game&)> command, bool checkable)
{
    // The caption is read here only to create the action; Sync rewrites it every time, so caption
    // changes in the model show up.
    QAction* action = menu->addAction(item().caption);
    // The shortcut string may name several key sequences, which listFromString splits; an empty
    // string leaves the action without a shortcut.
    if (!item().shortcut.isEmpty())
        action->setShortcuts(QKeySequence::listFromString(item().shortcut));
    // Each trigger hands the captured command to RunMenuCommand with the game, then emits
    // commandHandled once that returns, whatever the command did.
    connect(action, &QAction::triggered, this, [this, command] {
        RunMenuCommand(game_, command);
        emit commandHandled();
    });
    // The ItemRef is stored, not the MenuItem, so each Sync looks the item up again in the model.
    bindings_.push_back({std::move(item), action, checkable});
    return action;
}

QMenu* QtMenus::AddMenu(QMenuBar* bar, ItemRef item)
{
    QMenu* menu = bar->addMenu(item().caption);
    // Binding a menu's own action lets Sync rename, hide or disable the whole menu from its model
    // item.
    bindings_.push_back({std::move(item), menu->menuAction(), false});
    return menu;
}

void QtMenus::BuildGameMenu(QMenuBar* bar)
{
    Menus& m = game_.menus;
    QMenu* menu = AddMenu(bar, [&m]() -> MenuItem& { return m.GameMenu; });
    Add(menu, [&m]() -> MenuItem& { return m.GameMenu_NewGame; }, [](Game& g) { NewGame(g); });
    Add(menu, [&m]() -> MenuItem& { return m.GameMenu_OpenGame; }, OpenGame);
    Add(menu, [&m]() -> MenuItem& { return m.GameMenu_SaveGame; }, SaveGame);
    Add(menu, [&m]() -> MenuItem& { return m.GameMenu_SaveGameAs; }, SaveGameAs);
    menu->addSeparator();
    // Checkable items get their check mark from the model's checked flag on each Sync.
    Add(menu, [&m]() -> MenuItem& { return m.GameMenu_LoadLastFile; }, ToggleLoadLastGame, true);
    menu->addSeparator();
    Add(menu, [&m]() -> MenuItem& { return m.GameMenu_Stats; },
        [this](Game& g) {
            ShowGameStats(g.host, g.state, g.table, g.trainer, g.session, g.host.Printer(), window_);
        });
    // This separator is bound to file list item 0, so the model can hide it along with the recent
    // files; Sync leaves a separator's text alone.
    QAction* separator = menu->addSeparator();
    bindings_.push_back({[&m]() -> MenuItem& { return m.mnuFileList(0); }, separator, false});
    // Items 1 to 4 of the file list each open the recent file with the same number.
    for (int n = 1; n <= 4; ++n)
        Add(menu, [&m, n]() -> MenuItem& { return m.mnuFileList(n); },
            [n](Game& g) { OpenRecentFile(g, n); });
    menu->addSeparator();
    // Exit bypasses Add: it has no shortcut, does not go through RunMenuCommand and does not emit
    // commandHandled; it only emits exitRequested.
    QAction* exit = menu->addAction(m.GameMenu_Exit.caption);
    connect(exit, &QAction::triggered, this, &QtMenus::exitRequested);
    bindings_.push_back({[&m]() -> MenuItem& { return m.GameMenu_Exit; }, exit, false});
}

void QtMenus::BuildAddCreditsMenu(QMenuBar* bar)
{
    Menus& m = game_.menus;
    QMenu* menu = AddMenu(bar, [&m]() -> MenuItem& { return m.AddCreditsMenu; });
    Add(menu, [&m]() -> MenuItem& { return m.mnuAddCredits_AddDefault; },
        [](Game& g) { AddDefault(g.host, g.state, g.table); });
    Add(menu, [&m]() -> MenuItem& { return m.mnuAddCredits_AddFromBank; },
        [](Game& g) { AddFromBank(g.host, g.state, g.table); });
    Add(menu, [&m]() -> MenuItem& { return m.mnuAddCredits_ChangeDefault; }, [](Game& g) { ChangeDefault(g.host, g.state); });
}

void QtMenus::BuildOptionsMenu(QMenuBar* bar)
{
    Menus& m = game_.menus;
    QMenu* menu = AddMenu(bar, [&m]() -> MenuItem& { return m.OptionsMenu; });
    QMenu* games = menu->addMenu(m.OptionsMenu_Game.caption);
    bindings_.push_back({[&m]() -> MenuItem& { return m.OptionsMenu_Game; }, games->menuAction(), false});
    // One submenu is made for each entry of MenuGroups(), in that order, so a group's position in
    // MenuGroups() is its index in gameGroups_.
    for (const char* group : MenuGroups())
        gameGroups_.push_back(games->addMenu(QString::fromUtf8(group)));
    // Game items go in while the Options menu is built; types that appear later are appended by
    // the AddGameItems call in Sync.
    AddGameItems();
    Add(menu, [&m]() -> MenuItem& { return m.OptionsMenu_ChooseGame; },
        [this](Game& g) {
            // The chooser calls back with the picked type, which goes through ChooseGame, just as
            // a click on that game's item would.
            ShowChooseGame(g.state.round, g.trainer, window_, [&g](GameType type) { ChooseGame(g, type); });
        });
    Add(menu, [&m]() -> MenuItem& { return m.OptionsMenu_PayTableEditor; },
        [this](Game& g) {
            ShowPayTableEditor(g.host, g.state.round, g.trainer, PayTableCommandsOn(g, ThePayTableLibrary()), window_);
        });
    menu->addSeparator();
    Add(menu, [&m]() -> MenuItem& { return m.OptionsMenu_DoubleUp; },
        [](Game& g) { ToggleDoubleUp(g.menus, g.state); }, true);
    QMenu* decks = menu->addMenu(m.OptionsMenu_SelectDeck.caption);
    bindings_.push_back({[&m]() -> MenuItem& { return m.OptionsMenu_SelectDeck; }, decks->menuAction(), false});
    Add(decks, [&m]() -> MenuItem& { return m.OptionsMenu_SelectDeck_BlueDeck; },
        [](Game& g) { ChooseDeck(g, true); }, true);
    Add(decks, [&m]() -> MenuItem& { return m.OptionsMenu_SelectDeck_RedDeck; },
        [](Game& g) { ChooseDeck(g, false); }, true);
    menu->addSeparator();
    Add(menu, [&m]() -> MenuItem& { return m.OptionsMenu_SoundEffects; }, ToggleSoundEffects, true);
    menu->addSeparator();
    QMenu* hands = menu->addMenu(m.OptionsMenu_Hands.caption);
    bindings_.push_back({[&m]() -> MenuItem& { return m.OptionsMenu_Hands; }, hands->menuAction(), false});
    for (int i = 1; i <= static_cast<int>(kHandCounts.size()); ++i) {
        // Model items are numbered from 1 and kHandCounts from 0: item 1 takes kHandCounts[0],
        // item 2 takes kHandCounts[1], and so on.
        const int count = kHandCounts[static_cast<std::size_t>(i - 1)];
        Add(hands, [&m, i]() -> MenuItem& { return m.mnuHands(i); }, [count](Game& g) { ChooseHands(g, count); }, true);
    }
    Add(menu, [&m]() -> MenuItem& { return m.OptionsMenu_Multipliers; }, ToggleMultipliers, true);
    QMenu* speeds = menu->addMenu(m.OptionsMenu_Speed.caption);
    bindings_.push_back({[&m]() -> MenuItem& { return m.OptionsMenu_Speed; }, speeds->menuAction(), false});
    for (int i = 1; i <= static_cast<int>(kSpeedNames.size()); ++i) {
        // Speed item i maps to PlaySpeed value i - 1, so item 1 is the enum's first value;
        // kSpeedNames' size sets how many speed items there are.
        const auto speed = static_cast<PlaySpeed>(i - 1);
        Add(speeds, [&m, i]() -> MenuItem& { return m.mnuSpeed(i); },
            [speed](Game& g) { ChooseSpeed(g.state, g.menus, speed); }, true);
    }
    menu->addSeparator();
    QMenu* sizes = menu->addMenu(m.OptionsMenu_TableSize.caption);
    bindings_.push_back({[&m]() -> MenuItem& { return m.OptionsMenu_TableSize; }, sizes->menuAction(), false});
    for (int i = 1; i <= static_cast<int>(kTableSizes.size()); ++i) {
        // Size item i hands kTableSizes[i - 1] to ChooseTableSize as the percentage.
        const int percent = kTableSizes[static_cast<std::size_t>(i - 1)];
        Add(sizes, [&m, i]() -> MenuItem& { return m.mnuTableSize(i); },
            [percent](Game& g) { ChooseTableSize(g.table, g.menus, percent); }, true);
    }
    // Below the fixed sizes come Zoom In, Zoom Out and Actual Size, which take no check mark.
    sizes->addSeparator();
    Add(sizes, [&m]() -> MenuItem& { return m.mnuTableSize_ZoomIn; }, [](Game& g) { ZoomIn(g.table, g.menus); });
    Add(sizes, [&m]() -> MenuItem& { return m.mnuTableSize_ZoomOut; }, [](Game& g) { ZoomOut(g.table, g.menus); });
    Add(sizes, [&m]() -> MenuItem& { return m.mnuTableSize_ActualSize; },
        [](Game& g) { ActualSize(g.table, g.menus); });
}

void QtMenus::BuildStrategyMenu(QMenuBar* bar)
{
    Menus& m = game_.menus;
    QMenu* menu = AddMenu(bar, [&m]() -> MenuItem& { return m.StrategyMenu; });
    Add(menu, [&m]() -> MenuItem& { return m.StrategyMenu_Hint; }, ShowHint);
    Add(menu, [&m]() -> MenuItem& { return m.StrategyMenu_Trainer; }, ToggleTrainer, true);
    menu->addSeparator();
    Add(menu, [&m]() -> MenuItem& { return m.StrategyMenu_GameAnalysis; },
        [this](Game& g) { ShowGameAnalysis(g.host, g.state.round, g.trainer, window_); });
    Add(menu, [&m]() -> MenuItem& { return m.StrategyMenu_AnalyseHand; },
        [this](Game& g) { ShowAnalyseHand(g.host, g.state.round, g.trainer, window_); });
    Add(menu, [&m]() -> MenuItem& { return m.StrategyMenu_AnalyseThisDeal; },
        [this](Game& g) { AnalyseThisDeal(g.host, g.state.round, g.trainer, g.session, window_); });
    menu->addSeparator();
    Add(menu, [&m]() -> MenuItem& { return m.StrategyMenu_StrategyTable; },
        [this](Game& g) { ShowStrategyTable(g.host, g.state.round, g.table, g.menus, g.trainer, window_); });
    QMenu* sizes = menu->addMenu(m.StrategyMenu_HintTable.caption);
    bindings_.push_back({[&m]() -> MenuItem& { return m.StrategyMenu_HintTable; }, sizes->menuAction(), false});
    // Hint table items are counted from 0, unlike the hand, speed and size items, and the same
    // index goes to ChooseHintTable.
    for (std::size_t i = 0; i < m.StrategyMenu_HintTables.size(); ++i)
        Add(sizes, [&m, i]() -> MenuItem& { return m.StrategyMenu_HintTables[i]; },
            [i](Game& g) { ChooseHintTable(g.menus, g.host, static_cast<int>(i)); }, true);
    menu->addSeparator();
    Add(menu, [&m]() -> MenuItem& { return m.StrategyMenu_ReviewMistakes; },
        [this](Game& g) { ShowReviewMistakes(g.host, g.state, g.trainer, g.menus, window_); });
    Add(menu, [&m]() -> MenuItem& { return m.StrategyMenu_Drill; }, [this](Game& g) { ShowDrill(g.host, g.state, g.trainer, window_); });
}

void QtMenus::BuildHelpMenu(QMenuBar* bar)
{
    Menus& m = game_.menus;
    QMenu* menu = AddMenu(bar, [&m]() -> MenuItem& { return m.HelpMenu; });
    Add(menu, [&m]() -> MenuItem& { return m.HelpMenu_Contents; },
        [](Game& g) { ShowHelpTopics(g.host, g.state.sAppTitle); });
    // Key Shortcuts and About open modal dialogs on window_ directly; Key Shortcuts does not use
    // the game at all.
    Add(menu, [&m]() -> MenuItem& { return m.HelpMenu_KeyShortcuts; },
        [this](Game&) { frmKeyShortcuts(window_).exec(); });
    Add(menu, [&m]() -> MenuItem& { return m.HelpMenu_Readme; }, [](Game& g) { OpenReadme(g.host, g.state.sAppTitle); });
    menu->addSeparator();
    Add(menu, [&m]() -> MenuItem& { return m.HelpMenu_GettingStarted; }, [](Game& g) { ShowGettingStarted(g.host); });
    Add(menu, [&m]() -> MenuItem& { return m.HelpMenu_Hands; },
        [](Game& g) { ShowHandsDefined(g.host, g.state.round); });
    menu->addSeparator();
    QMenu* web = menu->addMenu(m.HelpMenu_OnTheWeb.caption);
    bindings_.push_back({[&m]() -> MenuItem& { return m.HelpMenu_OnTheWeb; }, web->menuAction(), false});
    // The web items run from index 0 to kWebItemCount - 1, and each opens the web entry with its
    // own index.
    for (int index = 0; index < kWebItemCount; ++index)
        Add(web, [&m, index]() -> MenuItem& { return m.Webmenu(index); },
            [index](Game& g) { OpenWebItem(g.host, g.state.sAppTitle, index); });
    menu->addSeparator();
    Add(menu, [&m]() -> MenuItem& { return m.HelpMenu_AboutQTO; },
        [this](Game& g) { frmAbout(g.host, g.state.sAppTitle, window_).exec(); });
}

// One item a game, in its family's group; saved pay tables added since are appended.
void QtMenus::AddGameItems()
{
    Menus& m = game_.menus;
    const std::vector<GameType> types = AllGameTypes();
    // Starting at gameItemsAdded_ skips the types already in the menu, so a repeat call only
    // appends; this needs AllGameTypes to keep earlier types at the same positions.
    for (std::size_t i = gameItemsAdded_; i < types.size(); ++i) {
        const GameType type = types[i];
        const auto groups = MenuGroups();
        // The family's menuGroup names the group, and its position in MenuGroups() indexes
        // gameGroups_; a group that is not listed gives the end position, and at() then throws
        // std::out_of_range.
        const auto group = std::find(groups.begin(), groups.end(), std::string_view(type->family->menuGroup));
        QMenu* menu = gameGroups_.at(static_cast<std::size_t>(group - groups.begin()));
        // The ItemRef calls GameMenuItem each time, so the binding follows whatever item the model
        // holds for this type.
        Add(menu, [&m, type]() -> MenuItem& { return GameMenuItem(m, type); },
            [type](Game& g) { ChooseGame(g, type); }, true);
    }
    gameItemsAdded_ = types.size();
}

void QtMenus::Sync()
{
    // The model's strategy items are refreshed before any binding reads them.
    RefreshStrategyMenu(game_);
    // The game items show the game being played, whatever a click on one did to its check mark.
    ShowPlayedGame(game_.menus, CurrentGameType(game_.state.round));
    // New game types are appended before the loop, so their items are bound and synced in this
    // same pass.
    AddGameItems();
    for (const Binding& b : bindings_) {
        const MenuItem& item = b.item();
        // A separator has no caption, only enabled and visible states.
        if (!b.action->isSeparator())
            b.action->setText(item.caption);
        // A command under an unavailable menu is unavailable too, or its shortcut key would still
        // run it. Menus are bound before their commands, so the menu's state is already current.
        const auto* owner = qobject_cast<const QMenu*>(b.action->parent());
        // When the action is its menu's own action, only its own model state counts; an action
        // whose parent is not a QMenu counts as being under an enabled menu.
        const bool menuEnabled = !owner || owner->menuAction() == b.action || owner->menuAction()->isEnabled();
        b.action->setEnabled(item.enabled && menuEnabled);
        b.action->setVisible(item.visible);
        if (b.checkable) {
            // Checkability is set here on every Sync, not when building, and only for bindings
            // made with checkable set to true.
            b.action->setCheckable(true);
            b.action->setChecked(item.checked);
        }
    }
}

QAction* QtMenus::ActionFor(const MenuItem& item) const
{
    // The search is linear and compares the address each ItemRef returns now with the given item;
    // it returns nullptr when no binding yields that item.
    for (const Binding& b : bindings_)
        if (&b.item() == &item)
            return b.action;
    return nullptr;
}

}  // namespace qn
