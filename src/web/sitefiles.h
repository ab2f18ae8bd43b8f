#pragma once

#include <QString>

// The files of the in-game sites are data beside the program: a page,
// frame, script or picture below the websites folder loads whatever its
// bytes (a translated or corrected page like a shipped one). What is asked
// of it is only that it can be read; a picture must also decode.
namespace SiteFiles {

// Whether the local file may be loaded; a file that is missing, empty,
// unreadable or (a picture) does not decode is reported to the player once.
bool mayLoad(const QString &absolutePath);

} // namespace SiteFiles
