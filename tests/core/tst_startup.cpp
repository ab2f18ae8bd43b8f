/*
 * Tests the start-up steps at two levels. Display mode switching, window placement, style sheets,
 * table columns and elided labels are called directly in this process. For missing or damaged data
 * the real program is started as a child process in a temporary folder and judged by its exit code
 * and its error output. Those tests take velkor4, database/ and map/ from the current directory,
 * so the test has to be started in the folder that holds them.
 */
#include "velkortest.h"

#include "core/guihelpers.h"
#include "core/settings.h"
#include "core/splashscreen.h"
#include "core/startup.h"

#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>

// Start-up of the real program and the placement helpers every window uses.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void placementHelpers();
    void splashShowsTheStepAsWritten();
    void loadStyleSheetMissingFile();
    // Qt Test finds the rows of a test through the function of the same name with _data at the
    // end.
    void columnsFitTheView_data();
    void columnsFitTheView();
    void elidedLabelKeepsTheText();
    void missingDatabaseReportsAndExits();
    void damagedDataReportsAndExits_data();
    void damagedDataReportsAndExits();
    void displayModeAtStartAndExit();
};

// applyWantedMode and restoreMode return true only when they really switched, and m_applied lists
// the switches the fake was asked for. The steps build on each other: the second part restores the
// mode recorded at the top.
void TestStartup::displayModeAtStartAndExit()
{
    auto backend = std::make_unique<FakeDisplayModeBackend>();
    FakeDisplayModeBackend *fake = backend.get();
    fake->m_modes = {DisplayMode(1024, 768, 32, 60), DisplayMode(1280, 1024, 32, 60)};
    fake->m_current = DisplayMode(1280, 1024, 32, 60);
    Settings s(std::move(backend));
    // Has to be read before the first switch, since this is the mode to go back to at exit.
    const DisplayMode recorded = s.currentDisplayMode();

    // The stored mode equals the desktop's: nothing is switched, at start or exit.
    s.Width = 1280, s.Height = 1024, s.BitsPerPixel = 32, s.Frequency = 60;
    QVERIFY(!Startup::applyWantedMode(s));
    QVERIFY(!Startup::restoreMode(s, recorded));
    QVERIFY(fake->m_applied.isEmpty());

    // Another stored mode: switched at start, restored at exit.
    s.Width = 1024, s.Height = 768;
    // Colour depth and frequency still hold 32 and 60 from above, so the wanted mode is exactly
    // the first one offered.
    QVERIFY(Startup::applyWantedMode(s));
    QCOMPARE(fake->current(), DisplayMode(1024, 768, 32, 60));
    QVERIFY(Startup::restoreMode(s, recorded));
    QCOMPARE(fake->current(), recorded);

    // No usable mode: the desktop stays as it is.
    auto none = std::make_unique<FakeDisplayModeBackend>();
    none->m_current = DisplayMode(800, 600, 32, 60);
    Settings empty(std::move(none));
    QCOMPARE(empty.displayModeCount(), 0);
    empty.Width = 1024, empty.Height = 768, empty.BitsPerPixel = 32, empty.Frequency = 60;
    QVERIFY(!Startup::applyWantedMode(empty));
    // No raw pointer was kept before the move, so the fake is fetched back from the Settings; the
    // cast is valid because it was created as a FakeDisplayModeBackend above.
    auto *emptyFake = static_cast<FakeDisplayModeBackend *>(empty.backend());
    QVERIFY(emptyFake->m_applied.isEmpty());
}

void TestStartup::splashShowsTheStepAsWritten()
{
    SplashScreen::message(QStringLiteral("Routenplanung wird initialisiert ..."));
    // The static SplashScreen::message hides the getter of the same name in the base class, so the
    // getter is called with its class name.
    QCOMPARE(SplashScreen::instance()->QSplashScreen::message(),
             QStringLiteral("Routenplanung wird initialisiert ..."));
}

// The widgets are not shown, so no window manager can move them and the geometry can be compared
// exactly.
void TestStartup::placementHelpers()
{
    QWidget ref;
    ref.setGeometry(40, 30, 1920, 1200);

    // The reference's own position is not added.
    QWidget w;
    w.resize(1000, 600);
    centerWidget(&w, &ref);
    // (1920 - 1000) / 2 = 460 and (1200 - 600) / 2 = 300; the reference's 40 and 30 do not appear.
    QCOMPARE(w.pos(), QPoint(460, 300));

    // Larger than the reference: negative, halved rounding down.
    QWidget big;
    big.resize(1925, 1207);
    centerWidget(&big, &ref);
    // -5 / 2 and -7 / 2 must become -3 and -4. Plain integer division would cut towards zero and
    // give -2 and -3.
    QCOMPARE(big.pos(), QPoint(-3, -4));

    QWidget c;
    setCenteredGeometry(&c, &ref, 101, 51);
    QCOMPARE(c.geometry(), QRect(909, 574, 101, 51));

    QWidget r;
    setRelativeGeometry(&r, &ref, 0.5, 0.25);
    // The size is 0.5 * 1920 = 960 by 0.25 * 1200 = 300, then centred: (1920 - 960) / 2 = 480 and
    // (1200 - 300) / 2 = 450.
    QCOMPARE(r.geometry(), QRect(480, 450, 960, 300));

    // The worked example: 0.97 of 1920 x 1200, capped at 1158 x 864.
    QWidget m;
    setRelativeGeometryMax(&m, &ref, 0.97, 0.97, 1158, 864);
    // 0.97 gives about 1862 x 1164, so both caps apply. Centring uses the capped size: (1920 -
    // 1158) / 2 = 381 and (1200 - 864) / 2 = 168.
    QCOMPARE(m.geometry(), QRect(381, 168, 1158, 864));
}

