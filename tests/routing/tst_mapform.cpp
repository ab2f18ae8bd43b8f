// The map window: route display and highlighting (showRoute), tours
// (showTour), centring on branches and road trains, the refresh when the
// page opens, the managers' signals, the 3D button and the network editor.

#include "dispatch/tourplanfahrt.h"
#include "mapfixture.h"
#include "velkortest.h"

#include "core/game.h"
#include "core/settings.h"
#include "engine3d/glwidget.h"
#include "office/desktopwindow.h"
#include "office/titlebar.h"
#include "routing/mapannotation.h"
#include "routing/mapcutscenes.h"
#include "routing/mapfiliale.h"
#include "routing/mapform.h"
#include "routing/mapgespann.h"
#include "routing/maplink.h"
#include "routing/mapnode.h"
#include "routing/mapscene.h"
#include "routing/mapview.h"
#include "routing/pathfinder.h"
#include "routing/routenanzeigeform.h"

#include <memory>

namespace {

// Makes a tour leg from start and goal alone, which is what showTour needs to search its route
// here. The other fields keep their defaults.
TourplanFahrt leg(int von, int nach)
{
    TourplanFahrt f;
    f.vonStadt = von;
    f.nachStadt = nach;
    return f;
}

// Cities 1 Aachen - 2 Bonn - 3 Celle - (junction 40, junction 42, border 41)
// - 5 Essen on a line, 100 km per link; 4 Dorf unconnected; 10001 overseas.
// Link 0 (to the overseas city) is a road to the route search only, so every
// later map index would be off by one if the map skipped it.
class World : public MapWorld
{
public:
    // The order matters. The tables and the map file must be complete before the PathFinder reads
    // them, and it must be set as the instance before a test asks for a form. The game data comes
    // last and refers to cities by id.
    World()
    {
        Datenbank::land.insert(3, QStringLiteral("Luxemburg"));
        Datenbank::land.insert(4, QStringLiteral("Schweiz"));
        // Rates count per 100 km, the length of one link here. A link in land 3 therefore costs
        // 0,05 EUR, one in land 4 costs 123,45 EUR and one in land 1 costs 10,00 EUR.
        Datenbank::maut.insert(3, 0.05f);
        Datenbank::maut.insert(4, 123.45f);
        city(1, 0, 0, 1, 1, QStringLiteral("Aachen"));
        // 76 map units at 1.3157895 km each come to 100 km, so every link of the line adds a round
        // figure to the distance.
        city(2, 76, 0, 2, 1, QStringLiteral("Bonn"));
        city(3, 152, 0, 3, 2, QStringLiteral("Celle"));
        city(4, 300, 300, 1, 1, QStringLiteral("Dorf"));
        city(5, 456, 0, 4, 2, QStringLiteral("Essen"));
        city(10001, 0, 600, 1, 1, QStringLiteral("Übersee"));
        node(40, 228, 0, 9, QStringLiteral("AK West"));
        node(42, 304, 0, 9, QStringLiteral("AK Ost"));
        node(41, 380, 0, 11, QStringLiteral("Grenze"));
        link(1, 10001, 1, QStringLiteral("See"));
        link(1, 2, 3, QStringLiteral("A"));
        link(2, 3, 4, QStringLiteral("B"));
        link(3, 40, 1, QStringLiteral("C1"));
        link(40, 42, 1, QStringLiteral("C2"));
        link(42, 41, 1, QStringLiteral("C3"));
        link(41, 5, 1, QStringLiteral("C4"));
        writeSvg();
        const QString map = writeMap();
        pf = std::make_unique<PathFinder>(Datenbank::stadt, Datenbank::maut, map, QString());
        PathFinder::setInstance(pf.get());

        // The same object is filled twice. That works because the Qt container stores a copy at
        // each insert.
        Filiale f;
        f.id = 0;
        f.stadt = 1;
        game.filialen.filialen.insert(0, f);
        f.id = 1;
        f.stadt = 5;
        game.filialen.filialen.insert(1, f);
        // The main branch is the one in Essen, not the first in the table, so centring on it can
        // be told from centring on the first entry.
        game.filialen.hauptfilialeId = 1;
        // The road train is listed under the plate of its tractor, so truck 8 has to exist for the
        // name "AC-VK 8" to appear.
        Lkw z;
        z.id = 8;
        z.kennzeichen = QStringLiteral("AC-VK 8");
        z.filialeId = 0;
        game.fuhrpark.lkws.insert(8, z);
        Gespann g;
        g.id = 2;
        g.zugmaschineId = 8;
        g.status = 2;
        // Start and goal are the same city, so the road train stands in Celle at (152, 0).
        g.vonStadt = g.nachStadt = 3;
        game.fuhrpark.gespanne.insert(2, g);
    }
    // The shared instance is a plain pointer to pf. It is cleared in the destructor body, which
    // runs before the members are destroyed, so it does not outlive the object.
    ~World() { PathFinder::setInstance(nullptr); }

