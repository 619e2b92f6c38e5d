#include "art/WaveFormat.h"

namespace qn {
namespace {

// Little-endian fields byte by byte: reading through a pointer into the array makes GCC's bounds
// check (with the sanitizers) suspect the empty array's one-byte buffer.
uint16_t U16(const QByteArray& b, qsizetype at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b.at(at)) | static_cast<uint8_t>(b.at(at + 1)) << 8);
}

uint32_t U32(const QByteArray& b, qsizetype at)
{
    return U16(b, at) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

}  // namespace

int64_t WaveInfo::DurationMs() const
{
    const int64_t bytesPerSecond = static_cast<int64_t>(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? static_cast<int64_t>(dataSize) * 1000 / bytesPerSecond : 0;
}

std::optional<WaveInfo> ReadWaveHeader(const QByteArray& wave)
{
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return std::nullopt;
    WaveInfo info;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        const QByteArray id = wave.mid(at, 4);
        const qsizetype size = U32(wave, at + 4);
        const qsizetype body = at + 8;
        if (size > wave.size() - body)
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (U16(wave, body) != 1)  // PCM only
                return std::nullopt;
            info.channels = U16(wave, body + 2);
            info.sampleRate = static_cast<int>(U32(wave, body + 4));
            info.bitsPerSample = U16(wave, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || info.channels <= 0 || info.sampleRate <= 0)
                return std::nullopt;
            info.dataOffset = body;
            info.dataSize = size;
            return info;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace qn
