#pragma once
// A small synthesiser for the sound effects: notes with an envelope and a pitch glide, and noise
// bursts, mixed into a buffer of exact length and written out as an 8-bit PCM RIFF WAVE.

#include <QByteArray>
#include <vector>

namespace qn {

inline constexpr int kSoundSampleRate = 11025;

enum class Timbre { Sine, Bell, Square, Brass };

struct Note {
    double start = 0;      // seconds
    double length = 0.1;   // seconds, release included
    int pitch = 69;        // MIDI note number, 69 = A 440 Hz
    double volume = 0.5;
    Timbre timbre = Timbre::Square;
    double decay = 0;      // seconds for the level to fall by e; 0 holds it
    double glide = 0;      // semitones the pitch bends by over the note
    int channel = -1;      // -1: every channel
};

class ToneSynth {
public:
    ToneSynth(double seconds, int channels);

    void Add(const Note& note);
    // A burst of noise falling away with the given decay, for clicks and drum rolls.
    void AddNoise(double start, double length, double volume, double decay, int channel = -1);
    // Notes one after the other, `beat` seconds per unit of each (pitch, beats) pair.
    struct Step {
        int pitch;
        double beats;
    };
    // Returns the time after the last note.
    double AddMelody(double start, double beat, const std::vector<Step>& steps, Note voice);

    // The mix as a complete RIFF WAVE file, faded in and out so it neither starts nor stops
    // with a click, and scaled to a common loudness.
    QByteArray ToWave() const;

private:
    std::vector<std::vector<float>> channels_;
    std::size_t SampleAt(double seconds) const;
};

}  // namespace qn
