#include "shell/HandsDefined.h"

#include "engine/Game.h"
#include "engine/GameTypes.h"

#include <QStringList>

namespace qn {
namespace {

enum class HandsGame { JacksOrBetter, DeucesWild, JokerPoker, None };

HandsGame CheckedGame(const Menus& m)
{
    const std::optional<GameType> type = CheckedGameType(m, kStartUpGameOrder);
    if (!type)
        return HandsGame::None;
    switch (*type) {
    case GameType::JacksOrBetter85:
    case GameType::JacksOrBetter96: return HandsGame::JacksOrBetter;
    case GameType::DeucesWild: return HandsGame::DeucesWild;
    case GameType::JokerPoker: return HandsGame::JokerPoker;
    }
    return HandsGame::None;
}

QString Line(const char* name, int tabs, const char* definition)
{
    return QLatin1String(name) + QString(tabs, QLatin1Char('\t')) + QLatin1String(definition);
}

const char* const kRoyalFlush = "Ten through Ace of the same suit.";
const char* const kFiveOfAKind = "Five cards with the same face value.";

// The lines from Straight Flush down to Three of a Kind, which every game shares.
QStringList MiddleLines()
{
    return {Line("Straight Flush", 1, "Five cards of the same suit in sequence."),
            Line("Four of a Kind", 1, "Four cards with the same face value."),
            Line("Full House", 1, "A Pair and Three of a Kind in the same hand."),
            Line("Flush", 2, "Five cards of the same suit not in sequence."),
            Line("Straight", 2, "Five cards in sequence but not of the same suit."),
            Line("Three of a Kind", 1, "Three cards with the same face value.")};
}

QString TwoPairLine()
{
    return Line("Two Pair", 2, "Two sets of two cards with the same face value.");
}

QStringList HandLines(HandsGame game)
{
    const QString royal = Line("Royal Flush", 1, kRoyalFlush);
    switch (game) {
    case HandsGame::JacksOrBetter:
        return QStringList{royal} + MiddleLines() +
               QStringList{TwoPairLine(), Line("Jacks or Better", 1, "Two Jacks, Queens, Kings, or Aces.")};
    case HandsGame::DeucesWild:
        return QStringList{royal, Line("Four Deuces", 1, "All four wild cards."),
                           Line("Royal w/Deuce", 1, "Royal Flush with at least one wild card."),
                           Line("Five of a Kind", 1, kFiveOfAKind), Line("", 2, "(Requires at least one wild card.)")} +
               MiddleLines();
    case HandsGame::JokerPoker:
        return QStringList{royal, Line("Five of a Kind", 1, kFiveOfAKind), Line("", 2, "(The fifth card is the Joker.)"),
                           Line("Royal w/Joker", 1, "Royal Flush with the Joker.")} +
               MiddleLines() + QStringList{TwoPairLine(), Line("Kings or Better", 1, "Two Kings, or Two Aces.")};
    case HandsGame::None: break;
    }
    return {};
}

}  // namespace

QString HandsDefinedTitle(const Menus& menus)
{
    QString name;
    switch (CheckedGame(menus)) {
    case HandsGame::JacksOrBetter: name = QStringLiteral("Jacks Or Better"); break;
    case HandsGame::DeucesWild: name = QStringLiteral("Deuces Wild"); break;
    case HandsGame::JokerPoker: name = QStringLiteral("Joker Poker"); break;
    case HandsGame::None: break;
    }
    return QStringLiteral("Hands Defined - ") + name;
}

QString HandsDefinedText(const Menus& menus)
{
    const QString br = QStringLiteral("\r\n");
    const QString note = br + br + QStringLiteral("Note:") + br +
                         QStringLiteral("Several hands will fit into two or more of the above categories.") + br +
                         QStringLiteral("Quintaro will pay on the hand with the highest winnings.");
    return HandLines(CheckedGame(menus)).join(br) + note;
}

void ShowHandsDefined(Game& game)
{
    game.host.MessageBox(HandsDefinedText(game.menus), MsgIcon::Information, MsgButtons::Ok,
                         HandsDefinedTitle(game.menus));
}

}  // namespace qn
