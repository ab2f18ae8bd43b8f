// Checks the built static database (./database/RaviZI in the game folder)
// against the invariants the game relies on. Every check collects all its
// violations and names each one, so one run shows everything to mend.
#include "velkortest.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// A name of its own keeps this connection apart from Qt's default one. Opening, reading and
// closing all find the database through it.
const char *kConnection = "databaselint";

// One table row, its cells addressed by position from 0. Asking for a column the row lacks gives 0
// or an empty text, so a table that is too narrow leads to reported violations and not to a read
// out of bounds.
struct Row {
    QVector<QVariant> cells;
    int i(int col) const { return col < cells.size() ? cells[col].toInt() : 0; }
    QString s(int col) const { return col < cells.size() ? cells[col].toString() : QString(); }
    // i() gives 0 for text that is no number as well as for a stored zero; this tells the two
    // apart. It goes through the text, so a "12" stored as text counts as an integer, while NULL,
    // an empty text and 12.5 do not.
    bool isInt(int col) const
    {
        bool ok = false;
        if (col < cells.size())
            cells[col].toString().toInt(&ok);
        return ok;
    }
};

} // namespace

// Each check gathers its violations in a QStringList, passes it by reference to the helpers and
// hands it to report() at the end. Qt Test runs the slots in the order of their declaration, with
// initTestCase() before and cleanupTestCase() after them. The checks share only the connection and
// the two maps lands and cities.
class TestDatabaseLint : public QObject
{
    Q_OBJECT

private:
    // Fetches the handle on each call and keeps none as a member, because removeDatabase() warns
    // about a connection that is still in use while a handle to it is alive.
    QSqlDatabase db() const { return QSqlDatabase::database(kConnection); }

    // Every row of a table, columns by position as the game reads them.
    QVector<Row> rows(const QString &table, int minColumns, QStringList &v) const
    {
        QVector<Row> out;
        // A missing table costs one line and gives no rows, so the calling check can carry on with
        // its other tables.
        if (!db().tables().contains(table)) {
            v << QStringLiteral("table %1 is missing").arg(table);
            return out;
        }
        QSqlQuery q(db());
        // SQL cannot bind a table name as a value, so it goes into the query text. The names
        // passed in here are literals from this code, not data.
        if (!q.exec(QStringLiteral("SELECT * from %1").arg(table))) {
            v << QStringLiteral("table %1: %2").arg(table, q.lastError().text());
            return out;
        }
        // Too few columns are reported, but the rows are still read, with the absent cells
        // counting as 0 or empty.
        if (q.record().count() < minColumns)
            v << QStringLiteral("table %1 has %2 columns, needs %3").arg(table).arg(q.record().count()).arg(minColumns);
        while (q.next()) {
            Row r;
            for (int c = 0; c < q.record().count(); ++c)
                r.cells << q.value(c);
            out << r;
        }
        return out;
    }

    // Indexes the rows by column 0. A QMap is walked in ascending key order, and the check for
    // gaps in the onlineshop ids relies on that.
    QMap<int, Row> byId(const QString &table, int minColumns, QStringList &v) const
    {
        QMap<int, Row> out;
        for (const Row &r : rows(table, minColumns, v)) {
            // A bad row is reported but still inserted. An id that is no number lands under key 0,
            // and a repeated id replaces the earlier row, so later checks see the last one read.
            if (!r.isInt(0))
                v << QStringLiteral("%1: id \"%2\" is not an integer").arg(table, r.s(0));
            else if (out.contains(r.i(0)))
                v << QStringLiteral("%1: id %2 appears twice").arg(table).arg(r.i(0));
            out.insert(r.i(0), r);
        }
        return out;
    }

    // isInt() has to be asked too, because i() alone would take an empty cell or a word for a
    // valid 0.
    static void checkFlag(const QString &what, const Row &r, int col, QStringList &v)
    {
        if (!r.isInt(col) || (r.i(col) != 0 && r.i(col) != 1))
            v << QStringLiteral("%1: column %2 is \"%3\", not 0 or 1").arg(what).arg(col).arg(r.s(col));
    }

