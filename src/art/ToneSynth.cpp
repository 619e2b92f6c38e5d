#include "art/ToneSynth.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace qn {
namespace {

double Frequency(double pitch)
{
    return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0);
}

// One period of the timbre at phase 0..1, built from harmonics below the Nyquist limit so the
// higher notes do not alias into a buzz.
double Waveform(Timbre timbre, double phase, double frequency)
{
    const double nyquist = kSoundSampleRate / 2.0 - 200;
    const double angle = 2 * std::numbers::pi * phase;
    double value = 0;
    switch (timbre) {
    case Timbre::Sine:
        return std::sin(angle);
    case Timbre::Bell:
        return 0.75 * std::sin(angle) + 0.25 * std::sin(2 * angle) * (2 * frequency < nyquist);
    case Timbre::Square:
        for (int n = 1; n * frequency < nyquist && n <= 9; n += 2)
            value += std::sin(n * angle) / n;
        return value;
    case Timbre::Brass:
        for (int n = 1; n * frequency < nyquist && n <= 8; ++n)
            value += std::sin(n * angle) / (n * 0.8 + 0.2);
        return value * 0.6;
    }
    return 0;
}

double Envelope(const Note& note, double t)
{
    constexpr double attack = 0.006;
    const double release = std::min(0.04, note.length / 3);
    double level = std::min(1.0, t / attack);
    if (note.decay > 0)
        level *= std::exp(-t / note.decay);
    const double left = note.length - t;
    if (left < release)
        level *= std::max(0.0, left / release);
    return level;
}

void PutLE16(QByteArray& bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void PutLE32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

}  // namespace

ToneSynth::ToneSynth(double seconds, int channels)
    : channels_(static_cast<std::size_t>(channels),
                std::vector<float>(static_cast<std::size_t>(std::lround(seconds * kSoundSampleRate))))
{
}

std::size_t ToneSynth::SampleAt(double seconds) const
{
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * kSoundSampleRate)));
}

void ToneSynth::Add(const Note& note)
{
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        if (note.channel >= 0 && static_cast<std::size_t>(note.channel) != c)
            continue;
        std::vector<float>& samples = channels_[c];
        const std::size_t first = SampleAt(note.start);
        const std::size_t last = std::min(samples.size(), SampleAt(note.start + note.length));
        double phase = 0;
        for (std::size_t i = first; i < last; ++i) {
            const double t = double(i - first) / kSoundSampleRate;
            const double frequency = Frequency(note.pitch + note.glide * t / note.length);
            samples[i] += float(note.volume * Envelope(note, t) * Waveform(note.timbre, phase, frequency));
            phase = std::fmod(phase + frequency / kSoundSampleRate, 1.0);
        }
    }
}

void ToneSynth::AddNoise(double start, double length, double volume, double decay, int channel)
{
    std::minstd_rand noise(12345);  // fixed seed: the same sound every time
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        if (channel >= 0 && static_cast<std::size_t>(channel) != c)
            continue;
        std::vector<float>& samples = channels_[c];
        const std::size_t first = SampleAt(start);
        const std::size_t last = std::min(samples.size(), SampleAt(start + length));
        float smoothed = 0;
        for (std::size_t i = first; i < last; ++i) {
            const double t = double(i - first) / kSoundSampleRate;
            smoothed = 0.6f * smoothed + 0.4f * uniform(noise);  // soften the hiss a little
            samples[i] += float(volume * std::exp(-t / decay) * std::min(1.0, t / 0.002)) * smoothed;
        }
    }
}

double ToneSynth::AddMelody(double start, double beat, const std::vector<Step>& steps, Note voice)
{
    double time = start;
    for (const Step& step : steps) {
        voice.start = time;
        voice.length = step.beats * beat;
        voice.pitch = step.pitch;
        if (step.pitch > 0)
            Add(voice);
        time += step.beats * beat;
    }
    return time;
}

QByteArray ToneSynth::ToWave() const
{
    const std::size_t frames = channels_.front().size();
    float peak = 1e-6f;
    for (const auto& samples : channels_)
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
    const double fadeIn = 0.004 * kSoundSampleRate;
    const double fadeOut = 0.010 * kSoundSampleRate;
    QByteArray data;
    data.reserve(int(frames * channels_.size()));
    for (std::size_t i = 0; i < frames; ++i) {
        const double fade = std::min({1.0, i / fadeIn, (frames - 1 - i) / fadeOut});
        for (const auto& samples : channels_) {
            const double value = 0.85 * samples[i] / peak * fade;
            data.append(char(std::clamp<long>(std::lround(128 + 127 * value), 0, 255)));
        }
    }

    const quint16 channelCount = quint16(channels_.size());
    QByteArray wave;
    wave.append("RIFF", 4);
    PutLE32(wave, quint32(36 + data.size() + data.size() % 2));
    wave.append("WAVEfmt ", 8);
    PutLE32(wave, 16);
    PutLE16(wave, 1);  // PCM
    PutLE16(wave, channelCount);
    PutLE32(wave, kSoundSampleRate);
    PutLE32(wave, kSoundSampleRate * channelCount);  // bytes per second
    PutLE16(wave, channelCount);                     // bytes per frame
    PutLE16(wave, 8);
    wave.append("data", 4);
    PutLE32(wave, quint32(data.size()));
    wave.append(data);
    if (data.size() % 2)
        wave.append('\x80');  // chunks are padded to an even length
    return wave;
}

}  // namespace qn
