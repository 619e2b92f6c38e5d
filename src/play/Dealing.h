#pragma once
// Dealing from the game's deck: a new deal comes from the full deck, and the draw replaces the
// discards from the cards not dealt in this hand; each card is drawn at random and drawn again
// while it is one of those out. Pausing and the card sound pace the animation.

#include "rules/Deck.h"
#include "rules/OneBased.h"

#include <QString>
#include <cstdint>

namespace qn {

struct Game;
class Host;

// Waits `amount` in the unit ("SECONDS", "MINUTES", "HOURS", "DAYS" in any case; anything else
// is milliseconds) against the host's tick counter. An amount whose conversion would overflow
// 32 bits is taken as milliseconds.
void Pause(Host& host, int32_t amount, const QString& unit);

// Plays a catalogue sound through the host; `async` returns at once and lets the window repaint.
void PlayWave(Host& host, int16_t sound, bool async);

// One random card code of the current game: 1..52, or 0..52 in Joker Poker.
int16_t DrawRandomCode(Game& game);

// Draws a card of the current game, as a deal draws it, in place of each card of `hand` that the
// game does not deal; the cards kept are never repeated.
void ReplaceCardsNotInGame(Game& game, OneBased<int16_t, 5>& hand);

// Shows card `code` face up in HandPos(position) by the card-picture rule.
void ShowCardAt(Game& game, int position, int code);

// The dealing steps of the Deal/Draw button: clear the holds on a new deal, turn the discards
// face down, fill every position that is not held.
void DealCards(Game& game);

}  // namespace qn
