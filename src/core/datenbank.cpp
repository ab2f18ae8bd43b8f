#include "core/datenbank.h"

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

// The table being read and the first of its cells that held a number no
// field of the game can take (beyond int, infinite): such a file is damaged.
const char *currentTable = "";
QString wildCell;

void noteWild(const QSqlQuery &q)
{
    if (wildCell.isEmpty())
        wildCell = QStringLiteral("%1, Zeile mit id %2").arg(QLatin1String(currentTable), q.value(0).toString());
}

int intAt(const QSqlQuery &q, int col)
{
    const QVariant v = q.value(col);
    if (v.type() == QVariant::Double || v.type() == QVariant::LongLong) {
        const double d = v.toDouble();
        if (!std::isfinite(d) || d < double(std::numeric_limits<int>::min())
            || d > double(std::numeric_limits<int>::max())) {
            noteWild(q);
            return 0;
        }
    }
    return v.toInt();
}

double numberAt(const QSqlQuery &q, int col)
{
    const double d = q.value(col).toDouble();
    if (!std::isfinite(d)) {
        noteWild(q);
        return 0.0;
    }
    return d;
}

bool flagAt(const QSqlQuery &q, int col)
{
    return q.value(col).toInt() != 0;
}

QString textAt(const QSqlQuery &q, int col)
{
    return q.value(col).toString();
}

// The insurer tables keep their numbers as text.
int textIntAt(const QSqlQuery &q, int col)
{
    bool ok = false;
    const qlonglong v = q.value(col).toString().trimmed().toLongLong(&ok, 10);
    if (ok && (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())) {
        noteWild(q);
        return 0;
    }
    return ok ? int(v) : 0;
}

