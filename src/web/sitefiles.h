#pragma once

#include <QString>

// The files of the in-game sites are data beside the program: a page,
// frame, script or picture below the websites folder loads whatever its
// bytes (a translated or corrected page like a shipped one, an empty file,
// a large one). What is asked of it is only that it is there to be read;
// a picture that does not decode is reported once, and still loads.
namespace SiteFiles {

// Whether the local file is there to be loaded: a readable file. The page
// that asked for it reports what was missing (once per load); a picture
// that is there but does not decode is reported here, once per run.
bool mayLoad(const QString &absolutePath);

} // namespace SiteFiles
