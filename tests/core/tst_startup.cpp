#include "velkortest.h"

#include "core/guihelpers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

// Start-up of the real program and the placement helpers every window uses.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void placementHelpers();
    void loadStyleSheetMissingFile();
    void missingDatabaseReportsAndExits();
};

void TestStartup::placementHelpers()
{
    QWidget ref;
    ref.setGeometry(40, 30, 1920, 1200);

    // The reference's own position is not added.
    QWidget w;
    w.resize(1000, 600);
    centerWidget(&w, &ref);
    QCOMPARE(w.pos(), QPoint(460, 300));

    // Larger than the reference: negative, halved rounding down.
    QWidget big;
    big.resize(1925, 1207);
    centerWidget(&big, &ref);
    QCOMPARE(big.pos(), QPoint(-3, -4));

    QWidget c;
    setCenteredGeometry(&c, &ref, 101, 51);
    QCOMPARE(c.geometry(), QRect(909, 574, 101, 51));

    QWidget r;
    setRelativeGeometry(&r, &ref, 0.5, 0.25);
    QCOMPARE(r.geometry(), QRect(480, 450, 960, 300));

    // The worked example: 0.97 of 1920 x 1200, capped at 1158 x 864.
    QWidget m;
    setRelativeGeometryMax(&m, &ref, 0.97, 0.97, 1158, 864);
    QCOMPARE(m.geometry(), QRect(381, 168, 1158, 864));
}

void TestStartup::loadStyleSheetMissingFile()
{
    QWidget w;
    w.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    QVERIFY(!loadStyleSheet(QStringLiteral("/nonexistent/style.qss"), &w));
    QCOMPARE(w.styleSheet(), QStringLiteral("QWidget { color: red; }"));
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
    env.insert(QStringLiteral("VELKOR_NONINTERACTIVE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(exe, QStringList());
    QVERIFY(p.waitForStarted(10000));
    QVERIFY2(p.waitForFinished(30000), "the program did not end");
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(err.contains(QStringLiteral("Database Error")), qPrintable(err));
    // Opening read-only must not have created a database file.
    QVERIFY(!QFileInfo::exists(cwd.filePath(QStringLiteral("database/RaviZI"))));
}

VELKOR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