    // The form, shown at its designer size on a scene large enough to scroll.
    std::unique_ptr<MapForm> form()
    {
        auto f = std::make_unique<MapForm>();
        // A graphics view cannot scroll past the edge of its scene. Without this margin the view
        // would stop short of places near the rim and the centring checks would fail.
        f->scene()->setSceneRect(-2000, -2000, 4000, 4000);
        f->resize(887, 543);
        f->show();
        return f;
    }

    // This owns the path finder for the life of the World. Tests declare their form after the
    // World, so the form is destroyed first, while path finder and game are still there.
    std::unique_ptr<PathFinder> pf;
    Game game;
};

// Names come in the order of the scene's link list, not in the order of travel, so a route from
// Essen to Aachen still lists "A" first. Entries are read without a null check, so the list must
// have no emptied places.
QStringList highlighted(const MapScene *scene)
{
    QStringList out;
    for (const MapLink *l : scene->links()) {
        if (l->isHighlighted())
            out << l->name();
    }
    return out;
}

// A cell without an item gives an empty string, so the result has one entry per column and can be
// compared as a whole.
QStringList row(const QTableWidget *t, int r)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return out;
}

// Turns the middle pixel of the viewport into scene coordinates, the point that the centring calls
// are meant to move.
QPointF viewCentre(const MapForm *f)
{
    return f->m_graphicsView->mapToScene(f->m_graphicsView->viewport()->rect().center());
}

// The view scrolls in whole pixels, so an exact match cannot be expected. The horizontal and
// vertical differences together must stay below 3 units.
bool near(const QPointF &a, const QPointF &b)
{
    return (a - b).manhattanLength() < 3.0;
}

} // namespace

// Each test makes its own World, with tables, map file, path finder and game, and then a shown
// MapForm on top of it. The form is driven by its methods and slots or by signals of the game's
// managers, and the outcome is read from its widgets and from the scene. The database tables, the
// path finder instance, the settings and the view hook are shared by the whole process. Tests that
// depend on the 3D option therefore set it themselves, and the hook is taken out again at the end
// of its test.
class TestMapForm : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void showRoute_data();
    void showRoute();
    void failedRouteOnlyClearsHighlights();
    void closingKeepsHighlightAndTable();
    void showTour();
    void centerOnFilialeAndGespann();
    void updateFilialenGespanne();
    void managerSignals();
    void threeDButton();
    void editorAddsNodesAndLinks();
    void editorDeletesAndChangesSymbols();
    void editorShowsSelection();
};

void TestMapForm::construction()
{
    World w;
    auto f = w.form();
    QCOMPARE(f->windowTitle(), QStringLiteral("Karte"));
    // The form itself is shown, so a false result here means that the frame is hidden on its own
    // account.
    QVERIFY(!f->m_editorFrame->isVisible());
    QVERIFY(!f->m_editorCheckBox->isVisible());
    QVERIFY(!f->m_editorCheckBox->isChecked());
    QVERIFY(!f->m_resetZoomButton->isVisible());
    QVERIFY(!f->routenanzeigeWindow()->isVisible());
    QCOMPARE(f->routenanzeigeWindow()->size(), QSize(500, 400));
    QCOMPARE(f->routenanzeigeWindow()->flags(), 5);
    QVERIFY(f->m_routeButton->isEnabled());
    QCOMPARE(f->linkColor(), QColor(243, 113, 59));
    // The label shows the current link colour as a filled picture. One pixel is compared with the
    // value that linkColor() returns.
    QCOMPARE(f->m_colorLabel2->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8),
             QColor(243, 113, 59));
    // There is one entry for each symbol from 0 to 16, so the index in this box is the symbol
    // number. The editor tests rely on that when they set an index.
    QCOMPARE(f->m_nodeSymbolCombo->count(), 17);
    QCOMPARE(f->m_nodeSymbolCombo->itemText(3), QStringLiteral("Stadt > 350 - 1 Mio. "));
    QVERIFY(!f->m_nodeSymbolCombo->itemIcon(11).isNull()); // the compiled-in icons are there
    QVERIFY(!f->m_zoomInButton->icon().isNull());

    // Cities below 10000, by name; countries in id order.
    QComboBox *start = f->routenanzeige()->m_startComboBox;
    QStringList names;
    for (int i = 0; i < start->count(); ++i)
        names << start->itemText(i);
    QCOMPARE(names, QStringList({"Aachen", "Bonn", "Celle", "Dorf", "Essen"}));
    // The item's data is the city id and differs from its position: Essen stands at index 4 with
    // id 5.
    QCOMPARE(start->itemData(4).toInt(), 5);
    QCOMPARE(f->routenanzeige()->m_zielComboBox->count(), 5);
    QCOMPARE(f->m_landComboBox->count(), 4);
    QCOMPARE(f->m_landComboBox->itemData(2).toInt(), 3);
    QCOMPARE(f->m_landComboBox->itemText(0), QStringLiteral("Deutschland"));

    // The network of the data folder is loaded, in game mode.
    QCOMPARE(f->scene()->links().size(), 7);
    // Nodes can be dragged in editor mode only, and the form starts without it.
    QVERIFY(!(f->scene()->node(40)->flags() & QGraphicsItem::ItemIsMovable));
}

