#pragma once

#include <QMap>
#include <QString>
#include <QVector>

// Static game data, read once at start-up from "./database/RaviZI" and
// read-only afterwards. Every container is process-wide and reachable
// without a Game: users write Datenbank::stadt[id], Datenbank::waren, ...
// Containers are keyed by the table's row id (column 0) and iterated in id
// order; the two insurer-offer tables keep the database's row order.

struct StadtInfo
{
    int land = 0;          // key of Datenbank::land
    QString name;
    int symbol = 0;        // Kartensymbol: 1-4 town, 5-8 capital, 9 junction, 10 petrol, 11 border
    double x = 0.0;        // map position
    double y = 0.0;
    double textX = 0.0;    // label offset relative to the node
    double textY = 0.0;
    int flags = 0;         // bit 2 freight station, bit 1 cargo port, bit 0 airport
    QString vorwahlen;     // dialling codes
};

// Bits of StadtInfo::flags.
enum StadtFlag {
    StadtFlughafen = 1,
    StadtFrachthafen = 2,
    StadtGueterbahnhof = 4,
};

struct NachnameInfo
{
    int land = 0;
    QString name;
};

struct VornameInfo
{
    int land = 0;
    int weiblich = 1;      // 0 only when the sex cell is exactly "m"
    QString name;
};

struct FirmaInfo
{
    int land = 0;
    QString name;
};

struct RechtsformInfo
{
    int land = 0;
    QString name;
};

struct LkwTypInfo
{
    int id = 0;
    int kategorie = 0;             // LkwKategorie
    QString name;                  // model name (column 16)
    int leistung = 0;              // kW
    int ladevolumen = 0;           // m³
    int palettenstellplaetze = 0;
    int gesamtgewicht = 0;         // t
    int verbrauchLeer = 0;         // l/100 km
    int verbrauchVoll = 0;         // l/100 km
    bool gabelstapler = false;
    bool kran = false;
    bool kuehlung = false;
    int preis = 0;                 // cents, price new
    int wert13 = 0;                // column 13, not interpreted here
    int wert14 = 0;                // column 14, 0 when not a number
    int typKennzahl = 0;           // column 17, copied into every vehicle of the type; 0 when not a number
    QString bild;                  // picture base name (column 15)
};

struct WareInfo
{
    QString name;
    bool stueckgut = false;        // counted in pieces (" Stk"), else Euro pallets (" EPAL")
    bool kuehlung = false;
    bool gefahrgut = false;
    bool uebergroesse = false;
};

struct GewerbeInfo
{
    QString name;
    QString briefpapier;           // stem of the customers' letterhead pictures
    QVector<int> ankauf;           // goods ids the trade receives
    QVector<int> verkauf;          // goods ids the trade ships
};

struct VersichererInfo
{
    int id = 0;
    QString name;
    QString briefpapier;           // follows "/templates/bb_versicherungen_"
};

struct FahrzeugversichererInfo
{
    int versicherer = 0;           // key of Datenbank::versicherung
    int vkSelbstbeteiligung = 0;
    int vkBeitrag = 0;             // yearly, cents
    int tkSelbstbeteiligung = 0;
    int tkBeitrag = 0;             // yearly, cents
};

struct TransportversichererInfo
{
    int versicherer = 0;
    int selbstbeteiligung = 0;
    int beitrag = 0;               // yearly, cents
};

struct ReiseInfo
{
    int kategorie = 0;
    QString name;
    int preis = 0;                 // cents
    int dauer = 0;                 // days
    QString bild;
};

struct PkwInfo
{
    int kategorie = 0;
    QString name;
    int preis = 0;                 // cents, price new
    QString bild;
};

struct ShopArtikelInfo
{
    int kategorie = 0;             // 0..3
    QString name;
    int preis = 0;                 // cents
    int wohlbefinden = 0;
    QString foto;
    int minWohnkategorie = 0;
    int maxWohnkategorie = 0;
};

struct ImmobilieInfo
{
    int kategorie = 0;             // 0 flat, 1 house, 2 exclusive home
    QString titel;
    QString text;
    int preis = 0;                 // cents
    QString bild;
};

namespace Datenbank {

extern QMap<int, QString> land;
extern QMap<int, StadtInfo> stadt;
extern QMap<int, QString> kennzeichen;          // city id -> plate prefix
extern QMap<int, NachnameInfo> nachname;
extern QMap<int, VornameInfo> vorname;
extern QMap<int, FirmaInfo> firma;
extern QMap<int, RechtsformInfo> rechtsform;
extern QMap<int, QString> lkwkategorie;
extern QMap<int, LkwTypInfo> lkwtyp;
extern QMap<int, WareInfo> waren;
extern QMap<int, GewerbeInfo> gewerbetyp;
extern QMap<int, VersichererInfo> versicherung;
extern QVector<FahrzeugversichererInfo> fahrzeugversicherer;
extern QVector<TransportversichererInfo> transportversicherer;
extern QMap<int, QString> reisekategorie;
extern QMap<int, ReiseInfo> reise;
extern QMap<int, QString> pkwkategorie;
extern QMap<int, PkwInfo> pkw;
extern QMap<int, float> maut;                   // land id -> cents per km
extern QMap<int, QString> frachtanbieter;
extern QMap<int, ShopArtikelInfo> onlineshop;
extern QMap<int, ImmobilieInfo> immobilien;

// The game's database file, resolved against the data root.
QString defaultPath();

// Why the last loadDatenbank() failed (empty after success); shown by
// start-up in the "Database Error" box.
QString lastError();

// Empties every container (tests fill them by hand afterwards).
void clear();

} // namespace Datenbank

// Opens the game's database read-only and fills every container. False when
// the file is missing or cannot be opened, when a table the game cannot run
// without is empty, or when a cell the game computes with is damaged (no
// number, a number out of range, an id that names no row of the table it
// points into); Datenbank::lastError() then says why, naming table, row and
// column. A flag without a number is false, the columns nothing computes
// with read as 0, and a goods table that is not there gives its trade empty
// lists.
bool loadDatenbank();
bool loadDatenbank(const QString &path);

// Random row ids over the containers, one WinRand::rand() per call, drawn
// from the qualifying keys in ascending order. -1 when nothing qualifies (no
// draw is made then).
int randomLand();
int randomRegularLand();                       // ids below 10000 only
int randomStadt(int land);
int randomVorname(int land, int weiblich);
int randomNachname(int land);
int randomFirma(int land);
int randomRechtsform(int land);
int randomLkwTyp();
int randomLkwTypInKategorie(int kategorie);
int randomReise();
int randomPkw(int kategorie);
int randomFrachtanbieter();
