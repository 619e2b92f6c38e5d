#include "strategy/HoldPatterns.h"

#include "rules/Cards.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>
#include <vector>

namespace qn {
namespace {

constexpr int kHandSize = 5;
constexpr unsigned kHoldCount = 32;
constexpr unsigned kRoyalRanks = 0x7C00;  // ranks 10..14
// The lowest card of each straight, Ace-low first: A-5, 2-6, ..., 10-A.
constexpr int kStraightCount = 10;

int SuitOf(int16_t code)
{
    return (code - 1) / 13;
}

int16_t CardCode(int rank, int suit)
{
    return static_cast<int16_t>(suit * 13 + (rank == 14 ? 1 : rank));
}

// Rank mask of the cards of straight `low` (1 = the Ace-low straight), Ace as bit 14.
unsigned StraightRanks(int low)
{
    return low == 1 ? 0x3Cu | (1u << 14) : 0x1Fu << low;
}

// How many straights hold every rank of `ranks`, leaving out those with a rank of `leftOut`.
int StraightsHolding(unsigned ranks, unsigned leftOut = 0)
{
    int ways = 0;
    for (int low = 1; low <= kStraightCount; ++low)
        if ((ranks & ~StraightRanks(low)) == 0 && (StraightRanks(low) & leftOut) == 0)
            ++ways;
    return ways;
}

// The ways of a draw leave out the straights with a wild rank: no natural card of it can fill
// them, only another wild card.
int WaysOf(const PatternRules& rules, unsigned ranks)
{
    return StraightsHolding(ranks, rules.deucesWild() ? 1u << 2 : 0u);
}

// Deuces with two suited cards that fill few straights: the ways leave out the straights
// through the deuce's own place, which the deuces held fill too, so such draws differ by their
// ranks (5 and 4 also make the straights from the ace and the 2) more than by their ways. The
// finest level names the two ranks.
bool NamesRanksOfWildDraw(const PatternRules& rules, HoldKind kind, int wilds, int naturals, int ways)
{
    return rules.deucesWild() && kind == HoldKind::StraightFlushDraw && wilds >= 1 && naturals == 2 && ways <= 2;
}

// The deal read once: each card's rank, suit and whether it is wild.
struct DealFacts {
    std::array<int, kHandSize> rank{};
    std::array<int, kHandSize> suit{};
    unsigned wildPositions = 0;
    bool fullHouse = false;  // three of one rank and two of another, no wild card
};

DealFacts ReadDeal(const PatternRules& rules, const FiveCards& deal)
{
    DealFacts facts;
    for (int i = 0; i < kHandSize; ++i) {
        const int16_t code = deal[static_cast<std::size_t>(i)];
        facts.rank[i] = PatternRank(code);
        facts.suit[i] = IsJoker(code) ? -1 : SuitOf(code);
        if (rules.IsWild(code))
            facts.wildPositions |= 1u << i;
    }
    std::array<int, 15> perRank{};
    for (const int r : facts.rank)
        ++perRank[static_cast<std::size_t>(r)];
    facts.fullHouse = facts.wildPositions == 0 && std::ranges::count(perRank, 3) == 1 && std::ranges::count(perRank, 2) == 1;
    return facts;
}

constexpr uint64_t Field(uint64_t value, int shift)
{
    return value << shift;
}

// A made hand's rank code: its low four bits at 10, the fifth (codes 16 up) at 49.
constexpr uint64_t MadeRankBits(int code)
{
    return Field(static_cast<uint64_t>(code & 0xF), 10) | Field(static_cast<uint64_t>(code >> 4), 49);
}

// High cards kept with one of a group whose four pays a bonus (an ace in most bonus games): the
// group of the highest such card, which tables without exact ranks still tell apart.
uint64_t BonusHighBits(const PatternRules& rules, unsigned ranks)
{
    for (int r = 14; r >= 2; --r)
        if (((ranks >> r) & 1u) && rules.IsHighRank(r) && rules.GroupBonus(rules.RankGroup(r)) > 0)
            return Field(static_cast<uint64_t>(rules.RankGroup(r)), 40);
    return 0;
}

// Three of a kind kept out of a dealt full house: only a beginner's line of the threes a kicker
// raises tells it apart (every level clears it otherwise).
constexpr uint64_t kFromFullHouse = uint64_t{1} << 46;

// A natural straight flush holding 4 to a royal flush, where a royal pays so much more that the
// draw beats keeping it: the beginner's line of hands kept whole leaves it out.
constexpr uint64_t kRoyalInside = uint64_t{1} << 47;

// Without wild cards, three of a kind, a straight, a flush and a full house are one Standard line:
// the searched tables rank them side by side anyway, and four lines took room from the draws.
constexpr uint64_t kThreeToFullHouse = uint64_t{1} << 48;

// A Standard line of three or four of a group a kicker raises, every card of the rank kept: the
// four drawn to for its kicker, the three to its four. No draw is dealt with either that could
// stand between them: a royal or straight flush draw needs the cards the three take.
constexpr uint64_t kWholeGroup = uint64_t{1} << 50;

uint64_t FromFullHouseBit(const DealFacts& facts, int kept)
{
    return facts.fullHouse && kept < kHandSize ? kFromFullHouse : 0;
}

// The pattern at the finest level; coarser levels clear fields of it.
HoldPattern ExpertPattern(const PatternRules& rules, const FiveCards& deal, const DealFacts& facts, unsigned held)
{
    const unsigned wildsHeld = held & facts.wildPositions;
    if (wildsHeld != facts.wildPositions)
        return {};  // a wild card thrown away
    const int wilds = std::popcount(wildsHeld);
    const int kept = std::popcount(held);
    const unsigned naturals = held & ~facts.wildPositions;
    const int naturalCount = std::popcount(naturals);

    uint64_t bits = Field(static_cast<uint64_t>(wilds), 4) | Field(static_cast<uint64_t>(kept), 7);
    const auto with = [&](HoldKind kind) { return HoldPattern{bits | static_cast<uint64_t>(kind)}; };
    if (kept == 0)
        return with(HoldKind::DrawFive);
    if (naturalCount == 0)
        return with(HoldKind::WildsOnly);
    if (kept == kHandSize) {
        int code = EvaluateHand(deal, rules.handRules()).rank;
        if (code == rank::TenToAceStraight)
            code = rank::Straight;
        if (code < rank::Straight && !rules.KeptWhole(code))
            return {};
        bits |= MadeRankBits(code);
        if (code == rank::StraightFlush && facts.wildPositions == 0 && rules.BreaksStraightFlushForRoyal()) {
            unsigned dealt = 0;
            for (const int r : facts.rank)
                dealt |= 1u << r;
            if (std::popcount(dealt & kRoyalRanks) == 4)
                bits |= kRoyalInside;
        }
        return with(HoldKind::MadeHand);
    }

    unsigned ranks = 0;
    int highs = 0;
    bool suited = true;
    bool repeated = false;
    int firstSuit = -1;
    std::array<int, 15> perRank{};
    for (int i = 0; i < kHandSize; ++i) {
        if (!((naturals >> i) & 1u))
            continue;
        const int r = facts.rank[i];
        repeated = repeated || (ranks & (1u << r)) != 0;
        ranks |= 1u << r;
        ++perRank[static_cast<std::size_t>(r)];
        highs += rules.IsHighRank(r) ? 1 : 0;
        if (firstSuit < 0)
            firstSuit = facts.suit[i];
        suited = suited && facts.suit[i] == firstSuit;
    }
    if (std::popcount(ranks) == 1) {
        const int r = std::countr_zero(ranks);
        if (kept == 1) {
            if (rules.IsHighRank(r))
                return HoldPattern{with(HoldKind::HighCards).bits | Field(ranks, 23) | BonusHighBits(rules, ranks)};
            // Where no pair pays, a card whose four pays a bonus is still worth keeping alone.
            const bool anyHigh = rules.IsHighRank(14) || rules.IsHighRank(13);
            if (!anyHigh && rules.GroupBonus(rules.RankGroup(r)) > 0)
                return HoldPattern{with(HoldKind::HighCards).bits | Field(ranks, 23) | Field(static_cast<uint64_t>(rules.RankGroup(r)), 40)};
            return {};
        }
        const bool oneWithWilds = naturalCount == 1 && wilds >= 1;
        if ((kept == 2 || oneWithWilds) && rules.IsHighRank(r))
            bits |= Field(1, 14);
        // Wild cards with one natural card draw to straights as well: how many of them the card
        // fits tells a good one from a poor one.
        if (oneWithWilds) {
            bits |= Field(static_cast<uint64_t>(WaysOf(rules, ranks)), 15);
            // A royal card that pays no pair still draws to a royal flush.
            if ((ranks & kRoyalRanks) != 0 && !rules.IsHighRank(r))
                bits |= Field(1, 18);
            // At the finest level, the discards that share a straight with the card: each takes
            // one of its outs.
            int penalties = 0;
            for (int i = 0; i < kHandSize; ++i)
                if (!((held >> i) & 1u) && facts.rank[i] != r && WaysOf(rules, ranks | 1u << facts.rank[i]) > 0)
                    ++penalties;
            bits |= Field(static_cast<uint64_t>(std::min(penalties, 3)), 21);
        }
        bits |= Field(static_cast<uint64_t>(rules.RankGroup(r)), 40) | FromFullHouseBit(facts, kept);
        return with(HoldKind::OfAKind);
    }
    if (repeated) {
        if (wilds > 0 || std::popcount(ranks) != 2)
            return {};
        const int low = std::countr_zero(ranks);
        const int high = 31 - std::countl_zero(ranks);
        const int lowCount = perRank[static_cast<std::size_t>(low)];
        const int highCount = perRank[static_cast<std::size_t>(high)];
        if (lowCount == 2 && highCount == 2) {
            // Two pair are told apart by the better bonus of their pairs' fours.
            const int better = rules.GroupBonus(rules.RankGroup(low)) > rules.GroupBonus(rules.RankGroup(high)) ? low : high;
            if (rules.GroupBonus(rules.RankGroup(better)) > 0)
                bits |= Field(static_cast<uint64_t>(rules.RankGroup(better)), 40);
            return with(HoldKind::TwoPair);
        }
        // A pair or three of a kind with the one card that raises its four: the kicker kept.
        const int of = lowCount == 1 ? high : low;
        const int kicker = lowCount == 1 ? low : high;
        if (std::min(lowCount, highCount) != 1 || !rules.IsKicker(of, kicker))
            return {};
        bits |= Field(static_cast<uint64_t>(rules.RankGroup(of)), 40) | Field(1, 44) | FromFullHouseBit(facts, kept);
        if (rules.IsHighRank(of))
            bits |= Field(1, 14);
        return with(HoldKind::OfAKind);
    }

    // Distinct natural ranks, two or more of them: a draw or high cards.
    const bool fitsStraight = StraightsHolding(ranks) > 0;
    const int ways = WaysOf(rules, ranks);
    const bool allHigh = highs == naturalCount;
    HoldKind kind = HoldKind::None;
    if (suited && (ranks & ~kRoyalRanks) == 0)
        kind = HoldKind::RoyalDraw;
    else if (suited && fitsStraight && (kept >= 3 || (kept == 2 && wilds == 0 && !rules.AnyPairPays())))
        kind = HoldKind::StraightFlushDraw;  // two suited cards only where no pair pays: else a pair outdraws them
    else if (suited && kept >= 3)
        kind = HoldKind::FlushDraw;
    else if (!suited && wilds == 0 && allHigh && naturalCount <= 3)
        kind = HoldKind::HighCards;
    else if (fitsStraight && kept >= 3)
        kind = HoldKind::StraightDraw;
    if (kind == HoldKind::None)
        return {};
    // Short royal draws count their straights too: JT fits four straight flushes, AK one.
    if (kind == HoldKind::StraightFlushDraw || kind == HoldKind::StraightDraw || (kind == HoldKind::RoyalDraw && kept <= 3))
        bits |= Field(static_cast<uint64_t>(ways), 15);
    bits |= Field(static_cast<uint64_t>(highs), 18);

    // Penalty cards: discards that would have helped the same draw.
    if (naturalCount <= 3) {
        bool flushPenalty = false;
        bool straightPenalty = false;
        for (int i = 0; i < kHandSize; ++i) {
            if ((held >> i) & 1u)
                continue;
            flushPenalty = flushPenalty || (suited && facts.suit[i] == firstSuit);
            const unsigned r = 1u << facts.rank[i];
            straightPenalty = straightPenalty || ((ranks & r) == 0 && StraightsHolding(ranks | r) > 0);
        }
        bits |= Field(flushPenalty ? 1 : 0, 21) | Field(straightPenalty ? 1 : 0, 22);
        if ((kind == HoldKind::RoyalDraw || kind == HoldKind::HighCards) && wilds == 0)
            bits |= Field(ranks, 23);
        else if (NamesRanksOfWildDraw(rules, kind, wilds, naturalCount, ways))
            bits |= Field(ranks, 23);
    }
    if (kind == HoldKind::HighCards)
        bits |= BonusHighBits(rules, ranks) | Field((ranks >> 14) & 1u, 45);
    return with(kind);
}

bool IsFourOfAKind(int code)
{
    return code == rank::FourOfAKind || code >= rank::FourAcesLowKicker;
}

bool IsStraightToFullHouse(int code)
{
    return code == rank::Straight || code == rank::Flush || code == rank::FullHouse;
}

constexpr uint64_t kGroupBits = Field(0x1F, 40);  // rank group, kicker
constexpr uint64_t kAceBit = Field(1, 45);         // unsuited high cards with an ace

// Two Jokers with two suited cards make a strong draw to a straight flush whatever its
// straights: one Standard line keeps them all ("2 Jokers: 4 to a straight flush"), and the finest
// level still counts the straights.
bool IsTwoJokerDraw(const PatternRules& rules, HoldPattern p)
{
    return rules.joker() && p.wilds() >= 2 && p.cards() == 4 && (p.kind() == HoldKind::StraightFlushDraw || p.kind() == HoldKind::RoyalDraw);
}

bool IsPayingHand(HoldPattern p)
{
    switch (p.kind()) {
    case HoldKind::MadeHand:
        return p.madeRank() != rank::NaturalRoyalFlush;
    case HoldKind::TwoPair:
        return true;
    case HoldKind::OfAKind:
        return p.cards() >= 3 || p.highPair();
    default:
        return false;
    }
}

// Clears the fields a level leaves out.
HoldPattern AtLevel(const PatternRules& rules, HoldPattern fine, PatternLevel level)
{
    if (fine.kind() == HoldKind::None)
        return fine;
    const uint64_t levelBits = Field(static_cast<uint64_t>(level), 38);
    const uint64_t fromFullHouse = fine.bits & kFromFullHouse;
    const bool royalInside = (fine.bits & kRoyalInside) != 0;
    fine.bits &= ~(kFromFullHouse | kRoyalInside);
    if (level == PatternLevel::Beginner && royalInside)
        return {};
    if (level == PatternLevel::Expert)
        return HoldPattern{fine.bits | levelBits};
    constexpr uint64_t kFixed = 0x7FFF | Field(1, 49);  // kind, wilds, cards, made rank, high pair
    constexpr uint64_t kWays = Field(0x7, 15);
    constexpr uint64_t kHighs = Field(0x7, 18);
    // Ranks are told apart only where their four pays a bonus ("pair of aces" beside "high
    // pair"), and not by a beginner: keeping a kicker with a pair is then no pattern.
    uint64_t keep = kFixed | kGroupBits;
    if (level == PatternLevel::Beginner && fine.kind() == HoldKind::OfAKind && rules.GroupKickers(fine.rankGroup()) != 0) {
        // Where a kicker raises a four, "keep the cards that make it" says neither the kicker nor
        // breaking a full house for the three: a beginner has a line for each, the kicker only
        // beside three of a kind and named by the three's ranks ("three aces with a 2, 3 or 4").
        const int naturals = fine.cards() - fine.wilds();
        if (fine.kicker() && naturals == 4) {
            const uint64_t group = rules.KickersShared() ? Field(0xF, 40) : 0;
            return HoldPattern{(fine.bits & (kFixed | kGroupBits) & ~Field(1, 14) & ~group) | levelBits};
        }
        if (fine.kicker())
            return {};
        if (naturals == 3 && fromFullHouse != 0)
            return HoldPattern{static_cast<uint64_t>(HoldKind::OfAKind) | Field(3, 7) | kFromFullHouse | levelBits};
    } else if (level == PatternLevel::Beginner && fine.kicker()) {
        return {};
    }
    if (level == PatternLevel::Beginner || rules.GroupBonus(fine.rankGroup()) <= 0)
        fine.bits &= ~kGroupBits;
    // A four whose fifth card could still be its kicker is drawn to, not kept whole: the
    // beginner's lines keep the four ("the cards that make it") and no line keeps all five.
    if (level == PatternLevel::Beginner && fine.kind() == HoldKind::MadeHand && rules.RaisedByKicker(fine.madeRank()))
        return {};
    if (level == PatternLevel::Standard && fine.kind() == HoldKind::OfAKind && !fine.kicker() && fine.wilds() == 0 &&
        fine.cards() >= 3 && rules.GroupKickers(fine.rankGroup()) != 0)
        return HoldPattern{static_cast<uint64_t>(HoldKind::OfAKind) | Field(3, 7) | (fine.bits & Field(0xF, 40)) | kWholeGroup | levelBits};
    if (level == PatternLevel::Standard)
        keep |= kWays | kHighs | kAceBit;
    else if (fine.kind() == HoldKind::StraightDraw)
        keep |= kWays;
    if (fine.kind() == HoldKind::HighCards)
        keep &= ~kHighs & ~kWays;  // all of them are high; the count is the cards kept
    if (level == PatternLevel::Standard && IsTwoJokerDraw(rules, fine))
        keep &= ~kHighs & ~kWays;
    // Without wild cards a beginner keeps every paying hand but the natural royal flush on one
    // line, holding the cards that make it: all five of a straight or better, three or four of a
    // kind, two pair, a high pair. With them, a beginner's paying hands come in two lines and the
    // lowest pair of its own: four of a kind or better, then two pair up to a full house, as the
    // first beat most draws and the others do not; the natural royal flush is one of the first,
    // as no draw beats it.
    const bool wild = rules.deucesWild() || rules.joker();
    // Hands that pay as much as a straight flush are one line of their own at every level, so
    // that no draw they contain can be ranked above them.
    if (level == PatternLevel::Beginner && fine.kind() == HoldKind::MadeHand && rules.KeptWhole(fine.madeRank()))
        return HoldPattern{static_cast<uint64_t>(HoldKind::MadeHand) | levelBits | MadeRankBits(rank::StraightFlush)};
    if (level == PatternLevel::Beginner && (IsPayingHand(fine) || (wild && fine.kind() == HoldKind::MadeHand))) {
        const uint64_t made = static_cast<uint64_t>(HoldKind::MadeHand) | levelBits;
        if (!wild)
            return HoldPattern{made};
        if ((fine.kind() == HoldKind::MadeHand && IsStraightToFullHouse(fine.madeRank())) ||
            fine.kind() == HoldKind::TwoPair || (fine.kind() == HoldKind::OfAKind && fine.cards() == 3))
            return HoldPattern{made | MadeRankBits(rank::Straight)};
        // All five of a four of a kind stay a line of their own: drawing to the four can make
        // five of a kind.
        if ((fine.kind() == HoldKind::MadeHand && !IsFourOfAKind(fine.madeRank())) ||
            (fine.kind() == HoldKind::OfAKind && fine.cards() == 4))
            return HoldPattern{made | MadeRankBits(rank::FourOfAKind)};
    }
    // A beginner counts wild cards as the cards they stand for: the lines hold for any number of
    // them, and keeping the wild cards alone is one line with discarding everything.
    constexpr uint64_t kWilds = Field(0x7, 4);
    if (level == PatternLevel::Beginner) {
        keep &= ~kWilds;
        if (fine.kind() == HoldKind::DrawFive || fine.kind() == HoldKind::WildsOnly)
            return HoldPattern{static_cast<uint64_t>(HoldKind::DrawFive) | levelBits};
    }
    const bool threeToFullHouse = (fine.kind() == HoldKind::MadeHand && IsStraightToFullHouse(fine.madeRank())) ||
                                  (fine.kind() == HoldKind::OfAKind && fine.cards() == 3 && (fine.bits & kGroupBits) == 0);
    if (level == PatternLevel::Standard && !wild && threeToFullHouse)
        return HoldPattern{static_cast<uint64_t>(HoldKind::MadeHand) | Field(kHandSize, 7) | kThreeToFullHouse | levelBits};
    return HoldPattern{(fine.bits & keep) | levelBits};
}

QString RankLetters(unsigned ranks)
{
    static const char* const kLetters = "??23456789TJQKA";
    QString text;
    for (int r = 14; r >= 2; --r)
        if ((ranks >> r) & 1u)
            text += QLatin1Char(kLetters[r]);
    return text;
}

// "a, b or c".
QString JoinedWithOr(QStringList parts)
{
    if (parts.size() <= 1)
        return parts.value(0);
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// A four of a kind paid apart is named by its family's group.
QString MadeHandName(const PatternRules& rules, int code)
{
    for (const FourGroup& group : rules.handRules().fourGroups)
        if (group.code == code)
            return QLatin1String(group.name) + QStringLiteral(" (all five cards)");
    switch (code) {
    case 0: return QStringLiteral("a paying hand (keep the cards that make it, all five from a straight up)");
    case rank::FourOfAKind: return QStringLiteral("four of a kind (all five cards)");
    case rank::FourDeuces: return QStringLiteral("four deuces (all five cards)");
    case rank::NaturalRoyalFlush: return QStringLiteral("royal flush");
    case rank::WildRoyalFlush: return QStringLiteral("royal flush with a wild card");
    case rank::FiveOfAKind: return QStringLiteral("five of a kind");
    case rank::StraightFlush: return QStringLiteral("straight flush");
    case rank::FullHouse: return QStringLiteral("full house");
    case rank::Flush: return QStringLiteral("flush");
    case rank::ThreeOfAKind: return QStringLiteral("three of a kind (all five cards)");
    case rank::TwoPair: return QStringLiteral("two pair (all five cards)");
    case rank::HighPair: return QStringLiteral("high pair (all five cards)");
    case rank::Straight: return QStringLiteral("straight");
    default: return QStringLiteral("a made hand (all five cards)");
    }
}

// The made hands of one beginner's line, best first: "royal flush, straight flush or four of a
// kind (all five cards)". The fours paid apart are named by the family's own groups.
QString KeptWholeText(const PatternRules& rules)
{
    static constexpr std::array<std::pair<int, const char*>, 5> kAboveFours{{
        {rank::NaturalRoyalFlush, "royal flush"},
        {rank::FourDeuces, "four deuces"},
        {rank::WildRoyalFlush, "royal flush with a wild card"},
        {rank::FiveOfAKind, "five of a kind"},
        {rank::StraightFlush, "straight flush"},
    }};
    static constexpr std::array<std::pair<int, const char*>, 5> kBelowFours{{
        {rank::FullHouse, "full house"},
        {rank::Flush, "flush"},
        {rank::Straight, "straight"},
        {rank::ThreeOfAKind, "three of a kind"},
        {rank::TwoPair, "two pair"},
    }};
    const auto& groups = rules.handRules().fourGroups;
    // A four a kicker would raise is not kept whole: the beginner draws to it.
    const auto keptWhole = [&](int code) { return rules.KeptWhole(code) && !rules.RaisedByKicker(code); };
    const auto paidAndBroken = [&](int code) { return rules.Win(code) != 0 && !keptWhole(code); };
    const bool anyFour = keptWhole(rank::FourOfAKind) ||
                         std::ranges::any_of(groups, [&](const FourGroup& group) { return keptWhole(group.code); });
    // Every paid four kept whole reads as one name.
    const bool everyFour = !paidAndBroken(rank::FourOfAKind) &&
                           std::ranges::none_of(groups, [&](const FourGroup& group) { return paidAndBroken(group.code); });
    QStringList names;
    for (const auto& [code, name] : kAboveFours)
        if (keptWhole(code))
            names << QLatin1String(name);
    if (anyFour && everyFour) {
        names << QStringLiteral("four of a kind");
    } else {
        for (const FourGroup& group : groups)
            if (keptWhole(group.code))
                names << QLatin1String(group.name);
        if (keptWhole(rank::FourOfAKind))
            names << QStringLiteral("four of a kind");
    }
    for (const auto& [code, name] : kBelowFours)
        if (keptWhole(code))
            names << QLatin1String(name);
    if (keptWhole(rank::HighPair))
        names << QStringLiteral("high pair");
    if (rules.BreaksStraightFlushForRoyal())
        return JoinedWithOr(names) + QStringLiteral(" (all five cards, but a straight flush 9 to king keeps 4 to the royal flush)");
    return JoinedWithOr(names) + QStringLiteral(" (all five cards)");
}

QString RankList(unsigned ranks, const char* const* names)
{
    QStringList parts;
    if ((ranks >> 14) & 1u)
        parts << QLatin1String(names[14]);  // aces first, as players name them
    for (int r = 2; r <= 13; ++r) {
        if (!((ranks >> r) & 1u))
            continue;
        // A run of three or more ranks reads as its ends.
        int end = r;
        while (end < 13 && ((ranks >> (end + 1)) & 1u))
            ++end;
        if (end - r >= 2) {
            parts << QStringLiteral("%1 to %2").arg(QLatin1String(names[r]), QLatin1String(names[end]));
            r = end;
        } else {
            parts << QLatin1String(names[r]);
        }
    }
    return JoinedWithOr(parts);
}

constexpr const char* kPluralNames[] = {"", "", "2s", "3s", "4s", "5s", "6s", "7s", "8s", "9s", "10s", "jacks", "queens", "kings", "aces"};

// "aces", "2s to 4s", "jacks to kings": the ranks of a group, as a player names pairs of them.
QString GroupName(const PatternRules& rules, int group)
{
    return RankList(rules.GroupRanks(group), kPluralNames);
}

constexpr const char* kSingleNames[] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king", "ace"};

// "ace, 2, 3 or 4": ranks one by one, the ace first as it is the low card of a straight.
QString SingularList(unsigned ranks)
{
    QStringList names;
    for (const int r : {14, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        if ((ranks >> r) & 1u)
            names << QLatin1String(kSingleNames[r]);
    return JoinedWithOr(names);
}

// The royal ranks whose pair pays nothing: "10, jack or queen" where kings or better pay.
unsigned LowRoyalRanks(const PatternRules& rules)
{
    unsigned ranks = 0;
    for (int r = 10; r <= 14; ++r)
        if (!rules.IsHighRank(r))
            ranks |= 1u << r;
    return ranks;
}

QString WithArticle(const QString& noun)
{
    const bool vowel = noun.startsWith(QLatin1Char('a')) || noun.startsWith(QLatin1Char('8'));
    return (vowel ? QStringLiteral("an ") : QStringLiteral("a ")) + noun;
}

// "an ace", "a jack, queen or king": one card of a group.
QString OneOfGroup(const PatternRules& rules, int group)
{
    return WithArticle(SingularList(rules.GroupRanks(group)));
}

// "pair of aces", "three 2s to 4s with an ace, 2, 3 or 4", "four aces".
QString GroupOfAKindText(const PatternRules& rules, HoldPattern p)
{
    const int ofAKind = p.cards() - (p.kicker() ? 1 : 0);
    const QString ranks = GroupName(rules, p.rankGroup());
    QString text = ofAKind == 2 ? QStringLiteral("pair of %1").arg(ranks)
                   : ofAKind == 3 ? QStringLiteral("three %1").arg(ranks)
                                  : QStringLiteral("four %1").arg(ranks);
    if (p.kicker())
        text += QStringLiteral(" with ") + WithArticle(SingularList(rules.GroupKickers(p.rankGroup())));
    return text;
}

// "three aces or 2s to 4s with an ace, 2, 3 or 4": every three a kicker raises, with its kicker.
QString SharedKickerText(const PatternRules& rules)
{
    unsigned ranks = 0;
    unsigned kickers = 0;
    for (int group = 1; group < 16; ++group)
        if (rules.GroupKickers(group) != 0) {
            ranks |= rules.GroupRanks(group);
            kickers |= rules.GroupKickers(group);
        }
    return QStringLiteral("three %1 with %2").arg(RankList(ranks, kPluralNames), WithArticle(SingularList(kickers)));
}

// "a full house of three 2s to 4s or aces: keep the three": where a kicker raises their four.
QString BrokenFullHouseText(const PatternRules& rules)
{
    QStringList ranks;
    for (int group = 1; group < 16; ++group)
        if (rules.GroupRanks(group) != 0 && rules.GroupKickers(group) != 0)
            ranks << GroupName(rules, group);
    return QStringLiteral("a full house of three %1: keep the three").arg(JoinedWithOr(ranks));
}

// The count of high cards, from the Standard level on, where pairs pay.
QString HighsText(const PatternRules& rules, HoldPattern p)
{
    if (!rules.IsHighRank(14) || p.level() == PatternLevel::Beginner)
        return {};
    return p.highCards() == 1 ? QStringLiteral(", 1 high card") : QStringLiteral(", %1 high cards").arg(p.highCards());
}

QString PenaltyText(HoldPattern p)
{
    if (p.flushPenalty() && p.straightPenalty())
        return QStringLiteral(", flush and straight penalty");
    if (p.flushPenalty())
        return QStringLiteral(", flush penalty");
    if (p.straightPenalty())
        return QStringLiteral(", straight penalty");
    return QStringLiteral(", no penalty");
}

QString WildSection(const PatternRules& rules, HoldPattern p)
{
    const int wilds = p.wilds();
    if ((!rules.deucesWild() && !rules.joker()) || p.level() == PatternLevel::Beginner)
        return {};
    if (rules.joker())
        return wilds == 0 ? QStringLiteral("No Joker: ") : wilds == 1 ? QStringLiteral("Joker: ") : QStringLiteral("%1 Jokers: ").arg(wilds);
    if (wilds == 0)
        return QStringLiteral("No deuce: ");
    return wilds == 1 ? QStringLiteral("1 deuce: ") : QStringLiteral("%1 deuces: ").arg(wilds);
}

}  // namespace

int PatternRank(int16_t code)
{
    if (IsJoker(code))
        return 0;
    const int face = FaceValue(code);
    return face == 1 ? 14 : face;
}

PatternRules::PatternRules(GameType type, const RankWins& wins)
    : m_handRules(type->family->rules), m_wins(wins)
{
    // A rank is high when a pair of it with three unrelated cards is a paying hand.
    for (int r = 2; r <= 14; ++r) {
        FiveCards hand{CardCode(r, 0), CardCode(r, 1), 0, 0, 0};
        std::size_t next = 2;
        for (const int junk : {4, 8, 13, 6, 10})
            if (junk != r && next < hand.size()) {
                hand[next] = CardCode(junk, static_cast<int>(next % 4));
                ++next;
            }
        const int16_t code = EvaluateHand(hand, m_handRules).rank;
        if (code == rank::HighPair && wins[static_cast<std::size_t>(code)] > 0)
            m_highRanks |= 1u << r;
    }

    // What four of each rank pays beside each kicker; ranks alike in that and in their pair share
    // a group. Only a family that splits fours pays them by rank or kicker: the others have no
    // groups, and a table's look-up of a hold (once a deal) need not evaluate 150 fours.
    if (!m_handRules.splitFours())
        return;
    struct FourPays {
        bool high = false;
        int64_t plain = 0;
        int64_t best = 0;
        unsigned kickers = 0;
        bool operator==(const FourPays&) const = default;
    };
    std::array<FourPays, 15> fours{};
    for (int r = 2; r <= 14; ++r) {
        if (IsWild(CardCode(r, 0)))
            continue;
        FourPays& f = fours[static_cast<std::size_t>(r)];
        f.high = IsHighRank(r);
        f.plain = std::numeric_limits<int64_t>::max();
        std::array<int64_t, 15> paid{};
        for (int k = 2; k <= 14; ++k) {
            if (k == r || IsWild(CardCode(k, 0)))
                continue;
            const FiveCards hand{CardCode(r, 0), CardCode(r, 1), CardCode(r, 2), CardCode(r, 3), CardCode(k, 0)};
            paid[static_cast<std::size_t>(k)] = wins[static_cast<std::size_t>(EvaluateHand(hand, m_handRules).rank)];
            f.plain = std::min(f.plain, paid[static_cast<std::size_t>(k)]);
            f.best = std::max(f.best, paid[static_cast<std::size_t>(k)]);
        }
        for (int k = 2; k <= 14; ++k)
            if (paid[static_cast<std::size_t>(k)] > f.plain)
                f.kickers |= 1u << k;
        m_kickers[static_cast<std::size_t>(r)] = f.kickers;
        if (f.kickers != 0)
            f.kickers |= 1u << r;  // 2s and 3s share a group when each is the other's kicker
    }
    std::vector<FourPays> keys;
    for (int r = 2; r <= 14; ++r) {
        if (IsWild(CardCode(r, 0)))
            continue;
        const FourPays& f = fours[static_cast<std::size_t>(r)];
        auto found = std::ranges::find(keys, f);
        if (found == keys.end())
            found = keys.insert(keys.end(), f);
        m_groups[static_cast<std::size_t>(r)] = static_cast<int>(found - keys.begin()) + 1;
    }
    const auto highs = std::ranges::count_if(keys, [](const FourPays& f) { return f.high; });
    // The plain four of each rank a kicker raises: what four of it with any other card makes.
    for (int r = 2; r <= 14; ++r) {
        if (m_kickers[static_cast<std::size_t>(r)] == 0)
            continue;
        for (int k = 2; k <= 14; ++k)
            if (k != r && !IsWild(CardCode(k, 0)) && !IsKicker(r, k)) {
                const FiveCards hand{CardCode(r, 0), CardCode(r, 1), CardCode(r, 2), CardCode(r, 3), CardCode(k, 0)};
                m_raisableFours |= uint64_t{1} << EvaluateHand(hand, m_handRules).rank;
                break;
            }
    }
    const std::size_t plainGroups = (highs > 0 ? 1 : 0) + (highs < static_cast<std::ptrdiff_t>(keys.size()) ? 1 : 0);
    if (keys.size() <= plainGroups) {
        m_groups.fill(0);
        m_kickers.fill(0);
        m_raisableFours = 0;
        return;
    }
    const int64_t lowestFour = std::ranges::min(keys, {}, &FourPays::plain).plain;
    for (std::size_t g = 0; g < keys.size(); ++g)
        m_groupBonus[g + 1] = keys[g].best - lowestFour;
}

bool PatternRules::KeptWhole(int code) const
{
    if (code == rank::TenToAceStraight)
        code = rank::Straight;
    return code > rank::Nothing && Win(code) > 0 && Win(code) >= Win(rank::StraightFlush);
}

bool PatternRules::KickersShared() const
{
    unsigned ranks = 0;
    unsigned kickers = 0;
    for (int r = 2; r <= 14; ++r)
        if (m_kickers[static_cast<std::size_t>(r)] != 0) {
            ranks |= 1u << r;
            kickers |= m_kickers[static_cast<std::size_t>(r)];
        }
    for (int r = 2; r <= 14; ++r)
        if ((ranks >> r) & 1u)
            if ((m_kickers[static_cast<std::size_t>(r)] | 1u << r) != (kickers | 1u << r))
                return false;
    return ranks != 0;
}

bool PatternRules::InGroup(int rank, int group) const
{
    return group != 0 && m_groups[static_cast<std::size_t>(rank)] == group;
}

unsigned PatternRules::GroupRanks(int group) const
{
    unsigned ranks = 0;
    for (int r = 2; r <= 14; ++r)
        if (InGroup(r, group))
            ranks |= 1u << r;
    return ranks;
}

unsigned PatternRules::GroupKickers(int group) const
{
    unsigned kickers = 0;
    for (int r = 2; r <= 14; ++r)
        if (InGroup(r, group))
            kickers |= m_kickers[static_cast<std::size_t>(r)];
    return kickers;
}

HoldPattern PatternOf(const PatternRules& rules, const FiveCards& deal, unsigned held, PatternLevel level)
{
    return AtLevel(rules, ExpertPattern(rules, deal, ReadDeal(rules, deal), held), level);
}

HoldPattern CoarserPattern(const PatternRules& rules, HoldPattern pattern, PatternLevel level)
{
    // Every field a coarser level keeps is kept by the finer ones, so a finer pattern reads at a
    // coarser level as the hold's Expert pattern does.
    pattern.bits &= ~Field(0x3, 38);
    return AtLevel(rules, pattern, level);
}

DealPatterns PatternsOf(const PatternRules& rules, const FiveCards& deal)
{
    const DealFacts facts = ReadDeal(rules, deal);
    DealPatterns patterns{};
    for (unsigned held = 0; held < kHoldCount; ++held) {
        const HoldPattern fine = ExpertPattern(rules, deal, facts, held);
        for (int level = 0; level < kPatternLevels; ++level)
            patterns[static_cast<std::size_t>(level)][held] = AtLevel(rules, fine, static_cast<PatternLevel>(level));
    }
    return patterns;
}

QString PatternText(const PatternRules& rules, HoldPattern p)
{
    const QString section = WildSection(rules, p);
    const int naturals = p.cards() - p.wilds();
    const bool exactRanks = p.rankMask() != 0;
    const bool beginner = p.level() == PatternLevel::Beginner;
    // Ways are the straights that hold the cards: 4 cards fill open with 2, inside with 1.
    const bool waysUnsaid = (beginner && p.kind() != HoldKind::StraightDraw) || (p.level() == PatternLevel::Standard && IsTwoJokerDraw(rules, p));
    const QString ways = waysUnsaid ? QString()
                         : p.cards() == 4 && p.ways() >= 1 && p.ways() <= 2 ? (p.ways() == 2 ? QStringLiteral(", open") : QStringLiteral(", inside"))
                         : p.ways() == 1  ? QStringLiteral(", 1 way")
                                          : QStringLiteral(", %1 ways").arg(p.ways());
    QString text;
    switch (p.kind()) {
    case HoldKind::None:
        return {};
    case HoldKind::DrawFive:
        if (p.level() == PatternLevel::Beginner && rules.handRules().jokers > 1)
            return QStringLiteral("the Jokers alone (without any, discard everything)");
        if (p.level() == PatternLevel::Beginner && rules.joker())
            return QStringLiteral("the Joker alone (without it, discard everything)");
        if (p.level() == PatternLevel::Beginner && rules.deucesWild())
            return QStringLiteral("the deuces alone (without any, discard everything)");
        return section + QStringLiteral("discard everything");
    case HoldKind::WildsOnly:
        if (rules.joker())
            return section + (p.wilds() > 1 ? QStringLiteral("both Jokers alone") : QStringLiteral("the Joker alone"));
        return section + (p.wilds() == 4 ? QStringLiteral("four deuces") : QStringLiteral("the deuces alone"));
    case HoldKind::MadeHand:
        if (p.cards() == 0 && p.madeRank() == rank::Straight)
            return QStringLiteral("two pair, three of a kind, a straight, flush or full house (keep the cards that make it)");
        if (p.cards() == 0 && p.madeRank() == rank::StraightFlush)
            return KeptWholeText(rules);
        if ((p.bits & kThreeToFullHouse) != 0)
            return QStringLiteral("three of a kind, a straight, flush or full house (keep the cards that make it)");
        if (p.cards() == 0 && p.madeRank() == rank::FourOfAKind)
            return QStringLiteral("four of a kind or better (keep the cards that make it)");
        return section + MadeHandName(rules, p.madeRank());
    case HoldKind::TwoPair:
        if (p.rankGroup() != 0)
            return section + QStringLiteral("two pair with %1").arg(GroupName(rules, p.rankGroup()));
        return section + QStringLiteral("two pair");
    case HoldKind::OfAKind:
        if (p.wilds() >= 1 && naturals == 1)
            text = (p.highPair()      ? QStringLiteral("one high card")
                    : p.highCards()   ? WithArticle(SingularList(LowRoyalRanks(rules)))
                                      : QStringLiteral("one low card")) +
                   (p.ways() == 0 ? QString() : p.ways() == 1 ? QStringLiteral(", 1 way") : QStringLiteral(", %1 ways").arg(p.ways())) +
                   (p.level() != PatternLevel::Expert ? QString()
                    : p.straightPenaltyCount() == 1 ? QStringLiteral(", 1 penalty card")
                                                    : QStringLiteral(", %1 penalty cards").arg(p.straightPenaltyCount()));
        else if (p.wholeGroup())
            text = QStringLiteral("three or four %1 (keep them all)").arg(GroupName(rules, p.rankGroup()));
        else if ((p.bits & kFromFullHouse) != 0)
            text = BrokenFullHouseText(rules);
        else if (p.rankGroup() != 0)
            text = GroupOfAKindText(rules, p);
        else if (p.kicker())
            text = SharedKickerText(rules);
        else if (p.cards() == 2)
            text = !rules.IsHighRank(14) ? QStringLiteral("pair") : p.highPair() ? QStringLiteral("high pair") : QStringLiteral("low pair");
        else
            text = p.cards() == 3 ? QStringLiteral("three of a kind") : QStringLiteral("four of a kind");
        return section + text;
    case HoldKind::HighCards:
        if (exactRanks)
            text = naturals == 1 ? QStringLiteral("%1 alone").arg(RankLetters(p.rankMask()))
                                 : QStringLiteral("%1 unsuited").arg(RankLetters(p.rankMask()));
        else if (p.rankGroup() != 0)
            text = naturals == 1 ? QStringLiteral("%1 alone").arg(OneOfGroup(rules, p.rankGroup()))
                                 : QStringLiteral("%1 unsuited high cards with %2").arg(naturals).arg(OneOfGroup(rules, p.rankGroup()));
        else if (naturals > 1 && p.level() != PatternLevel::Beginner && rules.IsHighRank(14))
            text = QStringLiteral("%1 unsuited high cards").arg(naturals) + (p.withAce() ? QStringLiteral(" with an ace") : QStringLiteral(", no ace"));
        else if (naturals == 1 && !rules.IsHighRank(14) && !rules.IsHighRank(13))
            text = QStringLiteral("one card whose four of a kind pays a bonus");
        else
            text = naturals == 1 ? QStringLiteral("one high card") : QStringLiteral("%1 unsuited high cards").arg(naturals);
        break;
    case HoldKind::RoyalDraw:
        text = exactRanks ? QStringLiteral("%1 suited").arg(RankLetters(p.rankMask()))
                          : QStringLiteral("%1 to a royal flush").arg(p.cards()) + (p.ways() > 0 ? ways : QString()) + HighsText(rules, p);
        break;
    case HoldKind::StraightFlushDraw:
        text = QStringLiteral("%1 to a straight flush").arg(p.cards()) + ways + HighsText(rules, p);
        if (exactRanks)
            text += QStringLiteral(", with ") + RankLetters(p.rankMask()).split(QString(), Qt::SkipEmptyParts).join(QStringLiteral(" and "));
        break;
    case HoldKind::FlushDraw:
        text = QStringLiteral("%1 to a flush").arg(p.cards()) + HighsText(rules, p);
        break;
    case HoldKind::StraightDraw:
        text = p.cards() == 4 && p.ways() >= 1 && p.ways() <= 2 ? (p.ways() == 2 ? QStringLiteral("4 to an open straight") : QStringLiteral("4 to an inside straight"))
                                               : QStringLiteral("%1 to a straight").arg(p.cards()) + ways;
        text += HighsText(rules, p);
        break;
    }
    if (p.level() == PatternLevel::Expert && naturals >= 2 && naturals <= 3)
        text += PenaltyText(p);
    return section + text;
}

bool ComesFirstAmongEqualPatterns(const FiveCards& deal, unsigned a, unsigned b, bool keepLowest)
{
    const auto ranksOf = [&](unsigned held) {
        std::array<int, kHandSize> ranks{};
        for (int i = 0; i < kHandSize; ++i)
            if ((held >> i) & 1u)
                ranks[static_cast<std::size_t>(i)] = PatternRank(deal[static_cast<std::size_t>(i)]);
        std::ranges::sort(ranks, std::greater<>());
        return ranks;
    };
    const auto ra = ranksOf(a);
    const auto rb = ranksOf(b);
    return keepLowest ? ra < rb : rb < ra;
}

}  // namespace qn