void TestStartup::loadStyleSheetMissingFile()
{
    QWidget w;
    w.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    // A missing file must return false and leave the widget's present style alone.
    QVERIFY(!loadStyleSheet(QStringLiteral("/nonexistent/style.qss"), &w));
    QCOMPARE(w.styleSheet(), QStringLiteral("QWidget { color: red; }"));
}

// Columns a few pixels too wide for their table give up margin, never text;
// a table far too wide keeps its columns (its window needs the mend).
void TestStartup::columnsFitTheView_data()
{
    // 0 is no real width: columnsFitTheView replaces it with one that depends on the measured
    // columns.
    QTest::addColumn<int>("tableWidth");
    QTest::addColumn<bool>("fits");
    QTest::newRow("wide enough") << 700 << true;
    QTest::newRow("a few pixels short") << 0 << true;
    QTest::newRow("far too narrow") << 200 << false;
}

void TestStartup::columnsFitTheView()
{
    QFETCH(int, tableWidth);
    QFETCH(bool, fits);
    QTableWidget t(3, 4);
    t.setHorizontalHeaderLabels({ QStringLiteral("Auftrag"), QStringLiteral("Empfänger"), QStringLiteral("Betrag"),
                                  QStringLiteral("Intervall") });
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            t.setItem(r, c, new QTableWidgetItem(QStringLiteral("Hausverwaltung %1").arg(r * 4 + c)));
    // Without the row header only the frame separates the table's width from its viewport's, which
    // the width calculation below relies on.
    t.verticalHeader()->hide();
    t.resizeColumnsToContents();
    const int natural = t.horizontalHeader()->length();
    QVector<int> text(4);
    // Row 2 holds the numbers 8 to 11 and so the longest texts of the last two columns.
    for (int c = 0; c < 4; ++c)
        text[c] = t.fontMetrics().horizontalAdvance(t.item(2, c)->text());
    // "a few pixels short": the view 10 pixels narrower than the columns.
    const int frame = 2 * t.frameWidth();
    t.resize(tableWidth ? tableWidth : natural + frame - 10, 200);
    t.show();
    // The viewport gets its final size only when the table is shown, so the fitting has to wait
    // for that.
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    fitColumnsToView(&t);
    QCoreApplication::processEvents();
    QCOMPARE(t.horizontalHeader()->length() <= t.viewport()->width(), fits);
    for (int c = 0; c < 4; ++c)
        QVERIFY2(t.columnWidth(c) >= text[c], qPrintable(QString::number(c)));
    // It holds when the view changes size.
    t.resize(t.width() - 4, 200);
    // fitColumnsToView is not called again here; the columns have to follow the resize by
    // themselves and give up another 4 pixels.
    QCoreApplication::processEvents();
    if (fits && tableWidth == 0)
        QVERIFY(t.horizontalHeader()->length() <= t.viewport()->width());
}

void TestStartup::elidedLabelKeepsTheText()
{
    QLabel l;
    l.resize(120, 20);
    const QString lang = QStringLiteral("Jena, Lohrbrink Vertrieb Textilfabrik UG (haftungsbeschränkt)");
    setElidedText(&l, lang);
    QVERIFY(l.text().endsWith(QChar(0x2026)));
    QVERIFY(l.fontMetrics().horizontalAdvance(l.text()) <= 120);
    // The full text moves to the tool tip when the label shortens it. The same label is then given
    // a short text, which must also remove the old tool tip.
    QCOMPARE(l.toolTip(), lang);
    setElidedText(&l, QStringLiteral("Jena"));
    QCOMPARE(l.text(), QStringLiteral("Jena"));
    QVERIFY(l.toolTip().isEmpty());
}

