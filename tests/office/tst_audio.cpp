/*
 * Checks how track and effect numbers map to files, and how the two players behave when a file or
 * a sound device is absent. The players are shared instances, so their state carries over from one
 * test to the next. Outcomes are read from return values and from captured log text.
 */
#include "velkortest.h"

#include "office/musicplayer.h"
#include "office/sfxplayer.h"
#include "platform/debuglog.h"
#include "platform/paths.h"

#include <QTemporaryDir>
#include <phonon/MediaObject>

class TestAudio : public QObject
{
    Q_OBJECT

private slots:
    void filesFollowTheNumbers()
    {
        QCOMPARE(Paths::normalize(MusicPlayer::trackFile(0)), QStringLiteral("music/menu.mp3"));
        QCOMPARE(Paths::normalize(MusicPlayer::trackFile(1)), QStringLiteral("music/ingame.mp3"));
        QCOMPARE(Paths::normalize(SfxPlayer::effectFile(0)), QStringLiteral("sfx/telephone_ring.wav"));
        QCOMPARE(Paths::normalize(SfxPlayer::effectFile(1)), QStringLiteral("sfx/pda_alarm.wav"));
        // Tracks 0 and 1 exist; the next number gives an empty path instead of falling back to
        // another file.
        QVERIFY(MusicPlayer::trackFile(2).isEmpty());
    }

    void missingFilesFailCleanly()
    {
        QTemporaryDir empty;
        const QString before = Paths::dataRoot();
        // The data root is shared by the whole process, so it is put back at the end for the test
        // that plays the shipped files.
        Paths::setDataRoot(empty.path());
        DebugLog::Capture log;
        QVERIFY(!MusicPlayer::instance()->play(1));
        QVERIFY(!SfxPlayer::instance()->play(0));
        QVERIFY(log.contains(QStringLiteral("Playing track 1...")));
        QVERIFY(log.contains(QStringLiteral("Playing sfx 0...")));
        QVERIFY(log.contains(QStringLiteral("Error: ")));
        // The requested number is kept although playback failed, and a failed start does not count
        // as paused.
        QCOMPARE(MusicPlayer::instance()->currentTrack, 1);
        QVERIFY(!MusicPlayer::instance()->isPaused());
        Paths::setDataRoot(before);
    }

    void shippedFilesPlayOrReportWithoutADevice()
    {
        // Whether a sound device exists depends on the machine: either the
        // player starts, or it says why in the log and returns false.
        DebugLog::Capture log;
        const bool music = MusicPlayer::instance()->play(0);
        const bool sfx = SfxPlayer::instance()->play(1);
        QVERIFY(music || log.contains(QStringLiteral("Error: ")));
        QVERIFY(sfx || log.contains(QStringLiteral("Error: ")));
        MusicPlayer::instance()->mediaObject->stop();
        SfxPlayer::instance()->mediaObject->stop();
    }
};

VELKOR_TEST_MAIN(TestAudio)
#include "tst_audio.moc"
