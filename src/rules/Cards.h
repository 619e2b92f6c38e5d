#pragma once
// Card codes: 1..52 in four suit blocks of 13 (Hearts, Diamonds, Clubs, Spades), Ace = 1 up to
// King = 13 within a block; 0 is the Joker (Joker Poker only); 99 marks a cleared position that
// shows the card back.
//
// Card pictures: the back is the deck base (100 red, 200 blue), card c is base + c, the Joker is
// base + 53, and in Deuces Wild a deuce is base + 200 + c (the "Wild" deuces).

#include <QString>
#include <cstdint>

namespace qn {

inline constexpr int16_t kJoker = 0;
inline constexpr int16_t kNoCard = 99;
inline constexpr int16_t kLastCard = 52;  // the King of Spades, the highest card code
inline constexpr int16_t kRedDeck = 100;
inline constexpr int16_t kBlueDeck = 200;
inline constexpr int16_t kDeucesWildPictureOffset = 200;

inline bool IsCardCode(int code) { return code >= 0 && code <= kLastCard; }

// Face value of a card 1..52: 1 = Ace, 2..10, 11 = Jack, 12 = Queen, 13 = King.
inline int16_t FaceValue(int code) { return static_cast<int16_t>((code - 1) % 13 + 1); }

inline bool IsDeuce(int code) { return code == 2 || code == 15 || code == 28 || code == 41; }

// Picture number of a card face for the given deck and wild offset. Raises error 9 for a code
// that is no card (99 included: a cleared position shows the back, deckBase itself).
int CardPicture(int code, int deckBase, int wildOffset);

// Card names. Each gives an empty string for 99 (a cleared position has no card to name) and for
// any other code outside 0..52, so a caller never reads past the name tables.
// Short, as the command lines read and write them: "Th", "2c", "Jk".
QString ShortCardName(int code);
// Spoken, for the screen reader: "Ten of Hearts", "Joker".
QString SpokenCardName(int code);
// Shown, with the suit's symbol: "10♥", "A♠", "Joker".
QString ShownCardName(int code);

// A game's deck holds the codes FirstCardOfDeck(joker)..kLastCard: 52 cards, or 53 with the Joker.
inline constexpr int16_t FirstCardOfDeck(bool joker) { return joker ? kJoker : int16_t{1}; }
inline constexpr int DeckSize(bool joker) { return kLastCard - FirstCardOfDeck(joker) + 1; }

}  // namespace qn