void TestMapForm::showRoute_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("nach");
    QTest::addColumn<QStringList>("roads");
    // Each row holds city, country, distance so far and toll so far. The last two are running
    // totals, so the first row is zero.
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("5 cents") << 1 << 2 << QStringList{"A"}
                             << QList<QStringList>{{"Aachen", "Deutschland", "0 Km", "0,00 EUR"},
                                                   {"Bonn", "Deutschland", "100 Km", "0,05 EUR"}};
    // Links can be travelled both ways at the same price, so only the order of the rows changes.
    QTest::newRow("reverse") << 2 << 1 << QStringList{"A"}
                             << QList<QStringList>{{"Bonn", "Deutschland", "0 Km", "0,00 EUR"},
                                                   {"Aachen", "Deutschland", "100 Km", "0,05 EUR"}};
    QTest::newRow("12345 cents")
        << 2 << 3 << QStringList{"B"}
        << QList<QStringList>{{"Bonn", "Deutschland", "0 Km", "0,00 EUR"},
                              {"Celle", "Frankreich", "100 Km", "123,45 EUR"}};
    // Junctions and the border crossing get no row.
    QTest::newRow("through junctions")
        << 3 << 5 << QStringList{"C1", "C2", "C3", "C4"}
        << QList<QStringList>{{"Celle", "Frankreich", "0 Km", "0,00 EUR"},
                              {"Essen", "Frankreich", "400 Km", "40,00 EUR"}};
    // The totals add up link by link. Four links at 10,00 make 400 km and 40,00 EUR at Celle, link
    // B adds 123,45 for 163,45 at Bonn, and link A adds 0,05 for 163,50 at Aachen.
    QTest::newRow("two cities on the way")
        << 5 << 1 << QStringList{"A", "B", "C1", "C2", "C3", "C4"}
        << QList<QStringList>{{"Essen", "Frankreich", "0 Km", "0,00 EUR"},
                              {"Celle", "Frankreich", "400 Km", "40,00 EUR"},
                              {"Bonn", "Deutschland", "500 Km", "163,45 EUR"},
                              {"Aachen", "Deutschland", "600 Km", "163,50 EUR"}};
}

