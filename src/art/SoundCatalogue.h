#pragma once
// The numbered sound effects, synthesised on request as complete RIFF WAVE files (PCM, 11025
// samples per second, 8-bit, mono; 9 is stereo):
//   1 credits paid or added, 2 a spare chime, 3 card click, 8 start-up, 9 Double Up won,
//   10 Double Up lost, 20 Double Up tie, 11..19 winning-hand tunes rising with the hand's value
//   (19 the royal flush fanfare, 18 the wild royal).

#include <QByteArray>
#include <QList>
#include <optional>

namespace qn {

// The WAVE bytes of sound `number`; empty for a number that is no sound.
QByteArray SoundData(int number);
QList<int> AllSoundNumbers();  // ascending
// Length of the sound in seconds, or nothing for a number that is no sound.
std::optional<double> SoundLength(int number);

}  // namespace qn
