#include "files/SettingsEntries.h"

#include "play/Round.h"
#include "play/DefaultCredits.h"
#include "play/GameState.h"
#include "play/RoundOptions.h"
#include "play/HintTable.h"
#include "ports/Host.h"
#include "ports/SettingsStore.h"
#include "rules/TextNumbers.h"
#include "table/GameMenus.h"
#include "table/TableModel.h"
#include "table/Twips.h"

#include <vector>

namespace qn {
namespace {

const QString kOptions = QStringLiteral("Options");
const QString kRecent = QStringLiteral("RecentFiles");
const QString kMainWindow = QStringLiteral("MainWindow");
const QString kZoom = QStringLiteral("Zoom");
const QString kGame = QStringLiteral("Game");

// A check mark of the Options section: its key, its item and its value when the store has none.
struct OptionKey {
    QString key;
    MenuItem* item;
    bool byDefault;
};

std::vector<OptionKey> OptionKeys(Menus& m)
{
    std::vector<OptionKey> keys{{QStringLiteral("LoadLastGame"), &m.GameMenu_LoadLastFile, true}};
    for (GameType type : AllGameTypes())
        if (type->settingsKey)
            keys.push_back({QLatin1String(type->settingsKey), &GameMenuItem(m, type), type->checkedByDefault});
    keys.insert(keys.end(), {{QStringLiteral("DoubleUp"), &m.OptionsMenu_DoubleUp, true},
                             {QStringLiteral("SoundEffects"), &m.OptionsMenu_SoundEffects, true},
                             {QStringLiteral("RedDeck"), &m.OptionsMenu_SelectDeck_RedDeck, true},
                             {QStringLiteral("BlueDeck"), &m.OptionsMenu_SelectDeck_BlueDeck, false},
                             {QStringLiteral("Trainer"), &m.StrategyMenu_Trainer, false}});
    return keys;
}

QString FileKey(int n) { return QStringLiteral("File %1").arg(n); }
QString TitleKey(int n) { return QStringLiteral("Title %1").arg(n); }

// Start-up plays the first checked game in start-up order and the red deck when it is checked; a hand-edited store that checks several keeps only those, so the menus show
// what is played.
void KeepOneGameAndDeckChecked(Menus& m)
{
    bool found = false;
    for (GameType type : StartUpGameOrder()) {
        MenuItem& item = GameMenuItem(m, type);
        if (item.checked && found)
            item.checked = false;
        found = found || item.checked;
    }
    m.OptionsMenu_SelectDeck_BlueDeck.checked = !m.OptionsMenu_SelectDeck_RedDeck.checked;
}

void Load(Host& host, Menus& menus, GameState& state)
{
    SettingsStore& store = host.Settings();
    for (const OptionKey& option : OptionKeys(menus)) {
        const auto stored = store.Read(kOptions, option.key);
        const auto value = stored ? ParseStoredBool(*stored) : std::optional<bool>(option.byDefault);
        if (value)
            option.item->checked = *value;
    }
    // Only the amounts the Change Default dialog offers load; game files refuse any other.
    const auto points = store.Read(kOptions, QStringLiteral("DefPoints"));
    bool isNumber = false;
    const int value = points ? points->trimmed().toInt(&isNumber) : kStartingDefaultCredits;
    state.iDefaultPoints = static_cast<int16_t>(
        (points && !isNumber) || !IsDefaultCreditAmount(value) ? kStartingDefaultCredits : value);

    // The game's id names any game, a saved pay table too; the check marks above are what an
    // earlier version wrote, and decide when the id is missing or names no game here.
    // A saved table that is not there (deleted from its file by hand, or beyond the tables kept)
    // gives way to the game checked by default.
    if (const auto id = store.Read(kOptions, kGame)) {
        if (const std::optional<GameType> type = GameTypeFromId(id->trimmed()))
            ShowPlayedGame(menus, *type);
        else if (id->trimmed().startsWith(QLatin1String("table:"), Qt::CaseInsensitive) &&
                 !CheckedGameType(menus, StartUpGameOrder()))
            for (GameType type : StartUpGameOrder())
                if (type->checkedByDefault) {
                    ShowPlayedGame(menus, type);
                    break;
                }
    }

    // A value that is none of the choices plays as the first choice; saving writes that back.
    state.round.iHandsPerRound = HandsFromText(store.Read(kOptions, QStringLiteral("Hands")));
    const auto multipliers = store.Read(kOptions, QStringLiteral("Multipliers"));
    state.round.bMultipliers = multipliers && ParseStoredBool(*multipliers).value_or(false);
    state.speed = SpeedFromText(store.Read(kOptions, QStringLiteral("Speed")));
    ShowRoundOptionChecks(menus, state);
    menus.OptionsMenu_DoubleUp.enabled = state.round.iHandsPerRound == 1;

    for (int n = 1; n <= 4; ++n) {
        state.sRecentTitle(n) = store.Read(kRecent, TitleKey(n)).value_or(QStringLiteral("-"));
        state.sRecentFile(n) = store.Read(kRecent, FileKey(n)).value_or(QStringLiteral("-"));
    }
    KeepOneGameAndDeckChecked(menus);
    LoadHintTable(menus, host);
}

void Save(Host& host, Menus& menus, const GameState& state, const Table& t)
{
    SettingsStore& store = host.Settings();
    for (const OptionKey& option : OptionKeys(menus))
        store.Write(kOptions, option.key, BooleanText(option.item->checked));
    store.Write(kOptions, kGame, GameTypeId(CurrentGameType(state.round)));
    store.Write(kOptions, QStringLiteral("DefPoints"), QString::number(state.iDefaultPoints));
    store.Write(kOptions, QStringLiteral("Hands"), QString::number(state.round.iHandsPerRound));
    store.Write(kOptions, QStringLiteral("Multipliers"), BooleanText(state.round.bMultipliers));
    store.Write(kOptions, QStringLiteral("Speed"), SpeedText(state.speed));
    for (int n = 1; n <= 4; ++n) {
        store.Write(kRecent, FileKey(n), state.sRecentFile(n));
        store.Write(kRecent, TitleKey(n), state.sRecentTitle(n));
    }
    store.Write(kMainWindow, kZoom, QString::number(t.zoomPercent));
    if (t.windowState == Table::WindowState::Minimized)
        return;
    store.Write(kMainWindow, QStringLiteral("WindowState"), QString::number(static_cast<int>(t.windowState)));
    store.Write(kMainWindow, QStringLiteral("Top"), QString::number(t.windowTop * kTwipsPerPixel));
    store.Write(kMainWindow, QStringLiteral("Left"), QString::number(t.windowLeft * kTwipsPerPixel));
}

}  // namespace

std::optional<int> StoredZoom(Host& host)
{
    const auto stored = host.Settings().Read(kMainWindow, kZoom);
    bool ok = false;
    const int percent = stored ? stored->trimmed().toInt(&ok) : 0;
    if (!ok || percent < kTableSizes.front() || percent > kLargestTableZoom)
        return std::nullopt;
    return percent;
}

void SaveGetRegEntries(Host& host, Menus& menus, GameState& state, const Table& table, int16_t mode)
{
    if (mode == kSaveSettings)
        Save(host, menus, state, table);
    else if (mode == kLoadSettings)
        Load(host, menus, state);
    else
        host.MessageBox(QStringLiteral("Invalid parameter."), MsgIcon::Critical, MsgButtons::Ok,
                        QStringLiteral("SaveGetRegEntries"));
}

}  // namespace qn
