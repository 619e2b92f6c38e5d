/*
 * Builds Help > Hands Defined for the game in play. The game type gives the title and the
 * definition lines, the fixed note goes after them, and the host shows the result in an
 * information box.
 */
#include "app/HandsDefined.h"

#include "play/Round.h"
#include "ports/Host.h"
#include "rules/GameVariants.h"

#include <QStringList>

namespace qn {

QString HandsDefinedTitle(GameType type)
{
    return QStringLiteral("Hands Defined - ") + QString::fromUtf8(type->handsDefinedName);
}

QString HandsDefinedText(GameType type)
{
    const QString br = QStringLiteral("\r\n");
    QStringList lines;
    for (const HandDefinition& hand : type->handsDefined)
        lines << QLatin1String(hand.name) + QString(hand.tabs, QLatin1Char('\t')) + QLatin1String(hand.meaning);
    // Two CR LFs leave a blank line between the last definition and the note.
    const QString note = br + br + QStringLiteral("Note:") + br +
                         QStringLiteral("Several hands will fit into two or more of the above categories.") + br +
                         QStringLiteral("Quintaro will pay on the hand with the highest winnings.");
    return lines.join(br) + note;
}

void ShowHandsDefined(Host& host, const Round& round)
{
    // The game in play is read from the round, so the box follows a game change.
    const GameType played = CurrentGameType(round);
    host.MessageBox(HandsDefinedText(played), MsgIcon::Information, MsgButtons::Ok, HandsDefinedTitle(played));
}

}  // namespace qn
