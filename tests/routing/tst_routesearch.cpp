// Route search: cheapest path by toll, ties decided by the estimate and the
// order of insertion, per-link rounding, directions taken from the step
// (links stay as loaded), and equality with a literal A* on random networks.

#include "referencepather.h"
#include "routingfixture.h"
#include "velkortest.h"

#include "platform/winrand.h"
#include "routing/micropather.h"

#include <cmath>

class TestRouteSearch : public QObject
{
    Q_OBJECT

private slots:
    void sameOrUnknownIdsFail();
    void singleLink();
    void cheapestByToll();
    void tollFreeFollowsEstimate();
    void tieGoesToFirstPushed_data();
    void tieGoesToFirstPushed();
    void firstOfParallelLinks();
    void unreachablePair();
    void eachLinkRoundedOnItsOwn();
    void zeroLengthLinkHasNoDirection();
    void linksAreNotTurned();
    void stepEntryNodeBothWays();
    void repeatedSearchIsStable();
    void selfLoopIsHarmless();
    void sameAsLiteralSolverOnRandomNetworks();
};

void TestRouteSearch::sameOrUnknownIdsFail()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0);
    net.link(1, 2);
    auto pf = net.build();
    Route r;
    r.toll = 7;
    r.length = 9;
    r.links << pf->links()[0];
    QVERIFY(!pf->computeRoute(1, 1, r));
    QVERIFY(r.links.isEmpty());
    QCOMPARE(r.toll, 7);
    QCOMPARE(r.length, 9);
    r.links << pf->links()[0];
    QVERIFY(!pf->computeRoute(1, 77, r));
    QVERIFY(r.links.isEmpty());
    QVERIFY(!pf->computeRoute(77, 1, r));
    QCOMPARE(r.length, 9);
    // A fresh route starts from zero totals.
    const Route fresh;
    QCOMPARE(fresh.toll, 0);
    QCOMPARE(fresh.length, 0);
}

void TestRouteSearch::singleLink()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 30, 40);
    net.link(1, 2, 1);
    auto pf = net.build();
    Route r;
    QVERIFY(pf->computeRoute(1, 2, r));
    QCOMPARE(linkIndices(r), QList<int>{0});
    QCOMPARE(r.directions.size(), 1);
    QVERIFY(std::fabs(r.directions[0].dx - 0.6f) < 1e-6f);
    QVERIFY(std::fabs(r.directions[0].dy - 0.8f) < 1e-6f);
    QCOMPARE(r.length, 66);  // 65.79 km
    QCOMPARE(r.toll, 658);   // 657.89 cents
}

void TestRouteSearch::cheapestByToll()
{
    // The direct road is tolled; the long way round is free and wins.
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 100, 0);
    net.node(100, 50, 80);
    net.link(1, 2, 1);
    net.link(1, 100, 0);
    net.link(100, 2, 0);
    auto pf = net.build();
    Route r;
    QVERIFY(pf->computeRoute(1, 2, r));
    QCOMPARE(linkIndices(r), (QList<int>{1, 2}));
    QCOMPARE(r.toll, 0);
    QCOMPARE(r.length, 248); // 2 x 124.13 km
}

void TestRouteSearch::tollFreeFollowsEstimate()
{
    // Without toll every step costs 0, so the node nearest the goal is taken
    // first: the search goes by 101 although the way by 102 is shorter.
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 100, 0);
    net.node(101, 90, 50);
    net.node(102, 20, -5);
    net.link(1, 102);
    net.link(102, 2);
    net.link(1, 101);
    net.link(101, 2);
    auto pf = net.build();
    Route r;
    QVERIFY(pf->computeRoute(1, 2, r));
    QCOMPARE(linkIndices(r), (QList<int>{2, 3}));
    QCOMPARE(r.length, 202);
}

void TestRouteSearch::tieGoesToFirstPushed_data()
{
    QTest::addColumn<bool>("upperFirst");
    QTest::newRow("upper link first") << true;
    QTest::newRow("lower link first") << false;
}

void TestRouteSearch::tieGoesToFirstPushed()
{
    // Two mirror-image ways of equal estimate: the neighbour met first (link
    // order at the start node) is expanded first and reaches the goal.
    QFETCH(bool, upperFirst);
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 100, 0);
    net.node(201, 50, 30);
    net.node(202, 50, -30);
    if (upperFirst) {
        net.link(1, 201);
        net.link(1, 202);
    } else {
        net.link(1, 202);
        net.link(1, 201);
    }
    net.link(201, 2);
    net.link(202, 2);
    auto pf = net.build();
    Route r;
    QVERIFY(pf->computeRoute(1, 2, r));
    const int via = r.links[0]->to->id;
    QCOMPARE(via, upperFirst ? 201 : 202);
    QCOMPARE(r.links[1]->from->id, via);
}

