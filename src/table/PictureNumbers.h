#pragma once
// Names for the picture numbers the game logic and the painters both use. The whole numbering is
// in catalogue/PictureCatalogue.h; the engine and the painters read both headers and need not
// include each other for them.

namespace qn {

// Button pictures: pressed, disabled, normal.
namespace pic {
inline constexpr int CashOutPressed = 6001, CashOutDisabled = 6002, CashOutNormal = 6003;
inline constexpr int Bet1Pressed = 6004, Bet1Disabled = 6005, Bet1Normal = 6006;
inline constexpr int MaxBetPressed = 6007, MaxBetDisabled = 6008, MaxBetNormal = 6009;
inline constexpr int DealPressed = 6010, DealDisabled = 6011, DealNormal = 6012;
inline constexpr int DrawPressed = 6013, DrawDisabled = 6014, DrawNormal = 6015;
inline constexpr int CashInNormal = 6016, CashInPressed = 6017;
inline constexpr int IndicatorDealer = 6101, IndicatorUnlit = 6102, IndicatorHeld = 6103,
                     IndicatorPick = 6104;
inline constexpr int DigitZero = 1000;
inline constexpr int DoubleUpOffer = 2001, PickYourCard = 2002;
}  // namespace pic

}  // namespace qn
