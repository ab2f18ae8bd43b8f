// The cut-scene starters: which scene, background and layers each occasion
// plays (homes, road trains, sites). The player itself is in glwidget.cpp.
#include "engine3d/glwidget.h"
#include "engine3d/glwidgetintern.h"

#include "core/game.h"
#include "core/settings.h"
#include "engine3d/scene_base.h"
#include "platform/winrand.h"

#include <QDebug>

using oxel::scene::node_base;
using oxel::scene::scene_base;
using namespace GLWidgetIntern;

// ------------------------------------------------------------ home starters

void GLWidget::playHomeScene1()
{
    startScene(QStringLiteral("szene_21_anim"), QStringLiteral("szene_21_bg"), 30.0f,
               [](scene_base *main, scene_base *) { pickCarColours(main); });
}

void GLWidget::playHomeScene2(int stage)
{
    // An invalid stage returns before startScene, so no scene is counted and no end is signalled.
    if (stage < 0 || stage > 2)
        return;
    // Stages 0, 1 and 2 become the letters a, b and c, so stage 1 plays szene_22b_anim over
    // szene_22b_bg.
    const QChar l(QLatin1Char(char('a' + stage)));
    startScene(QStringLiteral("szene_22%1_anim").arg(l), QStringLiteral("szene_22%1_bg").arg(l), 30.0f,
               [this, stage](scene_base *main, scene_base *bg) {
                   // startScene runs this after both scenes are loaded and before the first frame.
                   // The cars are nodes of the main scene and the garden items of the background,
                   // so the two calls get different scenes.
                   pickCarColours(main);
                   homeItems(bg, 2, stage, true);
               });
}

void GLWidget::playHomeScene3(int stage)
{
    if (stage < 0 || stage > 2)
        return;
    const QChar l(QLatin1Char(char('a' + stage)));
    startScene(QStringLiteral("szene_23%1_anim").arg(l), QStringLiteral("szene_23%1_bg").arg(l), 30.0f,
               [this, stage](scene_base *main, scene_base *bg) {
                   pickCarColours(main);
                   homeItems(bg, 3, stage, true);
               });
}

void GLWidget::playHomeInteriorScene1(int stage)
{
    if (stage < 0 || stage > 2)
        return;
    // An empty background name means there is no second scene, so the furniture is looked up in
    // the main scene, which also supplies lamp and ambient light.
    startScene(QStringLiteral("szene_24%1").arg(QLatin1Char(char('a' + stage))), QString(), 30.0f,
               [this, stage](scene_base *main, scene_base *) { homeItems(main, 1, stage, false); });
}

void GLWidget::playHomeInteriorScene2(int stage)
{
    if (stage < 0 || stage > 2)
        return;
    startScene(QStringLiteral("szene_25%1").arg(QLatin1Char(char('a' + stage))), QString(), 30.0f,
               [this, stage](scene_base *main, scene_base *) { homeItems(main, 2, stage, false); });
}

void GLWidget::playHomeInteriorScene3()
{
    // The house has one interior, so the stage of 0 is a filler that homeItems does not use for
    // house 3.
    startScene(QStringLiteral("szene_26"), QString(), 60.0f,
               [this](scene_base *main, scene_base *) { homeItems(main, 3, 0, false); });
}

// ------------------------------------------------------------ road trains and sites

void GLWidget::playBranchScene(int klasse, int stufe)
{
    if (klasse < 0 || klasse > 2 || stufe < 0 || stufe > 2)
        return;
    // The class picks the number and the stage the letter: class 1 with stage 2 gives szene_13c.
    const QString stem = QStringLiteral("szene_%1%2").arg(12 + klasse).arg(QLatin1Char(char('a' + stufe)));
    startScene(stem + QStringLiteral("_anim"), stem + QStringLiteral("_bg"), 50.0f,
               [](scene_base *main, scene_base *) {
                   // Hiding comes first because showParkedVehicleLayer reads a visible layer as a
                   // taken place. The loop then walks the whole fleet, and trucks sharing a model
                   // fill its two places in turn.
                   hideParkedVehicleLayers(main);
                   if (Game *g = Game::instance())
                       for (const Lkw &l : g->fuhrpark.lkws)
                           showParkedVehicleLayer(main, l.lkwTypId);
               });
}

