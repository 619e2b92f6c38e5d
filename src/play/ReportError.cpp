#include "play/ReportError.h"

#include "play/Game.h"

namespace qn {

void ReportError(Game& game, const GameError& error, const QString& title)
{
    game.host.MessageBox(QStringLiteral("%1: %2").arg(error.number()).arg(error.description()),
                         MsgIcon::Warning, MsgButtons::Ok, title);
}

}  // namespace qn
