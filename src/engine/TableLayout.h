#pragma once
// The fixed layout of the 541 x 421 table and the picture helpers the handlers use to change it.

#include "engine/TableModel.h"

namespace qn {

inline constexpr int kTableWidth = 541;
inline constexpr int kTableHeight = 421;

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

// A table as the main window starts: every control at its place, buttons disabled but Cash In,
// indicators unlit, meters at zero, card backs of the given deck.
Table InitialTable(int deckBase);

// Puts every control back where a new table has it; caption, placement and dialog memory stay.
void ResetTableControls(Table& table, int deckBase);

// Puts a catalogue picture into a control, which takes the picture's size (raises error 326 for a
// number that is no picture).
void ShowPicture(Control& control, int number);
// A picture button with its face for the state it is put in, available or not.
void ShowButton(Control& button, int picture, bool enabled);
// The same for the card positions, which keep their 83 x 116 size.
void ShowCardPicture(Control& control, int number);

}  // namespace qn