    // Lists every violation (a failure message would be cut short), then fails.
    static void report(const QStringList &v)
    {
        // noquote() prints the line as it is; otherwise qWarning() would wrap it in quotes and
        // escape the quotes inside.
        for (const QString &line : v)
            qWarning().noquote() << line;
        // On failure QVERIFY2 returns from report() only, not from the check that called it, so
        // the call belongs at the end of a check.
        QVERIFY2(v.isEmpty(), qPrintable(QStringLiteral("%1 violations, listed above").arg(v.size())));
    }

    // Lands whose cities get customers: a city with map symbol 1 to 8, or any
    // city off the network (ids of 10000 and above get customers whatever
    // their symbol).
    QSet<int> customerLands(QStringList &v) const
    {
        QSet<int> out;
        for (auto it = cities.cbegin(); it != cities.cend(); ++it) {
            // Column 2 of stadt is the land, column 3 the map symbol. A city 12000 with symbol 9
            // adds its land through its id, while a city 500 with symbol 9 does not.
            const int sym = it->i(3);
            if ((sym >= 1 && sym <= 8) || it.key() >= 10000)
                out.insert(it->i(2));
        }
        // With an empty set, peopleAndFirms() would count names for land 1 alone and could pass,
        // so this is a violation in itself.
        if (out.isEmpty())
            v << QStringLiteral("no land has a customer city");
        return out;
    }

    // Both maps are keyed by id. They are filled in initTestCase(), read again in geography() and
    // used by the checks of people and firms.
    QMap<int, Row> lands;
    QMap<int, Row> cities;

private slots:
    void initTestCase()
    {
        // A missing file must fail, never be created: open read-only.
        QVERIFY2(QFileInfo::exists(QStringLiteral("./database/RaviZI")), "./database/RaviZI does not exist");
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        // The path is relative, so the test has to be started with the game folder as its working
        // directory.
        d.setDatabaseName(QStringLiteral("./database/RaviZI"));
        // Connect options take effect only when they are set before open().
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY2(d.open(), qPrintable(d.lastError().text()));
        // Complaints about these two tables are dropped here because geography() reads both again
        // and reports them. Loading them at this point lets peopleAndFirms() also work when it is
        // run on its own.
        QStringList ignored;
        lands = byId(QStringLiteral("land"), 2, ignored);
        cities = byId(QStringLiteral("stadt"), 12, ignored);
    }

    void cleanupTestCase()
    {
        lands.clear();
        cities.clear();
        // The temporary handle dies at the end of this statement, so none is left when the
        // connection is removed on the next line.
        QSqlDatabase::database(kConnection).close();
        QSqlDatabase::removeDatabase(kConnection);
    }

