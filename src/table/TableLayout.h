#pragma once
// The fixed layout of the 541 x 421 table and the picture helpers the handlers use to change it.

#include "table/PictureNumbers.h"
#include "table/TableModel.h"

namespace qn {

inline constexpr int kTableWidth = 541;
inline constexpr int kTableHeight = 421;

// Where each control stands, in table pixels; everything that places a control refers to these.
inline constexpr Rect HandPosBox(int position) { return {52 + 88 * (position - 1), 198, 83, 116}; }
inline constexpr Rect HoldBox(int position) { return {66 + 88 * (position - 1), 316, 55, 20}; }

// The meters: digits 14 x 15 on one line. CREDITS and PAID grow to the left past their four digits.
inline constexpr int kMeterDigits = 4;
inline constexpr int kDigitWidth = 14;
inline constexpr int kCreditsLeft = 136;  // left edge of the four-digit CREDITS meter
inline constexpr int kPaidLeft = 297;     // left edge of the four-digit PAID meter
inline constexpr Rect MeterDigitBox(int left) { return {left, 344, kDigitWidth, 15}; }
// Digit i (1 = most significant) of a meter whose four digits start at `left`, showing `count`.
inline constexpr Rect GrownDigitBox(int left, int i, int count)
{
    return MeterDigitBox(left + kDigitWidth * (i - 1 - (count - kMeterDigits)));
}
inline constexpr Rect CreditsDigitBox(int i, int count) { return GrownDigitBox(kCreditsLeft, i, count); }
inline constexpr Rect PaidDigitBox(int i, int count) { return GrownDigitBox(kPaidLeft, i, count); }
// The most digits PAID shows: grown that far it still stands clear of the CREDITS meter's well,
// and no round pays more (100 hands of the largest pay a saved table may have).
inline constexpr int kPaidMostDigits = 8;
inline constexpr int64_t AllNines(int digits) { return digits == 0 ? 0 : AllNines(digits - 1) * 10 + 9; }
inline constexpr int64_t kLargestPaidShown = AllNines(kPaidMostDigits);
static_assert(PaidDigitBox(1, kPaidMostDigits).left - 2 > kCreditsLeft + kMeterDigits * kDigitWidth + 2);
inline constexpr Rect kCoinsBox = MeterDigitBox(475);

inline constexpr Rect kCashOutBox{64, 387, 68, 30};
inline constexpr Rect kBet1Box{167, 387, 68, 30};
inline constexpr Rect kMaxBetBox{238, 387, 68, 30};
inline constexpr Rect kDealBox{309, 387, 68, 30};
inline constexpr Rect kCashInBox{442, 384, 29, 33};
inline constexpr Rect kGameOverBox{185, 235, 161, 40};

// The pay table, its coin columns and rows. A column is as high as the game's table has rows.
inline constexpr Rect kGridLabelBox{54, 33, 431, 156};
inline constexpr Rect CoinColumnBox(int coins, int height) { return {194 + 58 * (coins - 1), 35, 57, height}; }
inline constexpr int kFirstPayRowTop = 35;
inline constexpr Rect WinRowBox(int top) { return {57, top, 136, 13}; }
// The banner under the Jacks or Better pay table; the other games place theirs in GameTypes.

// The Double Up offer panel, and where the smaller "pick your card" panel stands in its place.
inline constexpr Rect kDoubleUpOfferBox{120, 55, 304, 129};
inline constexpr int kPickPanelLeft = 154;
inline constexpr int kPickPanelTop = 106;

// A table as the main window starts: every control at its place, buttons disabled but Cash In,
// indicators unlit, meters at zero, card backs of the given deck.
Table InitialTable(int deckBase);

// Puts every control back where a new table has it; the TableWindow part stays.
void ResetTableControls(Table& table, int deckBase);

// Puts a catalogue picture into a control, which takes the picture's size (raises error 326 for a
// number that is no picture).
void ShowPicture(Control& control, int number);
// A picture button with its face for the state it is put in, available or not.
void ShowButton(Control& button, int picture, bool enabled);
// The same for the card positions, which keep their 83 x 116 size.
void ShowCardPicture(Control& control, int number);

}  // namespace qn