void TestRouteSearch::firstOfParallelLinks()
{
    // The search finds the free link cheaper, but the route takes the first
    // link joining the two nodes.
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0);
    net.link(1, 2, 1, "tolled");
    net.link(2, 1, 0, "free");
    auto pf = net.build();
    Route r;
    QVERIFY(pf->computeRoute(1, 2, r));
    QCOMPARE(linkIndices(r), QList<int>{0});
    QCOMPARE(r.toll, 132);
    QVERIFY(pf->computeRoute(2, 1, r));
    QCOMPARE(linkIndices(r), QList<int>{0});
}

void TestRouteSearch::unreachablePair()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0);
    net.city(3, 20, 0);
    net.city(4, 30, 0);
    net.link(1, 2);
    net.link(3, 4);
    auto pf = net.build();
    Route r;
    r.toll = 5;
    QVERIFY(!pf->computeRoute(1, 4, r));
    QVERIFY(r.links.isEmpty());
    QCOMPARE(r.toll, 5);
    QVERIFY(pf->computeRoute(3, 4, r));
}

void TestRouteSearch::eachLinkRoundedOnItsOwn()
{
    // Two links of 0.4 km at 10 cents: 0 km and 2 x 4 cents, where the sum
    // would round to 1 km.
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 0.608, 0);
    net.node(100, 0.304, 0);
    net.link(1, 100, 1);
    net.link(100, 2, 1);
    // 12.3 km at 10 cents: 12 km, 123 cents
    net.city(3, 0.608 + 9.348, 0);
    net.link(2, 3, 1);
    auto pf = net.build();
    Route r;
    QVERIFY(pf->computeRoute(1, 2, r));
    QCOMPARE(r.links.size(), 2);
    QCOMPARE(r.length, 0);
    QCOMPARE(r.toll, 8);
    QVERIFY(pf->computeRoute(2, 3, r));
    QCOMPARE(r.length, 12);
    QCOMPARE(r.toll, 123);
}

void TestRouteSearch::zeroLengthLinkHasNoDirection()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 10, 0);
    net.node(300, 0, 0);
    net.link(1, 300);
    net.link(300, 2);
    auto pf = net.build();
    Route r;
    QVERIFY(pf->computeRoute(1, 2, r));
    QCOMPARE(linkIndices(r), (QList<int>{0, 1}));
    QCOMPARE(r.links[0]->length, 0.0f);
    QCOMPARE(r.directions[0].dx, 0.0f);
    QCOMPARE(r.directions[0].dy, 0.0f);
    QCOMPARE(r.directions[1].dx, 1.0f);
    QCOMPARE(r.directions[1].dy, 0.0f);
    const Knotenpunkt *e = pf->entryNode(0, 0.0f, 0.0f);
    QVERIFY(e == pf->node(1) || e == pf->node(300));
}

void TestRouteSearch::linksAreNotTurned()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 30, 40);
    net.link(1, 2);
    auto pf = net.build();
    Verbindung *v = pf->links()[0];
    Route there, back;
    QVERIFY(pf->computeRoute(1, 2, there));
    QVERIFY(pf->computeRoute(2, 1, back));
    // Both routes share the record, which keeps the ends of the file.
    QCOMPARE(there.links[0], v);
    QCOMPARE(back.links[0], v);
    QCOMPARE(v->from, pf->node(1));
    QCOMPARE(v->to, pf->node(2));
    QVERIFY(std::fabs(back.directions[0].dx + 0.6f) < 1e-6f);
    QVERIFY(std::fabs(back.directions[0].dy + 0.8f) < 1e-6f);
    QVERIFY(std::fabs(there.directions[0].dx - 0.6f) < 1e-6f);
}

void TestRouteSearch::stepEntryNodeBothWays()
{
    // A chain whose links are stored in mixed orientation.
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 100, 0);
    net.node(400, 40, 30);
    net.node(401, 70, -10);
    net.link(400, 1);
    net.link(400, 401);
    net.link(2, 401);
    auto pf = net.build();
    const QList<int> ids{1, 400, 401, 2};
    for (bool forward : {true, false}) {
        Route r;
        QVERIFY(pf->computeRoute(forward ? 1 : 2, forward ? 2 : 1, r));
        QCOMPARE(r.links.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const int enter = forward ? ids[i] : ids[3 - i];
            const int leave = forward ? ids[i + 1] : ids[2 - i];
            const Route::Richtung d = r.directions[i];
            const int index = r.links[i]->index;
            QCOMPARE(pf->entryNode(index, d.dx, d.dy)->id, enter);
            double x = 0, y = 0;
            QVERIFY(pf->stepPosition(index, d.dx, d.dy, 0.0, &x, &y));
            QCOMPARE(x, pf->node(enter)->x);
            QCOMPARE(y, pf->node(enter)->y);
            // At the link's end (its km times 0.76 map units per km) the
            // position is the node where the step leaves the link.
            QVERIFY(pf->stepPosition(index, d.dx, d.dy, r.links[i]->length, &x, &y));
            QVERIFY(std::fabs(x - pf->node(leave)->x) < 1e-3);
            QVERIFY(std::fabs(y - pf->node(leave)->y) < 1e-3);
        }
    }
    QVERIFY(!pf->entryNode(3, 1, 0));
    double x, y;
    QVERIFY(!pf->stepPosition(-1, 1, 0, 1.0, &x, &y));
}

