#include "app/HandsDefined.h"

#include "play/Game.h"
#include "rules/GameVariants.h"
#include "table/GameMenus.h"

#include <QStringList>

namespace qn {
namespace {

// The family of the checked game; nothing when no game item is checked.
const GameFamily* CheckedFamily(const Menus& m)
{
    const std::optional<GameType> type = CheckedGameType(m, StartUpGameOrder());
    return type ? (*type)->family : nullptr;
}

}  // namespace

QString HandsDefinedTitle(const Menus& menus)
{
    const GameFamily* family = CheckedFamily(menus);
    return QStringLiteral("Hands Defined - ") + (family ? QLatin1String(family->handsDefinedName) : QLatin1String());
}

QString HandsDefinedText(const Menus& menus)
{
    const QString br = QStringLiteral("\r\n");
    QStringList lines;
    if (const GameFamily* family = CheckedFamily(menus))
        for (const HandDefinition& hand : family->handsDefined)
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