    void geography()
    {
        QStringList v;
        lands = byId(QStringLiteral("land"), 2, v);
        cities = byId(QStringLiteral("stadt"), 12, v);
        if (!lands.contains(1))
            v << QStringLiteral("land 1 (the home country) is missing");
        for (auto it = lands.cbegin(); it != lands.cend(); ++it)
            if (it->s(1).trimmed().isEmpty())
                v << QStringLiteral("land %1 has no name").arg(it.key());

        // Filled while the cities are walked and compared only afterwards, since a land can be
        // found lacking only when all its cities have been seen.
        QSet<int> landsWithTown;
        for (auto it = cities.cbegin(); it != cities.cend(); ++it) {
            const QString what = QStringLiteral("stadt %1 (%2)").arg(it.key()).arg(it->s(1));
            const int sym = it->i(3);
            if (!lands.contains(it->i(2)))
                v << QStringLiteral("%1: land %2 does not exist").arg(what).arg(it->i(2));
            // Symbols 9 to 11 are valid but are no towns. A city with symbol 10 passes here and
            // adds nothing to landsWithTown, yet in land 1 it is a violation.
            if (sym < 1 || sym > 11)
                v << QStringLiteral("%1: map symbol %2 is outside 1 to 11").arg(what).arg(sym);
            if (sym >= 1 && sym <= 8)
                landsWithTown.insert(it->i(2));
            if (it->i(2) == 1 && (sym < 1 || sym > 8))
                v << QStringLiteral("%1: land 1 rows are the new-game city list, symbol %2 is no town").arg(what).arg(sym);
            for (int col = 8; col <= 10; ++col)
                checkFlag(what, *it, col, v);
            if (it->s(1).trimmed().isEmpty())
                v << QStringLiteral("stadt %1 has no name").arg(it.key());
        }
        // Lands from 10000 up are exempt: land 10001 passes even if all its cities carry symbol 9.
        for (auto it = lands.cbegin(); it != lands.cend(); ++it)
            if (it.key() < 10000 && !landsWithTown.contains(it.key()))
                v << QStringLiteral("land %1 (%2) has no city with symbol 1 to 8").arg(it.key()).arg(it->s(1));

        // The id of a plate row is the id of its city. The check runs both ways: a plate needs an
        // existing city, and a city of land 1 needs a plate.
        const QMap<int, Row> plates = byId(QStringLiteral("kennzeichen"), 2, v);
        for (auto it = plates.cbegin(); it != plates.cend(); ++it)
            if (!cities.contains(it.key()))
                v << QStringLiteral("kennzeichen: city %1 does not exist").arg(it.key());
        // value() gives an empty Row for a city without a plate, so a missing row and a blank
        // prefix end in the same message.
        for (auto it = cities.cbegin(); it != cities.cend(); ++it)
            if (it->i(2) == 1 && plates.value(it.key()).s(1).trimmed().isEmpty())
                v << QStringLiteral("stadt %1 (%2) of land 1 has no licence-plate prefix").arg(it.key()).arg(it->s(1));

        const QMap<int, Row> tolls = byId(QStringLiteral("maut"), 2, v);
        for (auto it = tolls.cbegin(); it != tolls.cend(); ++it) {
            if (!lands.contains(it.key()))
                v << QStringLiteral("maut: land %1 does not exist").arg(it.key());
            bool ok = false;
            // The rate is parsed from the cell's text with a decimal point: "0.15" and "0" pass,
            // while "0,15", an empty text and a negative number do not.
            const double rate = it->s(1).toDouble(&ok);
            if (!ok || rate < 0)
                v << QStringLiteral("maut: land %1 has rate \"%2\"").arg(it.key()).arg(it->s(1));
        }
        report(v);
    }

