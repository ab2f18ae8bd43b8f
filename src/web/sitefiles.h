#pragma once

#include <QString>

// The files of the in-game sites are data beside the program: a page,
// frame, script or picture below the websites folder loads whatever its
// bytes (a translated or corrected page like a shipped one, an empty file,
// a large one). What is asked of it is only that it is there to be read.
namespace SiteFiles {

// Whether the local file is there to be loaded: a readable file. The page
// that asked for it reports what was missing (once per load).
bool mayLoad(const QString &absolutePath);

} // namespace SiteFiles