void TestMapForm::showRoute()
{
    QFETCH(int, von);
    QFETCH(int, nach);
    QFETCH(QStringList, roads);
    QFETCH(QList<QStringList>, rows);
    World w;
    auto f = w.form();
    f->showRoute(von, nach);
    QCOMPARE(highlighted(f->scene()), roads);
    for (const MapLink *l : f->scene()->links()) {
        if (l->isHighlighted())
            QCOMPARE(l->pen().color(), QColor(179, 0, 179));
    }
    QVERIFY(f->routenanzeigeWindow()->isVisible());
    // The button that opens the route window is disabled as long as that window is open.
    QVERIFY(!f->m_routeButton->isEnabled());
    // The boxes must follow the arguments, because the route was asked for by a caller and not
    // picked by hand in the display.
    QCOMPARE(f->routenanzeige()->m_startComboBox->currentData().toInt(), von);
    QCOMPARE(f->routenanzeige()->m_zielComboBox->currentData().toInt(), nach);
    const QTableWidget *t = f->routenanzeige()->m_stationenTableWidget;
    QCOMPARE(t->rowCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(row(t, r), rows.at(r));
    QVERIFY(!(t->item(0, 0)->flags() & Qt::ItemIsEditable));
    // The view goes to the start of the route, not to the middle of it.
    QVERIFY(near(viewCentre(f.get()), f->scene()->node(von)->sceneBoundingRect().center()));
    // Centred over the map window.
    const QRect g = f->routenanzeigeWindow()->geometry();
    // For a form of 887 by 543 and a window of 500 by 400 this gives (193, 71), as the integer
    // division drops the halves.
    QCOMPARE(g.topLeft(), QPoint((f->width() - g.width()) / 2, (f->height() - g.height()) / 2));
}

void TestMapForm::failedRouteOnlyClearsHighlights()
{
    World w;
    auto f = w.form();
    f->showRoute(1, 2);
    // Closes the window first, so that finding it hidden below proves the failed call did not open
    // it.
    f->onRoutenanzeigeClosed();
    // Bonn is picked by hand here. Index 1 surviving the next call shows that a failed search
    // leaves the selection alone.
    f->routenanzeige()->m_startComboBox->setCurrentIndex(1);
    f->showRoute(1, 1); // start equals goal
    QVERIFY(highlighted(f->scene()).isEmpty());
    QVERIFY(!f->routenanzeigeWindow()->isVisible());
    QVERIFY(f->m_routeButton->isEnabled());
    QCOMPARE(f->routenanzeige()->m_startComboBox->currentIndex(), 1);
    // The two rows are those of the earlier route from Aachen to Bonn, kept although its highlight
    // is gone.
    QCOMPARE(f->routenanzeige()->m_stationenTableWidget->rowCount(), 2);
    f->showRoute(1, 4); // no road to it
    QVERIFY(!f->routenanzeigeWindow()->isVisible());

    // The route display's own button behaves alike.
    f->showRoute(1, 2);
    // Start 4 has no links and the goal is still 2 from the call before, so the display's own
    // search fails as well.
    RoutenanzeigeForm::selectCity(f->routenanzeige()->m_startComboBox, 4);
    f->onShowRouteButtonClicked();
    QVERIFY(highlighted(f->scene()).isEmpty());
    // Row 1 still names the goal of the last route that was found.
    QCOMPARE(row(f->routenanzeige()->m_stationenTableWidget, 1).first(), QStringLiteral("Bonn"));
    RoutenanzeigeForm::selectCity(f->routenanzeige()->m_startComboBox, 3);
    RoutenanzeigeForm::selectCity(f->routenanzeige()->m_zielComboBox, 2);
    f->onShowRouteButtonClicked();
    QCOMPARE(highlighted(f->scene()), QStringList{"B"});
    QCOMPARE(row(f->routenanzeige()->m_stationenTableWidget, 1).first(), QStringLiteral("Bonn"));
}

void TestMapForm::closingKeepsHighlightAndTable()
{
    World w;
    auto f = w.form();
    f->showRoute(2, 3);
    // The window's close button and the display's own button both close it.
    QTest::mouseClick(f->routenanzeigeWindow()->titlebar()->closeButton(), Qt::LeftButton);
    QVERIFY(!f->routenanzeigeWindow()->isVisible());
    QVERIFY(f->m_routeButton->isEnabled());
    QCOMPARE(highlighted(f->scene()), QStringList{"B"});
    // Opening the window again runs no new search. It shows the table as it was left, which the
    // toll checked below confirms.
    f->onRouteButtonClicked();
    QVERIFY(f->routenanzeigeWindow()->isVisible());
    QVERIFY(!f->m_routeButton->isEnabled());
    QCOMPARE(row(f->routenanzeige()->m_stationenTableWidget, 1).last(), QStringLiteral("123,45 EUR"));
    // This button sits inside the display and the one used before belongs to the window frame, but
    // both must leave the highlight in place.
    QTest::mouseClick(f->routenanzeige()->m_closeButton, Qt::LeftButton);
    QVERIFY(!f->routenanzeigeWindow()->isVisible());
    QCOMPARE(highlighted(f->scene()), QStringList{"B"});
}

void TestMapForm::showTour()
{
    World w;
    auto f = w.form();
    // A route is shown first, so the test can see that a tour closes the window and removes the
    // highlight of link A.
    f->showRoute(1, 2);
    // The first leg runs over B and the third over C4 to C1. The second starts at its goal and the
    // fourth leads to the unconnected city, so neither has a route and both are passed over
    // without stopping the tour.
    const QList<TourplanFahrt> legs = {leg(2, 3), leg(4, 4), leg(5, 3), leg(1, 4)};
    f->showTour(legs);
    QVERIFY(!f->routenanzeigeWindow()->isVisible());
    QVERIFY(f->m_routeButton->isEnabled());
    // The roads of all legs are highlighted together, so a later leg must not clear what an
    // earlier one marked.
    QCOMPARE(highlighted(f->scene()), QStringList({"B", "C1", "C2", "C3", "C4"}));
    // Centred on the start of the last leg that has a route.
    QVERIFY(near(viewCentre(f.get()), f->scene()->node(5)->sceneBoundingRect().center()));
    // The table stays as the last route display left it.
    QCOMPARE(row(f->routenanzeige()->m_stationenTableWidget, 1).first(), QStringLiteral("Bonn"));
    // An empty tour is valid input and clears the map.
    f->showTour(QList<TourplanFahrt>());
    QVERIFY(highlighted(f->scene()).isEmpty());
}

void TestMapForm::centerOnFilialeAndGespann()
{
    World w;
    auto f = w.form();
    // This puts the branch flags and the road train's box on the map. Centring needs them and does
    // nothing without them.
    f->updateFilialenGespanne();
    f->centerOnFiliale(0);
    QVERIFY(near(viewCentre(f.get()), f->scene()->filiale(0)->sceneBoundingRect().center()));
    f->centerOnFiliale(77); // no flag: nothing happens
    QVERIFY(near(viewCentre(f.get()), f->scene()->filiale(0)->sceneBoundingRect().center()));

    Gespann g;
    g.id = 6;
    g.status = 1;
    g.vonStadt = g.nachStadt = 5;
    // The road train must be in the fleet before addGespann(6), as that call is given the id
    // alone.
    w.game.fuhrpark.gespanne.insert(6, g);
    f->scene()->addGespann(6);
    f->centerOnGespann(2);
    QVERIFY(near(viewCentre(f.get()), f->scene()->gespann(2)->pos()));
    // The box that was centred on is raised to 6 and the others lie at 5, so it is not covered
    // where boxes overlap. Centring on another box has to lower this one again.
    QCOMPARE(f->scene()->gespann(2)->zValue(), 6.0);
    QCOMPARE(f->scene()->gespann(6)->zValue(), 5.0);
    f->centerOnGespann(6);
    QCOMPARE(f->scene()->gespann(2)->zValue(), 5.0);
    QCOMPARE(f->scene()->gespann(6)->zValue(), 6.0);
}

void TestMapForm::updateFilialenGespanne()
{
    World w;
    // Settings outlive a test, so the option is set here and not taken as given.
    Settings::instance()->ShowScenes = true;
    auto f = w.form();
    f->updateFilialenGespanne();
    QCOMPARE(f->m_filialeComboBox->count(), 2);
    QCOMPARE(f->m_filialeComboBox->itemText(1), QStringLiteral("Essen"));
    // The item's data is the branch id 1, while the text is the name of its city, which has id 5.
    QCOMPARE(f->m_filialeComboBox->itemData(1).toInt(), 1);
    QVERIFY(f->m_filialeButton->isEnabled());
    QCOMPARE(f->m_gespannComboBox->count(), 1);
    QCOMPARE(f->m_gespannComboBox->itemText(0), QStringLiteral("AC-VK 8"));
    QVERIFY(f->m_gespannButton->isEnabled());
    QVERIFY(f->m_gespann3DButton->isEnabled());
    QVERIFY(f->scene()->filiale(0) && f->scene()->filiale(1) && f->scene()->gespann(2));
    // Centred on the main branch.
    QVERIFY(near(viewCentre(f.get()), f->scene()->filiale(1)->sceneBoundingRect().center()));

    // A caller's centre survives the next opening of the page, once.
    f->showRoute(1, 2);
    f->updateFilialenGespanne();
    QVERIFY(near(viewCentre(f.get()), f->scene()->node(1)->sceneBoundingRect().center()));
    // The centre set by showRoute was used up by the refresh before, so this one goes back to the
    // main branch.
    f->updateFilialenGespanne();
    QVERIFY(near(viewCentre(f.get()), f->scene()->filiale(1)->sceneBoundingRect().center()));

    Settings::instance()->ShowScenes = false;
    f->updateFilialenGespanne();
    // The 3D button needs both the option and at least one road train. Here the option is off, and
    // further down the fleet is empty.
    QVERIFY(!f->m_gespann3DButton->isEnabled());
    // The fleet is emptied directly and no signal is sent. The refresh therefore finds nothing to
    // list, while the box on the map stays.
    w.game.fuhrpark.gespanne.clear();
    Settings::instance()->ShowScenes = true;
    f->updateFilialenGespanne();
    QVERIFY(!f->m_gespannButton->isEnabled());
    QVERIFY(!f->m_gespann3DButton->isEnabled());
    QVERIFY(f->scene()->gespann(2)); // boxes go only when the fleet says so
    w.game.filialen.filialen.clear();
    f->updateFilialenGespanne();
    QVERIFY(!f->m_filialeButton->isEnabled());
}

void TestMapForm::managerSignals()
{
    World w;
    auto f = w.form();
    Filiale neu;
    neu.id = 4;
    neu.stadt = 2;
    // The branch must be in the table before the signal is sent, because the signal carries only
    // its id.
    w.game.filialen.filialen.insert(4, neu);
    emit w.game.filialen.signalFilialeAdded(4);
    QVERIFY(f->scene()->filiale(4));
    QCOMPARE(f->m_filialeComboBox->count(), 0); // listed from the next refresh on
    emit w.game.filialen.signalFilialeRemoved(4);
    QVERIFY(!f->scene()->filiale(4));

    // The signal is sent twice on purpose: a second one for the same id must not put a second box
    // on the map. The loop below counts the boxes among all scene items, since a lookup by id
    // would not show a double.
    emit w.game.fuhrpark.signalGespannAdded(2);
    emit w.game.fuhrpark.signalGespannAdded(2);
    int boxes = 0;
    for (QGraphicsItem *item : f->scene()->items())
        boxes += dynamic_cast<MapGespann *>(item) ? 1 : 0;
    QCOMPARE(boxes, 1);
    QCOMPARE(f->scene()->gespann(2)->pos(), QPointF(152, 0));
    // The fleet is changed first and the signal sent after. The box then moves from Celle at x =
    // 152 to Bonn at x = 76.
    w.game.fuhrpark.gespanne[2].vonStadt = 2;
    w.game.fuhrpark.gespanne[2].nachStadt = 2;
    emit w.game.fuhrpark.signalGespannMoved(2);
    QCOMPARE(f->scene()->gespann(2)->pos(), QPointF(76, 0));
    w.game.fuhrpark.gespanne[2].status = 3;
    emit w.game.fuhrpark.signalGespannStatusChanged(2);
    // The colour follows the status, and the signal is what makes the box take it over from the
    // fleet.
    QCOMPARE(f->scene()->gespann(2)->currentColour(), QColor(255, 138, 0));
    emit w.game.fuhrpark.signalGespannRemoved(2);
    QVERIFY(!f->scene()->gespann(2));
    // The box was removed just before, so the handler must cope with an id that is no longer on
    // the map.
    emit w.game.fuhrpark.signalGespannMoved(2); // no box: nothing happens
}

void TestMapForm::threeDButton()
{
    World w;
    auto f = w.form();
    GLWidget view;
    int switched = 0;
    // The hook hands the test's own view to the scene code and counts how often it is asked for,
    // so a scene can be started without the main window.
    MapCutScenes::setViewHook([&] {
        ++switched;
        return &view;
    });
    Settings::instance()->ShowScenes = false;
    f->updateFilialenGespanne();
    // The slot is called directly, past the disabled button. It must check the option itself, so
    // neither the view is fetched nor the game paused.
    f->onGespann3DButtonClicked();
    QCOMPARE(switched, 0);
    QVERIFY(!w.game.paused);

    Settings::instance()->ShowScenes = true;
    f->updateFilialenGespanne();
    f->hide();
    f->show(); // the button follows the option when the page is shown
    QVERIFY(f->m_gespann3DButton->isEnabled());
    f->onGespann3DButtonClicked();
    QCOMPARE(switched, 1);
    // Starting a scene from the button pauses the game, so the test resumes it before going on to
    // the depot scene.
    QVERIFY(w.game.paused);
    QCOMPARE(view.scenesStarted(), 1);
    w.game.resume();

    // The branch flag's double click plays the depot scene.
    MapCutScenes::playBranch(1);
    QCOMPARE(view.scenesStarted(), 2);
    QVERIFY(view.playing);
    // The hook refers to the local view and counter. It must be removed before they go out of
    // scope, or a later scene would use objects that are gone.
    MapCutScenes::setViewHook(nullptr);
}

void TestMapForm::editorAddsNodesAndLinks()
{
    World w;
    auto f = w.form();
    MapScene *s = f->scene();
    const int firstId = s->nextNodeId;
    // The highest node id of the map file is 42, so the next is 43. The overseas city 10001 does
    // not push the counter up.
    QCOMPARE(firstId, 43);
    f->onSpacePressed(QPointF(10, 10)); // editor off: ignored
    QCOMPARE(s->nextNodeId, firstId);

    f->m_editorCheckBox->setChecked(true);
    QVERIFY(f->m_editorFrame->isVisible());
    QVERIFY(s->backdropItem());
    // Switching the editor on creates the backdrop but leaves it hidden until its radio button is
    // chosen.
    QVERIFY(!s->backdropItem()->isVisible());
    QVERIFY(s->node(40)->flags() & QGraphicsItem::ItemIsMovable);

    // A support point while "Stützpunkte" is off is invisible at once.
    f->m_nodeSymbolCombo->setCurrentIndex(0);
    f->onSpacePressed(QPointF(500, 100));
    MapNode *a = s->node(firstId);
    QVERIFY(a);
    QCOMPARE(a->pos(), QPointF(500, 100));
    QVERIFY(!a->isVisible());
    // Symbol 0 gets no label, whatever the name field holds.
    QVERIFY(!a->annotation());

    // Symbol 10 is one that carries a label, so the text of the name field is used this time.
    f->m_nodeSymbolCombo->setCurrentIndex(10);
    f->m_nodeNameEdit->setText(QStringLiteral("Rasthof Nord"));
    f->onSpacePressed(QPointF(520, 100));
    MapNode *b = s->node(firstId + 1);
    QCOMPARE(b->symbol(), 10);
    QVERIFY(b->isVisible());
    QCOMPARE(b->annotation()->text(), QStringLiteral("Rasthof Nord"));
    f->m_nodeNameEdit->clear();
    f->m_nodeSymbolCombo->setCurrentIndex(14);
    f->onSpacePressed(QPointF(540, 100));
    MapNode *c = s->node(firstId + 2);
    QVERIFY(!c->annotation()); // an airport has no label

    // One node selected: another node; three selected: two links at the end.
    b->setSelected(true);
    // One selected node is not enough for a link, so the key still makes a node, and the selection
    // stays as it was.
    f->onSpacePressed(QPointF(560, 100));
    MapNode *d = s->node(firstId + 3);
    QVERIFY(d);
    QVERIFY(b->isSelected());
    c->setSelected(true);
    // With b, c and d selected the next key press joins them in a chain, which takes two links for
    // three nodes. The position passed with it has no effect on that.
    d->setSelected(true);
    f->m_linkNameEdit->setText(QStringLiteral("B9"));
    RoutenanzeigeForm::selectCity(f->m_landComboBox, 2);
    const int before = s->links().size();
    f->onSpacePressed(QPointF(0, 0));
    QCOMPARE(s->links().size(), before + 2);
    // The selection is dropped after linking, so the next press starts afresh with a node.
    QVERIFY(s->selectedItems().isEmpty());
    for (int i = before; i < before + 2; ++i) {
        const MapLink *l = s->linkAt(i);
        // New links are added behind the existing ones, at positions before and before + 1.
        // Earlier indices stay valid.
        QVERIFY(l);
        QCOMPARE(l->name(), QStringLiteral("B9"));
        QCOMPARE(l->land(), 2);
        QCOMPARE(l->color(), f->linkColor());
        QVERIFY(l->isVisible());
    }

    // Leaving the name field with nothing selected makes a node in the middle.
    f->m_nodeSymbolCombo->setCurrentIndex(9);
    f->m_nodeNameEdit->clear(); // selecting b showed its name
    const int next = s->nextNodeId;
    f->onNodeNameReturnPressed();
    QVERIFY(near(s->node(next)->pos(), viewCentre(f.get())));
    // A symbol with a label gets "Unbenannt" when the name field is empty.
    QCOMPARE(s->node(next)->annotation()->text(), QStringLiteral("Unbenannt"));

    // Switching the editor off and on keeps the backdrop item.
    QGraphicsPixmapItem *backdrop = s->backdropItem();
    f->m_editorCheckBox->setChecked(false);
    QVERIFY(!f->m_editorFrame->isVisible());
    QVERIFY(!(s->node(40)->flags() & QGraphicsItem::ItemIsMovable));
    f->m_editorCheckBox->setChecked(true);
    // Compared by pointer, so a second backdrop created on switching back on would be noticed.
    QCOMPARE(s->backdropItem(), backdrop);
    f->onViewBackdropRadioToggled(true);
    QVERIFY(backdrop->isVisible());
    f->onViewMapRadioToggled(true);
    // The map and the backdrop take turns: choosing one view hides the picture of the other.
    QVERIFY(!backdrop->isVisible());
    QVERIFY(s->backgroundItem()->isVisible());
}

void TestMapForm::editorDeletesAndChangesSymbols()
{
    World w;
    auto f = w.form();
    MapScene *s = f->scene();
    f->m_editorCheckBox->setChecked(true);
    const int links = s->links().size();
    // Delete with an empty selection must change nothing.
    f->onDeletePressed(); // nothing selected
    // Junction 42 is an end of links 4 (C2) and 5 (C3), so deleting it takes both along. Link 1 is
    // selected too, to cover nodes and links removed in one step.
    s->node(42)->setSelected(true);
    s->linkAt(1)->setSelected(true);
    f->onDeletePressed();
    QVERIFY(!s->node(42));
    // Deleted links leave an empty place in the list. The links after them keep their index, as
    // link 6 shows below.
    QCOMPARE(s->links().size(), links); // positions stay taken
    QVERIFY(!s->linkAt(1));
    QVERIFY(!s->linkAt(4) && !s->linkAt(5));
    QVERIFY(s->linkAt(3) && s->linkAt(6));
    // Node 40 had C1 and C2. The deleted C2 must also leave its list, or the node would point to a
    // link that is gone.
    QCOMPARE(s->node(40)->links().size(), 1);
    // The editor off: Delete is ignored.
    f->m_editorCheckBox->setChecked(false);
    // The scene alone goes back to editor mode while the check box stays off. Node 40 is then
    // spared by the form's own check, not by a scene that refuses to select it.
    s->setEditorMode();
    s->node(40)->setSelected(true);
    f->onDeletePressed();
    QVERIFY(s->node(40));
    f->m_editorCheckBox->setChecked(true);

    // A labelled node turned into an airport loses its label; back again it
    // gets a new one from the name field.
    s->clearSelection();
    MapNode *n = s->node(41);
    n->setSelected(true);
    QCOMPARE(f->m_nodeNameEdit->text(), QStringLiteral("Grenze"));
    // Changing the box acts at once on the selected node and needs no further key.
    f->m_nodeSymbolCombo->setCurrentIndex(14);
    QCOMPARE(n->symbol(), 14);
    QVERIFY(!n->annotation());
    f->m_nodeNameEdit->clear();
    f->m_nodeSymbolCombo->setCurrentIndex(12);
    QVERIFY(n->annotation());
    QCOMPARE(n->annotation()->text(), QStringLiteral("Unbenannt"));
    // The new label is styled for the symbol the node had (an airport's
    // plain black), not restyled for the motorway shield; renaming restyles it.
    QCOMPARE(n->annotation()->brush().color(), QColor(Qt::black));
    f->onNodeNameReturnPressed();
    QCOMPARE(n->annotation()->brush().color(), QColor(Qt::white));
    // Symbol 0 takes the label away again, and the node now falls under the check box for support
    // points.
    f->m_nodeSymbolCombo->setCurrentIndex(0);
    QVERIFY(!n->annotation());
    QVERIFY(!n->isVisible()); // "Stützpunkte" is off
    f->m_viewNullNodesCheckBox->setChecked(true);
    QVERIFY(n->isVisible());
    f->m_viewLinksCheckBox->setChecked(false);
    // The check box for links hides every kind of road link alike; link 6 stands for those that
    // were not deleted.
    QVERIFY(!s->linkAt(6)->isVisible());

    // Renaming a labelled node restyles its label.
    s->clearSelection();
    s->node(40)->setSelected(true);
    f->m_nodeNameEdit->setText(QStringLiteral("AK Mitte"));
    f->onNodeNameReturnPressed();
    QCOMPARE(s->node(40)->annotation()->text(), QStringLiteral("AK Mitte"));
}

void TestMapForm::editorShowsSelection()
{
    World w;
    auto f = w.form();
    MapScene *s = f->scene();
    f->m_editorCheckBox->setChecked(true);
    MapLink *l = s->linkAt(2);
    l->setSelected(true);
    // Selecting link B replaces the default colour with the link's own, and that becomes the
    // colour for new links.
    QCOMPARE(f->linkColor(), QColor(10, 20, 30));
    QCOMPARE(f->m_linkNameEdit->text(), QStringLiteral("B"));
    QCOMPARE(f->m_landComboBox->currentData().toInt(), 4);
    // Filling the country box from the selection must not write another value back into the link.
    QCOMPARE(l->land(), 4);
    QVERIFY(f->m_nodeNameEdit->text().isEmpty());
    // Editing the fields changes the selected links.
    f->m_linkNameEdit->setText(QStringLiteral("B neu"));
    // The name is handed over when Return is pressed, whereas the country below takes effect as
    // soon as it is picked.
    f->onLinkNameEditNameReturnPressed();
    QCOMPARE(l->name(), QStringLiteral("B neu"));
    RoutenanzeigeForm::selectCity(f->m_landComboBox, 1);
    QCOMPARE(l->land(), 1);
    // The next link takes the colour shown.
    s->clearSelection();
    // Two selected nodes are enough for a single link, which is added at the end of the list.
    s->node(1)->setSelected(true);
    s->node(4)->setSelected(true);
    f->onSpacePressed(QPointF());
    QCOMPARE(s->links().last()->color(), QColor(10, 20, 30));
    // A label's selection shows its text.
    s->clearSelection();
    s->node(40)->annotation()->setSelected(true);
    QCOMPARE(f->m_nodeNameEdit->text(), QStringLiteral("AK West"));
    // A selected label counts as its node, so the node fields can be edited by clicking either.
    QCOMPARE(f->selectedNode(), s->node(40));
    QVERIFY(!f->selectedLink());
}

VELKOR_TEST_MAIN(TestMapForm)
#include "tst_mapform.moc"
