/*
 * Builds the built-in games that the registry in GameVariants.cpp starts from: four classic
 * records whose pay rows carry fixed label picture numbers and tops, and eleven recipes whose rows
 * leave those at zero for AddPainted to fill from the game's place. Each row claims a set of
 * hand-rank codes, which PayRowFor tests bit by bit, and gives them a category, a name and a sound
 * value. A row may claim several codes, and the split four-of-a-kind codes let a table pay fours
 * by rank and kicker or fold them into one row. Both lists are function-local statics returned as
 * spans that stay valid for the run.
 */
#include "rules/GameRecords.h"

#include <array>

namespace qn {
namespace {

// ---- The four first games: rows placed by hand on their drawn pictures --------------------

// Top to bottom. Codes 4 and 5 (a straight, a ten-to-ace straight) share the straight row.
constexpr PayRow kJacksRows[] = {
    {CodesOf({13}), RoyalFlush, 3000, 35, 19, "ROYAL FLUSH"},      {CodesOf({9}), StraightFlush, 3005, 48, 17, "STRAIGHT FLUSH"},
    {CodesOf({8}), FourOfAKind, 3006, 62, 18, "FOUR OF A KIND"},   {CodesOf({7}), FullHouse, 3008, 76, 16, "FULL HOUSE"},
    {CodesOf({6}), Flush, 3009, 90, 14, "FLUSH"},                  {CodesOf({4, 5}), Straight, 3010, 104, 13, "STRAIGHT"},
    {CodesOf({3}), ThreeOfAKind, 3007, 118, 15, "THREE OF A KIND"}, {CodesOf({2}), TwoPair, 3011, 132, 12, "TWO PAIR"},
    {CodesOf({1}), HighPair, 3013, 146, 11, "JACKS OR BETTER"},
};
// The fields after the category are the label picture, the row's top and the sound value; tops
// step 13 or 14 pixels down from 35. The lowest row is three of a kind, so codes 1 and 2 match no
// row here and PayRowFor returns nothing for them.
constexpr PayRow kDeucesRows[] = {
    {CodesOf({13}), RoyalFlush, 3000, 35, 19, "ROYAL FLUSH"},
    {CodesOf({12}), FourDeuces, 3001, 48, 17, "FOUR DEUCES"},
    {CodesOf({11}), RoyalWithDeuces, 3003, 62, 18, "WILD ROYAL FLUSH"},
    {CodesOf({10}), FiveOfAKind, 3002, 76, 16, "FIVE OF A KIND"},
    {CodesOf({9}), StraightFlush, 3005, 90, 14, "STRAIGHT FLUSH"},
    {CodesOf({8}), FourOfAKind, 3006, 104, 13, "FOUR OF A KIND"},
    {CodesOf({7}), FullHouse, 3008, 118, 15, "FULL HOUSE"},
    {CodesOf({6}), Flush, 3009, 132, 12, "FLUSH"},
    {CodesOf({4, 5}), Straight, 3010, 146, 12, "STRAIGHT"},
    {CodesOf({3}), ThreeOfAKind, 3007, 160, 11, "THREE OF A KIND"},
};
// Rows follow the picture, not the code order: five of a kind (code 10) sits above the joker royal
// (code 11). The lowest row pays code 1 as kJacksRows does, but with its own label picture, 3012,
// and its own name.
constexpr PayRow kJokerRows[] = {
    {CodesOf({13}), RoyalFlush, 3000, 35, 19, "ROYAL FLUSH"},
    {CodesOf({10}), FiveOfAKind, 3002, 48, 17, "FIVE OF A KIND"},
    {CodesOf({11}), RoyalWithJoker, 3004, 62, 18, "JOKER ROYAL FLUSH"},
    {CodesOf({9}), StraightFlush, 3005, 76, 16, "STRAIGHT FLUSH"},
    {CodesOf({8}), FourOfAKind, 3006, 90, 14, "FOUR OF A KIND"},
    {CodesOf({7}), FullHouse, 3008, 104, 13, "FULL HOUSE"},
    {CodesOf({6}), Flush, 3009, 118, 15, "FLUSH"},
    {CodesOf({4, 5}), Straight, 3010, 132, 12, "STRAIGHT"},
    {CodesOf({3}), ThreeOfAKind, 3007, 146, 12, "THREE OF A KIND"},
    {CodesOf({2}), TwoPair, 3011, 160, 11, "TWO PAIR"},
    {CodesOf({1}), HighPair, 3012, 174, 11, "KINGS OR BETTER"},
};


// ---- Games with painted pay tables ---------------------------------------------------------

// Split fours (rank codes): 14 four aces with a 2-4, 15 other four aces, 16 four 2-4 with an
// A-4, 17 other four 2-4, 18 four 5-10, 19 four J-K.
constexpr PayRow Row(RankCodes codes, HandCategory category, int16_t sound, const char* name)
{
    // Label picture and top stay 0 here; AddPainted gives each row firstPicture + 8 + its index
    // and a top of 35 + index × RowPitch.
    return {codes, category, 0, 0, sound, name};
}
// Rows shared by the tables below, one copy each, so a change here reaches every painted table
// that lists it.
constexpr PayRow kRoyal = Row(CodesOf({13}), RoyalFlush, 19, "ROYAL FLUSH");
constexpr PayRow kStraightFlush = Row(CodesOf({9}), StraightFlush, 17, "STRAIGHT FLUSH");
constexpr PayRow kFullHouse = Row(CodesOf({7}), FullHouse, 16, "FULL HOUSE");
constexpr PayRow kFlush = Row(CodesOf({6}), Flush, 14, "FLUSH");
constexpr PayRow kStraight = Row(CodesOf({4, 5}), Straight, 13, "STRAIGHT");
constexpr PayRow kTrips = Row(CodesOf({3}), ThreeOfAKind, 15, "THREE OF A KIND");
constexpr PayRow kTwoPair = Row(CodesOf({2}), TwoPair, 12, "TWO PAIR");
constexpr PayRow kJacks = Row(CodesOf({1}), HighPair, 11, "JACKS OR BETTER");
// Each grouped four claims both its kicker code and its plain code, so a table listing kFourAces
// pays codes 14 and 15 alike.
constexpr PayRow kFourAces = Row(CodesOf({14, 15}), FourAces, 18, "FOUR ACES");
constexpr PayRow kFourLow = Row(CodesOf({16, 17}), FourTwosToFours, 18, "FOUR 2-4");
constexpr PayRow kFourMiddle = Row(CodesOf({18, 19}), FourFivesToKings, 18, "FOUR 5-K");

// Same codes as kJacksRows with only the pair row renamed; which pairs reach code 1 is left to
// kTensFamily's rules.
constexpr PayRow kTensRows[] = {
    kRoyal, kStraightFlush, Row(CodesOf({8}), FourOfAKind, 18, "FOUR OF A KIND"), kFullHouse, kFlush, kStraight,
    kTrips, kTwoPair, Row(CodesOf({1}), HighPair, 11, "TENS OR BETTER"),
};
// One FOUR OF A KIND row claims the plain code 8 and every split code from 14 to 19, so whichever
// of these codes a four gets, it lands here and is paid under the FourOfAKind category.
constexpr PayRow kBonusDeluxeRows[] = {
    kRoyal, kStraightFlush, Row(CodesOf({8, 14, 15, 16, 17, 18, 19}), FourOfAKind, 18, "FOUR OF A KIND"),
    kFullHouse, kFlush, kStraight, kTrips, kTwoPair, kJacks,
};
// Fours are split three ways, aces, 2-4 and 5-K, with no kicker rows; no row claims the plain code
// 8.
constexpr PayRow kBonusRows[] = {
    kRoyal, kStraightFlush, kFourAces, kFourLow, kFourMiddle, kFullHouse, kFlush, kStraight, kTrips, kTwoPair, kJacks,
};
// Kicker codes get rows of their own above the plain ones: in ddb96, code 14 (four aces with a
// 2-4) finds the 4 ACES + 2,3,4 row and pays 400 a coin, while code 15 finds FOUR ACES at 160.
constexpr PayRow kDoubleDoubleRows[] = {
    kRoyal, kStraightFlush, Row(CodesOf({14}), FourAcesWithKicker, 19, "4 ACES + 2,3,4"),
    Row(CodesOf({16}), FourLowWithKicker, 19, "4 2,3,4 + A,2,3,4"), Row(CodesOf({15}), FourAces, 18, "FOUR ACES"),
    Row(CodesOf({17}), FourTwosToFours, 18, "FOUR 2-4"), kFourMiddle, kFullHouse, kFlush, kStraight, kTrips,
    kTwoPair, kJacks,
};
// Code 19 alone makes the face-card row, and codes 16, 17 and 18 together make the 2-10 row, so
// four jacks to kings are paid apart from four twos to tens.
constexpr PayRow kAcesFacesRows[] = {
    kRoyal, kStraightFlush, kFourAces, Row(CodesOf({19}), FourJacksToKings, 18, "FOUR J, Q, K"),
    Row(CodesOf({16, 17, 18}), FourTwosToTens, 18, "FOUR 2-10"), kFullHouse, kFlush, kStraight, kTrips, kTwoPair,
    kJacks,
};
// Codes 20 and 21 each have a row of their own above the plain four of a kind row, which claims
// code 8.
constexpr PayRow kAcesEightsRows[] = {
    kRoyal, kStraightFlush, Row(CodesOf({20}), FourAcesOrEights, 19, "FOUR ACES OR 8S"),
    Row(CodesOf({21}), FourSevens, 18, "FOUR SEVENS"), Row(CodesOf({8}), FourOfAKind, 18, "FOUR OF A KIND"),
    kFullHouse, kFlush, kStraight, kTrips, kTwoPair, kJacks,
};
// No pair row: two pair is the lowest, so code 1 matches no row here. The wild royal keeps code 11
// as in kJokerRows, but here it sits above five of a kind.
constexpr PayRow kDoubleJokerRows[] = {
    kRoyal,
    Row(CodesOf({11}), RoyalWithJoker, 18, "WILD ROYAL FLUSH"),
    Row(CodesOf({10}), FiveOfAKind, 17, "FIVE OF A KIND"),
    Row(CodesOf({9}), StraightFlush, 16, "STRAIGHT FLUSH"),
    Row(CodesOf({8}), FourOfAKind, 14, "FOUR OF A KIND"),
    Row(CodesOf({7}), FullHouse, 13, "FULL HOUSE"),
    Row(CodesOf({6}), Flush, 15, "FLUSH"),
    Row(CodesOf({4, 5}), Straight, 12, "STRAIGHT"),
    Row(CodesOf({3}), ThreeOfAKind, 12, "THREE OF A KIND"),
    Row(CodesOf({2}), TwoPair, 11, "TWO PAIR"),
};
// The same codes, categories and sound values as kDeucesRows, but with no fixed label pictures or
// tops, for the painted deuces games.
constexpr PayRow kDeucesPaintedRows[] = {
    kRoyal,
    Row(CodesOf({12}), FourDeuces, 17, "FOUR DEUCES"),
    Row(CodesOf({11}), RoyalWithDeuces, 18, "WILD ROYAL FLUSH"),
    Row(CodesOf({10}), FiveOfAKind, 16, "FIVE OF A KIND"),
    Row(CodesOf({9}), StraightFlush, 14, "STRAIGHT FLUSH"),
    Row(CodesOf({8}), FourOfAKind, 13, "FOUR OF A KIND"),
    Row(CodesOf({7}), FullHouse, 15, "FULL HOUSE"),
    Row(CodesOf({6}), Flush, 12, "FLUSH"),
    Row(CodesOf({4, 5}), Straight, 12, "STRAIGHT"),
    Row(CodesOf({3}), ThreeOfAKind, 11, "THREE OF A KIND"),
};


}  // namespace

// The records are made on first use: a game record may be looked up while other files' statics
// are being made, before records defined at namespace scope would be.
std::span<const GameVariant> ClassicGameRecords()
{
    //                                   RF   4D  RwD  RwJ  5K  SF  4K  FH  Fl  St  3K  2P  HP
    static const std::array<GameVariant, 4> records{{
        {"dw", "DeucesWild", "Deuces Wild", "Deuces &Wild", "DeucesWild", false, 3, true, &kDeucesFamily,
         HandTable{{250, 200, 25, 0, 15, 9, 5, 3, 2, 2, 1, 0, 0}}, kDeucesRows,
         {4000, 4006, {30, 115, 16, 120}, 4007, {488, 135, 24, 84}, 4000, 138}, "Deuces Wild", rows::kDeucesStats,
         rows::kDeucesHands, nullptr, -1, false, &kDeucesMultipliers},
        {"jb85", "JacksOrBetter", "8/5 Jacks Or Better", "Jacks or Better &8/5", "JacksOrBetter", true, 1, true,
         &kJacksFamily, HandTable{{250, 0, 0, 0, 0, 50, 25, 8, 5, 4, 3, 2, 1}}, kJacksRows,
         {8500, 2000, kJacksBannerBox, 0, kHiddenBannerBox, 8500, 124}, "Jacks Or Better", rows::kJacksStats,
         rows::kJacksHands, nullptr, -1, false, &kJacksMultipliers},
        {"jb96", "JacksOrBetter96", "9/6 Jacks Or Better", "Jacks or Better &9/6", "JacksOrBetter96", false, 2, false,
         &kJacksFamily, HandTable{{250, 0, 0, 0, 0, 50, 25, 9, 6, 4, 3, 2, 1}}, kJacksRows,
         {9600, 2000, kJacksBannerBox, 0, kHiddenBannerBox, 9600, 124}, "Jacks Or Better", rows::kJacksStats,
         rows::kJacksHands, nullptr, -1, false, &kJacksMultipliers},
        // The Joker Poker royal pays 400 per coin, so one to four coins pay 400..1600 as the pay table
        // shows and five coins the 4000 every game pays.
        {"jp", "JokerPoker", "Joker Poker", "&Joker Poker", "JokerPoker", false, 4, false, &kJokerFamily,
         HandTable{{400, 0, 0, 100, 200, 50, 20, 7, 5, 3, 2, 1, 1}}, kJokerRows,
         {5000, 5006, {28, 115, 18, 103}, 5007, {492, 115, 18, 103}, 5000, 152}, "Joker Poker", rows::kJokerStats,
         rows::kJokerHands},
    }};
    // The classic layouts follow the same height rule as PaintedLayout, rows × 14 − 2: nine Jacks
    // rows give 124, ten Deuces rows give 138 and eleven Joker rows give 152. The array is built
    // once, on the first call, and lives for the run, so the returned span stays valid.
    return records;
}

// The registry adds these after the four classic records, so the first recipe, bp85, sits at index
// 4 and its pictures start at 10000 + 24 × 4 = 10096. Bonus Poker Deluxe pays its fours, 80 a
// coin, from the plain 4K column, because its only four row has the FourOfAKind category. Aces and
// Eights lists all 22 columns so that it can pay 4A8 at 80 and 47 at 50.
std::span<const GameRecipe> PaintedGameRecipes()
{
    // Pays per coin, in category order:
    //   RF  4D  RwD RwJ 5K  SF  4K  FH  Fl  St  3K  2P  HP  4A+k 4L+k 4A  4L  4M  4JK 4L10 4A8 47
    static const std::array<GameRecipe, 11> recipes{{
        {"bp85", "BonusPoker85", "8/5 Bonus Poker", "Bonus Poker 8/5", "Bonus Poker", "BONUS POKER", &kBonusFamily,
         HandTable{{250, 0, 0, 0, 0, 50, 0, 8, 5, 4, 3, 2, 1, 0, 0, 80, 40, 25, 0, 0}}, kBonusRows,
         rows::kBonusStats, rows::kBonusHands, &kBonusMultipliers},
        {"bpd96", "BonusPokerDeluxe96", "9/6 Bonus Poker Deluxe", "Bonus Poker Deluxe 9/6", "Bonus Poker Deluxe",
         "BONUS DELUXE", &kBonusFamily, HandTable{{250, 0, 0, 0, 0, 50, 80, 9, 6, 4, 3, 1, 1}}, kBonusDeluxeRows,
         rows::kJacksStats, rows::kJacksHands, &kJacksMultipliers},
        {"db107", "DoubleBonus107", "10/7 Double Bonus", "Double Bonus 10/7", "Double Bonus", "DOUBLE BONUS",
         &kBonusFamily, HandTable{{250, 0, 0, 0, 0, 50, 0, 10, 7, 5, 3, 1, 1, 0, 0, 160, 80, 50, 0, 0}}, kBonusRows,
         rows::kBonusStats, rows::kBonusHands, &kDoubleBonusMultipliers},
        {"ddb96", "DoubleDoubleBonus96", "9/6 Double Double Bonus", "Double Double Bonus 9/6", "Double Double Bonus",
         "DOUBLE DOUBLE BONUS", &kBonusFamily,
         HandTable{{250, 0, 0, 0, 0, 50, 0, 9, 6, 4, 3, 1, 1, 400, 160, 160, 80, 50, 0, 0}}, kDoubleDoubleRows,
         rows::kDoubleDoubleStats, rows::kDoubleDoubleHands, &kDoubleBonusMultipliers},
        {"tdb97", "TripleDoubleBonus97", "9/7 Triple Double Bonus", "Triple Double Bonus 9/7", "Triple Double Bonus",
         "TRIPLE DOUBLE BONUS", &kBonusFamily,
         HandTable{{250, 0, 0, 0, 0, 50, 0, 9, 7, 4, 2, 1, 1, 800, 400, 160, 80, 50, 0, 0}}, kDoubleDoubleRows,
         rows::kDoubleDoubleStats, rows::kDoubleDoubleHands, &kTripleDoubleMultipliers},
        {"af85", "AcesAndFaces85", "8/5 Aces and Faces", "Aces and Faces 8/5", "Aces and Faces", "ACES AND FACES",
         &kBonusFamily, HandTable{{250, 0, 0, 0, 0, 50, 0, 8, 5, 4, 3, 2, 1, 0, 0, 80, 0, 0, 40, 25}}, kAcesFacesRows,
         rows::kAcesFacesStats, rows::kAcesFacesHands},
        {"tob65", "TensOrBetter65", "6/5 Tens Or Better", "Tens or Better 6/5", "Tens Or Better", "TENS OR BETTER",
         &kTensFamily, HandTable{{250, 0, 0, 0, 0, 50, 25, 6, 5, 4, 3, 2, 1}}, kTensRows, rows::kTensStats,
         rows::kTensHands},
        {"dwnsu", "DeucesWildNotSoUgly", "Not So Ugly Deuces Wild", "Deuces Wild \"Not So Ugly\"", "Deuces Wild",
         "NOT SO UGLY DEUCES", &kDeucesFamily, HandTable{{250, 200, 25, 0, 16, 10, 4, 4, 3, 2, 1, 0, 0}},
         kDeucesPaintedRows, rows::kDeucesStats, rows::kDeucesHands, &kDeucesMultipliers},
        {"ld", "LooseDeuces", "Loose Deuces", "Loose Deuces", "Deuces Wild", "LOOSE DEUCES", &kDeucesFamily,
         HandTable{{250, 500, 25, 0, 17, 10, 4, 3, 2, 2, 1, 0, 0}}, kDeucesPaintedRows, rows::kDeucesStats,
         rows::kDeucesHands, &kDeucesMultipliers},
        {"ae85", "AcesAndEights85", "8/5 Aces and Eights", "Aces and Eights 8/5", "Aces and Eights",
         "ACES AND EIGHTS", &kAcesEightsFamily,
         HandTable{{250, 0, 0, 0, 0, 50, 25, 8, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 80, 50}}, kAcesEightsRows,
         rows::kAcesEightsStats, rows::kAcesEightsHands},
        // The natural royal pays 800 per coin, the 4000 of five coins.
        {"djp", "DoubleJokerPoker", "Double Joker Poker", "Double Joker Poker", "Double Joker Poker",
         "DOUBLE JOKER", &kDoubleJokerFamily, HandTable{{800, 0, 0, 100, 50, 25, 9, 5, 4, 3, 2, 1, 0}},
         kDoubleJokerRows, rows::kDoubleJokerStats, rows::kDoubleJokerHands},
    }};
    // Same lifetime as the classic records: one static array, built on the first call.
    return recipes;
}

}  // namespace qn
