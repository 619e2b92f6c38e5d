#include "app/HandsDefined.h"

#include "play/Game.h"
#include "rules/GameVariants.h"
#include "table/GameMenus.h"

#include <QStringList>

namespace qn {
namespace {

// The checked game; nothing when no game item is checked.
const GameVariant* CheckedGame(const Menus& m)
{
    const std::optional<GameType> type = CheckedGameType(m, StartUpGameOrder());
    return type ? &**type : nullptr;
}

}  // namespace

QString HandsDefinedTitle(const Menus& menus)
{
    const GameVariant* game = CheckedGame(menus);
    return QStringLiteral("Hands Defined - ") + (game ? QString::fromUtf8(game->handsDefinedName) : QString());
}

QString HandsDefinedText(const Menus& menus)
{
    const QString br = QStringLiteral("\r\n");
    QStringList lines;
    if (const GameVariant* game = CheckedGame(menus))
        for (const HandDefinition& hand : game->handsDefined)
            lines << QLatin1String(hand.name) + QString(hand.tabs, QLatin1Char('\t')) + QLatin1String(hand.meaning);
    const QString note = br + br + QStringLiteral("Note:") + br +
                         QStringLiteral("Several hands will fit into two or more of the above categories.") + br +
                         QStringLiteral("Quintaro will pay on the hand with the highest winnings.");
    return lines.join(br) + note;
}

void ShowHandsDefined(Game& game)
{
    game.host.MessageBox(HandsDefinedText(game.menus), MsgIcon::Information, MsgButtons::Ok,
                         HandsDefinedTitle(game.menus));
}

}  // namespace qn
