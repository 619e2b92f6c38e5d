#pragma once
// Reading the header of a RIFF WAVE image: the PCM format and where the samples are.

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace qn {

struct WaveInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qsizetype dataOffset = 0;  // first sample byte
    qsizetype dataSize = 0;    // sample bytes

    // Playing time of the samples in milliseconds.
    int64_t DurationMs() const;
};

// The format of a PCM RIFF WAVE image; nothing for anything else or a truncated image.
std::optional<WaveInfo> ReadWaveHeader(const QByteArray& wave);

}  // namespace qn
