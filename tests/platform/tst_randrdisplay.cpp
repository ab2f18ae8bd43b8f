#include "platform/randrdisplaymode.h"
#include "velkortest.h"

// Runs under Xvfb: the RandR backend must read the server's mode.
class TestRandrDisplay : public QObject
{
    Q_OBJECT
private slots:
    void readsCurrentMode()
    {
        RandrDisplayModeBackend randr;
        if (!randr.isAvailable())
            QSKIP("no X server with RandR");
        const DisplayMode cur = randr.current();
        QCOMPARE(cur.width, 1280);
        QCOMPARE(cur.height, 1024);
        QVERIFY(randr.modes().contains(cur));
        // Switching to the mode the screen already has succeeds and changes nothing.
        QVERIFY(randr.apply(cur));
        QCOMPARE(randr.current(), cur);
        auto backend = DisplayModeBackend::createDefault();
        QCOMPARE(backend->name(), QStringLiteral("randr"));
    }
};

VELKOR_TEST_MAIN(TestRandrDisplay)
#include "tst_randrdisplay.moc"