void TestRouteSearch::repeatedSearchIsStable()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 100, 0);
    net.city(3, 50, 50);
    net.node(100, 50, 0);
    net.link(1, 100, 1);
    net.link(100, 2, 1);
    net.link(1, 3);
    net.link(3, 2, 1);
    auto pf = net.build();
    Route a, b, c;
    const int before = pf->searchCount();
    QVERIFY(pf->computeRoute(1, 2, a));
    QVERIFY(pf->computeRoute(2, 3, c));
    QVERIFY(pf->computeRoute(1, 2, b));
    QCOMPARE(pf->searchCount(), before + 3);
    QCOMPARE(linkIndices(a), linkIndices(b));
    QCOMPARE(a.toll, b.toll);
    QCOMPARE(a.length, b.length);
}

void TestRouteSearch::selfLoopIsHarmless()
{
    TestNet net;
    net.city(1, 0, 0);
    net.city(2, 20, 0);
    net.node(100, 10, 0);
    net.link(100, 100);
    net.link(1, 100);
    net.link(100, 2);
    auto pf = net.build();
    Route r;
    QVERIFY(pf->computeRoute(1, 2, r));
    QCOMPARE(linkIndices(r), (QList<int>{1, 2}));
}

void TestRouteSearch::sameAsLiteralSolverOnRandomNetworks()
{
    // Small grids make many equal estimates and equal step costs, hubs give
    // nodes with more than four neighbours, tolled and free lands mix so
    // that closed nodes get reopened.
    WinRand::srand(4711);
    int compared = 0;
    int solved = 0;
    int reopened = 0, movedToFront = 0, updatedInPlace = 0, equalTotals = 0;
    for (int round = 0; round < 40; ++round) {
        TestNet net;
        net.maut.insert(2, 3.0f);
        QList<int> ids;
        const int cities = 12 + WinRand::rand() % 8;
        const int extra = 10 + WinRand::rand() % 30;
        for (int i = 0; i < cities; ++i) {
            net.city(1 + i, WinRand::rand() % 16, WinRand::rand() % 16);
            ids << 1 + i;
        }
        for (int i = 0; i < extra; ++i) {
            net.node(500 + i, WinRand::rand() % 16, WinRand::rand() % 16, (i % 3) ? 0 : 9);
            ids << 500 + i;
        }
        const int links = ids.size() + WinRand::rand() % (ids.size() * 2);
        for (int i = 0; i < links; ++i) {
            const int a = ids[WinRand::rand() % ids.size()];
            // hubs: a few nodes collect many links
            const int b = (i % 5 == 0) ? ids[WinRand::rand() % 3] : ids[WinRand::rand() % ids.size()];
            if (a == b)
                continue;
            net.link(a, b, WinRand::rand() % 3);
        }
        auto pf = net.build();
        ReferencePather reference(pf.get());
        micropather::MicroPather solver(pf.get(), 250);
        // Goal by goal, as the cache is computed (the solver then reuses its
        // estimates), and every other round start by start.
        for (int outer : ids) {
            for (int inner : ids) {
                const int a = (round % 2) ? outer : inner;
                const int b = (round % 2) ? inner : outer;
                std::vector<void *> p1, p2;
                float c1 = -1, c2 = -1;
                const int r1 = solver.Solve(pf->node(a), pf->node(b), &p1, &c1);
                const int r2 = reference.Solve(pf->node(a), pf->node(b), &p2, &c2);
                QCOMPARE(r1, r2);
                QCOMPARE(c1, c2);
                if (r1 == micropather::MicroPather::SOLVED) {
                    QVERIFY2(p1 == p2, qPrintable(QStringLiteral("round %1: %2 -> %3").arg(round).arg(a).arg(b)));
                    ++solved;
                }
                ++compared;
            }
        }
        reopened += reference.reopened;
        movedToFront += reference.movedToFront;
        updatedInPlace += reference.updatedInPlace;
        equalTotals += reference.equalTotalPushes;
    }
    qInfo("%d searches, %d solved; reopened %d, moved to front %d, updated in place %d, "
          "equal totals met %d",
          compared, solved, reopened, movedToFront, updatedInPlace, equalTotals);
    QVERIFY(reopened > 0);
    QVERIFY(movedToFront > 0);
    QVERIFY(updatedInPlace > 0);
    QVERIFY(equalTotals > 0);
    QVERIFY(solved > compared / 3);
}

VELKOR_TEST_MAIN(TestRouteSearch)
#include "tst_routesearch.moc"
