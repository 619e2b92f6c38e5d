#include "art/SoundCatalogue.h"

#include "table/SoundNumbers.h"

#include "art/ToneSynth.h"

#include <map>

namespace qn {
namespace {

const std::map<int, double> kLengths{
    {1, 0.22},  {2, 0.59},  {3, 0.12},  {8, 1.11},  {9, 1.01},  {10, 0.99},
    {11, 0.89}, {12, 0.69}, {13, 1.65}, {14, 0.97}, {15, 1.56}, {16, 1.12},
    {17, 1.47}, {18, 6.17}, {19, 5.60}, {20, 0.25},
};

using Steps = std::vector<ToneSynth::Step>;

Note Voice(Timbre timbre, double volume, double decay = 0)
{
    Note note;
    note.timbre = timbre;
    note.volume = volume;
    note.decay = decay;
    return note;
}

// A chord held from `start` to the end of the sound.
void HoldChord(ToneSynth& synth, double start, double end, std::initializer_list<int> pitches,
               Note voice)
{
    voice.start = start;
    voice.length = end - start;
    for (int pitch : pitches) {
        voice.pitch = pitch;
        synth.Add(voice);
    }
}

// Credits: two bright coin bells.
void CoinChime(ToneSynth& synth, double length)
{
    synth.AddNoise(0, 0.02, 0.2, 0.006);
    Note bell = Voice(Timbre::Bell, 0.6, 0.06);
    synth.AddMelody(0, 0.06, {{88, 1}, {93, length / 0.06 - 1}}, bell);
}

// Spare: a soft falling chime.
void FallingChime(ToneSynth& synth, double length)
{
    synth.AddMelody(0, length / 4, {{84, 1}, {79, 1}, {76, 1}, {72, 1}}, Voice(Timbre::Bell, 0.5, 0.15));
}

// Card turned: a short snap of noise over a falling tick.
void CardClick(ToneSynth& synth, double length)
{
    synth.AddNoise(0, length, 0.8, 0.012);
    Note tick = Voice(Timbre::Sine, 0.5, 0.015);
    tick.length = 0.05;
    tick.pitch = 90;
    tick.glide = -18;
    synth.Add(tick);
}

// Start-up: a rising arpeggio resolving on a chord.
void StartUp(ToneSynth& synth, double length)
{
    const double end = synth.AddMelody(0, 0.075, {{60, 1}, {64, 1}, {67, 1}, {72, 1}, {76, 1}, {79, 1}},
                                       Voice(Timbre::Square, 0.35, 0.12));
    HoldChord(synth, end, length, {72, 76, 79, 84}, Voice(Timbre::Bell, 0.3, 0.35));
}

// Double Up won: a run upwards passed between the ears, then a bright chord on both.
void DoubleUpWon(ToneSynth& synth, double length)
{
    const int run[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) {
        Note note = Voice(Timbre::Square, 0.4, 0.1);
        note.start = i * 0.07;
        note.length = 0.08;
        note.pitch = run[i];
        note.channel = i % 2;
        synth.Add(note);
    }
    HoldChord(synth, 0.42, length, {84, 88, 91, 96}, Voice(Timbre::Brass, 0.22, 0.3));
}

// Double Up lost: a slow slide down in a dull voice.
void DoubleUpLost(ToneSynth& synth, double length)
{
    Note slide = Voice(Timbre::Brass, 0.5, 0);
    const double step = length / 4;
    const int pitches[] = {55, 54, 53};
    for (int i = 0; i < 3; ++i) {
        slide.start = i * step;
        slide.length = step * 0.9;
        slide.pitch = pitches[i];
        synth.Add(slide);
    }
    slide.start = 3 * step;
    slide.length = length - slide.start;
    slide.pitch = 52;
    slide.glide = -3;
    synth.Add(slide);
}

// Double Up tie: two level blips, neither up nor down.
void DoubleUpTie(ToneSynth& synth, double length)
{
    synth.AddMelody(0, length / 2, {{69, 1}, {69, 1}}, Voice(Timbre::Sine, 0.6, 0.05));
}

// Winning-hand tunes: the better the hand, the higher it starts and the more it has to say.
void SmallWin(ToneSynth& synth, double length, int base)
{
    const double end = synth.AddMelody(0, length / 5, {{base, 1}, {base + 4, 1}},
                                       Voice(Timbre::Square, 0.35, 0.1));
    HoldChord(synth, end, length, {base + 7, base + 12}, Voice(Timbre::Bell, 0.35, 0.2));
}

void Arpeggio(ToneSynth& synth, double length, int base, int octaves)
{
    Steps steps;
    for (int o = 0; o < octaves; ++o)
        for (int interval : {0, 4, 7})
            steps.push_back({base + 12 * o + interval, 1});
    const double beat = length * 0.55 / double(steps.size());
    const double end = synth.AddMelody(0, beat, steps, Voice(Timbre::Square, 0.35, 0.12));
    const int top = base + 12 * octaves;
    HoldChord(synth, end, length, {top - 12, top - 5, top, top + 4}, Voice(Timbre::Brass, 0.22, 0.4));
}

// A fanfare: melody over a walking bass and a drum roll into the last chord.
void Fanfare(ToneSynth& synth, double length, int base, const Steps& theme, int repeats)
{
    const double themeBeats = [&] {
        double beats = 0;
        for (const auto& step : theme)
            beats += step.beats;
        return beats;
    }();
    const double finale = length * 0.3;
    const double beat = (length - finale) / (themeBeats * repeats);
    double time = 0;
    for (int r = 0; r < repeats; ++r) {
        Steps lifted;
        for (const auto& step : theme)
            lifted.push_back({base + step.pitch + 2 * r, step.beats});
        Steps harmony;
        for (const auto& step : lifted)
            harmony.push_back({step.pitch - 4, step.beats});
        synth.AddMelody(time, beat, lifted, Voice(Timbre::Brass, 0.35, 0.25));
        synth.AddMelody(time, beat, harmony, Voice(Timbre::Square, 0.14, 0.2));
        const double bassBeat = beat * themeBeats / 4;
        synth.AddMelody(time, bassBeat, {{base - 24 + 2 * r, 1}, {base - 17 + 2 * r, 1}, {base - 12 + 2 * r, 1}, {base - 17 + 2 * r, 1}},
                        Voice(Timbre::Square, 0.25, 0.15));
        time += beat * themeBeats;
    }
    synth.AddNoise(time - beat * 2, beat * 2, 0.25, beat);
    const int top = base + 2 * repeats;
    HoldChord(synth, time, length, {top - 12, top, top + 4, top + 7, top + 12},
              Voice(Timbre::Brass, 0.2, finale * 0.6));
    synth.AddMelody(time, finale / 12, {{top + 12, 1}, {top + 16, 1}, {top + 19, 1}, {top + 24, 1},
                                         {top + 19, 1}, {top + 16, 1}, {top + 12, 1}, {top + 16, 1},
                                         {top + 19, 1}, {top + 24, 3}},
                    Voice(Timbre::Bell, 0.2, 0.08));
}

const Steps kRoyalTheme{{0, 1}, {4, 1}, {7, 1}, {12, 2}, {7, 1}, {12, 3}, {0, 1}, {0, 1}};
const Steps kWildRoyalTheme{{0, 1}, {7, 1}, {4, 1}, {7, 1}, {12, 2}, {11, 1}, {12, 1}};

void Compose(ToneSynth& synth, int number, double length)
{
    switch (number) {
    case sound::Credits: return CoinChime(synth, length);
    case 2: return FallingChime(synth, length);
    case sound::CardClick: return CardClick(synth, length);
    case sound::StartUp: return StartUp(synth, length);
    case sound::DoubleUpWon: return DoubleUpWon(synth, length);
    case sound::DoubleUpLost: return DoubleUpLost(synth, length);
    case sound::DoubleUpTie: return DoubleUpTie(synth, length);
    case 11: return SmallWin(synth, length, 67);
    case 12: return SmallWin(synth, length, 69);
    case 13: return Arpeggio(synth, length, 67, 2);
    case 14: return Arpeggio(synth, length, 69, 2);
    case 15: return Arpeggio(synth, length, 70, 3);
    case 16: return Arpeggio(synth, length, 72, 3);
    case 17: return Arpeggio(synth, length, 74, 3);
    case 18: return Fanfare(synth, length, 72, kWildRoyalTheme, 3);
    case 19: return Fanfare(synth, length, 74, kRoyalTheme, 2);
    default: return;
    }
}

}  // namespace

std::optional<double> SoundLength(int number)
{
    const auto found = kLengths.find(number);
    if (found == kLengths.end())
        return std::nullopt;
    return found->second;
}

QList<int> AllSoundNumbers()
{
    QList<int> numbers;
    for (const auto& [number, length] : kLengths)
        numbers.append(number);
    return numbers;
}

QByteArray SoundData(int number)
{
    const std::optional<double> length = SoundLength(number);
    if (!length)
        return {};
    ToneSynth synth(*length, number == 9 ? 2 : 1);
    Compose(synth, number, *length);
    return synth.ToWave();
}

}  // namespace qn
