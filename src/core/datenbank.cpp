#include "core/datenbank.h"

#include "fleet/lkwkategorie.h"

#include "platform/debuglog.h"
#include "platform/paths.h"
#include "platform/winrand.h"

#include <cmath>
#include <limits>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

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

void setLastError(const QString &text)
{
    s_lastError = text;
}
} // namespace

QString defaultPath()
{
    return Paths::data(QStringLiteral("./database/RaviZI"));
}

QString lastError()
{
    return s_lastError;
}

void clear()
{
    land.clear();
    stadt.clear();
    kennzeichen.clear();
    nachname.clear();
    vorname.clear();
    firma.clear();
    rechtsform.clear();
    lkwkategorie.clear();
    lkwtyp.clear();
    waren.clear();
    gewerbetyp.clear();
    versicherung.clear();
    fahrzeugversicherer.clear();
    transportversicherer.clear();
    reisekategorie.clear();
    reise.clear();
    pkwkategorie.clear();
    pkw.clear();
    maut.clear();
    frachtanbieter.clear();
    onlineshop.clear();
    immobilien.clear();
}

} // namespace Datenbank

namespace {

using namespace Datenbank;

// Where the reading stands and the first damaged cell it met. Every cell
// the game computes with is checked as it is read: it must hold a number,
// the number must lie in the range the game can use, and an id taken from
// another table must name one of that table's rows. A file with one damaged
// cell is refused; read as 0 it would give a silently wrong game, and every
// savegame made with it would be refused on loading.
struct Stelle
{
    QString table;
    QSqlRecord columns;
    bool keyed = true;   // rows are named by column 0, else by their number
    int row = 0;
};
Stelle stelle;
QString damage;

void noteDamage(const QSqlQuery &q, int col, const QString &what, const QString &detail)
{
    if (!damage.isEmpty())
        return;
    const QString row = stelle.keyed
        ? QStringLiteral("Zeile mit %1 %2").arg(stelle.columns.fieldName(0), q.value(0).toString())
        : QStringLiteral("Zeile %1").arg(stelle.row);
    const QString name = stelle.columns.fieldName(col);
    damage = QStringLiteral("%1 in Tabelle %2, %3, Spalte %4: %5")
                 .arg(what, stelle.table, row, name.isEmpty() ? QString::number(col) : name, detail);
}

void noteOutOfRange(const QSqlQuery &q, int col, double v)
{
    noteDamage(q, col, QStringLiteral("Wert außerhalb des gültigen Bereichs"), QString::number(v, 'g', 12));
}

constexpr double IntMin = std::numeric_limits<int>::min();
constexpr double IntMax = std::numeric_limits<int>::max();

// The number a cell holds. NULL, text that is no number, a blob and a column
// the table lacks hold none. A column declared INTEGER or REAL turns number
// text into a number itself; elsewhere number text counts as well.
bool cellValue(const QSqlQuery &q, int col, double &out)
{
    if (col >= stelle.columns.count())
        return false;
    const QVariant v = q.value(col);
    bool ok = false;
    switch (int(v.type())) {
    case QVariant::Int:
    case QVariant::LongLong:
    case QVariant::Double:
        ok = !v.isNull();
        out = v.toDouble();
        break;
    case QVariant::String:
        if (!v.isNull())
            out = v.toString().trimmed().toDouble(&ok);
        break;
    default:
        break;
    }
    return ok;
}

// The number of a cell the game computes with, when it lies in [lo, hi];
// anything else is damage.
bool cellNumber(const QSqlQuery &q, int col, double lo, double hi, double &out)
{
    if (!cellValue(q, col, out)) {
        const QVariant v = q.value(col);
        noteDamage(q, col, QStringLiteral("Keine Zahl"),
                   col >= stelle.columns.count() ? QStringLiteral("Spalte fehlt")
                   : v.isNull()                  ? QStringLiteral("leer")
                                                 : QLatin1Char('\'') + v.toString() + QLatin1Char('\''));
        return false;
    }
    if (!std::isfinite(out) || out < lo || out > hi) {
        noteOutOfRange(q, col, out);
        return false;
    }
    return true;
}

int intAt(const QSqlQuery &q, int col, double lo = IntMin, double hi = IntMax)
{
    double d = 0.0;
    return cellNumber(q, col, lo, hi, d) ? int(qRound64(d)) : 0;
}

double numberAt(const QSqlQuery &q, int col, double lo, double hi)
{
    double d = 0.0;
    return cellNumber(q, col, lo, hi, d) ? d : 0.0;
}

// A flag is an integer taken as true when not 0; a cell without a number
// is false.
bool flagAt(const QSqlQuery &q, int col)
{
    double d = 0.0;
    return cellValue(q, col, d) && std::fabs(d) >= 0.5;
}

template<typename Map>
int linked(const QSqlQuery &q, int col, int id, const Map &target, const char *targetName)
{
    if (damage.isEmpty() && !target.contains(id))
        noteDamage(q, col, QStringLiteral("Verweis ins Leere"),
                   QStringLiteral("%1 fehlt in Tabelle %2").arg(id).arg(QLatin1String(targetName)));
    return id;
}

// An id taken from another table.
template<typename Map>
int idAt(const QSqlQuery &q, int col, const Map &target, const char *targetName)
{
    return linked(q, col, intAt(q, col), target, targetName);
}

// Columns nothing computes with: a cell without a number, or with one no
// int holds, reads as 0.
int lenientIntAt(const QSqlQuery &q, int col)
{
    double d = 0.0;
    return cellValue(q, col, d) && d >= IntMin && d <= IntMax ? int(qRound64(d)) : 0;
}

QString textAt(const QSqlQuery &q, int col)
{
    return q.value(col).toString();
}

// The insurer tables keep their numbers as text; a cell that is no number
// reads as 0, a number outside [lo, hi] is damage.
int textIntAt(const QSqlQuery &q, int col, double lo = IntMin, double hi = IntMax)
{
    bool ok = false;
    const qlonglong v = q.value(col).toString().trimmed().toLongLong(&ok, 10);
    if (ok && (v < lo || v > hi)) {
        noteOutOfRange(q, col, double(v));
        return 0;
    }
    return ok ? int(v) : 0;
}

// Runs one "SELECT * from <table>" and hands every row to fill.
template<typename Fill>
void readTable(QSqlQuery &q, const char *table, Fill fill, bool keyed = true)
{
    stelle = Stelle{QLatin1String(table), QSqlRecord(), keyed, 0};
    if (!q.exec(QStringLiteral("SELECT * from ") + QLatin1String(table)))
        return;  // a missing table leaves its container empty
    stelle.columns = q.record();
    while (q.next()) {
        ++stelle.row;
        fill(q);
    }
}

void readTextMap(QSqlQuery &q, const char *table, QMap<int, QString> &map)
{
    readTable(q, table, [&](const QSqlQuery &r) { map.insert(intAt(r, 0), textAt(r, 1)); });
}

bool isPlainIdentifier(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

// One goods column of a trade's goods table; empty or non-numeric cells are
// skipped, because the two columns may be of different lengths. A table or
// column that is not there gives an empty list; the ids that are there must
// be goods.
QVector<int> readGoodsColumn(const QSqlDatabase &db, const QString &table, const char *column)
{
    QVector<int> ids;
    QSqlQuery q(db);
    const QString quoted = db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
    if (!q.exec(QStringLiteral("SELECT %1 from %2").arg(QLatin1String(column), quoted)))
        return ids;
    const Stelle tradeStelle = stelle;
    stelle = Stelle{table, q.record(), false, 0};
    while (q.next()) {
        ++stelle.row;
        const QVariant v = q.value(0);
        if (v.isNull())
            continue;
        bool ok = false;
        const int id = v.toString().trimmed().toInt(&ok, 10);
        if (ok)
            ids.append(linked(q, 0, id, waren, "waren"));
    }
    stelle = tradeStelle;
    return ids;
}

void readGewerbetyp(QSqlQuery &q, const QSqlDatabase &db)
{
    readTable(q, "gewerbetyp", [&](const QSqlQuery &r) {
        GewerbeInfo g;
        g.name = textAt(r, 1);
        g.briefpapier = textAt(r, 3);
        const QString table = textAt(r, 2);
        if (table.isEmpty()) {
            DebugLog::line(QStringLiteral("Ungueltige Warentabelle fuer Gewerbe ") + g.name);
        } else if (!isPlainIdentifier(table)) {
            // The name comes from the data file: never let it reach SQL as it stands.
            DebugLog::line(QStringLiteral("Ungueltige Warentabelle fuer Gewerbe ") + g.name
                           + QStringLiteral(": ") + table);
        } else {
            g.ankauf = readGoodsColumn(db, table, "Ankauf");
            g.verkauf = readGoodsColumn(db, table, "Verkauf");
        }
        gewerbetyp.insert(intAt(r, 0), g);
    });
}

void checkGoods()
{
    for (auto w = waren.cbegin(); w != waren.cend(); ++w) {
        bool angekauft = false;
        bool verkauft = false;
        for (const GewerbeInfo &g : qAsConst(gewerbetyp)) {
            angekauft = angekauft || g.ankauf.contains(w.key());
            verkauft = verkauft || g.verkauf.contains(w.key());
        }
        const QString head = QStringLiteral("Ware ") + QString::number(w.key()) + QStringLiteral("(")
                             + w.value().name;
        if (!angekauft)
            DebugLog::line(head + QStringLiteral(") wird nicht angekauft!"));
        if (!verkauft)
            DebugLog::line(head + QStringLiteral(") wird nicht verkauft!"));
    }
}

// The size of the map (its picture, in map units): every city lies on it.
constexpr double MapWidth = 3251.0;
constexpr double MapHeight = 3094.0;

// The bounds of the values the game computes with are far wider than the
// shipped data needs; what lies beyond them (a position off the map, a price
// beyond 20 million EUR, a negative consumption) would crash the map or book
// absurd bills. Categories are those the savegame accepts again.
constexpr double MaxPrice = 2e9;      // cents
constexpr double MaxInsurance = 1e8;  // cents a year

void readAll(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    readTextMap(q, "land", land);
    readTable(q, "stadt", [](const QSqlQuery &r) {
        StadtInfo s;
        s.land = idAt(r, 2, land, "land");
        s.name = textAt(r, 1);
        s.symbol = intAt(r, 3, 0, 11);
        s.x = numberAt(r, 4, 0, MapWidth);
        s.y = numberAt(r, 5, 0, MapHeight);
        s.textX = numberAt(r, 6, -1000, 1000);
        s.textY = numberAt(r, 7, -1000, 1000);
        s.flags = (flagAt(r, 8) ? StadtGueterbahnhof : 0) | (flagAt(r, 9) ? StadtFrachthafen : 0)
                  | (flagAt(r, 10) ? StadtFlughafen : 0);
        s.vorwahlen = textAt(r, 11);
        stadt.insert(intAt(r, 0), s);
    });
    readTable(q, "kennzeichen", [](const QSqlQuery &r) {
        kennzeichen.insert(idAt(r, 0, stadt, "stadt"), textAt(r, 1));
    });
    readTable(q, "nachname", [](const QSqlQuery &r) {
        nachname.insert(intAt(r, 0), NachnameInfo{idAt(r, 2, land, "land"), textAt(r, 1)});
    });
    readTable(q, "vorname", [](const QSqlQuery &r) {
        // Only the exact lower-case "m" is male.
        const int weiblich = textAt(r, 3) == QLatin1String("m") ? 0 : 1;
        vorname.insert(intAt(r, 0), VornameInfo{idAt(r, 2, land, "land"), weiblich, textAt(r, 1)});
    });
    readTable(q, "firma", [](const QSqlQuery &r) {
        firma.insert(intAt(r, 0), FirmaInfo{idAt(r, 2, land, "land"), textAt(r, 1)});
    });
    readTable(q, "rechtsform", [](const QSqlQuery &r) {
        rechtsform.insert(intAt(r, 0), RechtsformInfo{idAt(r, 2, land, "land"), textAt(r, 1)});
    });
    readTextMap(q, "lkwkategorie", lkwkategorie);
    readTable(q, "lkwtyp", [](const QSqlQuery &r) {
        LkwTypInfo t;
        t.id = intAt(r, 0);
        t.kategorie = idAt(r, 1, lkwkategorie, "lkwkategorie");
        if (t.kategorie < LkwKategorie::Sattelzugmaschine || t.kategorie > LkwKategorie::Verteilerfahrzeug)
            noteOutOfRange(r, 1, t.kategorie);
        t.name = textAt(r, 16);
        t.leistung = intAt(r, 3, 0, 5000);
        t.ladevolumen = intAt(r, 4, 0, 1000);
        t.palettenstellplaetze = intAt(r, 5, 0, 200);
        t.gesamtgewicht = intAt(r, 6, 0, 200);
        t.verbrauchLeer = intAt(r, 7, 0, 500);
        t.verbrauchVoll = intAt(r, 8, 0, 500);
        t.gabelstapler = flagAt(r, 9);
        t.kran = flagAt(r, 10);
        t.kuehlung = flagAt(r, 11);
        t.preis = intAt(r, 12, 0, MaxPrice);
        t.wert13 = lenientIntAt(r, 13);
        t.wert14 = lenientIntAt(r, 14);
        t.typKennzahl = lenientIntAt(r, 17);  // only carried into the vehicles
        t.bild = textAt(r, 15);
        lkwtyp.insert(t.id, t);
    });
    readTable(q, "waren", [](const QSqlQuery &r) {
        WareInfo w;
        w.name = textAt(r, 1);
        w.stueckgut = flagAt(r, 2);
        w.kuehlung = flagAt(r, 3);
        w.gefahrgut = flagAt(r, 4);
        w.uebergroesse = flagAt(r, 5);
        waren.insert(intAt(r, 0), w);
    });
    readGewerbetyp(q, db);
    checkGoods();
    readTable(q, "versicherung", [](const QSqlQuery &r) {
        VersichererInfo v;
        v.id = intAt(r, 0);
        v.name = textAt(r, 1);
        v.briefpapier = textAt(r, 2);
        versicherung.insert(v.id, v);
    });
    readTable(q, "fahrzeugversicherer", [](const QSqlQuery &r) {
        FahrzeugversichererInfo f;
        f.versicherer = linked(r, 0, textIntAt(r, 0), versicherung, "versicherung");
        f.vkSelbstbeteiligung = textIntAt(r, 1, 0, MaxInsurance);
        f.vkBeitrag = textIntAt(r, 2, 0, MaxInsurance);
        f.tkSelbstbeteiligung = textIntAt(r, 3, 0, MaxInsurance);
        f.tkBeitrag = textIntAt(r, 4, 0, MaxInsurance);
        fahrzeugversicherer.append(f);
    }, false);
    readTable(q, "transportversicherer", [](const QSqlQuery &r) {
        TransportversichererInfo t;
        t.versicherer = linked(r, 0, textIntAt(r, 0), versicherung, "versicherung");
        t.selbstbeteiligung = textIntAt(r, 1, 0, MaxInsurance);
        t.beitrag = textIntAt(r, 2, 0, MaxInsurance);
        transportversicherer.append(t);
    }, false);
    readTextMap(q, "reisekategorie", reisekategorie);
    readTable(q, "reise", [](const QSqlQuery &r) {
        ReiseInfo t;
        t.kategorie = idAt(r, 1, reisekategorie, "reisekategorie");
        t.name = textAt(r, 2);
        t.preis = intAt(r, 3, 0, MaxPrice);
        t.dauer = intAt(r, 4, 0, 365);
        t.bild = textAt(r, 5);
        reise.insert(intAt(r, 0), t);
    });
    readTextMap(q, "pkwkategorie", pkwkategorie);
    readTable(q, "pkw", [](const QSqlQuery &r) {
        PkwInfo p;
        p.kategorie = idAt(r, 1, pkwkategorie, "pkwkategorie");
        if (p.kategorie < 0 || p.kategorie > 3)
            noteOutOfRange(r, 1, p.kategorie);
        p.name = textAt(r, 2);
        p.preis = intAt(r, 3, 0, MaxPrice);
        p.bild = textAt(r, 4);
        pkw.insert(intAt(r, 0), p);
    });
    readTable(q, "maut", [](const QSqlQuery &r) {
        maut.insert(idAt(r, 0, land, "land"), float(numberAt(r, 1, 0, 1000)));
    });
    readTextMap(q, "frachtanbieter", frachtanbieter);
    readTable(q, "onlineshop", [](const QSqlQuery &r) {
        ShopArtikelInfo a;
        a.kategorie = intAt(r, 1, 0, 3);
        a.name = textAt(r, 2);
        a.preis = intAt(r, 3, 0, MaxPrice);
        a.wohlbefinden = intAt(r, 4, -100, 100);
        a.foto = textAt(r, 5);
        a.minWohnkategorie = intAt(r, 6, 0, 2);
        a.maxWohnkategorie = intAt(r, 7, 0, 2);
        onlineshop.insert(intAt(r, 0), a);
    });
    readTable(q, "immobilien", [](const QSqlQuery &r) {
        ImmobilieInfo h;
        h.kategorie = intAt(r, 1, 0, 2);
        h.titel = textAt(r, 2);
        h.text = textAt(r, 3);
        h.preis = intAt(r, 4, 0, MaxPrice);
        h.bild = textAt(r, 5);
        immobilien.insert(intAt(r, 0), h);
    });
}

// The tables without which no game can be started.
QString emptyVitalTable()
{
    const std::pair<const char *, bool> vital[] = {
        {"land", land.isEmpty()},           {"stadt", stadt.isEmpty()},
        {"waren", waren.isEmpty()},         {"gewerbetyp", gewerbetyp.isEmpty()},
        {"vorname", vorname.isEmpty()},     {"nachname", nachname.isEmpty()},
        {"firma", firma.isEmpty()},         {"rechtsform", rechtsform.isEmpty()},
    };
    for (const auto &v : vital)
        if (v.second)
            return QLatin1String(v.first);
    return QString();
}

} // namespace

bool loadDatenbank()
{
    return loadDatenbank(Datenbank::defaultPath());
}

bool loadDatenbank(const QString &path)
{
    Datenbank::clear();
    Datenbank::setLastError(QString());

    const QString connection = QLatin1String(QSqlDatabase::defaultConnection);
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    // Read-only: a missing file must fail here, not turn into an empty database.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!QFileInfo(path).isFile()) {
        Datenbank::setLastError(QStringLiteral("Datenbank nicht gefunden: ") + path);
        return false;
    }
    if (!db.open()) {
        Datenbank::setLastError(QStringLiteral("Datenbank kann nicht geoeffnet werden: ") + path
                                + QStringLiteral("\n") + db.lastError().text());
        return false;
    }

