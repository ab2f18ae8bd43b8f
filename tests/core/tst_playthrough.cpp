#include "velkortest.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

// The real program under a real X display plays a company from the office:
// an order won by an offer, a road train bought, staffed and dispatched, the
// invoice paid, the game saved and loaded back. Every step must report "ok"
// and leave a picture that is not blank.
class TestPlaythrough : public QObject
{
    Q_OBJECT

private slots:
    void wholeBusiness();

private:
    static int colourCount(const QImage &img);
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

void TestPlaythrough::wholeBusiness()
{
    const QString exe = QDir::current().absoluteFilePath(QStringLiteral("velkor4"));
    QVERIFY2(QFileInfo::exists(exe), qPrintable(exe));
    QDir shots(QDir::current().absoluteFilePath(QStringLiteral("../screenshots/playthrough")));
    shots.removeRecursively();
    QVERIFY(QDir().mkpath(shots.absolutePath()));
    QTemporaryDir home;
    QVERIFY(home.isValid());

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKOR_HOME"), home.path());
    env.insert(QStringLiteral("VELKOR_SMOKE_SCRIPT"), QStringLiteral("playthrough"));
    // The program draws its customers from the seed this test runs with.
    env.insert(QStringLiteral("VELKOR_SEED"), QString::number(WinRand::startSeed()));
    env.insert(QStringLiteral("VELKOR_SCREENSHOT_DIR"), shots.absolutePath());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(exe, QStringList());
    QVERIFY(p.waitForStarted(10000));
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished(5000);
        QFAIL(qPrintable(QStringLiteral("the program hung\n") + QString::fromLocal8Bit(p.readAllStandardOutput())));
    }
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    const QString report = out + QStringLiteral("\n--- stderr (end) ---\n") + err.right(3000);
    // The test framework shortens long messages: the whole run is kept beside the pictures.
    QFile log(shots.filePath(QStringLiteral("run.log")));
    if (log.open(QIODevice::WriteOnly))
        log.write(report.toUtf8());
    log.close();
    QVERIFY2(!out.contains(QStringLiteral("FAILED")), qPrintable(report));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(report));
    QVERIFY2(p.exitCode() == 0, qPrintable(report));
    QVERIFY2(out.contains(QStringLiteral("playthrough: done")), qPrintable(report));

    for (const char *step : {"new game", "office", "order request", "offer", "answer day", "truck dealer",
                             "buy tractor on instalments", "buy semitrailer", "application letter",
                             "hire driver by phone", "fleet window road train", "evenings until the driver starts",
                             "fleet window driver", "dispatch direct delivery", "dispatch commit",
                             "road train on the road", "road train cut-scene", "delivered and invoiced",
                             "customer pays", "bank statement shown", "accounting window", "save", "load",
                             "loaded state"})
    {
        QVERIFY2(out.contains(QStringLiteral("playthrough: ") + QLatin1String(step) + QStringLiteral(" ok")),
                 qPrintable(QLatin1String(step) + QStringLiteral("\n") + report));
    }

    // Every picture the run announced, and the run's whole set of steps.
    const QRegularExpression shotLine(QStringLiteral("playthrough: screenshot (\\S+\\.png)"));
    int count = 0;
    for (auto it = shotLine.globalMatch(out); it.hasNext();) {
        const QString path = it.next().captured(1);
        QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        QVERIFY2(img.width() >= 1024 && img.height() >= 768, qPrintable(path));
        QVERIFY2(colourCount(img) > 16, qPrintable(path + QStringLiteral(" is blank")));
        ++count;
    }
    QVERIFY2(count >= 20, qPrintable(report));
}

VELKOR_TEST_MAIN(TestPlaythrough)
#include "tst_playthrough.moc"
