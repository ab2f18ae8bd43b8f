/*
 * Tests how the game database is loaded into the static containers of Datenbank, and which faults
 * in a file make the load fail. Small made-up databases with neutral column names show how single
 * cells are read. Copies of the shipped database, damaged by a few SQL statements, show which
 * values are refused with a message and which fall back to a default. The containers are shared by
 * all slots and replaced by a load, so a slot that looks at them loads or clears them itself
 * first. Slots that need the shipped database skip when it has not been built.
 */
#include "core/datenbank.h"
#include "platform/debuglog.h"
#include "platform/paths.h"
#include "velkortest.h"

#include <algorithm>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// A small database with every vital table filled and a few rows that show
// how cells are read. Tests drop or empty tables from it as they need.
const char *const kFixture[] = {
    "CREATE TABLE land (id INTEGER, name TEXT)",
    "INSERT INTO land VALUES (1, 'Deutschland'), (2, 'Polen'), (10001, 'USA'), (2, 'Polska')",
    "CREATE TABLE stadt (id INTEGER, name TEXT, land INTEGER, symbol INTEGER, x REAL, y REAL,"
    " tx REAL, ty REAL, bahn INTEGER, hafen INTEGER, flug INTEGER, vorwahlen TEXT)",
    "INSERT INTO stadt VALUES (4, 'Hamburg', 1, 6, 120.5, 80.25, -3.5, 10, 1, 0, 1, '040'),"
    " (7, 'Posen', 2, 2, 300, 90, 0, 0, 0, 1, 0, ''),"
    " (9, 'Kiel', 1, 2, 210, 1, 2, 3, 'z', NULL, 'ja', NULL)",
    "CREATE TABLE kennzeichen (stadt INTEGER, kz TEXT)",
    "INSERT INTO kennzeichen VALUES (4, 'HH')",
    "CREATE TABLE nachname (id INTEGER, name TEXT, land INTEGER)",
    "INSERT INTO nachname VALUES (1, 'Krummbein', 1)",
    "CREATE TABLE vorname (id INTEGER, name TEXT, land INTEGER, sex TEXT)",
    "INSERT INTO vorname VALUES (1, 'Otto', 1, 'm'), (2, 'Anna', 1, 'w'), (3, 'Max', 1, 'M'),"
    " (4, 'Kim', 1, ''), (5, 'Lu', 1, NULL)",
    "CREATE TABLE firma (id INTEGER, name TEXT, land INTEGER)",
    "INSERT INTO firma VALUES (1, 'Holzwerk Brenner', 1)",
    "CREATE TABLE rechtsform (id INTEGER, name TEXT, land INTEGER)",
    "INSERT INTO rechtsform VALUES (1, 'GmbH', 1)",
    "CREATE TABLE lkwkategorie (id INTEGER, name TEXT)",
    "INSERT INTO lkwkategorie VALUES (3, 'Gliederzugmaschine')",
    "CREATE TABLE lkwtyp (c0 INTEGER, c1 INTEGER, c2 TEXT, c3 INTEGER, c4 INTEGER, c5 INTEGER,"
    " c6 INTEGER, c7 INTEGER, c8 INTEGER, c9 INTEGER, c10 INTEGER, c11 INTEGER, c12 INTEGER,"
    " c13 INTEGER, c14 TEXT, c15 TEXT, c16 TEXT, c17 INTEGER)",
    "INSERT INTO lkwtyp VALUES (11, 3, 'unread', 324, 90, 33, 40, 28, 35, 1, 0, 1, 9500000,"
    " 13, 'n/a', 'lkw_bild', 'Kraftmann TX 440', 17),"
    " (12, 3, NULL, 300, 80, 30, 40, 25, 30, 'ja', NULL, 2, 8000000, 'k.A.', 7, 'lkw_b2', 'Kraftmann TX 300',"
    " 'neu')",
    "CREATE TABLE waren (id INTEGER, name TEXT, stk INTEGER, kuehl INTEGER, gefahr INTEGER,"
    " gross INTEGER)",
    "INSERT INTO waren VALUES (1, 'Holz', 0, 0, 0, 1), (2, 'Fisch', 1, 1, 0, 0),"
    " (3, 'Farbe', 0, 0, 2, 0), (4, 'Draht', 0, 0, 0, 0), (5, 'Kies', 0, 0, 0, 0),"
    " (6, 'Glas', 0, 0, 0, 0), (8, 'Niemand', 'ja', NULL, 'x', '')",
    "CREATE TABLE gewerbetyp (id INTEGER, name TEXT, tabelle TEXT, briefpapier TEXT)",
    "INSERT INTO gewerbetyp VALUES (0, 'Saegewerk', 'waren_saege', 'bb_saege'),"
    " (1, 'Fischerei', '', 'bb_fisch'),"
    " (2, 'Boese', 'land; DROP TABLE land', 'bb_boese'),"
    " (3, 'Schluesselwort', 'Group', 'bb_group'),"
    " (4, 'Ohne', 'waren_fehlt', 'bb_ohne')",
    "CREATE TABLE waren_saege (Ankauf INTEGER, Verkauf INTEGER)",
    "INSERT INTO waren_saege VALUES (1, 2), (3, 4), (5, 6), (2, NULL), (4, '')",
    "CREATE TABLE \"Group\" (Ankauf INTEGER, Verkauf INTEGER)",
    "INSERT INTO \"Group\" VALUES (6, 1), ('abc', 5)",
    "CREATE TABLE versicherung (id INTEGER, name TEXT, briefpapier TEXT)",
    "INSERT INTO versicherung VALUES (1, 'Rheinschild', 'rs'), (2, 'Nordanker', 'na')",
    "CREATE TABLE fahrzeugversicherer (a TEXT, b TEXT, c TEXT, d TEXT, e TEXT)",
    "INSERT INTO fahrzeugversicherer VALUES ('2', '500', '120000', '150', 'viel'),"
    " ('1', '1000', '90000', '300', '40000'), ('2', '500', '120000', '150', '60000')",
    "CREATE TABLE transportversicherer (a TEXT, b TEXT, c TEXT)",
    "INSERT INTO transportversicherer VALUES ('1', '2500', '180000')",
};

