#pragma once

#include <QObject>

namespace Phonon {
class AudioOutput;
class MediaObject;
} // namespace Phonon

// Plays one of the two music tracks and loops it. Callers set the volume on
// audioOutput and may pause or stop mediaObject directly.
class MusicPlayer : public QObject
{
    Q_OBJECT

public:
    static MusicPlayer *instance();
    ~MusicPlayer() override;

    // Starts track 0 (menu) or 1 (in-game) from its beginning; false when it
    // cannot play (the error goes to the debug log).
    bool play(int track);
    bool isPaused() const;
    static QString trackFile(int track);

    int currentTrack;
    Phonon::AudioOutput *audioOutput;
    Phonon::MediaObject *mediaObject;

private slots:
    void onFinished();

private:
    MusicPlayer();
};
