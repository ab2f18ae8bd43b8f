#include "velkortest.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

// The real program under a real X display plays a company from the office:
// an order won by an offer, a road train bought, staffed and dispatched, the
// invoice paid, the game saved and the program quit; started again, it loads
// the savegame and must hold the same state. Every step must report "ok" and
// leave a picture that is not blank.
class TestPlaythrough : public QObject
{
    Q_OBJECT

private slots:
    void wholeBusiness();

private:
    static int colourCount(const QImage &img);
    // One start of the program in the given phase; ok when every step passed.
    static QString run(const QString &phase, const QString &home, const QDir &shots, bool &ok);
    static void checkRun(const QString &report, const QStringList &steps, int pictures);
};

int TestPlaythrough::colourCount(const QImage &img)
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

QString TestPlaythrough::run(const QString &phase, const QString &home, const QDir &shots, bool &ok)
{
    ok = false;
    const QString exe = QDir::current().absoluteFilePath(QStringLiteral("velkor4"));
    if (!QFileInfo::exists(exe))
        return exe + QStringLiteral(" is missing");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKOR_HOME"), home);
    env.insert(QStringLiteral("VELKOR_SMOKE_SCRIPT"), QStringLiteral("playthrough"));
    env.insert(QStringLiteral("VELKOR_PLAYTHROUGH_PHASE"), phase);
    // The program draws its customers from the seed this test runs with.
    env.insert(QStringLiteral("VELKOR_SEED"), QString::number(WinRand::startSeed()));
    env.insert(QStringLiteral("VELKOR_SCREENSHOT_DIR"), shots.absolutePath());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(exe, QStringList());
    if (!p.waitForStarted(10000))
        return QStringLiteral("the program did not start");
    const bool hung = !p.waitForFinished(300000);
    if (hung) {
        p.kill();
        p.waitForFinished(5000);
    }
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    const QString report = (hung ? QStringLiteral("the program hung\n") : QString()) + out
        + QStringLiteral("\n--- stderr (end) ---\n") + err.right(3000);
    // The test framework shortens long messages: the whole run is kept beside the pictures.
    QFile log(shots.filePath(phase + QStringLiteral(".log")));
    if (log.open(QIODevice::WriteOnly))
        log.write(report.toUtf8());
    ok = !hung && !out.contains(QStringLiteral("FAILED")) && p.exitStatus() == QProcess::NormalExit
        && p.exitCode() == 0 && out.contains(QStringLiteral("playthrough: done"));
    return report;
}

void TestPlaythrough::checkRun(const QString &report, const QStringList &steps, int pictures)
{
    for (const QString &step : steps)
        QVERIFY2(report.contains(QStringLiteral("playthrough: ") + step + QStringLiteral(" ok")),
                 qPrintable(step + QStringLiteral("\n") + report));
    // Every picture the run announced.
    const QRegularExpression shotLine(QStringLiteral("playthrough: screenshot (\\S+\\.png)"));
    int count = 0;
    for (auto it = shotLine.globalMatch(report); it.hasNext();) {
        const QString path = it.next().captured(1);
        QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        QVERIFY2(img.width() >= 1024 && img.height() >= 768, qPrintable(path));
        QVERIFY2(colourCount(img) > 16, qPrintable(path + QStringLiteral(" is blank")));
        ++count;
    }
    QVERIFY2(count >= pictures, qPrintable(report));
}

void TestPlaythrough::wholeBusiness()
{
    QDir shots(QDir::current().absoluteFilePath(QStringLiteral("../screenshots/playthrough")));
    shots.removeRecursively();
    QVERIFY(QDir().mkpath(shots.absolutePath()));
    QTemporaryDir home;
    QVERIFY(home.isValid());

    bool ok = false;
    const QString first = run(QStringLiteral("spielen"), home.path(), shots, ok);
    QVERIFY2(ok, qPrintable(first));
    checkRun(first,
             {QStringLiteral("new game"), QStringLiteral("office"), QStringLiteral("order request"),
              QStringLiteral("offer"), QStringLiteral("answer day"), QStringLiteral("truck dealer"),
              QStringLiteral("buy tractor on instalments"), QStringLiteral("buy semitrailer"),
              QStringLiteral("application letter"), QStringLiteral("hire driver by phone"),
              QStringLiteral("fleet window road train"), QStringLiteral("evenings until the driver starts"),
              QStringLiteral("fleet window driver"), QStringLiteral("dispatch direct delivery"),
              QStringLiteral("dispatch commit"), QStringLiteral("road train on the road"),
              QStringLiteral("road train cut-scene"), QStringLiteral("delivered and invoiced"),
              QStringLiteral("customer pays"), QStringLiteral("bank statement shown"),
              QStringLiteral("accounting window"), QStringLiteral("save"), QStringLiteral("quit")},
             20);
    if (QTest::currentTestFailed())
        return;

    // Started again, the program loads that savegame through its load window.
    const QString second = run(QStringLiteral("laden"), home.path(), shots, ok);
    QVERIFY2(ok, qPrintable(second));
    checkRun(second, {QStringLiteral("load"), QStringLiteral("loaded state"), QStringLiteral("quit")}, 2);
    QFile saved(shots.filePath(QStringLiteral("zustand_gespeichert.txt")));
    QFile loaded(shots.filePath(QStringLiteral("zustand_geladen.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(loaded.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    QVERIFY(before.contains("Gespann ") && before.contains("Auftrag ") && before.contains("Mitarbeiter "));
    QCOMPARE(QString::fromUtf8(loaded.readAll()), QString::fromUtf8(before));
}

VELKOR_TEST_MAIN(TestPlaythrough)
#include "tst_playthrough.moc"
