#include "office/musicplayer.h"

#include "platform/debuglog.h"
#include "platform/paths.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

#include <QFileInfo>
#include <QUrl>

namespace OfficeAudio {

// One try at playing the current source; shared by both players.
bool startPlaying(Phonon::MediaObject *media)
{
    if (media->state() == Phonon::ErrorState) {
        DebugLog::line(QStringLiteral("Error: ") + media->errorString());
        return false;
    }
    media->play();
    if (media->state() == Phonon::ErrorState) {
        DebugLog::line(QStringLiteral("Error: ") + media->errorString());
        return false;
    }
    return true;
}

Phonon::MediaSource sourceFor(const QString &stored)
{
    return Phonon::MediaSource(QUrl::fromLocalFile(Paths::data(stored)));
}

bool fileExists(const QString &stored)
{
    return QFileInfo::exists(Paths::data(stored));
}

} // namespace OfficeAudio

MusicPlayer *MusicPlayer::instance()
{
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
    default:
        return QString();
    }
}

bool MusicPlayer::play(int track)
{
    currentTrack = track;
    DebugLog::line(QStringLiteral("Playing track %1...").arg(track));
    mediaObject->stop();
    mediaObject->clearQueue();
    const QString file = trackFile(track);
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

bool MusicPlayer::isPaused() const
{
    return mediaObject->state() == Phonon::PausedState;
}

void MusicPlayer::onFinished()
{
    DebugLog::line(QStringLiteral("Track finished. Looping..."));
    play(currentTrack);
}