// Runs one "SELECT * from <table>" and hands every row to fill.
template<typename Fill>
void readTable(QSqlQuery &q, const char *table, Fill fill)
{
    currentTable = table;
    if (!q.exec(QStringLiteral("SELECT * from ") + QLatin1String(table)))
        return;  // a missing table leaves its container empty
    while (q.next())
        fill(q);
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
// skipped, because the two columns may be of different lengths.
QVector<int> readGoodsColumn(const QSqlDatabase &db, const QString &quotedTable, const char *column)
{
    QVector<int> ids;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT %1 from %2").arg(QLatin1String(column), quotedTable)))
        return ids;
    while (q.next()) {
        const QVariant v = q.value(0);
        if (v.isNull())
            continue;
        bool ok = false;
        const int id = v.toString().trimmed().toInt(&ok, 10);
        if (ok)
            ids.append(id);
    }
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
            const QString quoted = db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
            g.ankauf = readGoodsColumn(db, quoted, "Ankauf");
            g.verkauf = readGoodsColumn(db, quoted, "Verkauf");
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

void readAll(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    readTextMap(q, "land", land);
    readTable(q, "stadt", [](const QSqlQuery &r) {
        StadtInfo s;
        s.land = intAt(r, 2);
        s.name = textAt(r, 1);
        s.symbol = intAt(r, 3);
        s.x = numberAt(r, 4);
        s.y = numberAt(r, 5);
        s.textX = numberAt(r, 6);
        s.textY = numberAt(r, 7);
        s.flags = (flagAt(r, 8) ? StadtGueterbahnhof : 0) | (flagAt(r, 9) ? StadtFrachthafen : 0)
                  | (flagAt(r, 10) ? StadtFlughafen : 0);
        s.vorwahlen = textAt(r, 11);
        stadt.insert(intAt(r, 0), s);
    });
    readTextMap(q, "kennzeichen", kennzeichen);
    readTable(q, "nachname", [](const QSqlQuery &r) {
        nachname.insert(intAt(r, 0), NachnameInfo{intAt(r, 2), textAt(r, 1)});
    });
    readTable(q, "vorname", [](const QSqlQuery &r) {
        // Only the exact lower-case "m" is male.
        const int weiblich = textAt(r, 3) == QLatin1String("m") ? 0 : 1;
        vorname.insert(intAt(r, 0), VornameInfo{intAt(r, 2), weiblich, textAt(r, 1)});
    });
    readTable(q, "firma", [](const QSqlQuery &r) {
        firma.insert(intAt(r, 0), FirmaInfo{intAt(r, 2), textAt(r, 1)});
    });
    readTable(q, "rechtsform", [](const QSqlQuery &r) {
        rechtsform.insert(intAt(r, 0), RechtsformInfo{intAt(r, 2), textAt(r, 1)});
    });
    readTextMap(q, "lkwkategorie", lkwkategorie);
    readTable(q, "lkwtyp", [](const QSqlQuery &r) {
        LkwTypInfo t;
        t.id = intAt(r, 0);
        t.kategorie = intAt(r, 1);
        t.name = textAt(r, 16);
        t.leistung = intAt(r, 3);
        t.ladevolumen = intAt(r, 4);
        t.palettenstellplaetze = intAt(r, 5);
        t.gesamtgewicht = intAt(r, 6);
        t.verbrauchLeer = intAt(r, 7);
        t.verbrauchVoll = intAt(r, 8);
        t.gabelstapler = flagAt(r, 9);
        t.kran = flagAt(r, 10);
        t.kuehlung = flagAt(r, 11);
        t.preis = intAt(r, 12);
        t.wert13 = intAt(r, 13);
        t.wert14 = intAt(r, 14);
        t.typKennzahl = intAt(r, 17);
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
        fahrzeugversicherer.append(FahrzeugversichererInfo{textIntAt(r, 0), textIntAt(r, 1),
                                                           textIntAt(r, 2), textIntAt(r, 3),
                                                           textIntAt(r, 4)});
    });
    readTable(q, "transportversicherer", [](const QSqlQuery &r) {
        transportversicherer.append(
            TransportversichererInfo{textIntAt(r, 0), textIntAt(r, 1), textIntAt(r, 2)});
    });
    readTextMap(q, "reisekategorie", reisekategorie);
    readTable(q, "reise", [](const QSqlQuery &r) {
        reise.insert(intAt(r, 0), ReiseInfo{intAt(r, 1), textAt(r, 2), intAt(r, 3), intAt(r, 4),
                                            textAt(r, 5)});
    });
    readTextMap(q, "pkwkategorie", pkwkategorie);
    readTable(q, "pkw", [](const QSqlQuery &r) {
        pkw.insert(intAt(r, 0), PkwInfo{intAt(r, 1), textAt(r, 2), intAt(r, 3), textAt(r, 4)});
    });
    readTable(q, "maut", [](const QSqlQuery &r) {
        maut.insert(intAt(r, 0), float(numberAt(r, 1)));
    });
    readTextMap(q, "frachtanbieter", frachtanbieter);
    readTable(q, "onlineshop", [](const QSqlQuery &r) {
        onlineshop.insert(intAt(r, 0),
                          ShopArtikelInfo{intAt(r, 1), textAt(r, 2), intAt(r, 3), intAt(r, 4),
                                          textAt(r, 5), intAt(r, 6), intAt(r, 7)});
    });
    readTable(q, "immobilien", [](const QSqlQuery &r) {
        immobilien.insert(intAt(r, 0), ImmobilieInfo{intAt(r, 1), textAt(r, 2), textAt(r, 3),
                                                     intAt(r, 4), textAt(r, 5)});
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

// The size of the map (its picture, in map units): every city lies on it.
constexpr double MapWidth = 3251.0;
constexpr double MapHeight = 3094.0;

// The first value the game would compute with that lies outside any sense
// (a position off the map, a price beyond 20 million EUR, a negative
// consumption), or an empty string. The bounds are far wider than the
// shipped data needs; what lies beyond them would crash the map or book
// absurd bills.
QString outOfRange()
{
    if (!wildCell.isEmpty())
        return wildCell;
    auto in = [](double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; };
    constexpr double MaxPrice = 2e9;      // cents
    constexpr double MaxInsurance = 1e8;  // cents a year
    for (auto it = stadt.cbegin(); it != stadt.cend(); ++it) {
        const StadtInfo &c = it.value();
        if (!in(c.x, 0, MapWidth) || !in(c.y, 0, MapHeight) || !in(c.textX, -1000, 1000)
            || !in(c.textY, -1000, 1000) || !in(c.symbol, 0, 11))
            return QStringLiteral("stadt, Zeile mit id %1").arg(it.key());
    }
    for (auto it = lkwtyp.cbegin(); it != lkwtyp.cend(); ++it) {
        const LkwTypInfo &t = it.value();
        if (!in(t.leistung, 0, 5000) || !in(t.ladevolumen, 0, 1000) || !in(t.palettenstellplaetze, 0, 200)
            || !in(t.gesamtgewicht, 0, 200) || !in(t.verbrauchLeer, 0, 500) || !in(t.verbrauchVoll, 0, 500)
            || !in(t.preis, 0, MaxPrice))
            return QStringLiteral("lkwtyp, Zeile mit id %1").arg(it.key());
    }
    for (int i = 0; i < fahrzeugversicherer.size(); ++i) {
        const FahrzeugversichererInfo &f = fahrzeugversicherer.at(i);
        if (!in(f.vkSelbstbeteiligung, 0, MaxInsurance) || !in(f.vkBeitrag, 0, MaxInsurance)
            || !in(f.tkSelbstbeteiligung, 0, MaxInsurance) || !in(f.tkBeitrag, 0, MaxInsurance))
            return QStringLiteral("fahrzeugversicherer, Zeile %1").arg(i + 1);
    }
    for (int i = 0; i < transportversicherer.size(); ++i) {
        const TransportversichererInfo &t = transportversicherer.at(i);
        if (!in(t.selbstbeteiligung, 0, MaxInsurance) || !in(t.beitrag, 0, MaxInsurance))
            return QStringLiteral("transportversicherer, Zeile %1").arg(i + 1);
    }
    for (auto it = reise.cbegin(); it != reise.cend(); ++it)
        if (!in(it->preis, 0, MaxPrice) || !in(it->dauer, 0, 365))
            return QStringLiteral("reise, Zeile mit id %1").arg(it.key());
    for (auto it = pkw.cbegin(); it != pkw.cend(); ++it)
        if (!in(it->preis, 0, MaxPrice))
            return QStringLiteral("pkw, Zeile mit id %1").arg(it.key());
    for (auto it = maut.cbegin(); it != maut.cend(); ++it)
        if (!in(it.value(), 0, 1000))
            return QStringLiteral("maut, Zeile mit land %1").arg(it.key());
    for (auto it = onlineshop.cbegin(); it != onlineshop.cend(); ++it)
        if (!in(it->preis, 0, MaxPrice) || !in(it->wohlbefinden, -100, 100)
            || !in(it->minWohnkategorie, 0, 2) || !in(it->maxWohnkategorie, 0, 2))
            return QStringLiteral("onlineshop, Zeile mit id %1").arg(it.key());
    for (auto it = immobilien.cbegin(); it != immobilien.cend(); ++it)
        if (!in(it->preis, 0, MaxPrice))
            return QStringLiteral("immobilien, Zeile mit id %1").arg(it.key());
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

    wildCell.clear();
    readAll(db);

    const QString wild = outOfRange();
    if (!wild.isEmpty()) {
        Datenbank::setLastError(QStringLiteral("Datenbank ist beschädigt: ") + path
                                + QStringLiteral("\nWert außerhalb des gültigen Bereichs in Tabelle ") + wild);
        DebugLog::line(Datenbank::lastError());
        Datenbank::clear();
        return false;
    }

    const QString empty = emptyVitalTable();
    if (!empty.isEmpty()) {
        Datenbank::setLastError(QStringLiteral("Die Tabelle '") + empty
                                + QStringLiteral("' fehlt oder ist leer: ") + path);
        DebugLog::line(Datenbank::lastError());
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
