#include "core/datenbank.h"

#include "platform/paths.h"
#include "platform/winrand.h"

namespace Datenbank {
QMap<int, QString> land;
QMap<int, StadtInfo> stadt;
QMap<int, QString> kennzeichen;
QMap<int, NachnameInfo> nachname;
QMap<int, VornameInfo> vorname;
QMap<int, FirmaInfo> firma;
QMap<int, RechtsformInfo> rechtsform;
QMap<int, QString> lkwkategorie;
QMap<int, LkwTypInfo> lkwtyp;
QMap<int, WareInfo> waren;
QMap<int, GewerbeInfo> gewerbetyp;
QMap<int, VersichererInfo> versicherung;
QVector<FahrzeugversichererInfo> fahrzeugversicherer;
QVector<TransportversichererInfo> transportversicherer;
QMap<int, QString> reisekategorie;
QMap<int, ReiseInfo> reise;
QMap<int, QString> pkwkategorie;
QMap<int, PkwInfo> pkw;
QMap<int, float> maut;
QMap<int, QString> frachtanbieter;
QMap<int, ShopArtikelInfo> onlineshop;
QMap<int, ImmobilieInfo> immobilien;

namespace {
QString s_lastError;
}

QString defaultPath() { return Paths::data(QStringLiteral("./database/RaviZI")); }
QString lastError() { return s_lastError; }
void clear() {}
} // namespace Datenbank

bool loadDatenbank() { return loadDatenbank(Datenbank::defaultPath()); }
bool loadDatenbank(const QString &) { return false; }

int randomLand() { return -1; }
int randomRegularLand() { return -1; }
int randomStadt(int) { return -1; }
int randomVorname(int, int) { return -1; }
int randomNachname(int) { return -1; }
int randomFirma(int) { return -1; }
int randomRechtsform(int) { return -1; }
int randomLkwTyp() { return -1; }
int randomLkwTypInKategorie(int) { return -1; }
int randomReise() { return -1; }
int randomPkw(int) { return -1; }
int randomFrachtanbieter() { return -1; }
