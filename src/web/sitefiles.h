#pragma once

#include <QByteArray>
#include <QString>

// The in-game browser runs only the pages the game ships: a page, frame or
// script file is loaded when its content is one of the committed site files
// (their SHA-256 are compiled in), so a foreign or damaged script never runs
// (the web engine offers no way to stop one that never ends). Pictures
// carry no script and are only required to be there and to decode.
namespace SiteFiles {

// Whether the local file may be loaded; a file that is missing, damaged or
// not one of the shipped pages is reported to the player once.
bool mayLoad(const QString &absolutePath);

// Counts a content as shipped (fixture sites of tests).
void trust(const QByteArray &content);

} // namespace SiteFiles
