#pragma once
// Cards read from text: one card as the command lines write it, or a whole hand as a player types
// it. Both read the names Cards.h writes, so there is one table of card names.

#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace qn {

// A card as its code 0..52 or its short name as ShortCardName writes it ("Th", "2c", "Jk").
// Letter case is ignored.
std::optional<int16_t> ParseCard(const QString& text);

// Five cards typed by a player, or the reason they are not a hand of the game, in words.
struct TypedHand {
    std::optional<FiveCards> cards;
    QString error;  // empty when cards holds the hand
};

// Reads "As Kd Qh Jc 9s", "AsKdQhJc9s" or "A♠ K♦ Q♥ J♣ 9♠": a rank (A 2..9 T or 10 J Q K) then
// a suit (h d c s or ♥ ♦ ♣ ♠) in any letter case, cards apart or run together, blanks and commas
// between them ignored; the Joker as "Jk" or "Joker", only in a game whose deck holds it. The
// error names the first thing wrong: a text that is no card, the Joker in a game without it, a
// card typed twice, or fewer or more than five cards.
TypedHand ReadTypedHand(QStringView text, GameType type);

}  // namespace qn
