#include "play/Announcements.h"

#include "play/Round.h"
#include "play/ExtraHands.h"
#include "play/Game.h"
#include "rules/Cards.h"
#include "rules/TextNumbers.h"
#include "table/PayTableText.h"

#include <QStringList>

namespace qn {
namespace {

void Queue(Game& game, QString sentence)
{
    game.table.announcements.push_back(std::move(sentence));
}

QString PaidText(int64_t amount)
{
    return QStringLiteral("paid %1").arg(FormatThousands(amount));
}

}  // namespace

QString SpokenHandName(const PayRow& row)
{
    // The pay table prints the names in capitals; spoken they read as titles.
    QStringList words = QString::fromUtf8(row.handName).toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i) {
        const bool small = i > 0 && (words[i] == u"or" || words[i] == u"of" || words[i] == u"a");
        if (!small)
            words[i][0] = words[i][0].toUpper();
    }
    return words.join(QLatin1Char(' '));
}

void AnnounceHand(Game& game, bool drawn)
{
    QStringList cards;
    for (int i = 1; i <= 5; ++i)
        cards << SpokenCardName(game.state.round.iHand(i));
    Queue(game, (drawn ? QStringLiteral("Drew: ") : QStringLiteral("Dealt: ")) + cards.join(QStringLiteral(", ")));
}

void AnnounceStatusLine(Game& game)
{
    if (!game.table.statusText.isEmpty())
        Queue(game, game.table.statusText);
}

void AnnounceResult(Game& game, const std::optional<PayRow>& row)
{
    const int64_t paid = game.state.round.vAmtPaid;
    if (!row || paid <= 0)
        Queue(game, QStringLiteral("No win"));
    else
        Queue(game, SpokenHandName(*row) + QStringLiteral(", ") + PaidText(paid));
}

void AnnounceRound(Game& game)
{
    const GameState& s = game.state;
    const int wins = WinningHands(s.round);
    Queue(game, QStringLiteral("%1 hands: %2, %3")
                    .arg(s.round.iHandsPerRound)
                    .arg(wins == 1 ? QStringLiteral("1 win") : QStringLiteral("%1 wins").arg(wins))
                    .arg(PaidText(s.round.vAmtPaid)));
}

QString SpokenRoundHand(const Game& game, int number)
{
    const GameState& s = game.state;
    const QString which = QStringLiteral("Hand %1 of %2").arg(number).arg(s.round.iHandsPerRound);
    const auto drawn = static_cast<int>(s.round.hands.size());
    if (number < 1 || number > drawn || drawn < 2)
        return which;  // not drawn yet
    const PlayedHand& hand = s.round.hands[static_cast<std::size_t>(number - 1)];
    const std::optional<PayRow> row = hand.row;
    int64_t win = hand.win;
    if (number == 1) {
        // The player's share of PAID is what the others did not win.
        win = s.round.vAmtPaid;
        for (const PlayedHand& h : ExtraHandsOf(s.round))
            win -= h.win;
    }
    if (!row || win <= 0)
        return which + QStringLiteral(": No win");
    return which + QStringLiteral(": ") + SpokenHandName(*row) + QStringLiteral(", ") + PaidText(win);
}

void AnnounceDoubleUpOffer(Game& game)
{
    Queue(game, QStringLiteral("Double Up your win of %1? Yes or No").arg(FormatThousands(game.state.round.vAmtPaid)));
}

void AnnounceDealerCard(Game& game)
{
    Queue(game, QStringLiteral("Dealer: %1. Pick your card").arg(SpokenCardName(game.state.round.iHand(1))));
}

void AnnouncePick(Game& game, int position)
{
    Queue(game, QStringLiteral("Picked: %1").arg(SpokenCardName(game.state.round.iHand(position))));
}

void AnnounceDoubleUpResult(Game& game, int dealerValue, int playerValue)
{
    const QString outcome = dealerValue < playerValue   ? QStringLiteral("Double Up won")
                            : playerValue < dealerValue ? QStringLiteral("Double Up lost")
                                                        : QStringLiteral("Double Up tie");
    Queue(game, outcome + QStringLiteral(", ") + PaidText(game.state.round.vAmtPaid));
}

QString JoinAnnouncements(const std::vector<QString>& sentences)
{
    QString joined;
    for (const QString& sentence : sentences) {
        if (sentence.isEmpty())
            continue;
        if (!joined.isEmpty()) {
            const QChar last = joined.back();
            if (last != u'.' && last != u'?' && last != u'!')
                joined += u'.';
            joined += u' ';
        }
        joined += sentence;
    }
    return joined;
}

}  // namespace qn