    void peopleAndFirms()
    {
        QStringList v;
        const QSet<int> customers = customerLands(v);
        // Rows per land. The operator [] starts a new land at 0, and value() below gives 0 for a
        // land without rows, so such a land fails the minimums as well.
        QMap<int, int> male, female, surnames, firms, forms;
        QMap<QString, QSet<int>> unknownLand; // table -> lands its rows name that do not exist

        for (const Row &r : byId(QStringLiteral("vorname"), 4, v)) {
            const QString sex = r.s(3);
            if (sex == QLatin1String("m"))
                ++male[r.i(2)];
            else if (sex == QLatin1String("w"))
                ++female[r.i(2)];
            else
                v << QStringLiteral("vorname %1 (%2): sex \"%3\" is neither \"m\" nor \"w\"").arg(r.i(0)).arg(r.s(1), sex);
            // Collected per table instead of reported at once, so a thousand rows of one missing
            // land give a single line.
            if (!lands.contains(r.i(2)))
                unknownLand[QStringLiteral("vorname")].insert(r.i(2));
            if (r.s(1).trimmed().isEmpty())
                v << QStringLiteral("vorname %1 is empty").arg(r.i(0));
        }
        // These three tables share a layout, with the text in column 1 and the land in column 2.
        // The pointer leads each table to its own counter, so one loop can fill all three.
        const struct {
            const char *table;
            QMap<int, int> *count;
        } perLand[] = {{"nachname", &surnames}, {"firma", &firms}, {"rechtsform", &forms}};
        for (const auto &t : perLand) {
            for (const Row &r : byId(QLatin1String(t.table), 3, v)) {
                ++(*t.count)[r.i(2)];
                if (!lands.contains(r.i(2)))
                    unknownLand[QLatin1String(t.table)].insert(r.i(2));
                if (r.s(1).trimmed().isEmpty())
                    v << QStringLiteral("%1 %2 is empty").arg(QLatin1String(t.table)).arg(r.i(0));
            }
        }

        for (auto it = unknownLand.cbegin(); it != unknownLand.cend(); ++it) {
            // A QSet has no dependable order; sorting keeps the message the same from run to run.
            QList<int> ids = it->values();
            std::sort(ids.begin(), ids.end());
            QStringList text;
            for (int id : ids)
                text << QString::number(id);
            v << QStringLiteral("%1: rows of lands that do not exist: %2").arg(it.key(), text.join(QStringLiteral(", ")));
        }

        // Land 1 is held to the same minimums even if it has no customers. In a set it counts once
        // when it is already among the customer lands.
        QSet<int> needNames = customers;
        needNames.insert(1); // insurers' contact persons and applicants come from land 1
        QList<int> sorted = needNames.values();
        std::sort(sorted.begin(), sorted.end());
        for (int land : sorted) {
            const QString what = QStringLiteral("land %1 (%2)").arg(land).arg(lands.value(land).s(1));
            // The sexes are counted apart, so a land with 200 male and 59 female first names still
            // fails.
            if (male.value(land) < 60)
                v << QStringLiteral("%1: %2 male first names, needs 60").arg(what).arg(male.value(land));
            if (female.value(land) < 60)
                v << QStringLiteral("%1: %2 female first names, needs 60").arg(what).arg(female.value(land));
            if (surnames.value(land) < 100)
                v << QStringLiteral("%1: %2 surnames, needs 100").arg(what).arg(surnames.value(land));
            if (firms.value(land) < 60)
                v << QStringLiteral("%1: %2 firm names, needs 60").arg(what).arg(firms.value(land));
            if (forms.value(land) < 1)
                v << QStringLiteral("%1: no legal form").arg(what);
        }
        report(v);
    }