void GLWidget::roadScene(int gespannId, const QString &mainClass, const QString &bgClass,
                         bool vehicleLayers)
{
    // The drive scenes, whose names contain szene_01_, run 40 seconds and the others 50.
    startScene(mainClass, bgClass, mainClass.contains(QLatin1String("szene_01_")) ? 40.0f : 50.0f,
               [gespannId, vehicleLayers](scene_base *main, scene_base *) {
                   if (!vehicleLayers)
                       return;
                   // The layers are cleared before the road train is looked up, so an unknown id
                   // leaves the road without a truck, not with every model at once.
                   hideVehicleLayers(main);
                   Game *g = Game::instance();
                   if (!g || !g->fuhrpark.gespanne.contains(gespannId))
                       return;
                   const Gespann &gs = g->fuhrpark.gespanne[gespannId];
                   // value() returns a default Lkw for an id that is not in the fleet and, unlike
                   // operator[], does not add an entry.
                   showVehicleLayer(main, g->fuhrpark.lkws.value(gs.zugmaschineId).lkwTypId);
                   // -1 marks a road train without a trailer.
                   if (gs.anhaengerId != -1)
                       showVehicleLayer(main, g->fuhrpark.lkws.value(gs.anhaengerId).lkwTypId);
               });
}

namespace {
// An unknown road train or tractor counts as no distribution truck, so cabScene falls back to the
// lkw cockpit. The contains tests come first because operator[] would insert a missing key.
bool isDistributionTruck(int gespannId)
{
    Game *g = Game::instance();
    if (!g || !g->fuhrpark.gespanne.contains(gespannId))
        return false;
    const int tractor = g->fuhrpark.gespanne[gespannId].zugmaschineId;
    return g->fuhrpark.lkws.contains(tractor) && g->fuhrpark.lkws[tractor].kategorie == 5;
}

// The two counts say how many numbered variants each cockpit has. With 8 and 4, a draw of 6 gives
// lkw7 for a normal truck (6 % 8 + 1) but verteiler3 for a distribution truck (6 % 4 + 1).
QString cabScene(const char *family, int gespannId, int trucks, int distribution)
{
    const bool v = isDistributionTruck(gespannId);
    return variant(QStringLiteral("szene_%1_cars_cockpit_%2")
                       .arg(QLatin1String(family), v ? QStringLiteral("verteiler") : QStringLiteral("lkw"))
                       .toLatin1()
                       .constData(),
                   v ? distribution : trucks);
}
} // namespace

// The variant is drawn before the background: both come from the one game generator, so
// their order decides which scene a seed gives.
void GLWidget::playDriveScene(int gespannId, QTime time)
{
    // The names are built in separate statements because C++ leaves the order in which call
    // arguments are evaluated open. The final false skips the vehicle layers, as the camera sits
    // in the cab.
    const QString mainClass = cabScene("01", gespannId, 8, 4);
    const QString bgClass = background(QStringLiteral("01"), true, time);
    roadScene(gespannId, mainClass, bgClass, false);
}

void GLWidget::playJamScene03(int gespannId, QTime time)
{
    const QString mainClass = cabScene("03", gespannId, 2, 2);
    const QString bgClass = background(QStringLiteral("03"), true, time);
    roadScene(gespannId, mainClass, bgClass, false);
}

void GLWidget::playJamScene04(int gespannId, QTime time)
{
    const QString mainClass = cabScene("04", gespannId, 2, 2);
    const QString bgClass = background(QStringLiteral("04"), true, time);
    roadScene(gespannId, mainClass, bgClass, false);
}

void GLWidget::playJamScene05(int gespannId, QTime time)
{
    const QString mainClass = cabScene("05", gespannId, 2, 2);
    // With one background set nothing is drawn for it, so this starter takes one number from the
    // generator where the drive scene takes two.
    const QString bgClass = background(QStringLiteral("05"), false, time);
    roadScene(gespannId, mainClass, bgClass, false);
}

void GLWidget::playArrivalScene(int gespannId, QTime time)
{
    // Seen from outside, so roadScene is told to show the road train's own tractor and trailer.
    const QString mainClass = variant("szene_06_camera_anim", 3);
    const QString bgClass = background(QStringLiteral("06"), false, time);
    roadScene(gespannId, mainClass, bgClass, true);
}

void GLWidget::playCheckScene07(int gespannId, QTime time)
{
    const QString mainClass = variant("szene_07_camera_anim", 3);
    const QString bgClass = background(QStringLiteral("07"), false, time);
    roadScene(gespannId, mainClass, bgClass, true);
}

