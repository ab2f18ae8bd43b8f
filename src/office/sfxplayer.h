#pragma once

#include <QObject>

namespace Phonon {
class AudioOutput;
class MediaObject;
} // namespace Phonon

// Plays one of the two sound effects once; a new play cuts the previous one.
class SfxPlayer : public QObject
{
    Q_OBJECT

public:
    static SfxPlayer *instance();
    ~SfxPlayer() override;

    // 0 telephone ring, 1 organiser alarm; false when it cannot play.
    bool play(int effect);
    static QString effectFile(int effect);

    int currentEffect;
    Phonon::AudioOutput *audioOutput;
    Phonon::MediaObject *mediaObject;

private:
    SfxPlayer();
};
