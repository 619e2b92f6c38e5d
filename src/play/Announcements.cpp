/*
 * Turns moments of play into spoken sentences. Each Announce function builds one sentence from the
 * round and appends it to Table::announcements through Queue, so the order of the calls is the
 * order of the sentences. SpokenHandName and SpokenRoundHand return their text instead of queueing
 * it. Every amount is written through FormatThousands. JoinAnnouncements later merges what one
 * move queued into a single string.
 */
#include "play/Announcements.h"

#include "play/Round.h"
#include "play/ExtraHands.h"
#include "table/TableModel.h"
#include "rules/Cards.h"
#include "rules/TextNumbers.h"
#include "table/PayTableText.h"

#include <QStringList>

namespace qn {
namespace {

void Queue(Table& t, QString sentence)
{
    t.announcements.push_back(std::move(sentence));
}

QString PaidText(int64_t amount)
{
    return QStringLiteral("paid %1").arg(FormatThousands(amount));
}

// A multiplied win says by how much: "4× paid 40".
QString MultipliedPaidText(int multiplier, int64_t amount)
{
    // A multiplier of 1 or less prints the plain "paid N" with no prefix.
    return multiplier > 1 ? QStringLiteral("%1\u00d7 ").arg(multiplier) + PaidText(amount) : PaidText(amount);
}

}  // namespace

// Lowercases the whole name and splits it on spaces, then capitalises each word except "or", "of"
// and "a" after the first. For example, "JACKS OR BETTER" becomes "jacks or better" and then
// "Jacks or Better".
QString SpokenHandName(const PayRow& row)
{
    // The pay table prints the names in capitals; spoken they read as titles.
    QStringList words = QString::fromUtf8(row.handName).toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // SkipEmptyParts leaves no empty word, so words[i][0] always exists; the first word is
    // capitalised even when it is "a".
    for (int i = 0; i < words.size(); ++i) {
        const bool small = i > 0 && (words[i] == u"or" || words[i] == u"of" || words[i] == u"a");
        if (!small)
            words[i][0] = words[i][0].toUpper();
    }
    return words.join(QLatin1Char(' '));
}

void AnnounceHand(Table& t, const Round& round, bool drawn)
{
    QStringList cards;
    // The cards are named in position order, 1 to 5, from iHand.
    for (int i = 1; i <= 5; ++i)
        cards << SpokenCardName(round.iHand(i));
    Queue(t, (drawn ? QStringLiteral("Drew: ") : QStringLiteral("Dealt: ")) + cards.join(QStringLiteral(", ")));
}

void AnnounceStatusLine(Table& t)
{
    if (!t.statusText.isEmpty())
        Queue(t, t.statusText);
}

void AnnounceResult(Table& t, const Round& round, const std::optional<PayRow>& row)
{
    const int64_t paid = round.vAmtPaid;
    // A matched row that paid nothing is still announced as "No win".
    if (!row || paid <= 0)
        Queue(t, QStringLiteral("No win"));
    else
        Queue(t, SpokenHandName(*row) + QStringLiteral(", ") + PaidText(paid));
}

void AnnounceRound(Table& t, const Round& round)
{
    const int wins = WinningHands(round);
    // Only exactly one win takes the singular: 10 hands with 1 win reads "10 hands: 1 win, paid
    // 45", and 0 reads "0 wins".
    Queue(t, QStringLiteral("%1 hands: %2, %3")
                    .arg(round.iHandsPerRound)
                    .arg(wins == 1 ? QStringLiteral("1 win") : QStringLiteral("%1 wins").arg(wins))
                    .arg(PaidText(round.vAmtPaid)));
    // A second sentence lists each played hand's earned value in order, and only when
    // MultipliersInPlay reports them and hands were played.
    if (MultipliersInPlay(round) && !round.hands.empty()) {
        QStringList next;
        for (const PlayedHand& h : round.hands)
            next << QStringLiteral("%1\u00d7").arg(h.earned);
        Queue(t, QStringLiteral("Next hand multipliers: ") + next.join(QStringLiteral(", ")));
    }
}

QString SpokenRoundHand(const Round& round, int number)
{
    const QString which = QStringLiteral("Hand %1 of %2").arg(number).arg(round.iHandsPerRound);
    const auto drawn = static_cast<int>(round.hands.size());
    // The bare label comes back for a number outside 1..hands played, and for every number while
    // fewer than two hands have been played.
    if (number < 1 || number > drawn || drawn < 2)
        return which;  // not drawn yet
    const PlayedHand& hand = round.hands[static_cast<std::size_t>(number - 1)];
    const std::optional<PayRow> row = hand.row;
    int64_t win = hand.win;
    // Hand 1's own win field is not used. For example, PAID 60 with extra hands winning 20 and 15
    // makes hand 1 "paid 25".
    if (number == 1) {
        // The player's share of PAID is what the others did not win.
        win = round.vAmtPaid;
        for (const PlayedHand& h : ExtraHandsOf(round))
            win -= h.win;
    }
    // A missing row or a share of zero or less both read "No win", even when the hand's row
    // matched.
    if (!row || win <= 0)
        return which + QStringLiteral(": No win");
    return which + QStringLiteral(": ") + SpokenHandName(*row) + QStringLiteral(", ") + MultipliedPaidText(hand.multiplier, win);
}

void AnnounceDoubleUpOffer(Table& t, const Round& round)
{
    Queue(t, QStringLiteral("Double Up your win of %1? Yes or No").arg(FormatThousands(round.vAmtPaid)));
}

void AnnounceDealerCard(Table& t, const Round& round)
{
    Queue(t, QStringLiteral("Dealer: %1. Pick your card").arg(SpokenCardName(round.iHand(1))));
}

void AnnouncePick(Table& t, const Round& round, int position)
{
    Queue(t, QStringLiteral("Picked: %1").arg(SpokenCardName(round.iHand(position))));
}

void AnnounceDoubleUpResult(Table& t, const Round& round, int dealerValue, int playerValue)
{
    // The higher comparison value wins and equal values tie.
    const QString outcome = dealerValue < playerValue   ? QStringLiteral("Double Up won")
                            : playerValue < dealerValue ? QStringLiteral("Double Up lost")
                                                        : QStringLiteral("Double Up tie");
    Queue(t, outcome + QStringLiteral(", ") + PaidText(round.vAmtPaid));
}

// Empty sentences are skipped entirely. A full stop is added between two sentences only when the
// earlier one ends without ".", "?" or "!". For example, "Drew: ..." and "Full House, paid 45"
// become "Drew: .... Full House, paid 45". The last sentence gets no stop added.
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