    void tradesAndGoods()
    {
        QStringList v;
        const QMap<int, Row> goods = byId(QStringLiteral("waren"), 6, v);
        for (auto it = goods.cbegin(); it != goods.cend(); ++it) {
            const QString what = QStringLiteral("waren %1 (%2)").arg(it.key()).arg(it->s(1));
            for (int col = 2; col <= 5; ++col)
                checkFlag(what, *it, col, v);
            if (it->s(1).trimmed().isEmpty())
                v << QStringLiteral("waren %1 has no name").arg(it.key());
        }
        // The else spares a misleading second line: without the key, goods[39] would be an empty
        // Row and look like goods that are not oversize.
        if (!goods.contains(39))
            v << QStringLiteral("goods 39 is missing (oversize goods to or from overseas become 39)");
        else if (goods[39].i(5) != 1)
            v << QStringLiteral("goods 39 is not oversize");
        bool overseasGoods = false;
        for (int id : goods.keys())
            overseasGoods = overseasGoods || id >= 10000;
        if (!overseasGoods)
            v << QStringLiteral("no goods with an id of 10000 or above");

        const QMap<int, Row> trades = byId(QStringLiteral("gewerbetyp"), 4, v);
        // Gathered over all trades: bought takes the goods in their Ankauf lists, sold those in
        // their Verkauf lists. The checks after the loop compare the two with each other and with
        // waren.
        QSet<int> bought, sold;
        // Each trade names its own goods table in column 2, and that name becomes part of a query.
        // The pattern asks for letters, digits and underscores without a leading digit.
        const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        for (int id = 0; id <= 30; ++id)
            if (!trades.contains(id))
                v << QStringLiteral("trade %1 is missing").arg(id);
        for (auto it = trades.cbegin(); it != trades.cend(); ++it) {
            const QString what = QStringLiteral("gewerbetyp %1 (%2)").arg(it.key()).arg(it->s(1));
            if (it.key() < 0 || it.key() > 30)
                v << QStringLiteral("%1: trade ids run 0 to 30").arg(what);
            if (it->s(1).trimmed().isEmpty() || it->s(3).trimmed().isEmpty())
                v << QStringLiteral("%1: name or letterhead stem is empty").arg(what);
            const QString table = it->s(2);
            if (!plain.match(table).hasMatch()) {
                v << QStringLiteral("%1: goods table \"%2\" is no plain identifier").arg(what, table);
                continue;
            }
            // A trade without a usable table adds nothing to bought and sold. One wrong name here
            // can therefore lead to further lines below about goods that no trade buys or sells.
            if (!db().tables().contains(table)) {
                v << QStringLiteral("%1: goods table %2 is missing").arg(what, table);
                continue;
            }
            // Quoting lets a name that is also an SQL keyword still work as a table name.
            const QString quoted = db().driver()->escapeIdentifier(table, QSqlDriver::TableName);
            const struct {
                const char *column;
                QSet<int> *into;
            } lists[] = {{"Ankauf", &bought}, {"Verkauf", &sold}};
            for (const auto &l : lists) {
                QSqlQuery q(db());
                // The column name stays unquoted on purpose of the check: SQLite can take an
                // unknown name in double quotes for a text and return it for each row, which would
                // hide a missing column. Unquoted, the query fails and the column is reported.
                if (!q.exec(QStringLiteral("SELECT %1 from %2").arg(QLatin1String(l.column), quoted))) {
                    v << QStringLiteral("%1: %2 has no column %3").arg(what, table, QLatin1String(l.column));
                    continue;
                }
                int n = 0;
                while (q.next()) {
                    // The two lists share the rows of one table but can differ in length, so a
                    // NULL is a gap and not a violation.
                    if (q.value(0).isNull())
                        continue;
                    bool ok = false;
                    const int g = q.value(0).toString().toInt(&ok);
                    if (!ok)
                        continue;
                    // Counts the integers found, known goods or not, so a list made up of NULLs
                    // alone is reported as empty.
                    ++n;
                    // An unknown number goes into the set too, so it can turn up again when
                    // shipped goods are compared with received ones.
                    l.into->insert(g);
                    if (!goods.contains(g))
                        v << QStringLiteral("%1: %2 lists unknown goods %3").arg(what, QLatin1String(l.column)).arg(g);
                }
                if (n == 0)
                    v << QStringLiteral("%1: %2 list is empty").arg(what, QLatin1String(l.column));
            }
        }
        for (auto it = goods.cbegin(); it != goods.cend(); ++it) {
            if (!bought.contains(it.key()))
                v << QStringLiteral("goods %1 (%2) is bought by no trade").arg(it.key()).arg(it->s(1));
            if (!sold.contains(it.key()))
                v << QStringLiteral("goods %1 (%2) is sold by no trade").arg(it.key()).arg(it->s(1));
        }
        // A receiver is drawn among the customers that buy the goods shipped.
        for (int g : sold)
            if (!bought.contains(g))
                v << QStringLiteral("goods %1 is shipped but no trade receives it").arg(g);
        // Only goods that some trade ships count here. A hazardous row in waren that no Verkauf
        // list names does not satisfy the check.
        bool hazardous = false, oversize = false;
        for (int g : sold) {
            hazardous = hazardous || goods.value(g).i(4) == 1;
            oversize = oversize || goods.value(g).i(5) == 1;
        }
        if (!hazardous)
            v << QStringLiteral("no trade ships hazardous goods");
        if (!oversize)
            v << QStringLiteral("no trade ships oversize goods");
        report(v);
    }

