// The cut-scene starters and the generated scenes, without drawing: which
// scene plays for what, which layers are shown, and that every scene loads
// from its data file with the names the starters look up.
#include "velkortest.h"

#include "core/datafilereport.h"

#include "core/game.h"
#include "core/settings.h"
#include "engine3d/generated_scene.h"
#include "engine3d/glwidget.h"
#include "platform/winrand.h"
#include "scenes_generated.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using oxel::scene::scene_base;

namespace {

// False for a null scene and for a name that isn't there, as well as for a hidden node. A test on
// !visible() therefore also passes on a misspelt layer name; pair it with has() where the layer
// has to exist.
bool visible(scene_base *s, const QString &name)
{
    oxel::scene::node_base *n = s ? s->findNode(name.toStdString()) : nullptr;
    return n && n->visible;
}

bool has(scene_base *s, const QString &name)
{
    return s && s->findNode(name.toStdString());
}

// Both numbers count from 1 and are padded to two digits, so car(15, 1) ends in
// "_15_farbe01_layer0".
QString car(int model, int colour)
{
    return QStringLiteral("3dobjects_verhicles_pkw_dynamic_%1_farbe%2_layer0")
        .arg(model, 2, 10, QLatin1Char('0'))
        .arg(colour, 2, 10, QLatin1Char('0'));
}

// Takes a scene through its whole start: create, load, build, check, register. ok() is asked only
// after build(), and the names are registered last, on a scene known to be good. An unknown class,
// a failed load or a failed build all come back as nullptr, so the caller has one thing to check.
std::unique_ptr<scene_base> loaded(const std::string &name)
{
    std::unique_ptr<scene_base> s = oxel::createScene(name);
    if (!s || !s->load())
        return nullptr;
    s->build();
    auto *gen = dynamic_cast<oxel::generated_scene *>(s.get());
    if (!gen || !gen->ok())
        return nullptr;
    oxel::scene::registerNodeNames(s.get());
    return s;
}

} // namespace

