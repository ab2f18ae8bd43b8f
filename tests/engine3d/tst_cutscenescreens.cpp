// The cut-scene player drawing with Mesa under Xvfb: its timing on the
// injectable clock, Escape, the hand-back to the main window, and one frame of
// each scene family saved under screenshots/scenes/.
#include "velkortest.h"

#include "core/game.h"
#include "core/settings.h"
#include "engine3d/glwidget.h"
#include "platform/realclock.h"

#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>

#include <memory>

// Stands in for the main window: the player calls it back by name.
class FakeMain : public QWidget
{
    Q_OBJECT
public:
    int exits = 0;
public slots:
    void onGLTestExit() { ++exits; }
};

class TestCutSceneScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> game;
    std::unique_ptr<FakeMain> main;
    GLWidget *view = nullptr;
    ManualClock clock;

    void frame()
    {
        view->grabFramebuffer(); // draws one frame
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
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
        lkw(1, 4);
        lkw(2, 9);
        lkw(3, 26);
        lkw(4, 41);
        lkw(5, 50);
        Gespann &g = game->fuhrpark.gespanne[7];
        g.id = 7;
        g.zugmaschineId = 1;
        g.anhaengerId = 2;
        game->onlineshop.artikel.resize(40);
        for (int pos : {16, 19, 21, 25, 27, 28, 30, 35, 36, 5, 1})
            game->onlineshop.artikel[pos].status = ShopArtikel::Gekauft;
        main = std::make_unique<FakeMain>();
        main->resize(1280, 1024);
        view = new GLWidget(main.get());
        view->setGeometry(0, 0, 1280, 1024);
        main->show();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QVERIFY2(view->isValid(), "no GL context under Xvfb");
    }
    void cleanup()
    {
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
        view->playHomeScene1();
        view->playing = true;
        clock.advance(30000);
        frame();
        QCOMPARE(view->sceneTime(), 30.0f);
        QCOMPARE(main->exits, 0); // exactly its length still plays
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
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(view, &repeat);
        QCOMPARE(main->exits, 0); // a held key's repeats do nothing
        QKeyEvent other(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &other);
        QCOMPARE(main->exits, 0);
        QTest::keyRelease(view, Qt::Key_Escape);
        QCOMPARE(main->exits, 1);
        QVERIFY(!view->mainScene());
        QCoreApplication::processEvents();
        QCOMPARE(main->exits, 1);
        // with nothing loaded Escape is still the way back
        QTest::keyRelease(view, Qt::Key_Escape);
        QCOMPARE(main->exits, 2);
    }

    void oneFramePerFamily_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("arg");
        QTest::newRow("cab") << "fahrt_fuehrerhaus" << 0 << 2;
        QTest::newRow("jam") << "stau_fuehrerhaus" << 0 << 9;
        QTest::newRow("chase") << "fahrt_verfolgerkamera" << 0 << 1;
        QTest::newRow("check") << "kontrolle_polizei" << 0 << 7;
        QTest::newRow("breakdown") << "motorschaden" << 0 << 12;
        QTest::newRow("airport") << "flughafen" << 1 << 15;
        QTest::newRow("station") << "gueterbahnhof" << 1 << 16;
        QTest::newRow("port") << "containerhafen" << 1 << 17;
        QTest::newRow("customer") << "kundenhalle" << 1 << 18;
        QTest::newRow("depot") << "filiale_depot" << 2 << 2;
        QTest::newRow("home 1 outside") << "wohnung_aussen" << 3 << 1;
        QTest::newRow("home 2 outside") << "haus_aussen" << 3 << 2;
        QTest::newRow("home 3 outside") << "villa_aussen" << 3 << 3;
        QTest::newRow("home 1 inside") << "wohnung_innen" << 4 << 1;
        QTest::newRow("home 2 inside") << "haus_innen" << 4 << 2;
        QTest::newRow("home 3 inside") << "villa_innen" << 4 << 3;
        QTest::newRow("evening road") << "fahrt_abend" << 5 << 2;
    }
    void oneFramePerFamily()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(int, arg);
        Gespann &g = game->fuhrpark.gespanne[7];
        game->uhrzeit = QTime(10, 0);
        switch (kind) {
        case 0:
            g.status = arg;
            view->playRoadTrainScene(7);
            break;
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
        case 5:
            game->uhrzeit = QTime(21, 0);
            view->playArrivalScene(7, game->uhrzeit);
            break;
        }
        view->playing = true;
        QVERIFY2(view->mainScene(), qPrintable(view->lastScene()));
        clock.advance(8000);
        const QImage img = view->grabFramebuffer();
        QCOMPARE(img.size(), QSize(1280, 1024));
        QDir().mkpath(QStringLiteral("../screenshots/scenes"));
        QVERIFY(img.save(QStringLiteral("../screenshots/scenes/%1.png").arg(file)));
        // not blank: many colours across the frame
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); y += 37)
            for (int x = 0; x < img.width(); x += 41)
                colours.insert(img.pixel(x, y));
        QVERIFY2(colours.size() > 8, qPrintable(view->lastScene()));
        view->stopScene();
    }
};

VELKOR_TEST_MAIN(TestCutSceneScreens)
#include "tst_cutscenescreens.moc"
