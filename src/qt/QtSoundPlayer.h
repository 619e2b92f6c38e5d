#pragma once
// Plays the game's sounds from memory through Qt Multimedia, one at a time. A waited sound blocks
// the game's progress for the clip's own length (Qt's end signals arrive early or late), while
// the window keeps repainting.

#include <QBuffer>
#include <QByteArray>
#include <memory>

class QAudioSink;

namespace qn {

class QtSoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer();

    int DeviceCount() const;
    // Plays a RIFF WAVE image; `wait` returns when its samples have played. Anything that is no
    // playable PCM image plays nothing.
    void Play(const QByteArray& wave, bool wait);
    void Stop();

private:
    std::unique_ptr<QAudioSink> sink_;
    QByteArray samples_;  // the playing clip; kept until the next Play
    QBuffer buffer_;
};

}  // namespace qn
