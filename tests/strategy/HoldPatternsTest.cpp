// The words of a strategy table: which holds one line covers and how it reads.

#include "strategy/HoldPatterns.h"
#include "strategy/HoldValues.h"
#include "StrategyTestHelpers.h"

#include <gtest/gtest.h>
#include <ostream>

namespace qn::test {
namespace {

struct PatternCase {
    const char* game;
    const char* deal;
    unsigned held;  // bit i: position i kept
    PatternLevel level;
    const char* text;
};

void PrintTo(const PatternCase& c, std::ostream* out)
{
    *out << c.game << " " << c.deal << " held " << c.held << ": " << c.text;
}

class PatternWordsTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternWordsTest, ReadsAsAPlayerSaysIt)
{
    const PatternCase& c = GetParam();
    const GameType type = GameTypeWithId(QString::fromLatin1(c.game));
    const PatternRules rules(type, WinsFor(type, kMaxCoins, PayTableFor(type)));
    EXPECT_EQ(PatternText(rules, PatternOf(rules, Deal(c.deal), c.held, c.level)).toStdString(), c.text);
}

constexpr const char* kPaying = "a paying hand (keep the cards that make it, all five from a straight up)";
constexpr const char* kBigWild = "four of a kind or better (keep the cards that make it)";
constexpr const char* kKeptWholeWild =
    "royal flush, four deuces, royal flush with a wild card, five of a kind or straight flush (all five cards, but a "
    "straight flush 9 to king keeps 4 to the royal flush)";
constexpr const char* kSmallWild = "two pair, three of a kind, a straight, flush or full house (keep the cards that make it)";
constexpr const char* kThreeToFullHouse = "three of a kind, a straight, flush or full house (keep the cards that make it)";

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternWordsTest,
    ::testing::Values(
        // Without wild cards a beginner's paying hands are one line, and those that pay at least
        // a straight flush another, kept whole.
        PatternCase{"jb96", "Kh Kd Kc 5s 5h", 31, PatternLevel::Beginner, kPaying},
        PatternCase{"jb96", "Kh Kd Kc 5s 9h", 7, PatternLevel::Beginner, kPaying},
        PatternCase{"jb96", "Kh Kd 4c 5s 9h", 3, PatternLevel::Beginner, kPaying},
        PatternCase{"jb96", "4h 4d 4c 5s 9h", 7, PatternLevel::Beginner, kPaying},
        PatternCase{"jb96", "4h 4d 3c 5s 9h", 3, PatternLevel::Beginner, "low pair"},
        PatternCase{"jb96", "Ah Kh Qh Jh Th", 31, PatternLevel::Beginner, "royal flush or straight flush (all five cards)"},
        PatternCase{"jb96", "9h Kh Qh Jh Th", 31, PatternLevel::Beginner, "royal flush or straight flush (all five cards)"},
        PatternCase{"ddb96", "Ah Ad Ac As 3h", 31, PatternLevel::Beginner,
                    "royal flush, straight flush, four aces with a 2, 3 or 4, four 2s, 3s or 4s with an ace, 2, 3 or 4, four 5s to 10s or four jacks, queens or kings (all five cards)"},
        // With them, three lines: the hands kept whole, then four of a kind and the big hands
        // below a straight flush, all five of a four of a kind apart (drawing to the four can make
        // five of a kind).
        PatternCase{"dw", "Ah Kh Qh Jh Th", 31, PatternLevel::Beginner, kKeptWholeWild},
        PatternCase{"dw", "2h 2d 2c Ah Kh", 31, PatternLevel::Beginner, kKeptWholeWild},
        PatternCase{"dw", "5h 5d 5c 2s 9h", 15, PatternLevel::Beginner, kBigWild},
        PatternCase{"dw", "5h 5d 5c 5s 9h", 31, PatternLevel::Beginner, "four of a kind (all five cards)"},
        PatternCase{"dw", "5h 5d 2c 9s 3h", 7, PatternLevel::Beginner, kSmallWild},
        PatternCase{"dw", "5h 5d 9c 9s 3h", 15, PatternLevel::Beginner, kSmallWild},
        PatternCase{"jp", "Jk 5d 6c 7s 8h", 31, PatternLevel::Beginner, kSmallWild},
        // Where a royal pays more than a straight flush times the cards left, a straight flush
        // 9 to king is drawn to the royal: not a hand kept whole. In Jacks it is.
        PatternCase{"dw", "9h Kh Qh Jh Th", 31, PatternLevel::Beginner, ""},
        PatternCase{"dw", "9h Kh Qh Jh Th", 30, PatternLevel::Beginner, "4 to a royal flush"},
        PatternCase{"dw", "9h 8h 7h 6h Th", 31, PatternLevel::Beginner, kKeptWholeWild},
        // Wild cards with one card: its straights, and whether it draws to a royal flush.
        PatternCase{"djp", "Jk Jk Th 5d 4c", 7, PatternLevel::Standard, "2 Jokers: an ace, 10, jack, queen or king, 5 ways"},
        PatternCase{"djp", "Jk Jk Th 5d 4c", 19, PatternLevel::Standard, "2 Jokers: one low card, 4 ways"},
        // Two Jokers with two suited cards: one Standard line, whatever their straights; the
        // finest level counts them. One Joker's draws keep their straights.
        PatternCase{"djp", "Jk Jk 6h 7h Kc", 15, PatternLevel::Standard, "2 Jokers: 4 to a straight flush"},
        PatternCase{"djp", "Jk Jk 3h 7h Kc", 15, PatternLevel::Standard, "2 Jokers: 4 to a straight flush"},
        PatternCase{"djp", "Jk Jk 6h 7h Kc", 15, PatternLevel::Expert, "2 Jokers: 4 to a straight flush, 4 ways, no penalty"},
        PatternCase{"djp", "Jk 5h 6h 7h Kc", 15, PatternLevel::Standard, "Joker: 4 to a straight flush, 3 ways"},
        PatternCase{"jp", "Jk Jh 2d 6d 5c", 3, PatternLevel::Standard, "Joker: a 10, jack or queen, 4 ways"},
        PatternCase{"jp", "Jk Kh 2d 6d 5c", 3, PatternLevel::Standard, "Joker: one high card, 2 ways"},
        // Two suited cards draw to a straight flush only where no pair pays.
        PatternCase{"djp", "Qh Jd Tc 5s 6s", 24, PatternLevel::Standard, "No Joker: 2 to a straight flush, 4 ways"},
        PatternCase{"jb96", "Qh Jd Tc 5s 6s", 24, PatternLevel::Standard, ""},
        // Ways: Deuces Wild counts the straights a natural card can fill (4-5 suited: 3-7 and
        // 4-8, not those through the deuce); a wild card with one card counts that card's.
        PatternCase{"dw", "2c 4h 5h 9s Kd", 7, PatternLevel::Standard, "1 deuce: 3 to a straight flush, 2 ways"},
        PatternCase{"dw", "2c 6h 7h 9s Kd", 7, PatternLevel::Standard, "1 deuce: 3 to a straight flush, 4 ways"},
        PatternCase{"jb96", "4h 5h 6h 9s Kd", 7, PatternLevel::Standard, "3 to a straight flush, 3 ways, 0 high cards"},
        PatternCase{"jp", "Jk 7h 4s 3d Kc", 3, PatternLevel::Standard, "Joker: one low card, 5 ways"},
        PatternCase{"jp", "Jk 5h 6s 7d 3c", 15, PatternLevel::Standard, "Joker: 4 to a straight, 3 ways, 0 high cards"},
        // Deuces with two suited cards that fill at most two straights: the finest level names
        // their ranks, as 5 and 4 also fill the straights through the deuce's place.
        PatternCase{"dw", "2h 2d 5h 4h Kc", 15, PatternLevel::Expert, "2 deuces: 4 to a straight flush, open, with 5 and 4, no penalty"},
        PatternCase{"dw", "2h 2d 7h 4h Kc", 15, PatternLevel::Expert, "2 deuces: 4 to a straight flush, open, with 7 and 4, no penalty"},
        PatternCase{"dw", "2h 5h 4h 9c Kd", 7, PatternLevel::Expert, "1 deuce: 3 to a straight flush, 2 ways, with 5 and 4, no penalty"},
        PatternCase{"dw", "2h 2d 5h 4h Kc", 15, PatternLevel::Standard, "2 deuces: 4 to a straight flush, open"},
        PatternCase{"dw", "2h 2d 7h 6h Kc", 15, PatternLevel::Expert, "2 deuces: 4 to a straight flush, 4 ways, no penalty"},
        // The finest level counts the discards that share a straight with the one card kept.
        PatternCase{"jp", "Jk 7h 5d 3c 2s", 3, PatternLevel::Expert, "Joker: one low card, 5 ways, 2 penalty cards"},
        PatternCase{"jp", "Jk 7h 5d 3c 2s", 5, PatternLevel::Expert, "Joker: one low card, 5 ways, 3 penalty cards"},
        // Short royal draws count their straights: JT fits four, AK one.
        PatternCase{"jb96", "Jh Th 3c 5d 8s", 3, PatternLevel::Standard, "2 to a royal flush, 4 ways, 1 high card"},
        PatternCase{"jb96", "Ah Kh 3c 5d 8s", 3, PatternLevel::Standard, "2 to a royal flush, 1 way, 2 high cards"},
        PatternCase{"jb96", "Ah Kh Qh Jh 8s", 15, PatternLevel::Standard, "4 to a royal flush, 4 high cards"},
        // Unsuited high cards: with an ace or not, as an ace plays differently.
        PatternCase{"jb96", "Kh Qd 5c 9s 3h", 3, PatternLevel::Standard, "2 unsuited high cards, no ace"},
        PatternCase{"jb96", "Ah Kd Qc 9s 3h", 7, PatternLevel::Standard, "3 unsuited high cards with an ace"},
        // Where fours pay by rank and kicker, ranks with a bonus are named, others are not.
        PatternCase{"ddb96", "Ah Ad 5c 9s Kh", 3, PatternLevel::Standard, "pair of aces"},
        PatternCase{"ddb96", "Kh Kd 5c 9s 3h", 3, PatternLevel::Standard, "high pair"},
        PatternCase{"ddb96", "Ah Ad Kc Ks 5h", 15, PatternLevel::Standard, "two pair with aces"},
        PatternCase{"ddb96", "Ah Ad Ac 3s Kh", 15, PatternLevel::Standard, "three aces with a 2, 3 or 4"},
        PatternCase{"ddb96", "3h 3d 3c As Kh", 15, PatternLevel::Standard, "three 2s to 4s with an ace, 2, 3 or 4"},
        PatternCase{"ddb96", "Ah Ad Ac As 3h", 31, PatternLevel::Standard, "four aces with a 2, 3 or 4 (all five cards)"},
        PatternCase{"ddb96", "Ah Kd 5c 9s 3h", 1, PatternLevel::Standard, "an ace alone"},
        // Three or four of a rank a kicker raises, all of them kept, are one Standard line; so
        // are, without wild cards, three of a kind and the made hands up to a full house. The
        // finest level tells them apart.
        PatternCase{"tdb97", "Ah Ad Ac As 9h", 15, PatternLevel::Standard, "three or four aces (keep them all)"},
        PatternCase{"tdb97", "Ah Ad Ac 9s 5h", 7, PatternLevel::Standard, "three or four aces (keep them all)"},
        PatternCase{"tdb97", "3h 3d 3c 9s 5h", 7, PatternLevel::Standard, "three or four 2s to 4s (keep them all)"},
        PatternCase{"tdb97", "Ah Ad Ac 9s 5h", 7, PatternLevel::Expert, "three aces"},
        PatternCase{"jb96", "Kh Kd Kc 5s 9h", 7, PatternLevel::Standard, kThreeToFullHouse},
        PatternCase{"jb96", "Kh 9h 7h 5h 2h", 31, PatternLevel::Standard, kThreeToFullHouse},
        PatternCase{"jb96", "Kh Kd Kc 5s 5h", 31, PatternLevel::Standard, kThreeToFullHouse},
        PatternCase{"jb96", "Kh 9h 7h 5h 2h", 31, PatternLevel::Expert, "flush"},
        PatternCase{"dw", "5h 6d 7c 8s 2h", 31, PatternLevel::Standard, "1 deuce: straight"},
        PatternCase{"ddb96", "Ah Kd 5c 9s 3h", 1, PatternLevel::Expert, "A alone"},
        // A beginner keeps a kicker only beside three of a kind, every such three on one line
        // where each takes every kicker but its own rank; a four a kicker would raise is drawn
        // to, never kept whole with another card; breaking a full house of such threes is a line
        // of its own. Its other paying hands stay one line.
        PatternCase{"ddb96", "3h 3d 3c As Kh", 15, PatternLevel::Beginner, "three aces or 2s to 4s with an ace, 2, 3 or 4"},
        PatternCase{"tdb97", "Ah Ad Ac 3s Kh", 15, PatternLevel::Beginner, "three aces or 2s to 4s with an ace, 2, 3 or 4"},
        PatternCase{"ddb96", "Ah Ad 3c 9s Kh", 7, PatternLevel::Beginner, ""},
        PatternCase{"ddb96", "Ah Ad Ac As 9h", 31, PatternLevel::Beginner, ""},
        PatternCase{"ddb96", "Ah Ad Ac As 9h", 15, PatternLevel::Beginner, kPaying},
        PatternCase{"tdb97", "Ah Ad Ac 9s 9h", 7, PatternLevel::Beginner, "a full house of three 2s to 4s or aces: keep the three"},
        PatternCase{"tdb97", "Ah Ad Ac 9s 5h", 7, PatternLevel::Beginner, kPaying},
        PatternCase{"ddb96", "Ah Ad Ac 3s Kh", 7, PatternLevel::Beginner, kPaying}));

}  // namespace
}  // namespace qn::test
