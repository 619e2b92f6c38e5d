#pragma once
// Card codes: 1..52 in four suit blocks of 13 (Hearts, Diamonds, Clubs, Spades), Ace = 1 up to
// King = 13 within a block; 0 is the Joker of a deck with one, 53 the second Joker of a deck with
// two; 99 marks a cleared position that shows the card back. A deck of n Jokers holds the codes
// FirstCardOfDeck(n)..LastCardOfDeck(n), one range, so a card's index in its deck is its code
// minus the first code.
//
// Card pictures: the back is the deck base (100 red, 200 blue), card c is base + c, either Joker is
// base + 53, and in Deuces Wild a deuce is base + 200 + c (the "Wild" deuces).

#include <QString>
#include <cstdint>

namespace qn {

inline constexpr int16_t kJoker = 0;
inline constexpr int16_t kSecondJoker = 53;
inline constexpr int16_t kNoCard = 99;
inline constexpr int16_t kLastCard = 52;  // the King of Spades, the highest natural card
inline constexpr int16_t kHighestCardCode = kSecondJoker;
inline constexpr int kMostJokers = 2;
inline constexpr int16_t kRedDeck = 100;
inline constexpr int16_t kBlueDeck = 200;
inline constexpr int16_t kDeucesWildPictureOffset = 200;

inline bool IsCardCode(int code) { return code >= 0 && code <= kHighestCardCode; }
inline bool IsJoker(int code) { return code == kJoker || code == kSecondJoker; }

// Face value of a card 1..52: 1 = Ace, 2..10, 11 = Jack, 12 = Queen, 13 = King; 0 for a Joker.
inline int16_t FaceValue(int code) { return IsJoker(code) ? int16_t{0} : static_cast<int16_t>((code - 1) % 13 + 1); }

inline bool IsDeuce(int code) { return code == 2 || code == 15 || code == 28 || code == 41; }

// Picture number of a card face for the given deck and wild offset. Raises error 9 for a code
// that is no card (99 included: a cleared position shows the back, deckBase itself).
int CardPicture(int code, int deckBase, int wildOffset);

// Card names. Each gives an empty string for 99 (a cleared position has no card to name) and for
// any other code outside 0..53, so a caller never reads past the name tables; both Jokers are
// named alike.
// Short, as the command lines read and write them: "Th", "2c", "Jk".
QString ShortCardName(int code);
// Spoken, for the screen reader: "Ten of Hearts", "Joker".
QString SpokenCardName(int code);
// Shown, with the suit's symbol: "10♥", "A♠", "Joker".
QString ShownCardName(int code);

// A deck of `jokers` Jokers (0..2) holds the codes FirstCardOfDeck..LastCardOfDeck: 52, 53 or 54.
inline constexpr int16_t FirstCardOfDeck(int jokers) { return jokers > 0 ? kJoker : int16_t{1}; }
inline constexpr int16_t LastCardOfDeck(int jokers) { return jokers > 1 ? kSecondJoker : kLastCard; }
inline constexpr int DeckSize(int jokers) { return LastCardOfDeck(jokers) - FirstCardOfDeck(jokers) + 1; }

}  // namespace qn
