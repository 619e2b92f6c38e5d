#pragma once
// Readable deals for the strategy tests: "Ah Kh Qh Jh 2c" as card codes.

#include "rules/Cards.h"
#include "rules/Deck.h"
#include "rules/GameVariants.h"
#include "rules/ReadCards.h"

#include <QString>
#include <QStringList>
#include <random>
#include <stdexcept>

namespace qn::test {

// Work over every deal takes seconds optimised and minutes without: such tests run in the
// optimised test build (.ci/run), not in a Debug tree.
#ifdef NDEBUG
inline constexpr bool kOptimised = true;
#else
inline constexpr bool kOptimised = false;
#endif
#define SKIP_UNLESS_OPTIMISED() \
    if (!qn::test::kOptimised)  \
    GTEST_SKIP() << "runs in the optimised build"

inline FiveCards Deal(const char* cards)
{
    const QStringList names = QString::fromLatin1(cards).split(QLatin1Char(' '));
    if (names.size() != 5)
        throw std::invalid_argument("a deal is five cards");
    FiveCards deal{};
    for (int i = 0; i < 5; ++i)
        deal[static_cast<std::size_t>(i)] = ParseCard(names.at(i)).value();
    return deal;
}

// A deal of Bonus Poker 8/5 whose best hold flips with the multipliers on ten lines: the pair of
// fives without them or on high ones, the open straight draw (it earns a multiplier, the pair does
// not) on low ones.
inline constexpr unsigned kPairOfFives = 0b00011;
inline constexpr unsigned kOpenStraightDraw = 0b11101;
inline FiveCards MultiplierFlipDeal() { return Deal("5h 5d 4c 2s 3s"); }

// A random deal of the game's deck, from a seeded generator.
inline FiveCards RandomDeal(GameType type, std::mt19937& random)
{
    std::vector<int16_t> deck;
    const Deck cards(*type->family);
    for (int i = 0; i < cards.size(); ++i)
        deck.push_back(cards.CardAt(i));
    std::shuffle(deck.begin(), deck.end(), random);
    return {deck[0], deck[1], deck[2], deck[3], deck[4]};
}

// The held positions as the holds command prints them: "Ah Kh Qh Jh --".
inline QString HoldText(const FiveCards& deal, unsigned held)
{
    QStringList words;
    for (std::size_t position = 0; position < deal.size(); ++position)
        words.append((held >> position) & 1u ? ShortCardName(deal[position]) : QStringLiteral("--"));
    return words.join(QLatin1Char(' '));
}

}  // namespace qn::test