    // A file with damaged pages would be read in part: refuse it like a missing one.
    {
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()
            || check.value(0).toString() != QLatin1String("ok")) {
            const QString why = check.lastError().isValid() ? check.lastError().text()
                                                            : check.value(0).toString();
            db.close();
            Datenbank::setLastError(QStringLiteral("Datenbank ist beschädigt: ") + path
                                    + QStringLiteral("\n") + why);
            DebugLog::line(Datenbank::lastError());
            return false;
        }
    }

    damage.clear();
    readAll(db);

    // An empty table first: every id that points into it is broken then.
    const QString empty = emptyVitalTable();
    if (!empty.isEmpty()) {
        Datenbank::setLastError(QStringLiteral("Die Tabelle '") + empty
                                + QStringLiteral("' fehlt oder ist leer: ") + path);
        DebugLog::line(Datenbank::lastError());
        return false;
    }

    if (!damage.isEmpty()) {
        Datenbank::setLastError(QStringLiteral("Datenbank ist beschädigt: ") + path + QStringLiteral("\n") + damage);
        DebugLog::line(Datenbank::lastError());
        Datenbank::clear();
        return false;
    }
    return true;
}

namespace {

// Collects the qualifying keys in ascending order and draws one of them.
template<typename Map, typename Pred>
int pick(const Map &map, Pred qualifies)
{
    QVector<int> ids;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (qualifies(it.key(), it.value()))
            ids.append(it.key());
    if (ids.isEmpty())
        return -1;
    return ids.at(WinRand::rand() % ids.size());
}

template<typename Map>
int pickAny(const Map &map)
{
    return pick(map, [](int, const typename Map::mapped_type &) { return true; });
}

} // namespace

