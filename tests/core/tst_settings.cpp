/*
 * Checks how Settings creates its folders, reads and writes its XML file, chooses a display mode
 * at construction and reports directory changes. Each test gets a new home folder through
 * VELKOR_HOME, so a Settings built there finds no file unless the test wrote one first. Display
 * modes come from a FakeDisplayModeBackend that is moved into the Settings; tests that need to
 * steer it later keep a raw pointer, which is valid as long as the Settings owns it. Since the
 * constructor already loads the file and picks the mode, files and modes have to be in place
 * before it runs.
 */
#include "core/settings.h"
#include "platform/debuglog.h"
#include "platform/paths.h"
#include "platform/textio.h"
#include "velkortest.h"

#include <QSignalSpy>
#include <QTemporaryDir>

// Lets DisplayMode travel in a QVariant, which the test data columns need; QVector<DisplayMode> is
// then covered by Qt itself. The macro specialises a Qt template and so has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(DisplayMode)

namespace {

using Modes = QVector<DisplayMode>;

// Inserts inner unescaped, so callers pass finished elements. The frame around it is the same one
// saveSettings writes.
QString wrap(const QString &inner)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n") + inner
           + QStringLiteral("\n</Settings>\n");
}

// A file that cannot be opened gives the same empty array as an empty file; startupModeRule uses
// this to notice that no file was written.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The QFile closes on return, so a Settings built afterwards reads the complete text. A failed
// open marks the test as failed but returns from this helper only.
void writeFile(const QString &path, const QString &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Lets a data row name the member to compare as text. The keys must match exactly, unlike element
// names in the file, which are accepted in any case; an unknown name gives an invalid QVariant.
QVariant field(const Settings &s, const QString &name)
{
    const QMap<QString, QVariant> all{
        {"Width", s.Width},           {"Height", s.Height},
        {"BitsPerPixel", s.BitsPerPixel}, {"Frequency", s.Frequency},
        {"ObjectDetail", s.ObjectDetail}, {"TextureDetail", s.TextureDetail},
        {"Antialiasing", s.Antialiasing}, {"OpenGL", s.OpenGL},
        {"SfxEnabled", s.SfxEnabled}, {"SfxVolume", s.SfxVolume},
        {"MusicEnabled", s.MusicEnabled}, {"MusicVolume", s.MusicVolume},
        {"SpeedFactor", s.SpeedFactor}, {"ShowScenes", s.ShowScenes},
    };
    return all.value(name);
}

// A backend with no usable mode and no readable current mode: the
// constructor then neither changes the display fields nor rewrites a file.
std::unique_ptr<FakeDisplayModeBackend> neutralBackend()
{
    return std::make_unique<FakeDisplayModeBackend>();
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls init before each test
// function and each data row. Replacing m_home deletes the previous temporary folder with its
// contents.
class TestSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        // Points at a subfolder that does not exist yet, so that folders() can watch it being
        // created. Tests that write a file before building a Settings must call
        // Paths::ensureUserDirs() first.
        qputenv("VELKOR_HOME", m_home->filePath(QStringLiteral("Der Velkor 4")).toUtf8());
    }

    void startValues()
    {
        // With no file and no display mode to adopt, the members still show their start values;
        // the four mode fields stay at -1.
        Settings s(neutralBackend());
        QCOMPARE(s.Width, -1);
        QCOMPARE(s.Height, -1);
        QCOMPARE(s.BitsPerPixel, -1);
        QCOMPARE(s.Frequency, -1);
        QCOMPARE(s.ObjectDetail, 1);
        QCOMPARE(s.TextureDetail, 1);
        QCOMPARE(s.Antialiasing, true);
        QCOMPARE(s.OpenGL, false);
        QCOMPARE(s.SfxEnabled, true);
        QCOMPARE(s.SfxVolume, 1.0f);
        QCOMPARE(s.MusicEnabled, true);
        QCOMPARE(s.MusicVolume, 0.7f);
        QCOMPARE(s.SpeedFactor, 30);
        QCOMPARE(s.ShowScenes, true);
    }

    void folders()
    {
        // The capture has to exist before the Settings, because the constructor writes the log
        // lines.
        DebugLog::Capture log;
        Settings s(neutralBackend());
        const QString app = Paths::userDir();
        QCOMPARE(s.appDir.path(), app);
        QCOMPARE(s.saveDir.path(), app + QStringLiteral("/savegames"));
        QVERIFY(s.appDir.exists());
        QVERIFY(s.saveDir.exists());
        QCOMPARE(s.exeDir.path(), QCoreApplication::applicationDirPath());
        const QStringList lines = log.lines();
        // The path is logged as a separate line right after its announcement. value() gives an
        // empty string past the end of the list, so a missing path fails the comparison instead of
        // stopping the program.
        const int a = lines.indexOf(QStringLiteral("Pfad fuer Anwendungsdaten angelegt:"));
        QVERIFY(a >= 0);
        QCOMPARE(lines.value(a + 1), app);
        const int b = lines.indexOf(QStringLiteral("Pfad fuer Savegames angelegt:"));
        // The savegame folder lies inside the application folder and is announced after it.
        QVERIFY(b > a);
        QCOMPARE(lines.value(b + 1), app + QStringLiteral("/savegames"));

        // Existing folders are not announced again.
        log.clear();
        Settings again(neutralBackend());
        QVERIFY(!log.contains(QStringLiteral("angelegt")));
    }

    // Each row holds a file text, the member to look at, its value after reading and the return
    // value of loadSettings. That return value depends on whether the expected root element was
    // found: unusable values and unknown elements still give true.
    void readRules_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("result");

        QTest::newRow("lower-case name") << wrap("<sfxenabled>False</sfxenabled>") << "SfxEnabled"
                                         << QVariant(false) << true;
        QTest::newRow("upper-case name") << wrap("<MUSICVOLUME>0.2500</MUSICVOLUME>")
                                         << "MusicVolume" << QVariant(0.25f) << true;
        QTest::newRow("True in any case") << wrap("<OpenGL>tRuE</OpenGL>") << "OpenGL"
                                          << QVariant(true) << true;
        // Only the word true, in any case, switches a flag on, so even 1 reads as false.
        QTest::newRow("other text is false") << wrap("<ShowScenes>1</ShowScenes>") << "ShowScenes"
                                             << QVariant(false) << true;
        QTest::newRow("int") << wrap("<ObjectDetail>2</ObjectDetail>") << "ObjectDetail"
                             << QVariant(2) << true;
        // Text that is no number leaves the start value in place. It must not pass as 0: for
        // SpeedFactor that would be raised to 5, while the row further down expects the start
        // value 30.
        QTest::newRow("int not a number") << wrap("<Width>breit</Width>") << "Width" << QVariant(-1)
                                          << true;
        QTest::newRow("float not a number") << wrap("<SfxVolume>laut</SfxVolume>") << "SfxVolume"
                                            << QVariant(1.0f) << true;
        // SpeedFactor is limited to 5 to 60: 100 becomes 60, 0 becomes 5 and 45 stays.
        QTest::newRow("speed 100") << wrap("<SpeedFactor>100</SpeedFactor>") << "SpeedFactor"
                                   << QVariant(60) << true;
        QTest::newRow("speed 0") << wrap("<SpeedFactor>0</SpeedFactor>") << "SpeedFactor"
                                 << QVariant(5) << true;
        QTest::newRow("speed 45") << wrap("<speedfactor>45</speedfactor>") << "SpeedFactor"
                                  << QVariant(45) << true;
        QTest::newRow("speed not a number") << wrap("<SpeedFactor>schnell</SpeedFactor>")
                                            << "SpeedFactor" << QVariant(30) << true;
        QTest::newRow("unknown element skipped")
            << wrap("<Farbe>blau</Farbe><TextureDetail>0</TextureDetail>") << "TextureDetail"
            << QVariant(0) << true;
        // Detail levels are limited to 0 to 2, so 3 becomes 2 and -4 becomes 0. Volumes are
        // limited to 0 to 1, so 7.5 becomes 1 and -0.5 becomes 0.
        QTest::newRow("texture detail 3") << wrap("<TextureDetail>3</TextureDetail>") << "TextureDetail"
                                          << QVariant(2) << true;
        QTest::newRow("object detail -4") << wrap("<ObjectDetail>-4</ObjectDetail>") << "ObjectDetail"
                                          << QVariant(0) << true;
        QTest::newRow("music volume 7.5") << wrap("<MusicVolume>7.5</MusicVolume>") << "MusicVolume"
                                          << QVariant(1.0f) << true;
        QTest::newRow("effect volume negative") << wrap("<SfxVolume>-0.5</SfxVolume>") << "SfxVolume"
                                                << QVariant(0.0f) << true;
        QTest::newRow("root only") << "<?xml version=\"1.0\"?>\n<Settings/>\n" << "SpeedFactor"
                                   << QVariant(30) << true;
        QTest::newRow("root name in any case")
            << "<?xml version=\"1.0\"?>\n<settings><Width>1280</Width></settings>" << "Width"
            << QVariant(1280) << true;
        QTest::newRow("other root") << "<?xml version=\"1.0\"?>\n<Optionen><Width>1280</Width></Optionen>"
                                    << "Width" << QVariant(-1) << false;
        QTest::newRow("not XML") << "Width=1280" << "Width" << QVariant(-1) << false;
        // Height was complete before the text broke off and is kept; the unfinished Width does not
        // turn the result into false.
        QTest::newRow("breaks off after root")
            << "<?xml version=\"1.0\"?>\n<Settings><Height>900</Height><Width>" << "Height"
            << QVariant(900) << true;
    }

    void readRules()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QVariant, expected);
        QFETCH(bool, result);

        QVERIFY(Paths::ensureUserDirs());
        writeFile(Paths::settingsFile(), file);
        Settings s(neutralBackend());
        // The constructor has already read the file. The explicit loadSettings call then shows the
        // return value, which a constructor cannot give, and that a second read changes nothing.
        QCOMPARE(field(s, name), expected);
        QCOMPARE(s.loadSettings(), result);
        QCOMPARE(field(s, name), expected);
    }

    void missingFile()
    {
        Settings s(neutralBackend());
        // Removing a missing file fails, so this also proves that the constructor wrote one on the
        // first run.
        QVERIFY(QFile::remove(Paths::settingsFile()));
        QVERIFY(!s.loadSettings());
        QCOMPARE(s.SpeedFactor, 30);
    }

    void writeFormatAndOrder()
    {
        Settings s(neutralBackend());
        s.Width = 1280;
        s.Height = 1024;
        s.BitsPerPixel = 32;
        s.Frequency = 75;
        s.MusicEnabled = false;
        s.SfxVolume = 0.25f;
        s.ObjectDetail = 2;
        s.SpeedFactor = 45;
        QVERIFY(s.saveSettings());

        // The comparison covers the whole text: element order, four spaces of indent, True and
        // False for flags and four decimals for volumes. A new setting has to be added here at the
        // place where saveSettings writes it.
        const QString expected = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Settings>\n"
            "    <SfxEnabled>True</SfxEnabled>\n"
            "    <SfxVolume>0.2500</SfxVolume>\n"
            "    <MusicEnabled>False</MusicEnabled>\n"
            "    <MusicVolume>0.7000</MusicVolume>\n"
            "    <Width>1280</Width>\n"
            "    <Height>1024</Height>\n"
            "    <BitsPerPixel>32</BitsPerPixel>\n"
            "    <Frequency>75</Frequency>\n"
            "    <Antialiasing>True</Antialiasing>\n"
            "    <OpenGL>False</OpenGL>\n"
            "    <ObjectDetail>2</ObjectDetail>\n"
            "    <TextureDetail>1</TextureDetail>\n"
            "    <SpeedFactor>45</SpeedFactor>\n"
            "    <ShowScenes>True</ShowScenes>\n"
            "</Settings>\n");
        QCOMPARE(QString::fromUtf8(readFile(Paths::settingsFile())), expected);

        // What is written reads back unchanged.
        Settings back(neutralBackend());
        QCOMPARE(back.Width, 1280);
        QCOMPARE(back.Frequency, 75);
        QCOMPARE(back.MusicEnabled, false);
        QCOMPARE(back.SfxVolume, 0.25f);
        QCOMPARE(back.MusicVolume, 0.7f);
        QCOMPARE(back.ObjectDetail, 2);
        QCOMPARE(back.SpeedFactor, 45);
    }

    void saveFailureIsReported()
    {
        Settings s(neutralBackend());
        // Neither the folder nor its parent exists. saveSettings goes by appDir and does not
        // create folders, so opening the file fails.
        s.appDir = QDir(m_home->filePath(QStringLiteral("fehlt/gibtsnicht")));
        QVERIFY(!s.saveSettings());
    }

    // An empty stored text stands for a first run without a file. The column rewritten says
    // whether the constructor is expected to write the file.
    void startupModeRule_data()
    {
        QTest::addColumn<Modes>("modes");
        QTest::addColumn<DisplayMode>("current");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<DisplayMode>("wanted");
        QTest::addColumn<bool>("rewritten");

        const DisplayMode m1024(1024, 768, 32, 60), m1152(1152, 864, 32, 60),
            m1280(1280, 1024, 32, 60), m1600(1600, 1200, 32, 60), m800(800, 600, 32, 60),
            m1920(1920, 1080, 24, 60), none;
        // A file written by Settings has capitalised names and more elements, so it cannot equal
        // this text; that is how startupModeRule recognises a rewrite.
        const QString stored1600 = wrap("<width>1600</width><height>1200</height>"
                                        "<bitsperpixel>32</bitsperpixel><frequency>60</frequency>");
        const QString stored1920 = wrap("<width>1920</width><height>1200</height>"
                                        "<bitsperpixel>32</bitsperpixel><frequency>60</frequency>");

        QTest::newRow("first run, desktop mode offered")
            << Modes{m1600, m1024, m1280} << m1280 << QString() << m1280 << true;
        // The desktop's 1920x1080 is not offered and 800x600 is too small to be usable. Of the
        // remaining 1152x864 and 1280x1024 the smaller one is taken.
        QTest::newRow("first run, desktop mode not offered")
            << Modes{m1280, m800, m1152} << m1920 << QString() << m1152 << true;
        QTest::newRow("stored mode offered")
            << Modes{m1024, m1280, m1600} << m1280 << stored1600 << m1600 << false;
        // 1920x1200 is not in the list, so the desktop mode replaces it, in the file as well.
        QTest::newRow("stored mode gone")
            << Modes{m1024, m1280, m1600} << m1280 << stored1920 << m1280 << true;
        QTest::newRow("no usable mode, first run")
            << Modes{m800} << m800 << QString() << m800 << true;
        QTest::newRow("no usable mode, no current mode")
            << Modes{} << none << QString() << none << true;
        // The desktop mode is used for this run, but the file keeps 1600x1200, so the choice
        // applies again once that mode is offered.
        QTest::newRow("no usable mode keeps the stored choice")
            << Modes{m800} << m800 << stored1600 << m800 << false;
    }

    void startupModeRule()
    {
        QFETCH(Modes, modes);
        QFETCH(DisplayMode, current);
        QFETCH(QString, stored);
        QFETCH(DisplayMode, wanted);
        QFETCH(bool, rewritten);

        if (!stored.isEmpty()) {
            QVERIFY(Paths::ensureUserDirs());
            writeFile(Paths::settingsFile(), stored);
        }
        auto fake = std::make_unique<FakeDisplayModeBackend>();
        // Fetched before the move below, which leaves fake empty.
        FakeDisplayModeBackend *backend = fake.get();
        backend->m_modes = modes;
        backend->m_current = current;

        Settings s(std::move(fake));
        QCOMPARE(s.wantedDisplayMode(), wanted);
        QVERIFY(backend->m_applied.isEmpty());  // building the settings never switches

        const QByteArray file = readFile(Paths::settingsFile());
        // Whichever rule applied, a file exists afterwards: the stored one or a new one.
        QVERIFY(!file.isEmpty());
        QCOMPARE(file != stored.toUtf8(), rewritten);
        if (rewritten) {
            // The neutral backend offers no mode that could replace the file's values, so this
            // comparison shows what was really written.
            Settings back(neutralBackend());
            QCOMPARE(back.wantedDisplayMode(), wanted);
        }

        // Without usable modes the wanted mode is the desktop's: nothing to switch.
        if (s.displayModeCount() == 0) {
            QVERIFY(s.applyDisplayMode(s.wantedDisplayMode()));
            QVERIFY(backend->m_applied.isEmpty());
        }
    }

    void modeListAndLookup()
    {
        auto fake = std::make_unique<FakeDisplayModeBackend>();
        FakeDisplayModeBackend *backend = fake.get();
        // Five of the eight modes remain. 15 bits per pixel, width 1000 and height 700 fall below
        // the limits, while the duplicate 1152x864 is kept. Sorting goes by width first: 1280x768
        // comes after 1152x864 although it has fewer pixels (983040 against 995328). At equal size
        // the lower colour depth comes first.
        backend->m_modes = {DisplayMode(1280, 768, 32, 60), DisplayMode(1024, 768, 32, 60),
                            DisplayMode(1152, 864, 32, 60), DisplayMode(1024, 768, 16, 60),
                            DisplayMode(1024, 768, 15, 60), DisplayMode(1000, 800, 32, 60),
                            DisplayMode(1024, 700, 32, 60), DisplayMode(1152, 864, 32, 60)};
        backend->m_current = DisplayMode(1152, 864, 32, 60);
        Settings s(std::move(fake));

        QStringList labels;
        for (int i = 0; i < s.displayModeCount(); ++i)
            labels << s.displayModeAt(i).label;
        QCOMPARE(labels, (QStringList{"1024x768 16bpp 60Hz", "1024x768 32bpp 60Hz",
                                      "1152x864 32bpp 60Hz", "1152x864 32bpp 60Hz",
                                      "1280x768 32bpp 60Hz"}));
        // The current mode occurs at 2 and 3; the first match counts.
        QCOMPARE(s.currentDisplayModeIndex(), 2);
        QCOMPARE(s.currentDisplayMode().label, QStringLiteral("1152x864 32bpp 60Hz"));
        QVERIFY(s.hasDisplayMode(DisplayMode(1280, 768, 32, 60)));
        QVERIFY(!s.hasDisplayMode(DisplayMode(1280, 768, 32, 75)));

        // The current mode is asked from the backend on each call, so changing the fake is enough.
        // A mode outside the list and an invalid one both give -1.
        backend->m_current = DisplayMode(1600, 1200, 32, 60);
        QCOMPARE(s.currentDisplayModeIndex(), -1);
        backend->m_current = DisplayMode();
        QCOMPARE(s.currentDisplayModeIndex(), -1);
    }

    void applyDisplayMode()
    {
        auto fake = std::make_unique<FakeDisplayModeBackend>();
        FakeDisplayModeBackend *backend = fake.get();
        const DisplayMode a(1024, 768, 32, 60), b(1280, 1024, 32, 60);
        backend->m_modes = {a, b};
        backend->m_current = a;
        Settings s(std::move(fake));

        QVERIFY(s.applyDisplayMode(a));  // already there: nothing switched
        QVERIFY(backend->m_applied.isEmpty());
        QVERIFY(s.applyDisplayMode(b));
        QCOMPARE(backend->m_applied, (Modes{b}));
        // After a refused switch the current mode must still be b, the last one that worked.
        backend->m_failApply = true;
        QVERIFY(!s.applyDisplayMode(a));
        QCOMPARE(s.currentDisplayMode(), b);
    }

    void directorySignals()
    {
        Settings s(neutralBackend());
        QSignalSpy app(&s, &Settings::appDirChanged);
        QSignalSpy save(&s, &Settings::saveDirChanged);

        // Calling the slot directly gives the counts at once, without the event loop. A path that
        // is neither of the two folders emits nothing, so the sum below stays 1.
        s.onDirectoryChanged(s.appDir.path());
        QCOMPARE(app.count(), 1);
        QCOMPARE(save.count(), 0);
        s.onDirectoryChanged(QStringLiteral("/irgendwo"));
        QCOMPARE(app.count() + save.count(), 1);

        // A savegame appearing in the folder is noticed by the watcher.
        writeFile(s.saveDir.filePath(QStringLiteral("Test.sav")), QStringLiteral("x"));
        QVERIFY(save.wait(3000));
    }

    // Runs last: the process-wide object stays for the rest of the process.
    void instanceUsesInjectedBackend()
    {
        auto fake = std::make_unique<FakeDisplayModeBackend>();
        fake->m_modes = {DisplayMode(1280, 1024, 32, 60)};
        fake->m_current = DisplayMode(1280, 1024, 32, 60);
        // Handed over before the first instance() call, so that the shared object is built with
        // the fake and not with the real display.
        Settings::setDisplayModeBackend(std::move(fake));

        Settings *s = Settings::instance();
        QCOMPARE(Settings::instance(), s);
        QCOMPARE(s->backend()->name(), QStringLiteral("fake"));
        QCOMPARE(s->wantedDisplayMode(), DisplayMode(1280, 1024, 32, 60));

        auto other = std::make_unique<FakeDisplayModeBackend>();
        other->m_modes = {DisplayMode(1024, 768, 32, 60), DisplayMode(1600, 1200, 32, 60)};
        // The shared object exists by now and must take over the new backend, as its mode list
        // then shows.
        Settings::setDisplayModeBackend(std::move(other));
        QCOMPARE(s->displayModeCount(), 2);
    }
};

VELKOR_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
