/*
 * Starts stored sound files on a Phonon media object and turns failures into a log line and a
 * false result. playFile stops the object, sets the new source from the data folder and leaves the
 * start to startPlaying. An empty name skips the file check and keeps the source.
 */
#include "office/officeaudio.h"

#include "platform/debuglog.h"
#include "platform/paths.h"

#include <phonon/MediaObject>

#include <QFileInfo>
#include <QUrl>

namespace OfficeAudio {

bool startPlaying(Phonon::MediaObject *media)
{
    if (media->state() == Phonon::ErrorState) {
        DebugLog::line(QStringLiteral("Error: ") + media->errorString());
        return false;
    }
    media->play();
    // play() can itself lead to the error state, hence the second check. True only means that no
    // error showed right after the call.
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

bool OfficeAudio::playFile(Phonon::MediaObject *media, const QString &stored)
{
    // Stopping comes before the file check, so a missing file still ends what was playing.
    media->stop();
    media->clearQueue();
    if (!stored.isEmpty()) {
        // A missing file would only fail later, inside the back end.
        if (!fileExists(stored)) {
            DebugLog::line(QStringLiteral("Error: ") + Paths::normalize(stored)
                           + QStringLiteral(" nicht gefunden"));
            return false;
        }
        media->setCurrentSource(sourceFor(stored));
    }
    return startPlaying(media);
}
