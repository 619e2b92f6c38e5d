#include "files/SettingsEntries.h"

#include "engine/DefaultCredits.h"
#include "engine/Game.h"
#include "engine/TextNumbers.h"
#include "engine/Twips.h"
#include "files/SettingsStore.h"

#include <array>

namespace qn {
namespace {

const QString kOptions = QStringLiteral("Options");
const QString kRecent = QStringLiteral("RecentFiles");
const QString kMainWindow = QStringLiteral("MainWindow");
const QString kZoom = QStringLiteral("Zoom");

struct OptionKey {
    const char* key;
    MenuItem Menus::*item;
    bool byDefault;
};

const std::array<OptionKey, 10> kOptionKeys{{
    {"LoadLastGame", &Menus::GameMenu_LoadLastFile, true},
    {"JacksOrBetter", &Menus::OptionsMenu_JacksOrBetter, true},
    {"JacksOrBetter96", &Menus::OptionsMenu_JacksOrBetter96, false},
    {"JokerPoker", &Menus::OptionsMenu_JokerPoker, false},
    {"DeucesWild", &Menus::OptionsMenu_DeucesWild, false},
    {"DoubleUp", &Menus::OptionsMenu_DoubleUp, true},
    {"SoundEffects", &Menus::OptionsMenu_SoundEffects, true},
    {"RedDeck", &Menus::OptionsMenu_SelectDeck_RedDeck, true},
    {"BlueDeck", &Menus::OptionsMenu_SelectDeck_BlueDeck, false},
    {"Trainer", &Menus::StrategyMenu_Trainer, false},
}};

QString FileKey(int n) { return QStringLiteral("File %1").arg(n); }
QString TitleKey(int n) { return QStringLiteral("Title %1").arg(n); }

// Start-up plays the first checked game (8/5, 9/6, Deuces Wild, Joker Poker) and the red deck when
// it is checked; a hand-edited store that checks several keeps only those, so the menus show
// what is played.
void KeepOneGameAndDeckChecked(Menus& m)
{
    bool found = false;
    for (MenuItem* item : {&m.OptionsMenu_JacksOrBetter, &m.OptionsMenu_JacksOrBetter96,
                           &m.OptionsMenu_DeucesWild, &m.OptionsMenu_JokerPoker}) {
        if (item->checked && found)
            item->checked = false;
        found = found || item->checked;
    }
    m.OptionsMenu_SelectDeck_BlueDeck.checked = !m.OptionsMenu_SelectDeck_RedDeck.checked;
}

void Load(Game& game)
{
    SettingsStore& store = game.host.Settings();
    for (const OptionKey& option : kOptionKeys) {
        const auto stored = store.Read(kOptions, QString::fromLatin1(option.key));
        const auto value = stored ? ParseStoredBool(*stored) : std::optional<bool>(option.byDefault);
        if (value)
            (game.menus.*option.item).checked = *value;
    }
    // Only the amounts the Change Default dialog offers load; game files refuse any other.
    const auto points = store.Read(kOptions, QStringLiteral("DefPoints"));
    bool isNumber = false;
    const int value = points ? points->trimmed().toInt(&isNumber) : kStartingDefaultCredits;
    game.state.iDefaultPoints = static_cast<int16_t>(
        (points && !isNumber) || !IsDefaultCreditAmount(value) ? kStartingDefaultCredits : value);

    for (int n = 1; n <= 4; ++n) {
        game.state.sRecentTitle(n) = store.Read(kRecent, TitleKey(n)).value_or(QStringLiteral("-"));
        game.state.sRecentFile(n) = store.Read(kRecent, FileKey(n)).value_or(QStringLiteral("-"));
    }
    KeepOneGameAndDeckChecked(game.menus);
}

void Save(Game& game)
{
    SettingsStore& store = game.host.Settings();
    for (const OptionKey& option : kOptionKeys)
        store.Write(kOptions, QString::fromLatin1(option.key), BooleanText((game.menus.*option.item).checked));
    store.Write(kOptions, QStringLiteral("DefPoints"), QString::number(game.state.iDefaultPoints));
    for (int n = 1; n <= 4; ++n) {
        store.Write(kRecent, FileKey(n), game.state.sRecentFile(n));
        store.Write(kRecent, TitleKey(n), game.state.sRecentTitle(n));
    }
    const Table& t = game.table;
    store.Write(kMainWindow, kZoom, QString::number(t.zoomPercent));
    if (t.windowState == Table::WindowState::Minimized)
        return;
    store.Write(kMainWindow, QStringLiteral("WindowState"), QString::number(static_cast<int>(t.windowState)));
    store.Write(kMainWindow, QStringLiteral("Top"), QString::number(t.windowTop * kTwipsPerPixel));
    store.Write(kMainWindow, QStringLiteral("Left"), QString::number(t.windowLeft * kTwipsPerPixel));
}

}  // namespace

std::optional<int> StoredZoom(Game& game)
{
    const auto stored = game.host.Settings().Read(kMainWindow, kZoom);
    bool ok = false;
    const int percent = stored ? stored->trimmed().toInt(&ok) : 0;
    if (!ok || percent < kTableSizes.front() || percent > kLargestTableZoom)
        return std::nullopt;
    return percent;
}

void SaveGetRegEntries(Game& game, int16_t mode)
{
    if (mode == kSaveSettings)
        Save(game);
    else if (mode == kLoadSettings)
        Load(game);
    else
        game.host.MessageBox(QStringLiteral("Invalid parameter."), MsgIcon::Critical, MsgButtons::Ok,
                             QStringLiteral("SaveGetRegEntries"));
}

}  // namespace qn
