#include "company/companyfixture.h"
#include "core/tst_game_fixture.h"
#include "velkortest.h"

#include "company/praemien.h"

#include <QSignalSpy>

class TestPraemien : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillGameStore(); }
    void cleanupTestCase() { Datenbank::clear(); }
    void cleanup() { Game::setInstance(nullptr); }

    // A trophy granted again and again shows one news line; the window sees
    // the bit still clear only inside the first show-info signal.
    void trophyGrantedRepeatedly()
    {
        auto g = leeresSpiel();
        Praemien &p = g->praemien;
        QSignalSpy update(&p, &Praemien::signalUpdatePraemien);
        QList<bool> heldAtShow;
        connect(&p, &Praemien::signalLkwPraemieShowInfo, this,
                [&](int id) { heldAtShow << p.hasLkwPraemie(id); });
        for (int tag = 0; tag < 3; ++tag)
            p.grantLkwPraemie(13);
        QCOMPARE(heldAtShow, (QList<bool>{false, true, true}));
        QCOMPARE(update.count(), 3);
        QCOMPARE(g->logMessages.size(), 1);
        QCOMPARE(g->logMessages.first().text, QStringLiteral("Neue Trophäe erhalten: \"10 Aufträge abgewickelt.\""));
        QCOMPARE(p.lkwPraemien.count(true), 1);

        QSignalSpy haus(&p, &Praemien::signalHausPraemieShowInfo);
        p.grantHausPraemie(10);
        p.grantHausPraemie(10);
        QCOMPARE(haus.count(), 2);
        QCOMPARE(g->logMessages.size(), 2);
        QCOMPARE(g->logMessages.first().text,
                 QStringLiteral("Neue Trophäe erhalten: \"Millionär: über 1.000.000 Euro Privatvermögen.\""));
        QVERIFY(p.urkundenBilder.isEmpty());
    }

    // Certificates: one page each, in grant order; a second grant is silent.
    void certificatePagesInGrantOrder()
    {
        auto g = leeresSpiel();
        Praemien &p = g->praemien;
        QSignalSpy show(&p, &Praemien::signalAuszeichnungShowInfo);
        QSignalSpy update(&p, &Praemien::signalUpdatePraemien);
        QStringList titelBeimZeigen;
        connect(&p, &Praemien::signalAuszeichnungShowInfo, this,
                [&](int) { titelBeimZeigen << p.urkundenTitel.last(); });
        p.grantAuszeichnung(5);
        p.grantAuszeichnung(9);
        p.grantAuszeichnung(5);
        p.grantAuszeichnung(0);
        QCOMPARE(show.count(), 3);
        QCOMPARE(update.count(), 3);
        QCOMPARE(g->logMessages.size(), 3);
        QCOMPARE(g->logMessages.at(2).text,
                 QStringLiteral("Neue Auszeichnung erhalten: \"Chef des Jahres: Für hohe Motivation der Mitarbeiter\""));
        QCOMPARE(p.urkundenBilder, (QStringList{QStringLiteral("./resources/praemien/urkunde_06.png"),
                                                QStringLiteral("./resources/praemien/urkunde_10.png"),
                                                QStringLiteral("./resources/praemien/urkunde_01.png")}));
        QCOMPARE(p.urkundenVorlagen, (QStringList{QStringLiteral("./templates/praemie_06.htm"),
                                                  QStringLiteral("./templates/praemie_10.htm"),
                                                  QStringLiteral("./templates/praemie_01.htm")}));
        QCOMPARE(p.urkundenTitel.last(), QStringLiteral("Firmenjubiläum"));
        QCOMPARE(titelBeimZeigen, p.urkundenTitel);
        QVERIFY(p.hasAuszeichnung(9));
    }

    // Anniversaries 1, 3 and 10 through the game's own check: one page.
    void anniversariesKeepOnePage()
    {
        auto g = leeresSpiel();
        for (int jahre : {1, 2, 3, 10}) {
            g->datum = g->gruendungsDatum.addYears(jahre);
            g->checkFirmenjubilaeum();
        }
        QCOMPARE(g->praemien.jubilaeumsJahre, 10);
        QCOMPARE(g->praemien.urkundenBilder.size(), 1);
        QCOMPARE(g->praemien.urkundenTitel, QStringList{QStringLiteral("Firmenjubiläum")});
    }

    void unknownIdsIgnored_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("id");
        QTest::newRow("truck -1") << 0 << -1;
        QTest::newRow("truck 19") << 0 << 19;
        QTest::newRow("house 11 (bit without trophy)") << 1 << 11;
        QTest::newRow("house 14") << 1 << 14;
        QTest::newRow("house 15") << 1 << 15;
        QTest::newRow("certificate 10") << 2 << 10;
        QTest::newRow("certificate -3") << 2 << -3;
    }
    void unknownIdsIgnored()
    {
        QFETCH(int, art);
        QFETCH(int, id);
        auto g = leeresSpiel();
        Praemien &p = g->praemien;
        QSignalSpy update(&p, &Praemien::signalUpdatePraemien);
        QSignalSpy l(&p, &Praemien::signalLkwPraemieShowInfo);
        QSignalSpy h(&p, &Praemien::signalHausPraemieShowInfo);
        QSignalSpy a(&p, &Praemien::signalAuszeichnungShowInfo);
        if (art == 0)
            p.grantLkwPraemie(id);
        else if (art == 1)
            p.grantHausPraemie(id);
        else
            p.grantAuszeichnung(id);
        QCOMPARE(update.count() + l.count() + h.count() + a.count(), 0);
        QVERIFY(g->logMessages.isEmpty());
        QCOMPARE(p.lkwPraemien.count(true) + p.hausPraemien.count(true) + p.auszeichnungen.count(true), 0);
        QCOMPARE(p.lkwPraemien.size(), 19);
        QCOMPARE(p.hausPraemien.size(), 15);
        QVERIFY(p.urkundenBilder.isEmpty());
    }

    // The block: 19 and 15 bools, then the picture and template lists. The
    // certificates count as held again and their titles come back in order.
    void roundTrip()
    {
        auto g = leeresSpiel();
        g->praemien.grantLkwPraemie(0);
        g->praemien.grantLkwPraemie(18);
        g->praemien.grantHausPraemie(4);
        g->praemien.grantAuszeichnung(3);
        g->praemien.grantAuszeichnung(0);
        g->praemien.jubilaeumsJahre = 3;
        const QByteArray bytes = blockBytes([&](QDataStream &s) { g->praemien.save(s); });
        QCOMPARE(getInt(bytes, 0), 19);
        QCOMPARE(getInt(bytes, 4 + 19), 15);
        QCOMPARE(bytes.at(4 + 18), char(1));
        QCOMPARE(bytes.at(4 + 19 + 4 + 4), char(1));
        QCOMPARE(getInt(bytes, 4 + 19 + 4 + 15), 2);

        auto l = leeresSpiel();
        l->gruendungsDatum = QDate(2020, 6, 1);
        l->datum = QDate(2027, 3, 1);     // past the 3rd anniversary
        QVERIFY(blockLesen(bytes, [&](QDataStream &s) { l->praemien.load(s); }));
        QCOMPARE(l->praemien.lkwPraemien, g->praemien.lkwPraemien);
        QCOMPARE(l->praemien.hausPraemien, g->praemien.hausPraemien);
        QCOMPARE(l->praemien.auszeichnungen, g->praemien.auszeichnungen);
        QCOMPARE(l->praemien.urkundenBilder, g->praemien.urkundenBilder);
        QCOMPARE(l->praemien.urkundenVorlagen, g->praemien.urkundenVorlagen);
        QCOMPARE(l->praemien.urkundenTitel, g->praemien.urkundenTitel);
        QCOMPARE(l->praemien.jubilaeumsJahre, 3);
        for (int bit = 11; bit < 15; ++bit)
            QVERIFY(!l->praemien.hausPraemien.testBit(bit));
        QSignalSpy show(&l->praemien, &Praemien::signalAuszeichnungShowInfo);
        l->praemien.grantAuszeichnung(3);
        QCOMPARE(show.count(), 0);
        QCOMPARE(l->praemien.urkundenBilder.size(), 2);
        QCOMPARE(blockBytes([&](QDataStream &s) { l->praemien.save(s); }), bytes);
    }

    // Stored paths are opened by the trophies window: only the ten known
    // pages are accepted, each once and with its own template.
    void damagedBlocksRefused_data()
    {
        QTest::addColumn<QStringList>("bilder");
        QTest::addColumn<QStringList>("vorlagen");
        const QString b1 = QStringLiteral("./resources/praemien/urkunde_02.png");
        const QString v1 = QStringLiteral("./templates/praemie_02.htm");
        QTest::newRow("foreign picture") << QStringList{QStringLiteral("/etc/passwd")} << QStringList{v1};
        QTest::newRow("foreign template") << QStringList{b1} << QStringList{QStringLiteral("../../x.htm")};
        QTest::newRow("template of another certificate")
            << QStringList{b1} << QStringList{QStringLiteral("./templates/praemie_03.htm")};
        QTest::newRow("certificate twice") << QStringList{b1, b1} << QStringList{v1, v1};
        QTest::newRow("lists of different length") << QStringList{b1} << QStringList{};
    }
    void damagedBlocksRefused()
    {
        QFETCH(QStringList, bilder);
        QFETCH(QStringList, vorlagen);
        auto g = leeresSpiel();
        const QByteArray bytes = blockBytes([&](QDataStream &s) {
            s << qint32(19);
            for (int i = 0; i < 19; ++i)
                s << false;
            s << qint32(15);
            for (int i = 0; i < 15; ++i)
                s << false;
            s << qint32(bilder.size());
            for (const QString &b : bilder)
                s << b;
            s << qint32(vorlagen.size());
            for (const QString &v : vorlagen)
                s << v;
        });
        QVERIFY(!blockLesen(bytes, [&](QDataStream &s) { g->praemien.load(s); }));
        QVERIFY(g->praemien.urkundenBilder.isEmpty());
        QVERIFY(!g->praemien.hasAuszeichnung(1));
    }

    void truncatedAndHugeCountsRefused()
    {
        auto g = leeresSpiel();
        g->praemien.grantAuszeichnung(1);
        const QByteArray bytes = blockBytes([&](QDataStream &s) { g->praemien.save(s); });
        for (int cut = 0; cut < bytes.size(); ++cut) {
            Praemien p;
            QVERIFY2(!blockLesen(bytes.left(cut), [&](QDataStream &s) { p.load(s); }), qPrintable(QString::number(cut)));
        }
        QByteArray huge = bytes;
        putInt(huge, 0, 0x7FFFFFFF);
        Praemien p;
        QVERIFY(!blockLesen(huge, [&](QDataStream &s) { p.load(s); }));
    }
};

VELKOR_TEST_MAIN(TestPraemien)
#include "tst_praemien.moc"
