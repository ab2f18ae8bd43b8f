/*
 * Plays numbered sound effects through one Phonon media object wired to one audio output. Because
 * instance() shares that single pair, effects replace each other instead of mixing.
 */
#include "office/sfxplayer.h"

#include "office/officeaudio.h"

#include "platform/debuglog.h"
#include "platform/paths.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>


SfxPlayer *SfxPlayer::instance()
{
    // Created on the first call and held by pointer, so it is not destroyed automatically at
    // program exit.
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
    // Recorded before playback is tried, so it names the last effect requested even when play()
    // returns false.
    currentEffect = effect;
    DebugLog::line(QStringLiteral("Playing sfx %1...").arg(effect));
    return OfficeAudio::playFile(mediaObject, effectFile(effect));
}
