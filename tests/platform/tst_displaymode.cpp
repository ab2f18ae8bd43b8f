/*
 * Checks how display modes are filtered, sorted and compared, and how a backend switches between
 * them. The filter and switching tests feed a fake backend with hand-picked modes, while the last
 * one asks the real default backend. Each test builds its own backend or modes, so no state passes
 * between them and their order does not matter.
 */
#include "platform/displaymode.h"
#include "velkortest.h"

class TestDisplayMode : public QObject
{
    Q_OBJECT
private slots:
    void filterAndOrder()
    {
        FakeDisplayModeBackend fake;
        fake.m_modes = {DisplayMode(1280, 768, 32, 60), DisplayMode(800, 600, 32, 60),
                        DisplayMode(1152, 864, 32, 60), DisplayMode(1024, 768, 32, 60),
                        DisplayMode(1024, 768, 16, 60), DisplayMode(1024, 768, 8, 60),
                        DisplayMode(1600, 1200, 32, 75), DisplayMode(1024, 700, 32, 60),
                        DisplayMode(1600, 1200, 32, 75)};
        // The list holds 1600x1200 twice and the backend refuses it, so neither entry may reach
        // the result.
        fake.m_refused = {DisplayMode(1600, 1200, 32, 75)};
        const QVector<DisplayMode> modes = usableDisplayModes(fake);
        QStringList labels;
        for (const DisplayMode &m : modes)
            labels << m.label;
        // Four of nine entries remain: 800x600 and 1024x700 are too small, the 8 bpp mode is
        // dropped, and so is the refused pair. Width sorts first, then colour depth, which puts 16
        // bpp before 32 bpp at 1024x768.
        QCOMPARE(labels, (QStringList{"1024x768 16bpp 60Hz", "1024x768 32bpp 60Hz",
                                      "1152x864 32bpp 60Hz", "1280x768 32bpp 60Hz"}));
    }

    void equalityIgnoresLabel()
    {
        DisplayMode a(1280, 1024, 24, 60);
        DisplayMode b = a;
        b.label = QStringLiteral("other");
        QVERIFY(a == b);
        QVERIFY(a != DisplayMode(1280, 1024, 24, 75));
    }

    void fakeRecordsSwitches()
    {
        FakeDisplayModeBackend fake;
        fake.m_current = DisplayMode(1280, 1024, 32, 60);
        QVERIFY(fake.apply(DisplayMode(1024, 768, 32, 60)));
        QCOMPARE(fake.current(), DisplayMode(1024, 768, 32, 60));
        fake.m_failApply = true;
        QVERIFY(!fake.apply(DisplayMode(1280, 1024, 32, 60)));
        // The failed switch must leave no entry, so only the first one counts.
        QCOMPARE(fake.m_applied.size(), 1);
    }

    void offscreenHasCurrentModeOnly()
    {
        // Offscreen has no X server: the default is the current-mode backend,
        // whose list holds at most the current mode and never switches elsewhere.
        auto backend = DisplayModeBackend::createDefault();
        QCOMPARE(backend->name(), QStringLiteral("current"));
        const DisplayMode cur = backend->current();
        QVERIFY(cur.isValid());
        QCOMPARE(backend->modes(), QVector<DisplayMode>{cur});
        QVERIFY(!backend->apply(DisplayMode(cur.width + 1, cur.height, cur.bitsPerPixel, cur.frequency)));
        // The offscreen screen is below 1024x768, so nothing is usable.
        if (cur.width < 1024 || cur.height < 768)
            QVERIFY(usableDisplayModes(*backend).isEmpty());
    }
};

VELKOR_TEST_MAIN(TestDisplayMode)
#include "tst_displaymode.moc"
