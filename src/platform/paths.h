#pragma once

#include <QString>

// The program runs with its data folder as the working directory; the
// executable sits in the same folder, so both roots name one place.
namespace Paths {

QString dataRoot();                        // absolute, no trailing slash
void setDataRoot(const QString &dir);      // tests and tools may point elsewhere
// Turns "\" into "/", drops a leading "./" and resolves against the data root.
QString data(const QString &relative);
QString normalize(const QString &path);    // only the separator and "./" fix

// The user's folder "<GenericDataLocation>/Der Velkor 4", or $VELKOR_HOME.
QString userDir();
QString settingsFile();                    // userDir() + "/settings.xml"
QString savegameDir();                     // userDir() + "/savegames"
bool ensureUserDirs();

} // namespace Paths
