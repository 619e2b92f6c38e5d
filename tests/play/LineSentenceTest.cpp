// A table's line, in the words the strategy tables use, reads as a sentence: the verb, an article
// where English needs one, and a wild-card section as a leading phrase.

#include "play/LineSentence.h"
#include "strategy/HoldPatterns.h"
#include "strategy/HoldValues.h"
#include "strategy/StrategyTable.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST(LineSentence, EachPatternReadsAsASentence)
{
    struct Case {
        const char16_t* game;
        const char* deal;
        unsigned held;
        const char16_t* sentence;
    };
    // held is a bitmask with the lowest bit for the first card, so 0b00011 holds Jh Jd and 0 holds
    // nothing.
    const Case cases[] = {
        {u"jb96", "As Ks Qs Js Ts", 0b11111, u"Hold a royal flush"},
        {u"jb96", "2h 3h 7h 9h Kh", 0b11111, u"Hold a flush"},
        {u"jb96", "Jh Jd 4c 7s 9h", 0b00011, u"Hold a high pair (if several, the highest)"},
        {u"jb96", "4h 4d Jc 7s 9h", 0b00011, u"Hold a low pair (if several, the highest)"},
        {u"jb96", "4h 4d 7c 7s 9h", 0b01111, u"Hold two pair"},
        {u"jb96", "4h 4d 4c 7s 9h", 0b00111, u"Hold three of a kind"},
        {u"jb96", "Ah Kh Qh Jh 2c", 0b01111, u"Hold 4 to a royal flush, 4 high cards"},
        {u"jb96", "9h 6d 4c 3s 2h", 0, u"Draw five new cards"},
        {u"dw", "9h 6d 4c 3s Kh", 0, u"With no deuce, draw five new cards"},
        {u"dw", "2h 2d Ah Kh 7c", 0b00011, u"With 2 deuces, hold the deuces alone"},
        {u"dw", "2h Ad Kd Qd Jd", 0b11111, u"With 1 deuce, hold a royal flush with a wild card"},
        {u"djp", "Jk Jk Ah Kh 7c", 0b01111, u"With 2 Jokers, hold 4 to a royal flush, no penalty (if several, the highest)"},
    };
    for (const Case& c : cases) {
        const GameType type = GameTypeWithId(c.game);
        // The rules are built from the game's wins at the maximum coins and its pay table.
        const PatternRules rules(type, WinsFor(type, kMaxCoins, PayTableFor(type)));
        const HoldPattern pattern =
            PatternOf(rules, Hand(QString::fromLatin1(c.deal)), c.held, PatternLevel::Expert);
        // LineText gives the words as the strategy table has them, and LineSentence must turn them
        // into the expected sentence. The words are printed if they fail.
        const QString words = LineText(rules, pattern, false);
        EXPECT_EQ(LineSentence(words), QString::fromUtf16(c.sentence)) << words.toStdString();
    }
}

}  // namespace
}  // namespace qn::test
