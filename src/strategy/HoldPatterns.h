#pragma once
// The words of a strategy table: every hold of a deal described as a pattern a player can
// recognise ("4 to an open straight", "QJ suited", "2 deuces + 3 to a royal flush"). A pattern is
// read from the held cards and, at the finest level, from the discards that change a draw (the
// penalty cards). Three levels of detail, one per table size: coarser levels leave out fields, so
// every pattern of a finer level falls inside exactly one pattern of a coarser one.
//
// Holds that throw a wild card away, and holds no player would name (a pair with a kicker that
// raises no four of a kind, two unrelated low cards), have no pattern: a table never makes them.
// Where fours pay by rank and kicker, the ranks with a bonus are named ("pair of aces", "three 2s
// to 4s with an ace, 2, 3 or 4") from the Standard level on. Without wild cards, the Standard level
// keeps three of a kind and the made hands up to a full house on one line, and three or four of a
// rank a kicker raises on another ("three or four aces"); the finest level tells them apart.
//
// Everything comes from the game's family (which cards are wild) and its pays (which pairs pay),
// never from the game's id.

#include "rules/Cards.h"
#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"
#include "strategy/HoldValues.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qn {

enum class PatternLevel : uint8_t { Beginner, Standard, Expert };
inline constexpr int kPatternLevels = 3;

enum class HoldKind : uint8_t {
    None,            // no pattern: never held by a table
    DrawFive,        // nothing kept
    WildsOnly,       // only the wild cards kept
    MadeHand,        // all five kept: a straight or better, or a full house
    OfAKind,         // a pair, three or four of a kind (wild cards included)
    TwoPair,
    RoyalDraw,       // suited royal cards
    StraightFlushDraw,
    FlushDraw,
    StraightDraw,
    HighCards,       // unsuited cards that each make a paying pair
};

// One pattern, its fields packed into a number so that it compares, hashes and stores cheaply.
struct HoldPattern {
    uint64_t bits = 0;

    HoldKind kind() const { return static_cast<HoldKind>(bits & 0xF); }
    int wilds() const { return static_cast<int>((bits >> 4) & 0x7); }
    int cards() const { return static_cast<int>((bits >> 7) & 0x7); }  // kept, wild cards included
    int madeRank() const { return static_cast<int>(((bits >> 10) & 0xF) | (((bits >> 49) & 1) << 4)); }
    bool highPair() const { return ((bits >> 14) & 1) != 0; }
    int ways() const { return static_cast<int>((bits >> 15) & 0x7); }  // straights that contain it
    int highCards() const { return static_cast<int>((bits >> 18) & 0x7); }
    bool flushPenalty() const { return ((bits >> 21) & 1) != 0; }
    bool straightPenalty() const { return ((bits >> 22) & 1) != 0; }
    // A wild card with one natural card: the discards that share a straight with the card.
    int straightPenaltyCount() const { return static_cast<int>((bits >> 21) & 0x3); }
    unsigned rankMask() const { return static_cast<unsigned>((bits >> 23) & 0x7FFF); }  // bit r: rank r kept, 2..14
    PatternLevel level() const { return static_cast<PatternLevel>((bits >> 38) & 0x3); }
    // Of a kind and two pair in games whose fours pay by rank: the rank group (0 where no rank
    // pays more than another of its kind), and whether a kicker that raises the four is kept.
    int rankGroup() const { return static_cast<int>((bits >> 40) & 0xF); }
    bool kicker() const { return ((bits >> 44) & 1) != 0; }
    bool withAce() const { return ((bits >> 45) & 1) != 0; }  // unsuited high cards, one an ace
    // Three or four of a group a kicker raises, every card of the rank kept ("three or four aces").
    bool wholeGroup() const { return ((bits >> 50) & 1) != 0; }
    bool operator==(const HoldPattern&) const = default;
};

// What a deal's patterns depend on besides its cards: the family's wild cards and the ranks
// whose pair pays.
class PatternRules {
public:
    PatternRules(GameType type, const RankWins& wins);

