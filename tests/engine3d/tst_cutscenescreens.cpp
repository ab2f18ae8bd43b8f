// The cut-scene player drawing with Mesa under Xvfb: its timing on the
// injectable clock, Escape, the hand-back to the main window, and one frame of
// each scene family saved under screenshots/scenes/.
#include "velkortest.h"

#include "core/game.h"
#include "core/settings.h"
#include "engine3d/glwidget.h"
#include "platform/realclock.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>

#include <cstdlib>
#include <memory>

// Stands in for the main window: the player calls it back by name.
class FakeMain : public QWidget
{
    Q_OBJECT
public:
    int exits = 0;
public slots:
    // Must remain a slot with exactly this name, as the call is looked up at run time and a rename
    // would still compile. The count shows that a scene hands back once and not twice.
    void onGLTestExit() { ++exits; }
};

class TestCutSceneScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> game;
    std::unique_ptr<FakeMain> main;
    // Owned by the main window as its child widget, so it is never deleted here; resetting main
    // ends it too.
    GLWidget *view = nullptr;
    // Time moves only when a test calls advance(), so scene times can be compared exactly however
    // slowly frames are drawn.
    ManualClock clock;
    // one frame per family (at its first hour), kept for the comparison
    QMap<QString, QImage> familyFrames;

    // Draws at the clock's present time, then lets queued events run, so a hand-back that was
    // posted has arrived by the time the caller checks.
    void frame()
    {
        view->grabFramebuffer(); // draws one frame
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        // The clock goes in before the view is created, so the view never sees real time.
        RealClock::setInstance(&clock);
        Settings::instance()->ShowScenes = true;
        game = std::make_unique<Game>();
        Filiale f;
        f.id = 1;
        game->filialen.filialen.insert(1, f);
        auto lkw = [&](int id, int typ) {
            Lkw &l = game->fuhrpark.lkws[id];
            l.id = id;
            l.lkwTypId = typ;
            l.filialeId = 1;
        };
        // Trucks 1 and 2 become the road train; 3 to 5 only add to the fleet.
        lkw(1, 4);
        lkw(2, 9);
        lkw(3, 26);
        lkw(4, 41);
        lkw(5, 50);
        Gespann &g = game->fuhrpark.gespanne[7];
        g.id = 7;
        g.zugmaschineId = 1;
        g.anhaengerId = 2;
        // Sized before the list of bought articles is filled in; the highest position used is 36.
        game->onlineshop.artikel.resize(40);
        for (int pos : {16, 19, 21, 25, 27, 28, 30, 35, 36, 5, 1})
            game->onlineshop.artikel[pos].status = ShopArtikel::Gekauft;
        main = std::make_unique<FakeMain>();
        main->resize(1280, 1024);
        view = new GLWidget(main.get());
        view->setGeometry(0, 0, 1280, 1024);
        main->show();
        view->show();
        // The GL context comes into being when the widget is shown, so isValid() means something
        // only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QVERIFY2(view->isValid(), "no GL context under Xvfb");
    }
    void cleanup()
    {
        // The window goes first and takes the view with it, while the game and the clock are still
        // in place.
        main.reset();
        game.reset();
        RealClock::setInstance(nullptr);
    }

    void playsForItsTimeThenHandsBack()
    {
        QVERIFY(!view->frameTimerActive()); // idle: no busy loop
        view->playHomeScene1();
        view->playing = true;
        QVERIFY(view->mainScene());
        QVERIFY(view->frameTimerActive());
        clock.advance(5000); // loading time does not count
        // Starting again resets the scene's clock. The five seconds before this must not show up:
        // after the next 30 the scene time is 30.0, not 35.0.
        view->playHomeScene1();
        view->playing = true;
        clock.advance(30000);
        frame();
        QCOMPARE(view->sceneTime(), 30.0f);
        QCOMPARE(main->exits, 0); // exactly its length still plays
        // 20 ms past the end is enough: the next frame finds the time above the length and hands
        // back.
        clock.advance(20);
        frame();
        QCOMPARE(main->exits, 1);
        QVERIFY(!view->mainScene());
        QVERIFY(!view->playing);
        QVERIFY(!view->frameTimerActive());
    }

    void escapeEndsOneScene()
    {
        view->playHomeInteriorScene3();
        view->playing = true;
        frame();
        // The last argument marks the event as an auto-repeat, which is what a held key sends.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(view, &repeat);
        QCOMPARE(main->exits, 0); // a held key's repeats do nothing
        QKeyEvent other(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &other);
        QCOMPARE(main->exits, 0);
        QTest::keyRelease(view, Qt::Key_Escape);
        QCOMPARE(main->exits, 1);
        QVERIFY(!view->mainScene());
        // Runs anything still queued, to show that the one Escape doesn't hand back a second time.
        QCoreApplication::processEvents();
        QCOMPARE(main->exits, 1);
        // with nothing loaded Escape is still the way back
        QTest::keyRelease(view, Qt::Key_Escape);
        QCOMPARE(main->exits, 2);
    }

    void oneFramePerFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("arg");
        QTest::addColumn<int>("hour");
        // The meaning of arg depends on kind: for 0 the road train's status, for 1 the number of
        // the place's scene, for 2 the branch's size class, for 3 and 4 which home, seen from
        // outside or inside.
        const struct { const char *family; int kind, arg; bool byHour; } rows[] = {
            {"fahrt_fuehrerhaus", 0, 2, true}, {"stau_fuehrerhaus", 0, 9, true},
            {"fahrt_verfolgerkamera", 0, 1, true}, {"kontrolle_polizei", 0, 7, true},
            {"kontrolle_bag", 0, 6, false}, {"reifenpanne", 0, 11, false},
            {"motorschaden", 0, 12, true}, {"flughafen", 1, 15, false},
            {"gueterbahnhof", 1, 16, false}, {"containerhafen", 1, 17, false},
            {"kundenhalle", 1, 18, false}, {"filiale_depot", 2, 2, false},
            {"wohnung_aussen", 3, 1, false}, {"haus_aussen", 3, 2, false},
            {"villa_aussen", 3, 3, false}, {"wohnung_innen", 4, 1, false},
            {"haus_innen", 4, 2, false}, {"villa_innen", 4, 3, false},
        };
        // Hours 10, 14 and 21 fall in the three background periods. Five families are drawn at all
        // three and thirteen at 10 only, which makes 28 rows.
        for (const auto &r : rows)
            for (int hour : {10, 14, 21}) {
                if (!r.byHour && hour != 10)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(r.family).arg(hour)))
                    << QString::fromLatin1(r.family) << r.kind << r.arg << hour;
            }
    }
    void oneFramePerFamily()
    {
        QFETCH(QString, family);
        QFETCH(int, kind);
        QFETCH(int, arg);
        QFETCH(int, hour);
        Gespann &g = game->fuhrpark.gespanne[7];
        game->uhrzeit = QTime(hour, 0);
        srand(1); // the same variants every run
        switch (kind) {
        case 0:
            g.status = arg;
            view->playRoadTrainScene(7);
            break;
        // The place scenes are started directly, so the road train needs neither a station nor a
        // matching status.
        case 1:
            if (arg == 15)
                view->playAirportScene(7);
            else if (arg == 16)
                view->playFreightStationScene(7);
            else if (arg == 17)
                view->playContainerPortScene(7);
            else
                view->playCustomerScene(7);
            break;
        case 2:
            view->playBranchScene(arg, 1);
            break;
        case 3:
            if (arg == 1)
                view->playHomeScene1();
            else if (arg == 2)
                view->playHomeScene2(2);
            else
                view->playHomeScene3(2);
            break;
        case 4:
            if (arg == 1)
                view->playHomeInteriorScene1(1);
            else if (arg == 2)
                view->playHomeInteriorScene2(2);
            else
                view->playHomeInteriorScene3();
            break;
        }
        view->playing = true;
        QVERIFY2(view->mainScene(), qPrintable(view->lastScene()));
        // Eight seconds in, so the picture shows the scene under way and not its first frame.
        clock.advance(8000);
        const QImage img = view->grabFramebuffer();
        QCOMPARE(img.size(), QSize(1280, 1024));
        QDir().mkpath(QStringLiteral("../screenshots/scenes"));
        QVERIFY(img.save(QStringLiteral("../screenshots/scenes/%1_%2uhr.png").arg(family).arg(hour, 2, 10,
                                                                                          QLatin1Char('0'))));
        // not mostly one colour: no colour (in steps of 16) covers most of the frame
        QHash<QRgb, int> counts;
        // One pixel in every 16 each way gives 80 x 64 = 5120 samples, so the commonest colour has
        // to stay below 3072 of them.
        int samples = 0, most = 0;
        for (int y = 0; y < img.height(); y += 16)
            for (int x = 0; x < img.width(); x += 16) {
                // Drops the alpha and the low four bits of each channel, so 0x12 and 0x1f both
                // count as 0x10 and slight shading doesn't pass for variety.
                const QRgb p = img.pixel(x, y) & 0xf0f0f0;
                most = qMax(most, ++counts[p]);
                ++samples;
            }
        QVERIFY2(most < samples * 6 / 10, qPrintable(view->lastScene()));
        QVERIFY2(counts.size() > 12, qPrintable(view->lastScene()));
        // Rows run in the order they were added, so the frame kept is the one at 10:00. An eighth
        // of the size each way keeps the proportions and makes the pairwise comparison cheap.
        if (!familyFrames.contains(family))
            familyFrames.insert(family, img.scaled(160, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        view->stopScene();
    }

    // Every family looks like itself: the frames of two families differ
    // clearly (mean difference per channel), so no family stands in for another.
    void familiesLookApart()
    {
        // Relies on oneFramePerFamily() having run earlier in the same process; Qt Test runs slots
        // in the order they are declared. Run alone, this test finds no frames and fails here.
        QVERIFY(familyFrames.size() >= 18);
        const QStringList names = familyFrames.keys();
        // Starting j after i compares each pair once and no family with itself: 153 pairs for 18
        // families.
        for (int i = 0; i < names.size(); ++i)
            for (int j = i + 1; j < names.size(); ++j) {
                const QImage &a = familyFrames[names[i]];
                const QImage &b = familyFrames[names[j]];
                qint64 sum = 0;
                for (int y = 0; y < a.height(); ++y)
                    for (int x = 0; x < a.width(); ++x) {
                        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                        sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
                    }
                // Averages over pixels and the three channels. At 160 x 128 that is 61440 values,
                // so the limit of 6 asks for a total difference above 368640.
                const double mean = double(sum) / (3.0 * a.width() * a.height());
                QVERIFY2(mean > 6.0, qPrintable(QStringLiteral("%1 and %2 look alike (%3)")
                                                    .arg(names[i], names[j]).arg(mean)));
            }
    }
};

VELKOR_TEST_MAIN(TestCutSceneScreens)
#include "tst_cutscenescreens.moc"