    void vehicles()
    {
        QStringList v;
        const QMap<int, Row> cats = byId(QStringLiteral("lkwkategorie"), 2, v);
        for (int c = 0; c <= 5; ++c)
            if (cats.value(c).s(1).trimmed().isEmpty())
                v << QStringLiteral("lkwkategorie %1 is missing or has no name").arg(c);

        // Category and equipment (forklift, crane, cooling) of every type, as
        // the vehicle models of the cut-scenes show them.
        struct Expect {
            // from and to are type ids, both inclusive. The entry {17, 18, 1, 0, 1, 1} asks types
            // 17 and 18 for category 1 with crane and cooling but no forklift.
            int from, to, kategorie, gabel, kran, kuehl;
        };
        // The ranges cover 1 to 58 without gap or overlap, so each of these ids matches exactly
        // one entry. A further type needs an entry here and a higher bound in the loop that looks
        // for missing ids.
        const Expect expected[] = {
            {1, 6, 0, 0, 0, 0},     {7, 8, 1, 0, 0, 0},     {9, 10, 1, 0, 0, 1},    {11, 12, 1, 1, 0, 0},
            {13, 14, 1, 1, 0, 1},   {15, 16, 1, 0, 1, 0},   {17, 18, 1, 0, 1, 1},   {19, 19, 2, 0, 0, 0},
            {20, 20, 2, 0, 0, 1},   {21, 21, 2, 0, 1, 0},   {22, 22, 2, 0, 1, 1},   {23, 28, 3, 0, 0, 0},
            {29, 34, 3, 0, 0, 1},   {35, 37, 4, 0, 0, 0},   {38, 40, 4, 1, 0, 0},   {41, 43, 4, 0, 0, 1},
            {44, 46, 4, 1, 0, 1},   {47, 52, 5, 0, 0, 0},   {53, 58, 5, 0, 0, 1},
        };
        const QMap<int, Row> types = byId(QStringLiteral("lkwtyp"), 18, v);
        for (int id = 1; id <= 58; ++id)
            if (!types.contains(id))
                v << QStringLiteral("lkwtyp %1 is missing").arg(id);
        for (auto it = types.cbegin(); it != types.cend(); ++it) {
            const Row &t = *it;
            const QString what = QStringLiteral("lkwtyp %1 (%2)").arg(it.key()).arg(t.s(16));
            const Expect *e = nullptr;
            for (const Expect &x : expected)
                if (it.key() >= x.from && it.key() <= x.to)
                    e = &x;
            // An id outside all ranges has nothing to be compared with, and the checks below
            // dereference e, so the row ends here.
            if (!e) {
                v << QStringLiteral("%1: type ids run 1 to 58").arg(what);
                continue;
            }
            if (t.i(1) != e->kategorie)
                v << QStringLiteral("%1: category %2, expected %3").arg(what).arg(t.i(1)).arg(e->kategorie);
            for (int col = 9; col <= 11; ++col)
                checkFlag(what, t, col, v);
            // The message prints the three flags as a run of digits: 101 is a forklift and cooling
            // without a crane.
            if (t.i(9) != e->gabel || t.i(10) != e->kran || t.i(11) != e->kuehl)
                v << QStringLiteral("%1: equipment %2%3%4, expected %5%6%7")
                         .arg(what).arg(t.i(9)).arg(t.i(10)).arg(t.i(11)).arg(e->gabel).arg(e->kran).arg(e->kuehl);
            // Power and fuel are required only in categories 0, 3 and 5. Column 8 may not be below
            // column 7, so 300/600 passes and 600/300 is reported.
            const bool driving = e->kategorie == 0 || e->kategorie == 3 || e->kategorie == 5;
            if (driving && (t.i(3) <= 0 || t.i(7) <= 0 || t.i(8) < t.i(7)))
                v << QStringLiteral("%1: power %2 kW, fuel %3/%4 l are implausible").arg(what).arg(t.i(3)).arg(t.i(7)).arg(t.i(8));
            // Category 0 is the one that need not carry anything, so zeros in columns 4 and 5 pass
            // there.
            if (e->kategorie != 0 && (t.i(4) <= 0 || t.i(5) <= 0))
                v << QStringLiteral("%1: carries nothing (%2 m³, %3 pallets)").arg(what).arg(t.i(4)).arg(t.i(5));
            if (t.i(6) <= 0 || t.i(12) <= 0)
                v << QStringLiteral("%1: weight %2 t or price %3 missing").arg(what).arg(t.i(6)).arg(t.i(12));
            if (t.s(15).trimmed().isEmpty() || t.s(16).trimmed().isEmpty())
                v << QStringLiteral("lkwtyp %1: picture or model name is empty").arg(it.key());
        }

        const QMap<int, Row> carCats = byId(QStringLiteral("pkwkategorie"), 2, v);
        const QMap<int, Row> cars = byId(QStringLiteral("pkw"), 5, v);
        // Cars 0 to 14 must exist, but higher ids are accepted, unlike vehicle types, whose ids
        // end at 58.
        for (int id = 0; id <= 14; ++id)
            if (!cars.contains(id))
                v << QStringLiteral("pkw %1 is missing").arg(id);
        // Car categories are checked both ways: a car needs a category from 0 to 3, and each of
        // these four needs at least one car.
        QSet<int> carCategoriesUsed;
        for (auto it = cars.cbegin(); it != cars.cend(); ++it) {
            carCategoriesUsed.insert(it->i(1));
            if (it->i(1) < 0 || it->i(1) > 3)
                v << QStringLiteral("pkw %1: category %2 is outside 0 to 3").arg(it.key()).arg(it->i(1));
            if (it->i(3) <= 0 || it->s(2).trimmed().isEmpty() || it->s(4).trimmed().isEmpty())
                v << QStringLiteral("pkw %1: name, price or picture missing").arg(it.key());
        }
        for (int c = 0; c <= 3; ++c) {
            if (!carCategoriesUsed.contains(c))
                v << QStringLiteral("car category %1 has no car").arg(c);
            if (carCats.value(c).s(1).trimmed().isEmpty())
                v << QStringLiteral("pkwkategorie %1 is missing or has no name").arg(c);
        }
        if (cars.contains(14) && cars[14].i(1) != 0)
            v << QStringLiteral("pkw 14, the new-game car, should be a small car (category 0)");
        report(v);
    }