int randomLand()
{
    return pickAny(land);
}

int randomRegularLand()
{
    return pick(land, [](int id, const QString &) { return id < 10000; });
}

int randomStadt(int landId)
{
    return pick(stadt, [=](int, const StadtInfo &s) { return s.land == landId; });
}

int randomVorname(int landId, int weiblich)
{
    return pick(vorname, [=](int, const VornameInfo &v) {
        return v.land == landId && v.weiblich == weiblich;
    });
}

int randomNachname(int landId)
{
    return pick(nachname, [=](int, const NachnameInfo &n) { return n.land == landId; });
}

int randomFirma(int landId)
{
    return pick(firma, [=](int, const FirmaInfo &f) { return f.land == landId; });
}

int randomRechtsform(int landId)
{
    return pick(rechtsform, [=](int, const RechtsformInfo &r) { return r.land == landId; });
}

int randomLkwTyp()
{
    return pickAny(lkwtyp);
}

int randomLkwTypInKategorie(int kategorie)
{
    return pick(lkwtyp, [=](int, const LkwTypInfo &t) { return t.kategorie == kategorie; });
}

int randomReise()
{
    return pickAny(reise);
}

int randomPkw(int kategorie)
{
    return pick(pkw, [=](int, const PkwInfo &p) { return p.kategorie == kategorie; });
}

int randomFrachtanbieter()
{
    return pickAny(frachtanbieter);
}
