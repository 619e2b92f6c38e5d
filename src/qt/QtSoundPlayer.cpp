#include "qt/QtSoundPlayer.h"

#include "art/WaveFormat.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

namespace qn {

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer()
{
    Stop();
}

int QtSoundPlayer::DeviceCount() const
{
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

void QtSoundPlayer::Stop()
{
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
}

void QtSoundPlayer::Play(const QByteArray& wave, bool wait)
{
    Stop();
    const auto info = ReadWaveHeader(wave);
    if (!info || DeviceCount() == 0)
        return;
    QAudioFormat format;
    format.setSampleRate(info->sampleRate);
    format.setChannelCount(info->channels);
    format.setSampleFormat(info->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format))
        return;

    samples_ = wave.mid(info->dataOffset, info->dataSize);
    buffer_.setData(samples_);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(&buffer_);
    if (!wait)
        return;

    // Wait out the clip's own length plus a little for the device's buffer, never longer than
    // a bounded time, sleeping in the event loop so the window still paints.
    const int64_t length = info->DurationMs();
    const int timeout = static_cast<int>(std::min<int64_t>(length + 150, 10000));
    QEventLoop loop;
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace qn
