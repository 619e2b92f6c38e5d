#pragma once
// The moments of play a screen reader announces, as sentences: the handlers queue them on the
// table model (Table::announcements) when a hand is dealt or drawn, a win is shown, a Double Up is
// offered or settled; the window takes them out and sends them to assistive technology.

#include "rules/GameVariants.h"

#include <QString>
#include <optional>
#include <vector>

namespace qn {

struct Round;
struct Table;

// The hand name of a win-highlight picture (3000..3013) as spoken: "Full House", "Jacks or Better".
QString SpokenHandName(const PayRow& row);

// "Dealt: Ace of Spades, King of Hearts, ..." or "Drew: ..." with the five cards of the hand.
void AnnounceHand(Table& t, const Round& round, bool drawn);
// "Full House, paid 45" after a winning draw; "No win" after a losing one.
void AnnounceResult(Table& t, const Round& round, const std::optional<PayRow>& row);
// The draw of a round of several hands as one summary: "10 hands: 3 wins, paid 45".
void AnnounceRound(Table& t, const Round& round);
// One hand of the round as a screen reader names it: "Hand 4 of 10: Straight, paid 20"
// (`number` 1 is the player's hand); "No win" in place of the category when it paid nothing,
// "Hand 4 of 10" alone before the draw.
QString SpokenRoundHand(const Round& round, int number);
// The Double Up offer, the dealer's card, the picked card and the settled gamble (from the two
// comparison values and the win as settled).
void AnnounceDoubleUpOffer(Table& t, const Round& round);
void AnnounceDealerCard(Table& t, const Round& round);
void AnnouncePick(Table& t, const Round& round, int position);
void AnnounceDoubleUpResult(Table& t, const Round& round, int dealerValue, int playerValue);

// The status line's text (the trainer's advice), which a reader would otherwise never hear.
void AnnounceStatusLine(Table& t);

// The sentences queued by one move as one announcement, each but the last closed by a full stop
// where it has no closing mark of its own. A reader fetches the announcement's text when it gets
// to the event, so sentences sent one after another would all be read as the last one.
QString JoinAnnouncements(const std::vector<QString>& sentences);

}  // namespace qn
