// Every sound is a RIFF WAVE in the game's format (PCM, 11025 Hz, 8-bit, mono; 9 stereo) of its
// documented length, audible, and silent at both ends; no other number has a sound.

#include "art/SoundCatalogue.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <map>

namespace qn::test {
namespace {

// The expected length in seconds for each sound, allowed to be off by 5 %. Because the catalogue's
// count must equal this map's size and each key must be in the catalogue, a sound missing from
// either side fails.
const std::map<int, double> kDocumentedLengths{
    {1, 0.22},  {2, 0.59},  {3, 0.12},  {8, 1.11},  {9, 1.01},  {10, 0.99},
    {11, 0.89}, {12, 0.69}, {13, 1.65}, {14, 0.97}, {15, 1.56}, {16, 1.12},
    {17, 1.47}, {18, 6.17}, {19, 5.60}, {20, 0.25},
};

// Holds the fmt chunk's fields and the data chunk's bytes. Any field the file lacks stays zero, so
// the format checks fail on it.
struct Wave {
    quint16 format = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bits = 0;
    QByteArray samples;
};

// Byte by byte, as GCC's bounds check under the sanitizers refuses a pointer read into the array.
quint16 U16(const QByteArray& b, qsizetype at)
{
    // Reads little-endian, low byte first: the bytes 0x01 0x02 give 0x0201.
    return static_cast<quint16>(static_cast<quint8>(b.at(at)) | static_cast<quint8>(b.at(at + 1)) << 8);
}
// Builds 32 bits from two 16-bit halves, the low half first.
quint32 U32(const QByteArray& b, qsizetype at) { return U16(b, at) | static_cast<quint32>(U16(b, at + 2)) << 16; }

// Walks the chunks of a RIFF WAVE file; fails the test on a malformed one.
Wave Parse(const QByteArray& bytes)
{
    Wave wave;
    EXPECT_GE(bytes.size(), 44);
    // With fewer than 12 bytes there is no RIFF header to read, so an empty Wave is returned after
    // the size expectation fails.
    if (bytes.size() < 12)
        return wave;
    EXPECT_EQ(bytes.left(4), QByteArray("RIFF"));
    // The RIFF size field counts every byte after the first eight.
    EXPECT_EQ(U32(bytes, 4), quint32(bytes.size() - 8));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("WAVE"));
    qsizetype at = 12;
    // Walks the chunks while a full 8-byte header remains; each header is a four-character id
    // followed by a 32-bit body size.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = U32(bytes, at + 4);
        const qsizetype body = at + 8;
        EXPECT_LE(body + qsizetype(size), bytes.size()) << id.constData();
        if (id == "fmt ") {
            // A PCM fmt chunk is 16 bytes.
            EXPECT_EQ(size, 16u);
            wave.format = U16(bytes, body);
            wave.channels = U16(bytes, body + 2);
            wave.sampleRate = U32(bytes, body + 4);
            wave.byteRate = U32(bytes, body + 8);
            wave.blockAlign = U16(bytes, body + 12);
            wave.bits = U16(bytes, body + 14);
        } else if (id == "data") {
            wave.samples = bytes.mid(body, size);
        }
        // Chunk bodies are padded to an even length, so an odd size skips one more byte: a 7-byte
        // chunk at 12 moves the walk to 12 + 8 + 7 + 1 = 28.
        at = body + size + (size % 2);
    }
    return wave;
}

TEST(SoundData, EverySoundHasTheFormatAndLengthDocumented)
{
    ASSERT_EQ(AllSoundNumbers().size(), int(kDocumentedLengths.size()));
    for (const auto& [number, seconds] : kDocumentedLengths) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(AllSoundNumbers().contains(number));
        const Wave wave = Parse(SoundData(number));
        // Sound 9 alone is stereo. With 8-bit samples a frame takes one byte per channel, so
        // blockAlign equals the channel count and byteRate is 11025 times it.
        const quint16 channels = number == 9 ? 2 : 1;
        EXPECT_EQ(wave.format, 1);
        EXPECT_EQ(wave.channels, channels);
        EXPECT_EQ(wave.sampleRate, 11025u);
        EXPECT_EQ(wave.bits, 8);
        EXPECT_EQ(wave.blockAlign, channels);
        EXPECT_EQ(wave.byteRate, 11025u * channels);
        // Length is data bytes over bytes per second: 0.22 s mono is about 2425 bytes.
        const double length = double(wave.samples.size()) / (11025.0 * channels);
        EXPECT_NEAR(length, seconds, seconds * 0.05);
    }
}

TEST(SoundData, EverySoundIsAudibleAndFadesInAndOut)
{
    for (int number : AllSoundNumbers()) {
        SCOPED_TRACE(number);
        const QByteArray samples = Parse(SoundData(number)).samples;
        ASSERT_GT(samples.size(), 100);
        int loudest = 0;
        // 8-bit PCM is unsigned and centred on 128, so loudness is the distance from 128. The peak
        // must exceed 80.
        for (char s : samples)
            loudest = std::max(loudest, std::abs(int(quint8(s)) - 128));
        EXPECT_GT(loudest, 80);
        // The first two and last two bytes must lie within 2 of silence.
        for (qsizetype edge : {qsizetype(0), qsizetype(1), samples.size() - 2, samples.size() - 1})
            EXPECT_LE(std::abs(int(quint8(samples[edge])) - 128), 2) << "at byte " << edge;
    }
}

TEST(SoundData, DoubleUpOutcomesSoundDifferent)
{
    // Sounds 9, 10 and 20 must differ pairwise.
    const QByteArray won = SoundData(9), lost = SoundData(10), tie = SoundData(20);
    EXPECT_NE(won, lost);
    EXPECT_NE(lost, tie);
    EXPECT_NE(won, tie);
}

TEST(SoundData, NothingForANumberThatIsNoSound)
{
    // Numbers below, between and above the catalogue's numbers give empty data.
    for (int number : {-1, 0, 4, 5, 6, 7, 21, 100, 3000})
        EXPECT_TRUE(SoundData(number).isEmpty()) << number;
}

}  // namespace
}  // namespace qn::test