void TestStartup::missingDatabaseReportsAndExits()
{
    // The game folder's program, started in a folder without database/.
    const QString exe = QDir::current().absoluteFilePath(QStringLiteral("velkor4"));
    QVERIFY2(QFileInfo::exists(exe), qPrintable(exe));
    QTemporaryDir cwd, home;
    QVERIFY(cwd.isValid() && home.isValid());

    QProcess p;
    p.setWorkingDirectory(cwd.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKOR_HOME"), home.path());
    // Nobody can close a message box here, so the run has to end by itself and leave its message
    // on the error output.
    env.insert(QStringLiteral("VELKOR_NONINTERACTIVE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(exe, QStringList());
    QVERIFY(p.waitForStarted(10000));
    QVERIFY2(p.waitForFinished(30000), "the program did not end");
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(err.contains(QStringLiteral("Database Error")), qPrintable(err));
    // Opening read-only must not have created a database file.
    QVERIFY(!QFileInfo::exists(cwd.filePath(QStringLiteral("database/RaviZI"))));
}

void TestStartup::damagedDataReportsAndExits_data()
{
    // A null text leaves the map file out, while an empty one creates a file without content.
    QTest::addColumn<QString>("map");
    // "pages" overwrites pages of the database; other text is one SQL statement run on it.
    QTest::addColumn<QString>("databaseDamage");
    QTest::addColumn<QString>("title");
    // Optional: rows without a detail check the title only, since each text contains the empty
    // string.
    QTest::addColumn<QString>("detail");
    QTest::newRow("map missing") << QString() << QString() << "Map Error" << QString();
    QTest::newRow("map empty") << "" << QString() << "Map Error" << QString();
    QTest::newRow("map without links")
        << "<?xml version=\"1.0\"?>\n<map><node id=\"900001\" type=\"0\" x=\"1\" y=\"1\"/></map>\n" << QString()
        << "Map Error" << QString();
    QTest::newRow("map not XML") << "\x01\x02kein Netz" << QString() << "Map Error" << QString();
    QTest::newRow("database pages damaged") << QString() << "pages" << "Database Error" << QString();
    // The box names the table, the row and the column of the damaged cell.
    QTest::newRow("city in no country") << QString() << "UPDATE stadt SET land = 9999 WHERE id = 2"
                                        << "Database Error" << "Tabelle stadt, Zeile mit id 2, Spalte land: 9999";
    // SQLite keeps text that is no number even in a numeric column, so the statement succeeds and
    // the program has to notice the value when it loads the table.
    QTest::newRow("truck price no number") << QString() << "UPDATE lkwtyp SET preis = 'viel' WHERE id = 1"
                                           << "Database Error" << "Tabelle lkwtyp, Zeile mit id 1, Spalte preis";
}

void TestStartup::damagedDataReportsAndExits()
{
    QFETCH(QString, map);
    QFETCH(QString, databaseDamage);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    const QString exe = QDir::current().absoluteFilePath(QStringLiteral("velkor4"));
    QTemporaryDir cwd, home;
    QVERIFY(cwd.isValid() && home.isValid());
    QDir(cwd.path()).mkpath(QStringLiteral("database"));
    QDir(cwd.path()).mkpath(QStringLiteral("map"));
    const QString db = cwd.filePath(QStringLiteral("database/RaviZI"));
    // Each row damages its own copy, so the shipped database stays as it is.
    QVERIFY(QFile::copy(QDir::current().filePath(QStringLiteral("database/RaviZI")), db));
    if (databaseDamage == QLatin1String("pages")) {
        // The shipped map stays; pages in the middle of the database are overwritten.
        QVERIFY(QFile::copy(QDir::current().filePath(QStringLiteral("map/map.xml")),
                            cwd.filePath(QStringLiteral("map/map.xml"))));
        QFile f(db);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Writing starts in the middle, so the file header at the front is still intact and the
        // damage shows up in the pages behind it.
        QVERIFY(f.seek(f.size() / 2));
        f.write(QByteArray(16384, '\xA5'));
    } else if (!databaseDamage.isEmpty()) {
        // The shipped map stays; one cell of the database is damaged.
        QVERIFY(QFile::copy(QDir::current().filePath(QStringLiteral("map/map.xml")),
                            cwd.filePath(QStringLiteral("map/map.xml"))));
        // QFile::copy takes over the permissions, so the copy of a write-protected database could
        // not be updated without this.
        QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            // The inner block destroys the query and the connection object before removeDatabase,
            // which warns about a connection still in use otherwise.
            QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kaputt"));
            sql.setDatabaseName(db);
            QVERIFY(sql.open());
            QSqlQuery q(sql);
            QVERIFY2(q.exec(databaseDamage), qPrintable(q.lastError().text()));
            // A statement that matches no row also succeeds; without this check the program would
            // start with undamaged data.
            QVERIFY(q.numRowsAffected() > 0);
            sql.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kaputt"));
    } else if (!map.isNull()) {
        QFile f(cwd.filePath(QStringLiteral("map/map.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(map.toLatin1());
    }

    QProcess p;
    p.setWorkingDirectory(cwd.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKOR_HOME"), home.path());
    env.insert(QStringLiteral("VELKOR_NONINTERACTIVE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(exe, QStringList());
    QVERIFY(p.waitForStarted(10000));
    QVERIFY2(p.waitForFinished(60000), "the program did not end");
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(err.contains(title), qPrintable(err));
    QVERIFY2(err.contains(detail), qPrintable(err));
}

VELKOR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