    const HandRules& handRules() const { return m_handRules; }
    bool deucesWild() const { return m_handRules.deucesWild(); }
    bool joker() const { return m_handRules.joker(); }
    bool IsWild(int16_t code) const { return IsWildCard(code, m_handRules); }
    // Rank 2..14 (Ace 14) makes a paying pair.
    bool IsHighRank(int rank) const { return ((m_highRanks >> rank) & 1u) != 0; }
    bool AnyPairPays() const { return m_highRanks != 0; }
    // A royal flush pays more than a straight flush times the cards left to draw from: 4 to a
    // royal flush beats a dealt straight flush that holds it.
    bool BreaksStraightFlushForRoyal() const
    {
        return Win(rank::NaturalRoyalFlush) > Win(rank::StraightFlush) * (DeckSize(m_handRules.jokers) - 5);
    }
    // The group of ranks whose pairs, threes and fours a player tells apart: those of one group
    // pay alike as a pair and as four of a kind, with and without each kicker. 0 for every rank
    // where only paying and non-paying pairs differ.
    int RankGroup(int rank) const { return m_groups[static_cast<std::size_t>(rank)]; }
    // The ranks of a group, and the kickers that raise four of a kind of any of them.
    unsigned GroupRanks(int group) const;
    unsigned GroupKickers(int group) const;
    // What the group's best four of a kind pays over the least paid four.
    int64_t GroupBonus(int group) const { return m_groupBonus[static_cast<std::size_t>(group)]; }
    // Rank `kicker` raises four of a kind of `rank`.
    bool IsKicker(int rank, int kicker) const { return ((m_kickers[static_cast<std::size_t>(rank)] >> kicker) & 1u) != 0; }
    // Every rank some kicker raises is raised by every such kicker but its own rank: then one
    // line, "three aces or 2s to 4s with an ace, 2, 3 or 4", names all the threes with a kicker.
    bool KickersShared() const;
    // Rank code `code` is a four of a kind without its kicker, of a rank some kicker raises.
    bool RaisedByKicker(int code) const { return code >= 0 && code < 64 && ((m_raisableFours >> code) & 1u) != 0; }
    const char* wildName() const { return joker() ? "Joker" : "deuce"; }
    // A dealt hand of rank code `code` pays something and at least as much as a straight flush:
    // a hand a player keeps whole, which every table names on a line of its own.
    bool KeptWhole(int code) const;
    int64_t Win(int code) const { return m_wins[static_cast<std::size_t>(code)]; }

private:
    HandRules m_handRules;
    RankWins m_wins{};
    unsigned m_highRanks = 0;
    bool InGroup(int rank, int group) const;

    std::array<int, 15> m_groups{};
    std::array<unsigned, 15> m_kickers{};
    std::array<int64_t, 16> m_groupBonus{};
    uint64_t m_raisableFours = 0;  // bit c: rank code c is such a four
};

// The pattern of keeping the positions in `held` (bits 0..4) of `deal` at `level`.
HoldPattern PatternOf(const PatternRules& rules, const FiveCards& deal, unsigned held, PatternLevel level);

// The pattern `pattern` (of a finer level) falls inside at `level`.
HoldPattern CoarserPattern(const PatternRules& rules, HoldPattern pattern, PatternLevel level);

// All 32 holds' patterns at every level, sharing the work of reading the deal.
using DealPatterns = std::array<std::array<HoldPattern, 32>, kPatternLevels>;
DealPatterns PatternsOf(const PatternRules& rules, const FiveCards& deal);

// The pattern in a player's words: "4 to a royal flush", "2 deuces + 4 to a straight flush",
// "KQJ unsuited", "3 to a flush, 2 high cards, no straight penalty".
QString PatternText(const PatternRules& rules, HoldPattern pattern);

// Among holds of one pattern, which to keep: the one whose kept ranks, highest first, are higher
// (Ace high), or lower. Returns true when `a` comes before `b` under `keepLowest`.
bool ComesFirstAmongEqualPatterns(const FiveCards& deal, unsigned a, unsigned b, bool keepLowest);

// Rank of a card for patterns: 2..14, Ace 14; 0 for the Joker.
int PatternRank(int16_t code);

}  // namespace qn