    void privateLife()
    {
        QStringList v;
        const QMap<int, Row> homes = byId(QStringLiteral("immobilien"), 6, v);
        // The count and the ids work together: with exactly nine rows and 0 to 8 all present,
        // there is no room for any other id.
        if (homes.size() != 9)
            v << QStringLiteral("immobilien has %1 rows, needs exactly 9").arg(homes.size());
        for (int id = 0; id < 9; ++id) {
            if (!homes.contains(id)) {
                v << QStringLiteral("immobilien %1 is missing").arg(id);
                continue;
            }
            // Whole-number division puts three homes in a row into each category: 0 to 2 into 0, 3
            // to 5 into 1 and 6 to 8 into 2.
            if (homes[id].i(1) != id / 3)
                v << QStringLiteral("immobilien %1: category %2, expected %3").arg(id).arg(homes[id].i(1)).arg(id / 3);
            if (homes[id].i(4) <= 0 || homes[id].s(2).trimmed().isEmpty())
                v << QStringLiteral("immobilien %1: title or price missing").arg(id);
        }

        const QMap<int, Row> shop = byId(QStringLiteral("onlineshop"), 8, v);
        if (shop.size() < 39)
            v << QStringLiteral("onlineshop has %1 items, the home scenes use 39").arg(shop.size());
        int expectedId = 0;
        for (auto it = shop.cbegin(); it != shop.cend(); ++it, ++expectedId) {
            // After a gap the count goes on from the id found, so one gap gives one line. With the
            // ids 0, 1, 4, 5 the message says that 4 follows 1, and 5 then passes.
            if (it.key() != expectedId) {
                v << QStringLiteral("onlineshop ids must run from 0 without gaps: %1 follows %2").arg(it.key()).arg(expectedId - 1);
                expectedId = it.key();
            }
            const Row &a = *it;
            if (a.i(1) < 0 || a.i(1) > 3)
                v << QStringLiteral("onlineshop %1: category %2 is outside 0 to 3").arg(it.key()).arg(a.i(1));
            // Columns 6 and 7 are the ends of a range of home categories, within the same 0 to 2
            // as in immobilien. 1 to 2 passes, 2 to 1 does not.
            if (a.i(6) < 0 || a.i(7) > 2 || a.i(6) > a.i(7))
                v << QStringLiteral("onlineshop %1: home categories %2 to %3").arg(it.key()).arg(a.i(6)).arg(a.i(7));
            if (a.i(3) <= 0 || a.s(2).trimmed().isEmpty())
                v << QStringLiteral("onlineshop %1: name or price missing").arg(it.key());
        }
        // The name is compared exactly, so a trailing space or another spelling fails. A missing
        // row reads as an empty name and fails too.
        if (shop.value(8).s(2) != QLatin1String("Tennisplatz"))
            v << QStringLiteral("onlineshop 8 is \"%1\", must be \"Tennisplatz\"").arg(shop.value(8).s(2));
        if (shop.value(9).s(2) != QLatin1String("Yacht"))
            v << QStringLiteral("onlineshop 9 is \"%1\", must be \"Yacht\"").arg(shop.value(9).s(2));

        const QMap<int, Row> tripCats = byId(QStringLiteral("reisekategorie"), 2, v);
        const QMap<int, Row> trips = byId(QStringLiteral("reise"), 6, v);
        bool luxury = false;
        if (trips.isEmpty())
            v << QStringLiteral("reise is empty");
        for (auto it = trips.cbegin(); it != trips.cend(); ++it) {
            // Collected over all trips, as a single one of category 3 is enough.
            luxury = luxury || it->i(1) == 3;
            if (!tripCats.contains(it->i(1)))
                v << QStringLiteral("reise %1: category %2 does not exist").arg(it.key()).arg(it->i(1));
            if (it->i(3) <= 0 || it->i(4) <= 0 || it->s(5).trimmed().isEmpty())
                v << QStringLiteral("reise %1: price, length or picture missing").arg(it.key());
        }
        if (!luxury)
            v << QStringLiteral("no trip of category 3 (luxury)");
        report(v);
    }

