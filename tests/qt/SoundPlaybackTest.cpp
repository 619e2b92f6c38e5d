// Sounds play from memory through Qt Multimedia: a waited sound returns after about its own
// length where a sound device exists, and at once where none does; nothing hangs. Each case needs
// its kind of machine and skips, saying so, on the other.

#include "art/SoundCatalogue.h"
#include "art/WaveFormat.h"
#include "qt/QtSoundPlayer.h"
#include "support/WallClock.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace qn::test {
namespace {

TEST(SoundPlayback, AWaitedSoundLastsAboutItsLength)
{
    QtSoundPlayer player;
    if (player.DeviceCount() == 0)
        GTEST_SKIP() << "no sound output device: scripts/test.sh starts a private sound server "
                        "(scripts/services/sound.sh) and names it in PULSE_SERVER";
    const QByteArray tie = SoundData(20);
    const auto info = ReadWaveHeader(tie);
    ASSERT_TRUE(info);
    QElapsedTimer clock;
    clock.start();
    player.Play(tie, true);
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, info->DurationMs());
    ExpectFasterThan(elapsed, info->DurationMs() + 1000);
    player.Stop();
}

// ctest runs this one again with PULSE_SERVER naming no server (tests/CMakeLists.txt).
TEST(SoundPlaybackWithoutDevice, AWaitedSoundReturnsAtOnce)
{
    QtSoundPlayer player;
    if (player.DeviceCount() != 0)
        GTEST_SKIP() << "a sound output device exists; the ctest entry nodevice: runs this without one";
    QElapsedTimer clock;
    clock.start();
    player.Play(SoundData(20), true);
    EXPECT_LT(clock.elapsed(), 100) << "without a device nothing waits";
    player.Stop();
}

TEST(SoundPlayback, NoSoundDataPlaysNothingAndDoesNotWait)
{
    QtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.Play(QByteArray("RIFF----WAVEjunk"), true);
    player.Play(SoundData(99), true);
    ExpectFasterThan(clock.elapsed(), 100);
    player.Stop();
    player.Stop();
}

TEST(WaveFormat, ReadsTheCatalogueSoundsAndRefusesTruncatedImages)
{
    for (int n : AllSoundNumbers()) {
        const auto info = ReadWaveHeader(SoundData(n));
        ASSERT_TRUE(info) << n;
        EXPECT_EQ(info->sampleRate, 11025);
        EXPECT_EQ(info->bitsPerSample, 8);
        EXPECT_EQ(info->channels, n == 9 ? 2 : 1);
    }
    const QByteArray whole = SoundData(1);
    EXPECT_FALSE(ReadWaveHeader(whole.left(whole.size() - 10)));
    EXPECT_FALSE(ReadWaveHeader(whole.left(30)));
    EXPECT_FALSE(ReadWaveHeader(QByteArray()));
}

}  // namespace
}  // namespace qn::test
