#include "office/sfxplayer.h"

#include "platform/debuglog.h"
#include "platform/paths.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

namespace OfficeAudio {
bool startPlaying(Phonon::MediaObject *media);
Phonon::MediaSource sourceFor(const QString &stored);
bool fileExists(const QString &stored);
} // namespace OfficeAudio

SfxPlayer *SfxPlayer::instance()
{
    static SfxPlayer *player = new SfxPlayer;
    return player;
}

SfxPlayer::SfxPlayer() : currentEffect(-1)
{
    audioOutput = new Phonon::AudioOutput();
    mediaObject = new Phonon::MediaObject();
    Phonon::createPath(mediaObject, audioOutput);
    mediaObject->setCurrentSource(OfficeAudio::sourceFor(effectFile(1)));
}

SfxPlayer::~SfxPlayer()
{
    mediaObject->stop();
    delete mediaObject;
    delete audioOutput;
}

QString SfxPlayer::effectFile(int effect)
{
    switch (effect) {
    case 0:
        return QStringLiteral(".\\sfx\\telephone_ring.wav");
    case 1:
        return QStringLiteral(".\\sfx\\pda_alarm.wav");
    default:
        return QString();
    }
}

bool SfxPlayer::play(int effect)
{
    currentEffect = effect;
    DebugLog::line(QStringLiteral("Playing sfx %1...").arg(effect));
    mediaObject->stop();
    mediaObject->clearQueue();
    const QString file = effectFile(effect);
    if (!file.isEmpty()) {
        // A missing file would only fail later, inside the back end.
        if (!OfficeAudio::fileExists(file)) {
            DebugLog::line(QStringLiteral("Error: ") + Paths::normalize(file)
                           + QStringLiteral(" nicht gefunden"));
            return false;
        }
        mediaObject->setCurrentSource(OfficeAudio::sourceFor(file));
    }
    return OfficeAudio::startPlaying(mediaObject);
}
