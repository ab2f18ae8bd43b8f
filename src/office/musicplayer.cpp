/*
 * Plays looping music through one media object and one audio output. play remembers the track in
 * currentTrack, and when the media object reports its end, onFinished plays that track again.
 * Stopping the old track, checking the file and logging errors are left to OfficeAudio::playFile.
 */
#include "office/musicplayer.h"

#include "office/officeaudio.h"

#include "platform/debuglog.h"
#include "platform/paths.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>


MusicPlayer *MusicPlayer::instance()
{
    // The static is only a pointer, so the end of the program does not run the destructor by
    // itself.
    static MusicPlayer *player = new MusicPlayer;
    return player;
}

MusicPlayer::MusicPlayer() : currentTrack(-1)
{
    audioOutput = new Phonon::AudioOutput();
    mediaObject = new Phonon::MediaObject();
    Phonon::createPath(mediaObject, audioOutput);
    mediaObject->setCurrentSource(OfficeAudio::sourceFor(trackFile(0)));
    connect(mediaObject, &Phonon::MediaObject::finished, this, &MusicPlayer::onFinished);
}

MusicPlayer::~MusicPlayer()
{
    mediaObject->stop();
    delete mediaObject;
    delete audioOutput;
}

QString MusicPlayer::trackFile(int track)
{
    switch (track) {
    case 0:
        return QStringLiteral(".\\music\\menu.mp3");
    case 1:
        return QStringLiteral(".\\music\\ingame.mp3");
    // playFile takes an empty name as the current source. If the source set in the constructor
    // ends while currentTrack is still -1, it therefore starts again.
    default:
        return QString();
    }
}

bool MusicPlayer::play(int track)
{
    currentTrack = track;
    DebugLog::line(QStringLiteral("Playing track %1...").arg(track));
    return OfficeAudio::playFile(mediaObject, trackFile(track));
}

bool MusicPlayer::isPaused() const
{
    return mediaObject->state() == Phonon::PausedState;
}

void MusicPlayer::onFinished()
{
    DebugLog::line(QStringLiteral("Track finished. Looping..."));
    play(currentTrack);
}
