#pragma once
// Names for the sound numbers the game plays; the winning-hand tunes 11..19 come from the pay-table
// rows. resources/SoundCatalogue makes the sounds.

#include <cstdint>

namespace qn::sound {

inline constexpr int16_t Credits = 1;  // credits paid or added
inline constexpr int16_t CardClick = 3;
inline constexpr int16_t StartUp = 8;
inline constexpr int16_t DoubleUpWon = 9;
inline constexpr int16_t DoubleUpLost = 10;
inline constexpr int16_t DoubleUpTie = 20;

}  // namespace qn::sound