class TestCutScenes : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> game;

    // Fills the fleet entry under this id and hands back a reference for further changes. The
    // defaults put an ordinary truck in branch 1, the one that init() creates.
    Lkw &lkw(int id, int typ, int kategorie = 0, int filiale = 1)
    {
        Lkw &l = game->fuhrpark.lkws[id];
        l.id = id;
        l.lkwTypId = typ;
        l.kategorie = kategorie;
        l.filialeId = filiale;
        return l;
    }
    // The tractor and trailer are truck ids as given to lkw(), not type numbers. Leaving out the
    // trailer passes -1, for a tractor on its own. Tests call this again with the same id to move
    // a road train on to another status.
    Gespann &gespann(int id, int status, int tractor, int trailer = -1)
    {
        Gespann &g = game->fuhrpark.gespanne[id];
        g.id = id;
        g.status = status;
        g.zugmaschineId = tractor;
        g.anhaengerId = trailer;
        return g;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so changes to
    // the fleet, shop or time don't carry over. The size class 1 and stage 2 set here are what
    // lead a road train standing at the branch to szene_13c, and 10:00 falls in the first
    // background period.
    void init()
    {
        game = std::make_unique<Game>();
        Settings::instance()->ShowScenes = true;
        Filiale f;
        f.id = 1;
        f.klasse = 1;
        f.stufe = 2;
        game->filialen.filialen.insert(1, f);
        game->uhrzeit = QTime(10, 0);
    }
    void cleanup() { game.reset(); }

    // Every class loads, builds and carries the names its starters look up.
    void everySceneLoadsWithItsNames()
    {
        const auto &names = oxel::sceneClassNames();
        // The count is fixed on purpose: a scene class that is added or dropped fails here until
        // the number is changed with it.
        QCOMPARE(int(names.size()), 128);
        for (const std::string &n : names) {
            std::unique_ptr<scene_base> s = loaded(n);
            QVERIFY2(s, n.c_str());
            QVERIFY(s->objectCount() > 0);
            QCOMPARE(s->cameraCount(), 1u);
            QCOMPARE(s->lightCount(), 1u);
            // The index holds one entry per name, so two objects sharing a name would leave it
            // smaller than the object count.
            QCOMPARE(s->nameIndex.size(), std::size_t(s->objectCount())); // names unique
            const QString q = QString::fromStdString(n);
            // Chase scenes follow the road train from outside, so they must carry a driving layer
            // for every truck type. Besides the camera_anim classes these are szene_15_anim to
            // szene_20_anim, the places a road train calls at.
            const bool chase = q.contains(QLatin1String("camera_anim"))
                               || QRegExp(QStringLiteral("szene_(1[5-9]|20)_anim")).exactMatch(q);
            for (int typ = 1; typ <= 58; ++typ) {
                if (chase)
                    QVERIFY2(has(s.get(), GLWidget::drivingLayer(typ)), qPrintable(q));
                // The depot scenes hold two parked copies of each type, told apart by the suffix
                // [0] or [1]. depotShowsTheWholeFleet() relies on both.
                if (QRegExp(QStringLiteral("szene_1[2-4][abc]_anim")).exactMatch(q)) {
                    QVERIFY2(has(s.get(), GLWidget::parkedLayer(typ) + QStringLiteral("[0]")), qPrintable(q));
                    QVERIFY2(has(s.get(), GLWidget::parkedLayer(typ) + QStringLiteral("[1]")), qPrintable(q));
                }
            }
            // The outside views of the homes carry 15 car models in 8 colours, 120 layers in all.
            // The index unpacks to model i / 8 + 1 and colour i % 8 + 1: 0 is model 1 in colour 1,
            // 119 is model 15 in colour 8.
            if (QRegExp(QStringLiteral("szene_2[123][abc]?_anim")).exactMatch(q))
                for (int i = 0; i < 120; ++i)
                    QVERIFY2(has(s.get(), car(i / 8 + 1, i % 8 + 1)), qPrintable(q));
            if (q.contains(QLatin1String("cockpit")))
                QVERIFY(has(s.get(), QStringLiteral("3dobjects_verhicles_cockpit_zugmaschine_layer0")));
            s->freeMem();
        }
    }

    // Status picks the scene by itself except at a stop, status 3 or 4, where the station's ort
    // decides: 2 airport, 3 port, 4 station, 0 customer. The customer row gives only "szene_"
    // because the hall is drawn at random; the test body narrows it down.
    void roadTrainSceneByStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("ort");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("waiting") << 1 << 0 << "szene_06_camera_anim";
        QTest::newRow("break") << 5 << 0 << "szene_06_camera_anim";
        QTest::newRow("driving") << 2 << 0 << "szene_01_cars_cockpit_lkw";
        QTest::newRow("federal check") << 6 << 0 << "szene_08_camera_anim";
        QTest::newRow("police") << 7 << 0 << "szene_07_camera_anim";
        QTest::newRow("jam 30") << 8 << 0 << "szene_05_cars_cockpit_lkw";
        QTest::newRow("jam 40") << 9 << 0 << "szene_03_cars_cockpit_lkw";
        QTest::newRow("jam 45") << 10 << 0 << "szene_04_cars_cockpit_lkw";
        QTest::newRow("tyre") << 11 << 0 << "szene_09_camera_anim1/szene_09";
        QTest::newRow("engine") << 12 << 0 << "szene_10_camera_anim1/szene_10";
        QTest::newRow("airport") << 3 << 2 << "szene_15_anim/szene_15_bg";
        QTest::newRow("port") << 4 << 3 << "szene_17_anim/szene_17_bg";
        QTest::newRow("station") << 3 << 4 << "szene_16_anim/szene_16_bg";
        QTest::newRow("customer") << 3 << 0 << "szene_";
        QTest::newRow("at the branch") << 0 << 0 << "szene_13c_anim/szene_13c_bg";
    }
    void roadTrainSceneByStatus()
    {
        QFETCH(int, status);
        QFETCH(int, ort);
        QFETCH(QString, prefix);
        // Trucks 1 and 2 form the road train. Truck 3 is in the fleet but not in the train, so its
        // type 35 must stay hidden in the chase scenes.
        lkw(1, 4);
        lkw(2, 22);
        lkw(3, 35);
        Gespann &g = gespann(5, status, 1, 2);
        TourStation st;
        st.id = 40;
        st.ort = ort;
        g.tourStationen.append(st);
        // The stop is found through this id, so it has to match the id of the station appended
        // above.
        g.stationId = 40;
        GLWidget view;
        QSignalSpy ended(&view, &GLWidget::sceneEnded);
        view.playRoadTrainScene(5);
        QVERIFY(view.playing);
        QVERIFY2(view.lastScene().startsWith(prefix), qPrintable(view.lastScene()));
        // The back-reference makes both halves carry the same number: szene_19_anim/szene_19_bg
        // passes, szene_19_anim/szene_18_bg does not.
        if (status == 3 && ort == 0)
            QVERIFY(QRegExp(QStringLiteral("szene_(18|19|20)_anim/szene_\\1_bg")).exactMatch(view.lastScene()));
        scene_base *s = view.mainScene();
        QVERIFY(s);
        const bool chase = view.lastScene().contains(QLatin1String("camera_anim"))
                           || (status == 3 || status == 4);
        if (chase) {
            // the road train's own tractor and trailer, nothing else
            QVERIFY(visible(s, GLWidget::drivingLayer(4)));
            // The trailer's layer is spelt out instead of taken from drivingLayer(22), so a wrong
            // entry in that mapping can't agree with itself.
            QVERIFY(visible(s, QStringLiteral(
                                   "3dobjects_verhicles_sattelzug_dynamic_14_tieflader_kran_kuehlung_layer0")));
            QVERIFY(!visible(s, GLWidget::drivingLayer(1)));
            QVERIFY(!visible(s, GLWidget::drivingLayer(35)));
            QVERIFY(!visible(s, GLWidget::drivingLayer(47)));
        }
        // Of the scenes in these rows only the szene_01_ family runs 40 seconds; the rest run 50.
        QCOMPARE(view.duration(), view.lastScene().startsWith(QLatin1String("szene_01_")) ? 40.f : 50.f);
        // Without GL here the scene is skipped on the next pass: the view hands back.
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(!view.mainScene());
        QVERIFY(!view.playing);
    }

    // Category 5 gets the "verteiler" cab in place of the "lkw" one. The cab variant is drawn at
    // random, so the start is repeated twelve times and only the part of the name before the
    // variant is compared. The jam start at the end shows that the choice holds in a second
    // family.
    void distributionTrucksGetTheirCab()
    {
        lkw(1, 47, 5);
        gespann(5, 2, 1);
        GLWidget view;
        for (int i = 0; i < 12; ++i) {
            view.playRoadTrainScene(5);
            QVERIFY2(view.lastScene().startsWith(QLatin1String("szene_01_cars_cockpit_verteiler")),
                     qPrintable(view.lastScene()));
        }
        gespann(5, 9, 1);
        view.playRoadTrainScene(5);
        QVERIFY(view.lastScene().startsWith(QLatin1String("szene_03_cars_cockpit_verteiler")));
    }

    // Variants, background sets and customer halls are the game's draws:
    // scripted values pick them, and nothing else draws.
    void choicesDrawFromTheGameGenerator()
    {
        // One road train and one view serve all the starts below. The time stays at 10:00 from
        // init(), so each cab scene's background ends in bg01 and only the drawn parts of the name
        // vary.
        lkw(1, 4);
        gespann(5, 2, 1); // driving: cab variant and background set
        GLWidget view;
        // Different values in the two draws: the variant takes the first, the background set the second.
        WinRand::setScript({ 3, 4 });
        view.playRoadTrainScene(5);
        // Nothing left over means both values were used up. The name compared next shows which
        // draw took which: 3 gives cab 4, and 4 gives set b.
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(view.lastScene(), QStringLiteral("szene_01_cars_cockpit_lkw4/szene_01b_map_bg01"));
        WinRand::setScript({ 6, 7 });
        view.playRoadTrainScene(5);
        QCOMPARE(view.lastScene(), QStringLiteral("szene_01_cars_cockpit_lkw7/szene_01a_map_bg01"));
        gespann(5, 9, 1); // jam: the same order in a two-variant family
        // Swapping the draws would show here too: 1 picks the second cab variant, 2 picks set b.
        WinRand::setScript({ 1, 2 });
        view.playRoadTrainScene(5);
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(view.lastScene(), QStringLiteral("szene_03_cars_cockpit_lkw2/szene_03b_map_bg01"));

        Gespann &g = gespann(5, 3, 1); // at a customer: one of three halls
        TourStation st;
        st.id = 40;
        st.ort = 0;
        g.tourStationen.append(st);
        g.stationId = 40;
        // The values 3, 4 and 5 lie outside the range of three halls and must wrap round to 0, 1
        // and 2, which gives scenes 18, 19 and 20.
        for (int hall : { 0, 1, 2 }) {
            WinRand::setScript({ hall + 3 });
            view.playRoadTrainScene(5);
            QCOMPARE(WinRand::scriptRemaining(), 0);
            QCOMPARE(view.lastScene(), QStringLiteral("szene_%1_anim/szene_%1_bg").arg(18 + hall));
        }
        // The script is set through static calls and isn't tied to this test's objects, so it is
        // cleared here for the tests that follow.
        WinRand::clearScript();
    }

    // Each limit is tried from both sides. Period 1 runs from 06:00 to 12:59, period 2 from 13:00
    // to 16:59, and period 3 from 17:00 through midnight to 05:59.
    void backgroundByHour_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("number");
        QTest::newRow("12:59") << QTime(12, 59) << 1;
        QTest::newRow("13:00") << QTime(13, 0) << 2;
        QTest::newRow("16:59") << QTime(16, 59) << 2;
        QTest::newRow("17:00") << QTime(17, 0) << 3;
        QTest::newRow("05:59") << QTime(5, 59) << 3;
        QTest::newRow("06:00") << QTime(6, 0) << 1;
    }
    void backgroundByHour()
    {
        QFETCH(QTime, time);
        QFETCH(int, number);
        // First the rule on its own, then the same rule through a real start, which has to take
        // the time from the game. Status 8 is used because its family has a single background set,
        // so the name can be foretold without scripting the draws.
        QCOMPARE(GLWidget::backgroundNumber(time), number);
        lkw(1, 1);
        gespann(5, 8, 1);
        game->uhrzeit = time;
        GLWidget view;
        view.playRoadTrainScene(5);
        // family 05 has only its a set
        QVERIFY2(view.lastScene().endsWith(QStringLiteral("/szene_05a_map_bg%1").arg(number, 2, 10, QLatin1Char('0'))),
                 qPrintable(view.lastScene()));
        QVERIFY(view.backgroundScene());
    }

    // A parked layer comes on once per truck of that type, up to the two copies the scene holds.
    // Three trucks of type 7 fill [0] and [1], the single type 50 fills only [0], and a type
    // nobody owns shows nothing.
    void depotShowsTheWholeFleet()
    {
        lkw(1, 7, 0, 1);
        lkw(2, 7, 0, 2); // another branch: shown all the same
        lkw(3, 7, 0, 1); // a third of one model adds nothing
        lkw(4, 50, 0, 1);
        GLWidget view;
        view.playBranchScene(1, 2);
        QCOMPARE(view.lastScene(), QStringLiteral("szene_13c_anim/szene_13c_bg"));
        scene_base *s = view.mainScene();
        const QString trailer = GLWidget::parkedLayer(7);
        // Fixes the layer name itself, since the checks below take it from parkedLayer() and would
        // follow a wrong mapping without noticing.
        QCOMPARE(trailer, QStringLiteral("3dobjects_verhicles_sattelzug_dynamic_15_stand_auflieger_normal_layer0"));
        QVERIFY(visible(s, trailer + QStringLiteral("[0]")));
        QVERIFY(visible(s, trailer + QStringLiteral("[1]")));
        QVERIFY(visible(s, GLWidget::parkedLayer(50) + QStringLiteral("[0]")));
        QVERIFY(!visible(s, GLWidget::parkedLayer(50) + QStringLiteral("[1]")));
        QVERIFY(!visible(s, GLWidget::parkedLayer(1) + QStringLiteral("[0]")));
        // A refused start must not count as one, so the counter is compared before and after.
        const int before = view.scenesStarted();
        view.playBranchScene(3, 0); // no such size class
        QCOMPARE(view.scenesStarted(), before);
    }

    // Outside, an item that isn't bought has a layer of its own: "mit" shows when the article is
    // bought, "ohne" in every other state, and the two must never show together. Article 16 is the
    // carport; article 17, merely on offer, leaves the grill off.
    void homeOutsideCarAndItems()
    {
        // The game counts car models from 0 and the layers count from 1, so id 14 is model 15. The
        // colour is used as it is.
        game->pkwId = 14;
        game->pkwFarbe = 1;
        game->onlineshop.artikel.resize(40);
        game->onlineshop.artikel[16].status = ShopArtikel::Gekauft;
        game->onlineshop.artikel[17].status = ShopArtikel::ImAngebot; // out of stock: not bought
        GLWidget view;
        view.playHomeScene2(0);
        QCOMPARE(view.lastScene(), QStringLiteral("szene_22a_anim/szene_22a_bg"));
        QCOMPARE(view.duration(), 30.f);
        scene_base *main = view.mainScene();
        QVERIFY(visible(main, car(15, 1)));
        // Index 112 is the player's own car: 112 / 8 + 1 = 15 and 112 % 8 + 1 = 1. Every other car
        // has to be off.
        for (int i = 0; i < 120; ++i)
            if (i != 112)
                QVERIFY(!visible(main, car(i / 8 + 1, i % 8 + 1)));
        scene_base *bg = view.backgroundScene();
        const QString base = QStringLiteral("3dobjects_scenes_szene_privathaus2_stufe1_item_outside_");
        QVERIFY(visible(bg, base + QStringLiteral("01_mit_carport_layer0")));
        // Proves that the layer exists, so the !visible() below can't pass on a wrong name.
        QVERIFY(has(bg, base + QStringLiteral("01_ohne_carport_layer0")));
        QVERIFY(!visible(bg, base + QStringLiteral("01_ohne_carport_layer0")));
        QVERIFY(!visible(bg, base + QStringLiteral("02_mit_gartengrill_layer0")));
        QVERIFY(visible(bg, base + QStringLiteral("02_ohne_gartengrill_layer0")));

        view.playHomeScene1();
        QCOMPARE(view.lastScene(), QStringLiteral("szene_21_anim/szene_21_bg"));
        // The argument is the home's stage, counted from 0 and turned into a letter: 2 gives c.
        // playHomeScene1() takes none, and its scene name has no letter.
        view.playHomeScene3(2);
        QCOMPARE(view.lastScene(), QStringLiteral("szene_23c_anim/szene_23c_bg"));
        QVERIFY(visible(view.backgroundScene(),
                        QStringLiteral("3dobjects_scenes_szene_privathaus3_stufe3_item_outside_12_ohne_yacht_layer0")));
    }

    // Inside, an item is one layer that is on when bought and off otherwise, with no "ohne"
    // counterpart. These scenes also have no separate background, so lastScene() is a single name
    // without a slash.
    void homeInsideItems()
    {
        game->onlineshop.artikel.resize(39);
        game->onlineshop.artikel[3].status = ShopArtikel::Gekauft;
        game->onlineshop.artikel[34].status = ShopArtikel::Gekauft;
        GLWidget view;
        view.playHomeInteriorScene3();
        QCOMPARE(view.lastScene(), QStringLiteral("szene_26"));
        QCOMPARE(view.duration(), 60.f);
        QVERIFY(!view.backgroundScene());
        scene_base *s = view.mainScene();
        const QString base = QStringLiteral("3dobjects_scenes_szene_inside_privathaus3_item_inside_");
        QVERIFY(visible(s, base + QStringLiteral("14_designer_tisch1_layer0")));
        // The second table is in the scene but was not bought; has() keeps the next check from
        // passing on a missing layer.
        QVERIFY(has(s, base + QStringLiteral("15_designer_tisch2_layer0")));
        QVERIFY(!visible(s, base + QStringLiteral("15_designer_tisch2_layer0")));
        QVERIFY(!visible(s, base + QStringLiteral("20_nachttischlampe_layer0")));
        view.playHomeInteriorScene1(2);
        QCOMPARE(view.lastScene(), QStringLiteral("szene_24c"));
        QVERIFY(visible(view.mainScene(),
                        QStringLiteral("3dobjects_scenes_szene_inside_privathaus1_stufe3_item_inside_08_vorhaenge_layer0")));
        view.playHomeInteriorScene2(1);
        QCOMPARE(view.lastScene(), QStringLiteral("szene_25b"));
        QVERIFY(!visible(view.mainScene(),
                         QStringLiteral("3dobjects_scenes_szene_inside_privathaus2_stufe2_item_inside_08_klavier_layer0")));
    }

    // With the setting off, the starters return before anything is counted or loaded. One starter
    // of each kind is tried: road train, home and branch.
    void scenesOffStartNothing()
    {
        Settings::instance()->ShowScenes = false;
        lkw(1, 1);
        gespann(5, 2, 1);
        GLWidget view;
        view.playRoadTrainScene(5);
        view.playHomeScene1();
        view.playBranchScene(0, 0);
        QCOMPARE(view.scenesStarted(), 0);
        QVERIFY(!view.mainScene());
        QVERIFY(!view.playing);
        // The settings object is shared by all tests in the program, so the switch is put back.
        Settings::instance()->ShowScenes = true;
    }

    // A missing, short, foreign or damaged file (a channel record included)
    // is skipped: the view hands back on the next pass. Scene files are
    // looked for in the game folder only.
    void unreadableSceneIsSkipped_data()
    {
        // The parent row writes an undamaged file, but one folder too high; the other rows, apart
        // from the missing one, damage the copy in the game folder.
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing") << "missing";
        QTest::newRow("only in the parent folder") << "parent";
        QTest::newRow("short") << "short";
        QTest::newRow("too long") << "long";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("channel past the file") << "channel";
    }
    void unreadableSceneIsSkipped()
    {
        QFETCH(QString, damage);
        // Opened by relative path, so this has to come before the change of folder further down.
        QFile original(QStringLiteral("szene_26.mem"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QByteArray bytes = original.readAll();
        QTemporaryDir tmp;
        QDir(tmp.path()).mkdir(QStringLiteral("game"));
        const QString gameDir = tmp.path() + QStringLiteral("/game");
        QString target = gameDir + QStringLiteral("/szene_26.mem");
        if (damage == QLatin1String("parent"))
            target = tmp.path() + QStringLiteral("/szene_26.mem");
        else if (damage == QLatin1String("short"))
            bytes.chop(100);
        else if (damage == QLatin1String("long"))
            bytes.append(QByteArray(bytes.size() + 64, 'x'));
        else if (damage == QLatin1String("garbage"))
            for (int i = 0; i < bytes.size(); i += 7)
                bytes[i] = char(0xff);
        else if (damage == QLatin1String("channel")) {
            // The first object's first record: an envelope of more keys than the file holds.
            const qint32 record[2] = {1, 0x7fffffff};
            // Overwrites the first eight bytes in place. The file keeps its length, which sets
            // this case apart from the short and long ones.
            bytes.replace(0, 8, reinterpret_cast<const char *>(record), 8);
        }
        if (damage != QLatin1String("missing")) {
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        // Scene files are looked up relative to the current folder, so the test moves there for
        // the start and goes back straight after it. That works because the load is tried within
        // the start itself.
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(gameDir));
        // Every row fails on the same file name, so the report is reset to let each row begin
        // afresh.
        DataFileReport::reset();
        // The message goes to the log of the current game instance, so that has to be set before
        // the start.
        Game::setInstance(game.get());
        GLWidget view;
        QSignalSpy ended(&view, &GLWidget::sceneEnded);
        view.playHomeInteriorScene3();
        QDir::setCurrent(old);
        // A scene that can't be read still counts as started, unlike one refused by the setting or
        // for an unknown size class.
        QCOMPARE(view.scenesStarted(), 1);
        QVERIFY(!view.mainScene());
        QTRY_COMPARE(ended.count(), 1);
        // The player is told which file it was.
        QCOMPARE(game->logMessages.size(), 1);
        QCOMPARE(game->logMessages.first().text,
                 QStringLiteral("Die Datei szene_26.mem konnte nicht gelesen werden."));
        // cleanup() destroys this game next, so the shared pointer must not be left aimed at it.
        Game::setInstance(nullptr);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included at the end,
// after the class is complete.
VELKOR_TEST_MAIN(TestCutScenes)
#include "tst_cutscenes.moc"
