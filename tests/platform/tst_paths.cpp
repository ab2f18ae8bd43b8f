/*
 * Checks how relative file names are cleaned up, joined to the data root and how the user
 * directory is chosen. The data root and VELKOR_HOME apply to the whole process, so the tests that
 * change them reset them at the end. Temporary directories keep the created folders away from real
 * user data.
 */
#include "platform/paths.h"
#include "velkortest.h"

#include <QTemporaryDir>

class TestPaths : public QObject
{
    Q_OBJECT
private slots:
    void normalize_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("backslashes") << ".\\music\\menu.mp3" << "music/menu.mp3";
        QTest::newRow("mixed") << ".\\office/small/background.png" << "office/small/background.png";
        QTest::newRow("double slash") << "./templates//bb.png" << "templates/bb.png";
        QTest::newRow("plain") << "map/map.xml" << "map/map.xml";
    }
    void normalize()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(Paths::normalize(in), out);
    }

    void dataRootResolves()
    {
        QTemporaryDir dir;
        Paths::setDataRoot(dir.path());
        QCOMPARE(Paths::data(QStringLiteral(".\\sfx\\pda_alarm.wav")), dir.path() + "/sfx/pda_alarm.wav");
        // Clearing the root brings back the current directory and drops the path that dies with
        // dir.
        Paths::setDataRoot(QString());
        QCOMPARE(Paths::dataRoot(), QDir::currentPath());
    }

    void userDirOverride()
    {
        QTemporaryDir dir;
        const QByteArray old = qgetenv("VELKOR_HOME");
        qputenv("VELKOR_HOME", dir.path().toLocal8Bit());
        QCOMPARE(Paths::userDir(), dir.path());
        QCOMPARE(Paths::settingsFile(), dir.path() + "/settings.xml");
        QVERIFY(Paths::ensureUserDirs());
        QVERIFY(QDir(dir.path() + "/savegames").exists());
        qunsetenv("VELKOR_HOME");
        QVERIFY(Paths::userDir().endsWith(QStringLiteral("/Der Velkor 4")));
        // An empty old value means there was nothing to restore, so the variable stays unset.
        if (!old.isEmpty())
            qputenv("VELKOR_HOME", old);
    }
};

VELKOR_TEST_MAIN(TestPaths)
#include "tst_paths.moc"
