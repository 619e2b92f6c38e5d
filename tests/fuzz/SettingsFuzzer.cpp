// Any bytes as the settings file: start-up either prepares a table it can play (a game checked,
// options the menus offer) or ends with the one fatal message; no message is a bare error number.
// What start-up made of the file is written back at exit, and a second start reads it to the same
// options. A broken rule traps.

#include "app/PayTableLibrary.h"
#include "app/PrepareMainWindow.h"
#include "play/DefaultCredits.h"
#include "play/Game.h"
#include "ports/SettingsStore.h"
#include "rules/GameVariants.h"
#include "support/FakeHost.h"
#include "table/GameMenus.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using namespace qn;

void Require(bool rule)
{
    if (!rule)
        __builtin_trap();
}

// The fake host with the real INI store in a folder of the run's own.
class IniHost : public test::FakeHost {
public:
    explicit IniHost(const QString& folder) : store_(folder) { desktop.dataFolder = folder; }
    SettingsStore& Settings() override { return store_; }

private:
    IniSettingsStore store_;
};

void RequirePlayerMessages(const IniHost& host)
{
    static const QRegularExpression errorNumber(QStringLiteral("^\\d+: "));
    for (const test::ShownMessage& m : host.messages)
        Require(!m.text.isEmpty() && !m.title.isEmpty() && !errorNumber.match(m.text).hasMatch());
}

// The options start-up prepared, as one text.
QString OptionsOf(const Game& game)
{
    const GameState& s = game.state;
    const Menus& m = game.menus;
    const auto checked = CheckedGameType(m, StartUpGameOrder());
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(checked ? GameTypeId(*checked) : QString())
        .arg(s.round.iHandsPerRound)
        .arg(static_cast<int>(s.speed))
        .arg(s.iDefaultPoints)
        .arg(m.OptionsMenu_DoubleUp.checked)
        .arg(m.OptionsMenu_SelectDeck_BlueDeck.checked)
        .arg(game.table.zoomPercent);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    QTemporaryDir dir;
    {
        QFile file(dir.filePath(QStringLiteral("Quintaro.ini")));
        Require(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    ThePayTableLibrary() = PayTableLibrary{dir.filePath(QStringLiteral("paytables.txt")), {}, {}};

    QString prepared;
    {
        IniHost host(dir.path());
        Game game(host);
        PrepareMainWindow(game);
        RequirePlayerMessages(host);
        if (game.table.closeRequested) {
            Require(host.messages.size() == 1 &&
                    host.messages[0].text == QLatin1String("Fatal Error: Probably invalid Game Type"));
            return 0;
        }
        const GameState& s = game.state;
        Require(CheckedGameType(game.menus, StartUpGameOrder()).has_value());
        Require(std::find(kHandCounts.begin(), kHandCounts.end(), s.round.iHandsPerRound) != kHandCounts.end());
        Require(std::find(kDefaultCreditAmounts.begin(), kDefaultCreditAmounts.end(), s.iDefaultPoints) !=
                kDefaultCreditAmounts.end());
        Require(s.vPoints >= 0);
        prepared = OptionsOf(game);
        ExitCheck(game);
    }
    IniHost host(dir.path());
    Game again(host);
    PrepareMainWindow(again);
    RequirePlayerMessages(host);
    Require(!again.table.closeRequested && OptionsOf(again) == prepared);
    return 0;
}
