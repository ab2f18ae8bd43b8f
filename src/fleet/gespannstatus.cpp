/*
 * Maps a road train's status number to its legend name, merging related states: 8, 9 and 10 all
 * read "Stau", 11 and 12 both read "Reparatur".
 */
#include "fleet/gespannstatus.h"

namespace GespannStatus {

QString name(int status)
{
    switch (status) {
    case Filiale: return QStringLiteral("Filiale");
    case Wartet: return QStringLiteral("Wartet");
    case Tour: return QStringLiteral("Tour");
    case Einladen: return QStringLiteral("Einladen");
    case Ausladen: return QStringLiteral("Ausladen");
    case Pause: return QStringLiteral("Pause");
    case KontrolleBAG: return QStringLiteral("Kontrolle BAG");
    case Polizeikontrolle: return QStringLiteral("Polizeikontrolle");
    case Stau30:
    case Stau40:
    case Stau45: return QStringLiteral("Stau");
    case Reifenpanne:
    case Motorschaden: return QStringLiteral("Reparatur");
    // A number outside 0 to 12 gives a null string.
    default: return QString();
    }
}

} // namespace GespannStatus