// Rebuilds a table of the same columns without its NOT NULL constraints, so
// that a test can empty a cell.
const char *const Unconstrained = "CREATE TABLE neu AS SELECT * FROM %1; DROP TABLE %1; ALTER TABLE neu RENAME TO %1";

// Creates the fixture database at path and then runs the statements of extra on it, which is how a
// test deletes from or drops a table. The path must name a new file, since CREATE TABLE fails on a
// table that already exists. A failing statement is logged and the rest still run, so one run
// shows all errors; the result is then false.
bool buildFixture(const QString &path, const QStringList &extra = {})
{
    bool ok = true;
    {
        // The connection and its query live in this inner block because Qt requires that no
        // QSqlDatabase or QSqlQuery object still uses a connection when removeDatabase is called
        // on its name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        QSqlQuery q(db);
        QStringList all;
        for (const char *s : kFixture)
            all << QString::fromUtf8(s);
        // The extra statements go last, so they find the tables created and filled.
        all << extra;
        for (const QString &s : all) {
            if (!q.exec(s)) {
                qWarning() << s << q.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

// A copy of the shipped database with the statements of damage (separated
// by ';') run on it; empty when that fails.
QString damagedCopy(const QString &damage)
{
    // The counter gives each call its own file name, kaputt_1, kaputt_2 and so on, because
    // QFile::copy refuses to overwrite. The directory is static so that the returned path stays
    // valid after the call; it is deleted when the program ends.
    static int n = 0;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kaputt_%1").arg(++n));
    if (!QFile::copy(Datenbank::defaultPath(), path))
        return QString();
    // QFile::copy takes over the permissions of the source. Without this a read-only database
    // would give a copy that the statements cannot change.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kaputt"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        // The SQLite driver runs one statement per exec, so the text is cut at each semicolon. A
        // damage text must therefore hold no semicolon inside a literal and none at its end, as
        // exec refuses the empty piece that would follow.
        for (const QString &statement : damage.split(QLatin1Char(';'))) {
            if (!ok)
                break;
            ok = q.exec(statement);
            if (!ok)
                qWarning() << statement << q.lastError().text();
            // Trimming is needed because pieces after the first begin with a space: " UPDATE stadt
            // ..." gives the verb UPDATE. The comparison below is case-sensitive, so damage texts
            // must write their verbs in capitals to be checked.
            const QString verb = statement.trimmed().section(QLatin1Char(' '), 0, 0);
            // SQL counts an UPDATE or DELETE that matches no row as a success. The test would then
            // run on an undamaged copy, so a row that has gone from the shipped database is
            // reported here as a failure.
            if (ok && (verb == QLatin1String("UPDATE") || verb == QLatin1String("DELETE"))
                && q.numRowsAffected() <= 0) {
                qWarning() << statement << "changed nothing";
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kaputt"));
    // Callers test for the empty path before loading, so broken damage SQL is not mistaken for a
    // refused database.
    return ok ? path : QString();
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table of
// rows for the slot of the same name without the ending, which then runs once per row and reads
// its row with QFETCH.
class TestDatenbank : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the intact fixture, set once in initTestCase. The tests only read this file; those
    // that need a changed one build another under its own name.
    QString m_path;

private slots:
    // Qt Test calls this slot before all others and runs none of them when it fails, so the tests
    // can rely on m_path.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("RaviZI"));
        QVERIFY(buildFixture(m_path));
    }

    // The fixture names its columns differently from the shipped database (c0 to c17, a to e), so
    // the values can only arrive in the right fields if columns are found by position.
    // Neighbouring cells mostly hold different numbers, which makes a swapped pair show up.
    void readsColumnsByPosition()
    {
        QVERIFY2(loadDatenbank(m_path), qPrintable(Datenbank::lastError()));
        // A successful load must leave no error text behind.
        QVERIFY(Datenbank::lastError().isEmpty());

        // A repeated key replaces the earlier row.
        QCOMPARE(Datenbank::land.keys(), (QList<int>{1, 2, 10001}));
        QCOMPARE(Datenbank::land.value(2), QStringLiteral("Polska"));

        const StadtInfo hh = Datenbank::stadt.value(4);
        QCOMPARE(hh.name, QStringLiteral("Hamburg"));
        QCOMPARE(hh.land, 1);
        QCOMPARE(hh.symbol, 6);
        QCOMPARE(hh.x, 120.5);
        QCOMPARE(hh.y, 80.25);
        QCOMPARE(hh.textX, -3.5);
        QCOMPARE(hh.textY, 10.0);
        // Each flag cell sets one bit of its own. Hamburg has 1, 0, 1 in bahn, hafen and flug,
        // giving 5; Posen has only hafen set, giving 2 below.
        QCOMPARE(hh.flags, 5);  // freight station and airport
        QCOMPARE(hh.vorwahlen, QStringLiteral("040"));
        QCOMPARE(Datenbank::stadt.value(7).flags, 2);
        // Flags that do not convert are false; an empty text cell gives empty text.
        const StadtInfo kiel = Datenbank::stadt.value(9);
        QCOMPARE(kiel.x, 210.0);
        // The three cells hold 'z', NULL and 'ja'. None of them is a number, so no bit is set and
        // the load still succeeds.
        QCOMPARE(kiel.flags, 0);
        QCOMPARE(kiel.vorwahlen, QString());

        QCOMPARE(Datenbank::kennzeichen.value(4), QStringLiteral("HH"));

        // Only the exact lower-case "m" is male.
        QCOMPARE(Datenbank::vorname.value(1).weiblich, 0);
        QCOMPARE(Datenbank::vorname.value(2).weiblich, 1);
        // Row 3 holds a capital 'M', which counts as female like every other value that is not
        // "m"; NULL in row 5 does too.
        QCOMPARE(Datenbank::vorname.value(3).weiblich, 1);
        QCOMPARE(Datenbank::vorname.value(4).weiblich, 1);
        QCOMPARE(Datenbank::vorname.value(5).weiblich, 1);
        QCOMPARE(Datenbank::vorname.value(1).name, QStringLiteral("Otto"));
        QCOMPARE(Datenbank::firma.value(1).land, 1);
        QCOMPARE(Datenbank::rechtsform.value(1).name, QStringLiteral("GmbH"));

        // The name comes from c16 and the picture from c15. The text 'unread' in c2 ends up in
        // none of the checked fields, and c3 to c14 follow in the order of the checks below.
        const LkwTypInfo t = Datenbank::lkwtyp.value(11);
        QCOMPARE(t.id, 11);
        QCOMPARE(t.kategorie, 3);
        QCOMPARE(t.name, QStringLiteral("Kraftmann TX 440"));
        QCOMPARE(t.leistung, 324);
        QCOMPARE(t.ladevolumen, 90);
        QCOMPARE(t.palettenstellplaetze, 33);
        QCOMPARE(t.gesamtgewicht, 40);
        QCOMPARE(t.verbrauchLeer, 28);
        QCOMPARE(t.verbrauchVoll, 35);
        QVERIFY(t.gabelstapler);
        QVERIFY(!t.kran);
        QVERIFY(t.kuehlung);
        QCOMPARE(t.preis, 9500000);
        QCOMPARE(t.wert13, 13);
        // Cell c14 holds 'n/a', which gives 0 rather than an error.
        QCOMPARE(t.wert14, 0);
        QCOMPARE(t.typKennzahl, 17);
        QCOMPARE(t.bild, QStringLiteral("lkw_bild"));
        // Flags and the columns nothing computes with read as false and 0
        // when they hold no number; a flag of any other number is set.
        const LkwTypInfo t2 = Datenbank::lkwtyp.value(12);
        // Row 12 holds 'ja', NULL and 2 in its three flag cells, so only the third is set.
        QVERIFY(!t2.gabelstapler && !t2.kran && t2.kuehlung);
        // Row 12 swaps the case of row 11: here c13 is the text 'k.A.' and c14 the number 7, so
        // both columns are seen with and without a number.
        QCOMPARE(t2.wert13, 0);
        QCOMPARE(t2.wert14, 7);
        QCOMPARE(t2.typKennzahl, 0);
        QCOMPARE(t2.preis, 8000000);

        const WareInfo fisch = Datenbank::waren.value(2);
        // The flags follow the name in the order stk, kuehl, gefahr, gross; the cells of this row
        // are 1, 1, 0, 0.
        QVERIFY(fisch.stueckgut && fisch.kuehlung && !fisch.gefahrgut && !fisch.uebergroesse);
        QVERIFY(Datenbank::waren.value(3).gefahrgut);  // any non-zero flag is set
        QVERIFY(Datenbank::waren.value(1).uebergroesse);
        const WareInfo niemand = Datenbank::waren.value(8);
        QVERIFY(!niemand.stueckgut && !niemand.kuehlung && !niemand.gefahrgut && !niemand.uebergroesse);

        // Insurer offers: row order, every row kept, text that is no number gives 0.
        QCOMPARE(Datenbank::fahrzeugversicherer.size(), 3);
        QCOMPARE(Datenbank::fahrzeugversicherer.at(0).versicherer, 2);
        // The last cell of the first row is 'viel'. A premium that is no number does not refuse
        // the file, unlike a number out of range, which the damaged copies below test.
        QCOMPARE(Datenbank::fahrzeugversicherer.at(0).tkBeitrag, 0);
        QCOMPARE(Datenbank::fahrzeugversicherer.at(1).vkBeitrag, 90000);
        QCOMPARE(Datenbank::fahrzeugversicherer.at(2).tkBeitrag, 60000);
        QCOMPARE(Datenbank::transportversicherer.size(), 1);
        QCOMPARE(Datenbank::transportversicherer.at(0).beitrag, 180000);

        // Tables the file lacks stay empty without failing the load.
        QVERIFY(Datenbank::maut.isEmpty());
        QVERIFY(Datenbank::onlineshop.isEmpty());
    }

    void readsGoodsTables()
    {
        // The capture has to exist before the load, because the messages checked below are written
        // while loading.
        DebugLog::Capture log;
        QVERIFY(loadDatenbank(m_path));

        const GewerbeInfo saege = Datenbank::gewerbetyp.value(0);
        QCOMPARE(saege.name, QStringLiteral("Saegewerk"));
        QCOMPARE(saege.briefpapier, QStringLiteral("bb_saege"));
        // The two columns are read independently. The rows (1, 2), (3, 4), (5, 6), (2, NULL) and
        // one more that has only a purchase give five ids here and three for sale, so the lists
        // may differ in length and their indexes do not correspond.
        QCOMPARE(saege.ankauf, (QVector<int>{1, 3, 5, 2, 4}));
        QCOMPARE(saege.verkauf, (QVector<int>{2, 4, 6}));

        // A table name that needs quoting works through the driver's escaping.
        QCOMPARE(Datenbank::gewerbetyp.value(3).ankauf, (QVector<int>{6}));
        QCOMPARE(Datenbank::gewerbetyp.value(3).verkauf, (QVector<int>{1, 5}));

        QVERIFY(Datenbank::gewerbetyp.value(1).ankauf.isEmpty());
        QVERIFY(log.contains(QStringLiteral("Ungueltige Warentabelle fuer Gewerbe Fischerei")));

        // A name that is no plain identifier never reaches SQL.
        const GewerbeInfo boese = Datenbank::gewerbetyp.value(2);
        QCOMPARE(boese.name, QStringLiteral("Boese"));
        QVERIFY(boese.ankauf.isEmpty() && boese.verkauf.isEmpty());
        QVERIFY(log.contains(QStringLiteral("Ungueltige Warentabelle fuer Gewerbe Boese")));
        QCOMPARE(Datenbank::land.size(), 3);

        // A goods table that is not there gives empty lists.
        const GewerbeInfo ohne = Datenbank::gewerbetyp.value(4);
        // The trade itself is kept with its other fields; only its lists are empty.
        QCOMPARE(ohne.briefpapier, QStringLiteral("bb_ohne"));
        QVERIFY(ohne.ankauf.isEmpty() && ohne.verkauf.isEmpty());

        // Goods 8 is in no trade's list. That is worth a message for each direction but does not
        // fail the load.
        QVERIFY(log.lines().contains(QStringLiteral("Ware 8(Niemand) wird nicht angekauft!")));
        QVERIFY(log.lines().contains(QStringLiteral("Ware 8(Niemand) wird nicht verkauft!")));
        // The lists of all trades count together: goods 1 is bought by trade 0 and sold by trade
        // 3, goods 6 the other way round, so neither is reported. The bracket keeps the search
        // from matching longer ids such as 10.
        QVERIFY(!log.contains(QStringLiteral("Ware 1(")));
        QVERIFY(!log.contains(QStringLiteral("Ware 6(")));
    }

    void missingFileFailsAndCreatesNothing()
    {
        // Fills the containers first, so that finding them empty after the failed load proves that
        // old contents were dropped.
        QVERIFY(loadDatenbank(m_path));
        const QString missing = m_dir.filePath(QStringLiteral("database/RaviZI"));
        QVERIFY(!loadDatenbank(missing));
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!Datenbank::lastError().isEmpty());
        QVERIFY(Datenbank::land.isEmpty());
        QVERIFY(Datenbank::stadt.isEmpty());
    }

    void unreadableFileFails()
    {
        const QString junk = m_dir.filePath(QStringLiteral("junk"));
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not a database, just some text of more than a hundred bytes, "
                "long enough that the driver reads a header and refuses it.");
        // Closing writes out what QFile has buffered; the load would otherwise find a file without
        // this text.
        f.close();
        QVERIFY(!loadDatenbank(junk));
        QVERIFY(!Datenbank::lastError().isEmpty());
    }

    void emptyVitalTableFails_data()
    {
        // One row per table without which a load must fail. The table's name is also the row's
        // name, so a failing run shows which table it was.
        QTest::addColumn<QString>("table");
        for (const char *t : {"land", "stadt", "waren", "gewerbetyp", "vorname", "nachname",
                              "firma", "rechtsform"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }

    void emptyVitalTableFails()
    {
        // Each row builds two fixtures of its own, leer_ with the table emptied and ohne_ with the
        // table dropped, and leaves the file at m_path alone.
        QFETCH(QString, table);
        const QString path = m_dir.filePath(QStringLiteral("leer_") + table);
        QVERIFY(buildFixture(path, {QStringLiteral("DELETE FROM ") + table}));
        QVERIFY(!loadDatenbank(path));
        // The error has to name the table at fault.
        QVERIFY(Datenbank::lastError().contains(table));

        // A missing table counts as empty.
        const QString path2 = m_dir.filePath(QStringLiteral("ohne_") + table);
        QVERIFY(buildFixture(path2, {QStringLiteral("DROP TABLE ") + table}));
        QVERIFY(!loadDatenbank(path2));
    }

    // A copy of the shipped database with one cell the game would compute
    // with damaged is refused with the database's message, which names the
    // table, the row and the column: a value beyond any sense, a cell
    // without a number, an id that names no row of the table it points into.
    // Rows without a message are damage-free variations that must load.
    void damagedCopyIsRefused_data()
    {
        // Each damage text is run by damagedCopy, so it may hold several statements, and an UPDATE
        // or DELETE in it must hit at least one row.
        QTest::addColumn<QString>("damage");
        // The message is searched for as a part of the error text, so most rows give only the
        // piece from the table's name on. An empty message marks a row that must load.
        QTest::addColumn<QString>("message");
        // Values out of range.
        QTest::newRow("city far off the map") << "UPDATE stadt SET y = 1e308 WHERE id = 1"
            << "Wert außerhalb des gültigen Bereichs in Tabelle stadt, Zeile mit id 1, Spalte y";
        // A map position may not be negative, while the offset of a label may: the fixture loads
        // with a tx of -3.5.
        QTest::newRow("city left of the map") << "UPDATE stadt SET x = -5 WHERE id = 1" << "Tabelle stadt, Zeile mit id 1, Spalte x: -5";
        // The literal 9e999 is too large for a double, so SQLite stores infinity. The expected
        // message stops before the value and does not depend on how infinity is printed.
        QTest::newRow("city at infinity") << "UPDATE stadt SET x = 9e999 WHERE id = 1" << "Tabelle stadt, Zeile mit id 1, Spalte x";
        QTest::newRow("label far away") << "UPDATE stadt SET textx = 1e6 WHERE id = 1" << "Tabelle stadt, Zeile mit id 1, Spalte textx";
        // 1e12 does not fit into a 32-bit int, whose largest value is 2147483647, so the range has
        // to be checked before the number is narrowed.
        QTest::newRow("consumption beyond int") << "UPDATE lkwtyp SET verbrauchvoll = 1e12 WHERE id = 1" << "Tabelle lkwtyp, Zeile mit id 1, Spalte verbrauchvoll";
        QTest::newRow("negative consumption") << "UPDATE lkwtyp SET verbrauchleer = -3 WHERE id = 1" << "Tabelle lkwtyp, Zeile mit id 1, Spalte verbrauchleer";
        // This is the largest 32-bit int and would fit its field, so it is refused by a limit
        // below that and not by overflow.
        QTest::newRow("truck price") << "UPDATE lkwtyp SET preis = 2147483647 WHERE id = 1" << "Tabelle lkwtyp, Zeile mit id 1, Spalte preis";
        QTest::newRow("pallets") << "UPDATE lkwtyp SET palettenstellplaetze = 100000 WHERE id = 1" << "Tabelle lkwtyp, Zeile mit id 1, Spalte palettenstellplaetze";
        // 1e308 is a finite double, so a test for infinity alone would let it through.
        QTest::newRow("toll") << "UPDATE maut SET satz = 1e308 WHERE land = 1" << "Tabelle maut, Zeile mit land 1, Spalte satz";
        QTest::newRow("negative toll") << "UPDATE maut SET satz = -1 WHERE land = 1" << "Tabelle maut, Zeile mit land 1, Spalte satz";
        // Text that spells a number is converted and then held to the range, whereas 'viel' reads
        // as 0. With no WHERE every row is damaged, and the message names the first. Tables
        // without a key column are reported by row number, counted from 1.
        QTest::newRow("insurance premium as text") << "UPDATE fahrzeugversicherer SET vkbeitrag = '99999999999'" << "Tabelle fahrzeugversicherer, Zeile 1, Spalte vkbeitrag";
        QTest::newRow("cargo insurance") << "UPDATE transportversicherer SET beitrag = -1" << "Tabelle transportversicherer, Zeile 1, Spalte beitrag";
        QTest::newRow("trip length") << "UPDATE reise SET dauer = 100000 WHERE id = 0" << "Tabelle reise, Zeile mit id 0, Spalte dauer";
        QTest::newRow("car price") << "UPDATE pkw SET preis = 1e12 WHERE id = 0" << "Tabelle pkw, Zeile mit id 0, Spalte preis";
        QTest::newRow("shop price") << "UPDATE onlineshop SET preis = -100 WHERE id = 0" << "Tabelle onlineshop, Zeile mit id 0, Spalte preis";
        QTest::newRow("home price") << "UPDATE immobilien SET preis = 3e9 WHERE id = 0" << "Tabelle immobilien, Zeile mit id 0, Spalte preis";
        // Categories a savegame would not take back.
        QTest::newRow("truck category beyond the fleet's")
            << "INSERT INTO lkwkategorie VALUES (6, 'Kipper'); UPDATE lkwtyp SET kategorie = 6 WHERE id = 1"
            << "Wert außerhalb des gültigen Bereichs in Tabelle lkwtyp, Zeile mit id 1, Spalte kategorie: 6";
        // As for the truck, the category is inserted first. Otherwise the value would be reported
        // as a missing reference, as with the 9 further down, and its range would not be tested.
        QTest::newRow("car category beyond the dealer's")
            << "INSERT INTO pkwkategorie VALUES (4, 'Oldtimer'); UPDATE pkw SET kategorie = 4 WHERE id = 0"
            << "Tabelle pkw, Zeile mit id 0, Spalte kategorie: 4";
        QTest::newRow("shop category") << "UPDATE onlineshop SET kategorie = 4 WHERE id = 0" << "Tabelle onlineshop, Zeile mit id 0, Spalte kategorie: 4";
        QTest::newRow("home category") << "UPDATE immobilien SET kategorie = 3 WHERE id = 0" << "Tabelle immobilien, Zeile mit id 0, Spalte kategorie: 3";
        // Ids that name no row of the table they point into.
        QTest::newRow("city in no country") << "UPDATE stadt SET land = 9999 WHERE id = 2"
            << "Verweis ins Leere in Tabelle stadt, Zeile mit id 2, Spalte land: 9999 fehlt in Tabelle land";
        // Rows of several tables may point to country 1, so the message leaves open which of them
        // is reported first.
        QTest::newRow("country of cities deleted") << "DELETE FROM land WHERE id = 1" << "Spalte land: 1 fehlt in Tabelle land";
        // The damaged cell is also the key that names the row, so the message shows the new value
        // 99999 twice. The toll row for country 9999 works the same way.
        QTest::newRow("plate of no city") << "UPDATE kennzeichen SET stadt = 99999 WHERE stadt = 1"
            << "Tabelle kennzeichen, Zeile mit stadt 99999, Spalte stadt: 99999 fehlt in Tabelle stadt";
        QTest::newRow("surname in no country") << "UPDATE nachname SET land = 9999 WHERE id = 1000"
            << "Tabelle nachname, Zeile mit id 1000, Spalte land: 9999 fehlt in Tabelle land";
        QTest::newRow("first name in no country") << "UPDATE vorname SET land = 9999 WHERE id = 1000"
            << "Tabelle vorname, Zeile mit id 1000, Spalte land: 9999 fehlt in Tabelle land";
        QTest::newRow("firm in no country") << "UPDATE firma SET land = 9999 WHERE id = 1000"
            << "Tabelle firma, Zeile mit id 1000, Spalte land: 9999 fehlt in Tabelle land";
        QTest::newRow("legal form in no country") << "UPDATE rechtsform SET land = 9999 WHERE id = 1000"
            << "Tabelle rechtsform, Zeile mit id 1000, Spalte land: 9999 fehlt in Tabelle land";
        // Category 9 is above the range as well, yet the expected message is the missing
        // reference, so that check has to come before the range check.
        QTest::newRow("truck of no category") << "UPDATE lkwtyp SET kategorie = 9 WHERE id = 1"
            << "Tabelle lkwtyp, Zeile mit id 1, Spalte kategorie: 9 fehlt in Tabelle lkwkategorie";
        // Goods tables skip cells that hold no number, but a number that names no goods is
        // refused.
        QTest::newRow("trade's goods id unknown") << "UPDATE waren_g00 SET Ankauf = 999 WHERE rowid = 1"
            << "Tabelle waren_g00, Zeile 1, Spalte Ankauf: 999 fehlt in Tabelle waren";
        // The message begins at the colon because goods 2 may stand in the table of any trade,
        // under purchase or sale.
        QTest::newRow("traded goods deleted") << "DELETE FROM waren WHERE id = 2" << ": 2 fehlt in Tabelle waren";
        QTest::newRow("vehicle cover of no insurer") << "UPDATE fahrzeugversicherer SET versicherer = 99 WHERE rowid = 1"
            << "Tabelle fahrzeugversicherer, Zeile 1, Spalte versicherer: 99 fehlt in Tabelle versicherung";
        QTest::newRow("cargo cover of no insurer") << "UPDATE transportversicherer SET versicherer = 99 WHERE rowid = 1"
            << "Tabelle transportversicherer, Zeile 1, Spalte versicherer: 99 fehlt in Tabelle versicherung";
        QTest::newRow("trip of no category") << "UPDATE reise SET kategorie = 9 WHERE id = 0"
            << "Tabelle reise, Zeile mit id 0, Spalte kategorie: 9 fehlt in Tabelle reisekategorie";
        QTest::newRow("car of no category") << "UPDATE pkw SET kategorie = 9 WHERE id = 0"
            << "Tabelle pkw, Zeile mit id 0, Spalte kategorie: 9 fehlt in Tabelle pkwkategorie";
        QTest::newRow("toll of no country") << "UPDATE maut SET land = 9999 WHERE land = 1"
            << "Tabelle maut, Zeile mit land 9999, Spalte land: 9999 fehlt in Tabelle land";
        // Cells that must hold a number and hold none.
        QTest::newRow("city coordinate as text") << "UPDATE stadt SET x = 'Mitte' WHERE id = 1"
            << "Keine Zahl in Tabelle stadt, Zeile mit id 1, Spalte x: 'Mitte'";
        // A single arg call fills in all three places of %1 in Unconstrained. The rebuilt table
        // keeps its columns in the same order, so reading by position still works; the added
        // semicolon separates the UPDATE, since the constant ends without one.
        QTest::newRow("city coordinate empty") << QString(Unconstrained).arg("stadt") + "; UPDATE stadt SET y = NULL WHERE id = 1"
            << "Keine Zahl in Tabelle stadt, Zeile mit id 1, Spalte y: leer";
        QTest::newRow("truck price as text") << "UPDATE lkwtyp SET preis = 'viel' WHERE id = 1"
            << "Keine Zahl in Tabelle lkwtyp, Zeile mit id 1, Spalte preis: 'viel'";
        QTest::newRow("toll as text") << "UPDATE maut SET satz = 'frei' WHERE land = 1"
            << "Keine Zahl in Tabelle maut, Zeile mit land 1, Spalte satz: 'frei'";
        // The text is reported as not being a number, before any search for a country of that id.
        QTest::newRow("first name's country as text") << "UPDATE vorname SET land = 'de' WHERE id = 1000"
            << "Keine Zahl in Tabelle vorname, Zeile mit id 1000, Spalte land: 'de'";
        QTest::newRow("shop price empty") << QString(Unconstrained).arg("onlineshop") + "; UPDATE onlineshop SET preis = NULL WHERE id = 0"
            << "Keine Zahl in Tabelle onlineshop, Zeile mit id 0, Spalte preis: leer";
        // With the column gone there is no name to print, so the message gives its position
        // instead.
        QTest::newRow("toll column missing") << "ALTER TABLE maut DROP COLUMN satz"
            << "Keine Zahl in Tabelle maut, Zeile mit land 1, Spalte 1: Spalte fehlt";
        // What a number column may hold: an integer where a real is expected,
        // number text in a column without a type; the cells nothing computes
        // with and the insurer tables read as 0 when they hold no number.
        QTest::newRow("integer and number text in real cells")
            << "CREATE TABLE neu (id INTEGER, name TEXT, land INTEGER, symbol INTEGER, x, y, textx, texty,"
               " gueterbahnhof, frachthafen, flughafen, vorwahlen TEXT);"
               " INSERT INTO neu SELECT id, name, land, symbol, CAST(x AS INTEGER), CAST(y AS TEXT), textx, texty,"
               " gueterbahnhof, frachthafen, flughafen, NULL FROM stadt; DROP TABLE stadt; ALTER TABLE neu RENAME TO stadt"
            << QString();
        // The table is rebuilt first so that achsen accepts NULL. These are cells for which a
        // missing number is tolerated, so the load must succeed.
        QTest::newRow("unread truck cells and insurer text")
            << QString(Unconstrained).arg("lkwtyp") + "; UPDATE lkwtyp SET nutzlast = 'k.A.', achsen = NULL WHERE id = 1;"
               " UPDATE fahrzeugversicherer SET tkbeitrag = 'viel' WHERE rowid = 1"
            << QString();
    }
    void damagedCopyIsRefused()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        const QString shipped = Datenbank::defaultPath();
        if (!QFile::exists(shipped))
            QSKIP("the game database has not been built");
        // An empty path means the damage could not be applied, which is a fault of the row's SQL
        // and not a refusal by the loader.
        const QString path = damagedCopy(damage);
        QVERIFY(!path.isEmpty());
        if (message.isEmpty()) {
            QVERIFY2(loadDatenbank(path), qPrintable(Datenbank::lastError()));
            // The value for city 1 in the shipped database. In the row that rebuilds stadt this
            // cell is stored as text, so the comparison also shows that the conversion keeps the
            // decimals.
            QCOMPARE(Datenbank::stadt.value(1).y, 1608.155);
            return;
        }
        QVERIFY(!loadDatenbank(path));
        QVERIFY2(Datenbank::lastError().contains(QStringLiteral("Datenbank ist beschädigt")), qPrintable(Datenbank::lastError()));
        QVERIFY2(Datenbank::lastError().contains(message), qPrintable(Datenbank::lastError()));
        // A refused file must leave no partly filled containers.
        QVERIFY(Datenbank::stadt.isEmpty());
        // Loading the shipped file again shows that a refusal does not affect the next load and
        // that the damage went into the copy only.
        QVERIFY(loadDatenbank(shipped));
    }

    // Cells whose default harms nothing read as that default in a copy of the
    // shipped database, and the rest of it loads as shipped.
    void damagedCopyKeepsDefaults_data()
    {
        QTest::addColumn<QString>("damage");
        // Names the branch of damagedCopyKeepsDefaults that compares the result. A name without a
        // branch of its own ends up in the last one, which is meant for the two goods rows.
        QTest::addColumn<QString>("check");
        // Only flags that were set are overwritten, so a flag read as false afterwards is a real
        // change.
        QTest::newRow("goods flag as text") << "UPDATE waren SET kuehlung = 'ja' WHERE kuehlung <> 0"
                                            << "goods flags";
        QTest::newRow("truck flag empty")
            << QString(Unconstrained).arg("lkwtyp") + "; UPDATE lkwtyp SET kuehlung = NULL, kran = 'nein'"
            << "truck flags";
        QTest::newRow("city flag as text") << "UPDATE stadt SET flughafen = 'ja' WHERE flughafen <> 0"
                                           << "city flags";
        QTest::newRow("truck column 17 as text") << "UPDATE lkwtyp SET baureihe = 'k.A.'" << "truck 17";
        // Columns are read by position, so this works only because the dropped column is the last
        // one; dropping an earlier one would shift all that follow.
        QTest::newRow("truck column 17 missing") << "ALTER TABLE lkwtyp DROP COLUMN baureihe" << "truck 17";
        QTest::newRow("trade's goods table missing") << "DROP TABLE waren_g01" << "goods table";
        QTest::newRow("trade's goods column missing") << "ALTER TABLE waren_g01 DROP COLUMN Verkauf"
                                                      << "goods column";
    }
    void damagedCopyKeepsDefaults()
    {
        QFETCH(QString, damage);
        QFETCH(QString, check);
        const QString shipped = Datenbank::defaultPath();
        if (!QFile::exists(shipped))
            QSKIP("the game database has not been built");
        // Loads the undamaged database first as the standard that the copy is compared with.
        QVERIFY(loadDatenbank(shipped));
        // These have to be copies and not references, since the second load below replaces the
        // contents of the containers.
        const auto waren = Datenbank::waren;
        const auto lkwtyp = Datenbank::lkwtyp;
        const auto stadt = Datenbank::stadt;
        const auto gewerbetyp = Datenbank::gewerbetyp;
        const QString path = damagedCopy(damage);
        QVERIFY(!path.isEmpty());
        QVERIFY2(loadDatenbank(path), qPrintable(Datenbank::lastError()));

        if (check == QLatin1String("goods flags")) {
            // Counts the goods that needed cooling before the damage. If there were none, the
            // checks in the loop would pass without proving anything.
            int was = 0;
            for (auto w = waren.cbegin(); w != waren.cend(); ++w) {
                was += w->kuehlung;
                QVERIFY(!Datenbank::waren.value(w.key()).kuehlung);
                // A neighbouring flag must be unchanged, so the damage stays within its own
                // column.
                QCOMPARE(Datenbank::waren.value(w.key()).stueckgut, w->stueckgut);
            }
            QVERIFY(was > 0);
        } else if (check == QLatin1String("truck flags")) {
            for (auto t = lkwtyp.cbegin(); t != lkwtyp.cend(); ++t) {
                const LkwTypInfo now = Datenbank::lkwtyp.value(t.key());
                QVERIFY(!now.kuehlung && !now.kran);
                // The third flag and the price were not damaged and must match the shipped values.
                QCOMPARE(now.gabelstapler, t->gabelstapler);
                QCOMPARE(now.preis, t->preis);
            }
        } else if (check == QLatin1String("city flags")) {
            int airports = 0;
            for (auto c = stadt.cbegin(); c != stadt.cend(); ++c) {
                airports += (c->flags & StadtFlughafen) != 0;
                // Only the airport bit may be lost. A city with flags 5, freight station and
                // airport, must come back with the freight station bit alone.
                QCOMPARE(Datenbank::stadt.value(c.key()).flags, c->flags & ~StadtFlughafen);
            }
            QVERIFY(airports > 0);
        } else if (check == QLatin1String("truck 17")) {
            // At least one truck must have had a number here, or reading 0 for all of them would
            // show nothing.
            QVERIFY(std::any_of(lkwtyp.cbegin(), lkwtyp.cend(), [](const LkwTypInfo &t) { return t.typKennzahl != 0; }));
            for (auto t = lkwtyp.cbegin(); t != lkwtyp.cend(); ++t) {
                QCOMPARE(Datenbank::lkwtyp.value(t.key()).typKennzahl, 0);
                QCOMPARE(Datenbank::lkwtyp.value(t.key()).name, t->name);
            }
        } else {
            // The damaged table waren_g01 belongs to trade 1. Both of its lists must have been
            // filled before, or their loss could not be seen.
            const GewerbeInfo was = gewerbetyp.value(1);
            const GewerbeInfo now = Datenbank::gewerbetyp.value(1);
            QVERIFY(!was.ankauf.isEmpty() && !was.verkauf.isEmpty());
            QCOMPARE(now.name, was.name);
            QCOMPARE(now.verkauf, QVector<int>());
            // Dropping the whole table empties both lists, while dropping only Verkauf must leave
            // the purchases as they were.
            QCOMPARE(now.ankauf, check == QLatin1String("goods table") ? QVector<int>() : was.ankauf);
            // Trade 0 has a table of its own and must not be affected by the damage to trade 1.
            QCOMPARE(Datenbank::gewerbetyp.value(0).verkauf, gewerbetyp.value(0).verkauf);
        }
        // Whatever the damage, no city may be dropped.
        QCOMPARE(Datenbank::stadt.size(), stadt.size());
    }

    // Other code may fill the containers by hand without any file; clear empties them before and
    // after, so nothing is left for a later test.
    void handFilledContainers()
    {
        Datenbank::clear();
        QVERIFY(Datenbank::stadt.isEmpty());
        Datenbank::stadt.insert(3, StadtInfo{});
        QCOMPARE(Datenbank::stadt.size(), 1);
        Datenbank::clear();
    }

    void shippedDatabaseLoads()
    {
        const QString path = Datenbank::defaultPath();
        if (!QFile::exists(path))
            QSKIP("the game database has not been built");
        const bool loaded = loadDatenbank();
        if (!loaded && Datenbank::land.isEmpty() && Datenbank::stadt.isEmpty()
            && Datenbank::waren.isEmpty() && Datenbank::gewerbetyp.isEmpty()
            && Datenbank::vorname.isEmpty() && Datenbank::nachname.isEmpty()
            && Datenbank::firma.isEmpty() && Datenbank::rechtsform.isEmpty())
            QSKIP("the game database holds its tables but no data yet");
        QVERIFY2(loaded, qPrintable(Datenbank::lastError()));
        // Country 1 is the home country that the loop below filters by; without it the check of
        // the plates would have little meaning.
        QVERIFY(Datenbank::land.contains(1));
        // Every home-country city needs a plate prefix for the new-game page.
        for (auto it = Datenbank::stadt.cbegin(); it != Datenbank::stadt.cend(); ++it)
            if (it.value().land == 1)
                QVERIFY2(Datenbank::kennzeichen.contains(it.key()),
                         qPrintable(QString::number(it.key())));
        // A trade may lack purchases or sales, but not both. qAsConst keeps the loop from
        // detaching, and so copying, a shared container.
        for (const GewerbeInfo &g : qAsConst(Datenbank::gewerbetyp))
            QVERIFY2(!g.ankauf.isEmpty() || !g.verkauf.isEmpty(), qPrintable(g.name));
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output is included below, after
// the class it refers to.
VELKOR_TEST_MAIN(TestDatenbank)
#include "tst_datenbank.moc"
