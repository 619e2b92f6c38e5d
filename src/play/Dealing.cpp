/*
 * Deals and draws cards and paces the animation. DealCards clears the discards face down, then
 * fills each position that is not held. Each card is taken from the game's Deck, excluding the
 * list that CardsOutOfTheDeck builds. Pause and PlayWave set the rhythm between cards, and every
 * step processes host events so the window repaints.
 */
#include "play/Dealing.h"

#include "play/Round.h"
#include "play/ExtraHands.h"
#include "play/Game.h"
#include "rules/Cards.h"
#include "rules/Deck.h"
#include "table/SoundNumbers.h"
#include "table/TableLayout.h"

#include <functional>
#include <limits>
#include <vector>

namespace qn {

namespace {

// An unknown unit keeps a factor of 1. For example, 3 "seconds" gives 3,000, while 30 "days" is
// 2,592,000,000, which overflows int32 and is returned as 30.
int32_t ToMilliseconds(int32_t amount, const QString& unit)
{
    const QString u = unit.toUpper();
    int64_t factor = 1;
    if (u == QLatin1String("SECONDS"))
        factor = 1000;
    else if (u == QLatin1String("MINUTES"))
        factor = 60000;
    else if (u == QLatin1String("HOURS"))
        factor = 3600000;
    else if (u == QLatin1String("DAYS"))
        factor = 86400000;
    const int64_t ms = static_cast<int64_t>(amount) * factor;
    if (ms > std::numeric_limits<int32_t>::max() || ms < std::numeric_limits<int32_t>::min())
        return amount;
    return static_cast<int32_t>(ms);
}

// The cards a deal may not give: the cards already on the table, and on the draw the five dealt
// in this hand, so a discard never comes back. A new deal comes from the full deck: the hand
// before it has no say in it.
std::vector<int16_t> CardsOutOfTheDeck(bool newDeal, const OneBased<int16_t, 5>& dealt, const OneBased<int16_t, 5>& now)
{
    // The current hand, held cards included, is always excluded. Positions already emptied are
    // listed as kNoCard.
    std::vector<int16_t> out(now.begin(), now.end());
    if (!newDeal)
        out.insert(out.end(), dealt.begin(), dealt.end());
    return out;
}

// The returned function holds a reference to game, so it must not outlive it.
std::function<int(int)> RandomBelowOf(Game& game)
{
    return [&game](int bound) { return game.host.RandomBelow(bound); };
}

}  // namespace

void Pause(Host& host, int32_t amount, const QString& unit)
{
    const int32_t ms = ToMilliseconds(amount, unit);
    if (ms <= 0)
        return;
    // The unsigned tick difference stays correct across counter wraparound. The loop keeps waiting
    // for the remainder when WaitMs returns early.
    const uint32_t wanted = static_cast<uint32_t>(ms);
    const uint32_t start = host.TickCount();
    for (uint32_t elapsed = 0; elapsed < wanted; elapsed = host.TickCount() - start)
        host.WaitMs(wanted - elapsed);
}

void PlayWave(Host& host, int16_t sound, bool async)
{
    // The host is passed the inverse of async.
    host.PlayWave(sound, !async);
    if (async)
        host.ProcessEvents();
}

int16_t DrawRandomCode(Game& game)
{
    const Deck deck = DeckOf(game.state.round);
    return deck.CardAt(game.host.RandomBelow(deck.size()));
}

void ReplaceCardsNotInGame(Game& game, OneBased<int16_t, 5>& hand)
{
    const Deck deck = DeckOf(game.state.round);
    for (int i = 1; i <= 5; ++i) {
        // Only cards the deck does not hold are replaced; the others stay where they are.
        if (deck.Holds(hand(i)))
            continue;
        // The card replaced is not in the deck, so it needs no place among the cards out.
        hand(i) = deck.Draw(RandomBelowOf(game), hand);
    }
}

void ShowCardAt(Game& game, int position, int code)
{
    const GameState& s = game.state;
    ShowCardPicture(game.table.HandPos(position), CardPicture(code, s.iDeckBase, WildPictureOffset(s.round)));
}

void DealCards(Game& game)
{
    GameState& s = game.state;
    Table& t = game.table;
    const Deck deck = DeckOf(s.round);
    const int32_t clearMs = PacedMs(s.speed, 100);
    const int32_t showMs = PacedMs(s.speed, 50);

    // A new deal clears the holds and the played hands and lays out the extra hands. A draw keeps
    // them.
    const bool newDeal = s.round.iGameState == kNoHandInProgress;
    if (newDeal) {
        for (int i = 1; i <= 5; ++i) {
            ShowPicture(t.Hold(i), pic::IndicatorUnlit);
            s.round.bHeld(i) = false;
        }
        s.round.hands.clear();
        LayExtraHands(game.table, game.state);
    }
    const bool instant = s.speed == PlaySpeed::Instant;
    if (instant && s.bSoundEffects)
        PlayWave(game.host, sound::CardClick, true);  // one sound for the whole deal or draw

    game.host.ProcessEvents();
    // This snapshot is taken before the discards are cleared, so a draw can still exclude the
    // discarded cards.
    const OneBased<int16_t, 5> dealt = s.round.iHand;

    for (int i = 1; i <= 5; ++i) {
        // Held positions, and positions that are already empty, are left alone.
        if (s.round.bHeld(i) || s.round.iHand(i) == kNoCard)
            continue;
        ShowCardPicture(t.HandPos(i), s.iDeckBase);
        s.round.iHand(i) = kNoCard;
        if (s.bSoundEffects && !instant)
            PlayWave(game.host, sound::CardClick, true);
        game.host.ProcessEvents();
        Pause(game.host, clearMs, QStringLiteral("Milliseconds"));
    }

    for (int i = 1; i <= 5; ++i) {
        if (!s.round.bHeld(i)) {
            // The excluded list is rebuilt for each card, so cards just placed at earlier
            // positions cannot repeat.
            const int16_t card = deck.Draw(RandomBelowOf(game), CardsOutOfTheDeck(newDeal, dealt, s.round.iHand));
            s.round.iHand(i) = card;
            ShowCardAt(game, i, card);
        }
        game.host.ProcessEvents();
        // There is a pause after every position, held ones included, so each position takes the
        // same time.
        Pause(game.host, showMs, QStringLiteral("Milliseconds"));
    }
}

}  // namespace qn