    void moneyPartners()
    {
        QStringList v;
        const QMap<int, Row> insurers = byId(QStringLiteral("versicherung"), 3, v);
        // 3 and 11 are not in the list, so those two may be absent. Other insurers are allowed,
        // but like the listed ones they need a name and a letterhead.
        for (int id : {1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13})
            if (!insurers.contains(id))
                v << QStringLiteral("insurer %1 is missing (its claim rules exist)").arg(id);
        for (auto it = insurers.cbegin(); it != insurers.cend(); ++it)
            if (it->s(1).trimmed().isEmpty() || it->s(2).trimmed().isEmpty())
                v << QStringLiteral("versicherung %1: name or letterhead missing").arg(it.key());

        const struct {
            const char *table;
            int columns;
        } offers[] = {{"fahrzeugversicherer", 5}, {"transportversicherer", 3}};
        for (const auto &o : offers) {
            // Read with rows() and not byId(), because column 0 holds the insurer. An insurer with
            // several offers would otherwise be reported as a duplicate id.
            const QVector<Row> list = rows(QLatin1String(o.table), o.columns, v);
            if (list.isEmpty())
                v << QStringLiteral("%1 has no offer").arg(QLatin1String(o.table));
            for (int n = 0; n < list.size(); ++n) {
                const Row &r = list[n];
                if (!insurers.contains(r.i(0)))
                    v << QStringLiteral("%1 row %2: insurer %3 does not exist").arg(QLatin1String(o.table)).arg(n).arg(r.i(0));
                // Runs over the columns after the insurer, 1 to 4 for fahrzeugversicherer and 1 to
                // 2 for transportversicherer. Each must hold a whole number of 0 or more, and a
                // missing cell fails through isInt().
                for (int col = 1; col < o.columns; ++col)
                    if (!r.isInt(col) || r.i(col) < 0)
                        v << QStringLiteral("%1 row %2: column %3 is \"%4\"").arg(QLatin1String(o.table)).arg(n).arg(col).arg(r.s(col));
            }
        }

        const QMap<int, Row> providers = byId(QStringLiteral("frachtanbieter"), 2, v);
        // Only the number of providers matters here; their ids may have gaps.
        if (providers.size() < 8)
            v << QStringLiteral("%1 freight providers, needs at least 8").arg(providers.size());
        for (auto it = providers.cbegin(); it != providers.cend(); ++it)
            if (it->s(1).trimmed().isEmpty())
                v << QStringLiteral("frachtanbieter %1 has no name").arg(it.key());
        report(v);
    }
};

VELKOR_TEST_MAIN(TestDatabaseLint)
#include "tst_databaselint.moc"