void GLWidget::playCheckScene08(int gespannId, QTime time)
{
    const QString mainClass = variant("szene_08_camera_anim", 3);
    const QString bgClass = background(QStringLiteral("08"), false, time);
    roadScene(gespannId, mainClass, bgClass, true);
}

void GLWidget::playTyreScene(int gespannId, QTime time)
{
    // The main scene is fixed; the one draw made here chooses between background sets a and b.
    const QString mainClass = QStringLiteral("szene_09_camera_anim1");
    const QString bgClass = background(QStringLiteral("09"), true, time);
    roadScene(gespannId, mainClass, bgClass, true);
}

void GLWidget::playEngineScene(int gespannId, QTime time)
{
    const QString mainClass = QStringLiteral("szene_10_camera_anim1");
    const QString bgClass = background(QStringLiteral("10"), true, time);
    roadScene(gespannId, mainClass, bgClass, true);
}

// Main scene and background share the number: "15" plays szene_15_anim over szene_15_bg, with the
// road train's vehicles shown.
void GLWidget::siteScene(int gespannId, const QString &number)
{
    roadScene(gespannId, QStringLiteral("szene_%1_anim").arg(number),
              QStringLiteral("szene_%1_bg").arg(number), true);
}

void GLWidget::playAirportScene(int gespannId)
{
    siteScene(gespannId, QStringLiteral("15"));
}

void GLWidget::playFreightStationScene(int gespannId)
{
    siteScene(gespannId, QStringLiteral("16"));
}

void GLWidget::playContainerPortScene(int gespannId)
{
    siteScene(gespannId, QStringLiteral("17"));
}

void GLWidget::playCustomerScene(int gespannId)
{
    // Picks one of the scenes 18, 19 and 20: a draw of 7 gives 18 + 7 % 3 = 19.
    siteScene(gespannId, QString::number(18 + WinRand::rand() % 3));
}

void GLWidget::playRoadTrainScene(int gespannId)
{
    if (!showScenes())
        return;
    Game *g = Game::instance();
    // The starters return nothing, so the counter tells afterwards whether one of them reached
    // startScene. playing is set in that case alone.
    const int before = m_scenesStarted;
    if (g && g->fuhrpark.gespanne.contains(gespannId)) {
        const Gespann &gs = g->fuhrpark.gespanne[gespannId];
        const QTime time = g->uhrzeit;
        switch (gs.status) {
        case 1:
        case 5:
            playArrivalScene(gespannId, time);
            break;
        case 2:
            playDriveScene(gespannId, time);
            break;
        case 3:
        case 4: {
            // A road train without a station, or whose station is not on its tour, gets -1 as its
            // place and so ends up with a customer scene.
            const int i = gs.stationId == -1 ? -1 : gs.findStationIndex(gs.stationId);
            const int ort = i >= 0 && i < gs.tourStationen.size() ? gs.tourStationen.at(i).ort : -1;
            if (ort == 2)
                playAirportScene(gespannId);
            else if (ort == 3)
                playContainerPortScene(gespannId);
            else if (ort == 4)
                playFreightStationScene(gespannId);
            else
                playCustomerScene(gespannId);
            break;
        }
        case 6:
            playCheckScene08(gespannId, time);
            break;
        case 7:
            playCheckScene07(gespannId, time);
            break;
        case 8:
            playJamScene05(gespannId, time);
            break;
        case 9:
            playJamScene03(gespannId, time);
            break;
        case 10:
            playJamScene04(gespannId, time);
            break;
        case 11:
            playTyreScene(gespannId, time);
            break;
        case 12:
            playEngineScene(gespannId, time);
            break;
        // Any status outside 1..12 shows the depot of the tractor's branch. If the tractor or
        // branch is missing, or class or stage lies outside 0..2, no scene starts.
        default: {
            const int tractor = gs.zugmaschineId;
            const int filiale = g->fuhrpark.lkws.contains(tractor) ? g->fuhrpark.lkws[tractor].filialeId : -1;
            if (g->filialen.filialen.contains(filiale)) {
                const Filiale &f = g->filialen.filialen[filiale];
                playBranchScene(f.klasse, f.stufe);
            }
            break;
        }
        }
    }
    // A road train with nothing to show (no tractor, no branch) leaves the
    // view idle; Escape takes the player back.
    if (m_scenesStarted != before)
        playing = true;
}
