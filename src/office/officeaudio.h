#pragma once

#include <phonon/MediaSource>

#include <QString>

namespace Phonon {
class MediaObject;
}

// What the music and the effect player share: sources from the data folder
// and one checked try at playing. Failures log "Error: " and return false.
namespace OfficeAudio {

bool startPlaying(Phonon::MediaObject *media);
Phonon::MediaSource sourceFor(const QString &stored);
bool fileExists(const QString &stored);
// Stops what plays, then plays the stored file (or the current source when
// the name is empty).
bool playFile(Phonon::MediaObject *media, const QString &stored);

} // namespace OfficeAudio
