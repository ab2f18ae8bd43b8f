#include "velkortest.h"

#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

// The real program under a real X display: it starts, shows the menu,
// starts a new game, opens the office computer and quits, leaving a
// screenshot of each step in build/screenshots. Fails on a crash, a hang or
// a blank picture.
class TestSmoke : public QObject
{
    Q_OBJECT

private slots:
    void scriptedRun();

private:
    static int colourCount(const QImage &img);
};

int TestSmoke::colourCount(const QImage &img)
{
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 7) {
        for (int x = 0; x < img.width(); x += 7) {
            colours.insert(img.pixel(x, y));
            if (colours.size() > 64)
                return colours.size();
        }
    }
    return colours.size();
}

void TestSmoke::scriptedRun()
{
    const QString exe = QDir::current().absoluteFilePath(QStringLiteral("velkor4"));
    QVERIFY2(QFileInfo::exists(exe), qPrintable(exe));
    const QString shots = QDir::current().absoluteFilePath(QStringLiteral("../screenshots"));
    // Other screenshot tests write into the same folder at the same time:
    // only this run's own pictures are cleared.
    QDir().mkpath(shots);
    for (const char *name : {"menu", "options", "help", "credits", "newgame", "office", "desktop", "map",
                             "orders", "frachtboerse", "office_free", "morning", "menu_ingame", "savegame",
                             "loadgame"})
        QFile::remove(QDir(shots).filePath(QLatin1String(name) + QStringLiteral(".png")));
    QTemporaryDir home;
    QVERIFY(home.isValid());

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKOR_HOME"), home.path());
    env.insert(QStringLiteral("VELKOR_SMOKE_SCRIPT"), QStringLiteral("1"));
    env.insert(QStringLiteral("VELKOR_SCREENSHOT_DIR"), shots);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(exe, QStringList());
    QVERIFY(p.waitForStarted(10000));
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished(5000);
        QFAIL("the program hung");
    }
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    const QString report = out + QStringLiteral("\n--- stderr (end) ---\n") + err.right(3000);
    QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(report));
    QVERIFY2(p.exitCode() == 0, qPrintable(report));
    QVERIFY2(out.contains(QStringLiteral("smoke: done")), qPrintable(report));
    QVERIFY2(out.contains(QStringLiteral("smoke: saved")), qPrintable(report));
    QVERIFY2(out.contains(QStringLiteral("smoke: loaded")), qPrintable(report));
    // The end of the day must lead back to the office, not hang behind the 3D view.
    QVERIFY2(!out.contains(QStringLiteral("evening did not return")), qPrintable(report));

    QStringList wanted = {QStringLiteral("menu"), QStringLiteral("newgame"), QStringLiteral("options"),
                          QStringLiteral("savegame"), QStringLiteral("loadgame")};
    if (!out.contains(QStringLiteral("skipped office")))
        wanted << QStringLiteral("office");
    if (!out.contains(QStringLiteral("skipped desktop")))
        wanted << QStringLiteral("desktop");
    // The office computer's map, orders window and freight exchange.
    for (const char *app : {"map", "orders", "frachtboerse"}) {
        QVERIFY2(!out.contains(QStringLiteral("skipped ") + QLatin1String(app) + QLatin1Char(':')), qPrintable(report));
        wanted << QLatin1String(app);
    }
    if (out.contains(QStringLiteral("evening done")))
        wanted << QStringLiteral("morning");
    for (const QString &name : wanted) {
        const QString path = QDir(shots).filePath(name + QStringLiteral(".png"));
        QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        QVERIFY2(img.width() >= 1024 && img.height() >= 768, qPrintable(path));
        QVERIFY2(colourCount(img) > 16, qPrintable(path + QStringLiteral(" is blank")));
    }
}

VELKOR_TEST_MAIN(TestSmoke)
#include "tst_smoke.moc"
