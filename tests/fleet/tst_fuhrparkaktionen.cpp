// The fleet window's actions in the fleet manager and the rules of what the
// window shows, without widgets.

#include "flottefixture.h"
#include "velkortest.h"

#include "core/fixkostenart.h"
#include "fleet/fuhrparkanzeige.h"

#include <QSignalSpy>

namespace {

// Adds the bool of each comparison as 0 or 1, so the result is the number of entries with exactly
// this text. A test can thus tell one booking from none and from a double one, which looking at
// the last entry alone would not show.
int anzahlVariableKosten(const Game &g, const QString &text)
{
    int n = 0;
    for (const auto &v : g.rechnungswesen.variableKosten)
        n += v.text == text;
    return n;
}

// Searches from the end of the list, so with several debits of the same text the one appended last
// is found. It returns the debited amount in cents, or -1 when no text matches, which no expected
// amount in these tests equals.
qint64 letzteAbbuchung(const Game &g, const QString &text)
{
    for (int i = g.geschaeftsbank.umsaetze.size() - 1; i >= 0; --i)
        if (g.geschaeftsbank.umsaetze.at(i).text == text)
            return g.geschaeftsbank.umsaetze.at(i).soll;
    return -1;
}

} // namespace

// Each test changes the fleet through Fuhrpark or directly in its maps, calls an action and then
// compares the returned message, the vehicle or road train, the bank balance and the cost lists.
// An empty string means that the action raised no objection; otherwise it is the German text for
// the player. The later tests call the functions of FuhrparkAnzeige with plain values and need no
// fleet. Amounts are in cents.
class TestFuhrparkAktionen : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;
    Flotte t;

private slots:
    // Qt Test runs init() and cleanup() around every test function and also around every data row,
    // so each row starts with a fresh fleet and balance. The ids in t belong to the game built
    // here and stay usable as keys after a test has removed their vehicle.
    void init()
    {
        fillGameStore();
        g = fleetGame();
        t = fillFlotte(*g);
    }
    // Runs after a failed test too. The instance pointer and the database are static and outlive
    // g, so they are reset here; otherwise the next test would start on what this one left behind.
    void cleanup()
    {
        g.reset();
        Game::setInstance(nullptr);
        Datenbank::clear();
    }

    // The measures are a bit mask, the balance and the expected charge are cents, and an empty
    // message stands for a check that passes. The full charge is made up of two HU at 9200 and one
    // AU at 7100: 9200 + 9200 + 7100 = 25500.
    void wartungChargesOnlyWhatIsDue_data()
    {
        QTest::addColumn<int>("massnahmen");
        QTest::addColumn<qint64>("kontostand");
        QTest::addColumn<qint64>("erwartet");
        QTest::addColumn<QString>("meldung");
        // gzLeer: HU due; szLeer: HU and AU due (set below); nothing else due.
        const int huAu = Fuhrpark::WartungHU | Fuhrpark::WartungAU;
        QTest::newRow("HU on both, AU on one") << huAu << qint64(1000000) << qint64(25500) << QString();
        // The balance may be used up completely: 25500 - 25500 leaves 0 and is still accepted.
        QTest::newRow("exactly the balance") << huAu << qint64(25500) << qint64(25500) << QString();
        // With 25499 nothing at all is carried out. The maintenance is not split into the part
        // that could still be paid.
        QTest::newRow("one cent short") << huAu << qint64(25499) << qint64(0)
                                        << QStringLiteral("Ihr Konto ist nicht ausreichend gedeckt um alle Maßnahmen durchführen zu können.");
        // The balance is ample here, so the message can come only from the selection having
        // nothing to do.
        QTest::newRow("nothing due") << int(Fuhrpark::WartungInspektion) << qint64(1000000) << qint64(0)
                                     << QStringLiteral("Für die ausgewählten Fahrzeuge ist keine Wartung erforderlich.");
    }
    // Follows the window's order: wartungPruefen() first, and warten() only if it has no
    // objection. In the refused rows warten() is not called, so betrag keeps its 0 and the checks
    // below prove that the check itself neither books nor changes a date.
    void wartungChargesOnlyWhatIsDue()
    {
        QFETCH(int, massnahmen);
        QFETCH(qint64, kontostand);
        QFETCH(qint64, erwartet);
        QFETCH(QString, meldung);
        Fuhrpark &f = g->fuhrpark;
        // The HU is well overdue, while the AU lies exactly 365 days back and has to count as due
        // already.
        f.lkws[t.szLeerLkw].huDatum = g->datum.addDays(-400);
        f.lkws[t.szLeerLkw].auDatum = g->datum.addDays(-365);
        // AU is in the mask for both vehicles but due on one. The old date is kept to show that
        // the other vehicle is neither charged for it nor given a new date.
        const QDate auVorher = f.lkws[t.gzLeerLkw].auDatum;
        g->geschaeftsbank.kontostand = int(kontostand);
        const QList<int> ids{t.gzLeerLkw, t.szLeerLkw};
        // The button's check decides whether the confirmation is asked at all.
        QCOMPARE(f.wartungPruefen(ids, massnahmen), meldung);
        qint64 betrag = 0;
        if (meldung.isEmpty()) {
            QCOMPARE(f.wartungsKosten(ids, massnahmen), erwartet);
            QCOMPARE(f.warten(ids, massnahmen, &betrag), QString());
        }
        QCOMPARE(betrag, erwartet);
        QCOMPARE(qint64(g->geschaeftsbank.kontostand), kontostand - erwartet);
        // Two vehicles and three measures make a single entry in the variable costs, since the
        // whole selection is booked as one sum.
        QCOMPARE(anzahlVariableKosten(*g, QStringLiteral("Fuhrpark Wartung")), erwartet ? 1 : 0);
        if (erwartet) {
            QCOMPARE(letzteAbbuchung(*g, QStringLiteral("Fuhrpark Wartung")), erwartet);
            QCOMPARE(f.lkws[t.gzLeerLkw].huDatum, g->datum);
            QCOMPARE(f.lkws[t.szLeerLkw].auDatum, g->datum);
            QCOMPARE(f.lkws[t.gzLeerLkw].auDatum, auVorher);
            QVERIFY(!f.isHUFaellig(t.gzLeerLkw));
        } else {
            // After a refusal the date is untouched, so the HU is still due and can be asked for
            // again.
            QVERIFY(f.isHUFaellig(t.gzLeerLkw));
        }
    }

    // The balance is tested when "Warten" asks; the clock runs while the
    // confirmation is open, and the confirmed maintenance books whatever the
    // balance has become.
    void confirmedMaintenanceBooksAfterTheBalanceFell()
    {
        Fuhrpark &f = g->fuhrpark;
        const QList<int> ids{t.gzLeerLkw};
        g->geschaeftsbank.kontostand = 1000000;
        qint64 summe = 0;
        // The check also hands out the sum through its third argument, which is the amount a
        // confirmation can show before anything is booked.
        QCOMPARE(f.wartungPruefen(ids, Fuhrpark::WartungHU, &summe), QString());
        QCOMPARE(summe, qint64(9200));
        g->geschaeftsbank.kontostand = 100;
        qint64 betrag = 0;
        QCOMPARE(f.warten(ids, Fuhrpark::WartungHU, &betrag), QString());
        QCOMPARE(betrag, qint64(9200));
        // 100 - 9200 leaves -9100: warten() does not repeat the balance check and may overdraw the
        // account.
        QCOMPARE(qint64(g->geschaeftsbank.kontostand), qint64(100 - 9200));
        QCOMPARE(letzteAbbuchung(*g, QStringLiteral("Fuhrpark Wartung")), qint64(9200));
        QCOMPARE(f.lkws[t.gzLeerLkw].huDatum, g->datum);
    }

    // Both limits are inclusive: 364 days or 49999 km are not yet due, 365 days or 50000 km are.
    // The distance is counted from the odometer reading at the last inspection, not from zero.
    void dueDatesAndOdometerAtTheirEdges()
    {
        Fuhrpark &f = g->fuhrpark;
        // A reference into the fleet's map, so the assignments below change the vehicle that the
        // checks look up by its id.
        Lkw &l = f.lkws[t.gzLeerLkw];
        l.huDatum = g->datum.addDays(-364);
        l.inspektionKm = l.kilometerstand - 49999;
        QVERIFY(!f.isHUFaellig(l.id));
        QVERIFY(!f.isInspektionFaellig(l.id));
        l.huDatum = g->datum.addDays(-365);
        l.inspektionKm = l.kilometerstand - 50000;
        QVERIFY(f.isHUFaellig(l.id));
        QVERIFY(f.isInspektionFaellig(l.id));
        // The HU is due as well at this point but is not in the mask, so only the inspection is
        // priced.
        QCOMPARE(f.wartungsKosten({l.id}, Fuhrpark::WartungInspektion), qint64(Fuhrpark::PreisInspektion));
    }

    // The first month is debited at once and the same amount is added to the monthly fixed costs:
    // 12000 + 7000 = 19000. Giving notice afterwards moves no money.
    void insuranceChargesTheFirstMonthAndSetsTheFixedCosts()
    {
        Fuhrpark &f = g->fuhrpark;
        const int vorher = g->geschaeftsbank.kontostand;
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::LkwVersicherungen], 12000);
        // The second argument is the index in the list of offers; true as the third one chooses
        // partial cover, which is stored as deckung 0.
        QCOMPARE(f.versichern(t.gzLeerLkw, 0, true), QString());
        const Lkw &l = f.lkws[t.gzLeerLkw];
        QCOMPARE(l.versicherung, 0);
        QCOMPARE(l.deckung, 0);
        QCOMPARE(l.beitrag, 7000);
        // -1 means that no notice has been given. From the notice on the field holds the months
        // left, so code that reads it must not take -1 for a number of months.
        QCOMPARE(l.versicherungRestmonate, -1);
        QCOMPARE(g->geschaeftsbank.kontostand, vorher - 7000);
        QCOMPARE(letzteAbbuchung(*g, QStringLiteral("Neuversicherung für KS-JA 0008")), qint64(7000));
        // The bank text has a "für" before the number plate and the cost text has not. Both are
        // compared exactly, so they cannot be merged into one string without changing these
        // checks.
        QCOMPARE(anzahlVariableKosten(*g, QStringLiteral("Neuversicherung KS-JA 0008")), 1);
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::LkwVersicherungen], 19000);

        QCOMPARE(f.versichern(t.gzLeerLkw, 0, false), QStringLiteral("Das ausgewählte Fahrzeug ist bereits versichert."));
        // Index 0 was accepted above, index 1 lies beyond the single offer. The index is checked
        // again on booking because the list may have changed since the player chose.
        QCOMPARE(f.versichern(t.szLeerLkw, 1, false), QStringLiteral("Das gewählte Versicherungsangebot besteht nicht mehr."));
        QCOMPARE(f.versicherungKuendigen(t.gzLeerLkw), QString());
        QCOMPARE(f.lkws[t.gzLeerLkw].versicherungRestmonate, 3);
        QCOMPARE(f.versicherungKuendigen(t.gzLeerLkw),
                 QStringLiteral("Die Versicherung des ausgewählten Fahrzeugs ist bereits gekündigt."));
        QCOMPARE(f.versicherungKuendigen(t.szLeerLkw), QStringLiteral("Das ausgewählte Fahrzeug ist nicht versichert."));
        // The refused calls and the notice have cost nothing: only the first 7000 is gone.
        QCOMPARE(g->geschaeftsbank.kontostand, vorher - 7000);
    }

    // Unlike the insurance, the contract's first month appears in the bank statement but not in
    // the variable costs. The fixed costs reach 66000 because the fleet already carries one
    // contract at 33000.
    void contractIsDebitedWithoutVariableCosts()
    {
        Fuhrpark &f = g->fuhrpark;
        const int vorher = g->geschaeftsbank.kontostand;
        QCOMPARE(f.wartungsvertragAbschliessen(t.szLeerLkw), QString());
        QCOMPARE(f.lkws[t.szLeerLkw].wartungsKosten, 33000);
        QCOMPARE(g->geschaeftsbank.kontostand, vorher - 33000);
        QCOMPARE(letzteAbbuchung(*g, QStringLiteral("Neuer Wartungsvertrag für KS-JA 0003")), qint64(33000));
        // The whole list is checked, not one text, so a booking under any other name would fail as
        // well.
        QCOMPARE(g->rechnungswesen.variableKosten.size(), 0);
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::LkwWartungskosten], 66000);
        QCOMPARE(f.wartungsvertragAbschliessen(t.szLeerLkw),
                 QStringLiteral("Für das ausgewählte Fahrzeug besteht bereits ein Wartungsvertrag."));
        QCOMPARE(f.wartungsvertragKuendigen(t.szLeerLkw), QString());
        // The contract uses the same notice as the insurance: three months left, and a second
        // notice is refused.
        QCOMPARE(f.lkws[t.szLeerLkw].wartungRestmonate, 3);
        QCOMPARE(f.wartungsvertragKuendigen(t.szLeerLkw),
                 QStringLiteral("Der Wartungsvertrag des ausgewählten Fahrzeugs ist bereits gekündigt."));
        QCOMPARE(f.wartungsvertragKuendigen(t.gzLeerLkw),
                 QStringLiteral("Für das ausgewählte Fahrzeug besteht kein Wartungsvertrag."));
        QCOMPARE(g->geschaeftsbank.kontostand, vorher - 33000);
    }

    // An id chosen in a table can outlive its vehicle. Every action has to look the id up before
    // it does anything and answer with the same message, without booking or linking.
    void actionsOnAVehicleThatLeftAreRefused()
    {
        Fuhrpark &f = g->fuhrpark;
        const int vorher = g->geschaeftsbank.kontostand;
        const QString fort = QStringLiteral("Das ausgewählte Fahrzeug ist nicht mehr im Fuhrpark.");
        // The HU is made overdue first, so the refusal below cannot be explained by the trailer
        // having nothing due.
        f.lkws[t.anhaengerFrei].huDatum = g->datum.addDays(-400);
        QCOMPARE(f.removeLkw(t.anhaengerFrei), 1);
        // One missing vehicle stops the whole selection. The tractor in the same list is still
        // there and due, and the last check shows that it was not serviced on its own.
        QCOMPARE(f.warten({t.gzLeerLkw, t.anhaengerFrei}, Fuhrpark::WartungHU), fort);
        QCOMPARE(f.versichern(t.anhaengerFrei, 0, false), fort);
        QCOMPARE(f.versicherungKuendigen(t.anhaengerFrei), fort);
        QCOMPARE(f.wartungsvertragAbschliessen(t.anhaengerFrei), fort);
        QCOMPARE(f.wartungsvertragKuendigen(t.anhaengerFrei), fort);
        QCOMPARE(f.filialeZuweisen(t.anhaengerFrei, g->filialen.hauptfilialeId), fort);
        QCOMPARE(f.anhaengerZuweisen(t.gzLeer, t.anhaengerFrei), fort);
        // Reading a Qt map with operator[] inserts a default value for a missing key. This check
        // catches an action that brings the sold vehicle back as an empty entry that way.
        QVERIFY(!f.lkws.contains(t.anhaengerFrei));
        QCOMPARE(g->geschaeftsbank.kontostand, vorher);
        QVERIFY(f.isHUFaellig(t.gzLeerLkw));
    }

    // The same rule for road trains: six actions are called with the id of a dissolved one. The
    // trailer and the driver that were offered to it must still be free afterwards, or they would
    // point to a road train that does not exist.
    void aRoadTrainThatWasDissolvedIsRefused()
    {
        Fuhrpark &f = g->fuhrpark;
        const QString fort = QStringLiteral("Das ausgewählte Gespann ist nicht mehr im Fuhrpark.");
        f.removeGespann(t.gzLeer);
        QCOMPARE(f.anhaengerZuweisen(t.gzLeer, t.anhaengerFrei), fort);
        QCOMPARE(f.anhaengerLoesen(t.gzLeer), fort);
        QCOMPARE(f.fahrerZuweisen(t.gzLeer, t.fahrerAnna), fort);
        QCOMPARE(f.fahrerLoesen(t.gzLeer), fort);
        QCOMPARE(f.disponentZuweisen(t.gzLeer, t.disponent), fort);
        QCOMPARE(f.disponentLoesen(t.gzLeer), fort);
        QVERIFY(!f.gespanne.contains(t.gzLeer));
        QCOMPARE(f.lkws[t.anhaengerFrei].gespannId, -1);
        QCOMPARE(g->personal.mitarbeiter[t.fahrerAnna].zugewiesen, -1);
    }

    // Each refused pair breaks one rule: the trailer's kind does not suit the tractor, the trailer
    // is taken, or the road train already has one. In the taken and the occupied case the kinds do
    // match, so the kind cannot be the reason.
    void attachingChecksKindAndFreedom()
    {
        Fuhrpark &f = g->fuhrpark;
        QCOMPARE(f.anhaengerZuweisen(t.szLeer, t.anhaengerFrei),
                 QStringLiteral("Der ausgewählte Anhänger passt nicht zu dieser Zugmaschine."));
        QCOMPARE(f.anhaengerZuweisen(t.verteiler, t.aufliegerFrei),
                 QStringLiteral("Der ausgewählte Anhänger passt nicht zu dieser Zugmaschine."));
        QCOMPARE(f.anhaengerZuweisen(t.szLeer, t.aufliegerTour),
                 QStringLiteral("Der ausgewählte Anhänger ist bereits einem Gespann zugewiesen."));
        QCOMPARE(f.anhaengerZuweisen(t.szTour, t.aufliegerFrei),
                 QStringLiteral("Das ausgewählte Gespann hat bereits einen Anhänger."));
        // A driving train may get a trailer: attaching checks no state.
        f.gespanne[t.szLeer].status = GespannStatus::Tour;
        QCOMPARE(f.anhaengerZuweisen(t.szLeer, t.schwerlastFrei), QString());
        QCOMPARE(f.gespanne[t.szLeer].anhaengerId, t.schwerlastFrei);
        // The link is kept on both sides, the trailer's id in the road train and the road train's
        // id in the trailer. Both have to be set together, since other code may start from either
        // one.
        QCOMPARE(f.lkws[t.schwerlastFrei].gespannId, t.szLeer);
        // Places and equipment of the road train are worked out again on attaching: the trailer
        // brings 20 places and a crane, which is bit 2.
        QCOMPARE(f.gespanne[t.szLeer].stellplaetze, 20);
        QCOMPARE(f.gespanne[t.szLeer].ausstattung, 2);
    }

    // Road trains stay together at one branch, and the vehicle counters of both branches have to
    // follow: the old one loses 2, the new one gains 2, and a single trailer then makes it 3.
    void branchMovesTheWholeRoadTrain()
    {
        Fuhrpark &f = g->fuhrpark;
        const int alt = g->filialen.hauptfilialeId;
        Filiale neu;
        neu.id = 77;
        neu.stadt = 101;
        g->filialen.filialen.insert(neu.id, neu);
        const int altVorher = g->filialen.filialen[alt].fahrzeuge;
        // Chosen by the trailer: tractor and trailer move.
        QCOMPARE(f.filialeZuweisen(t.anhaengerVoll, 77), QString());
        QCOMPARE(f.lkws[t.gzVollLkw].filialeId, 77);
        QCOMPARE(f.lkws[t.anhaengerVoll].filialeId, 77);
        QCOMPARE(g->filialen.filialen[77].fahrzeuge, 2);
        QCOMPARE(g->filialen.filialen[alt].fahrzeuge, altVorher - 2);
        QCOMPARE(f.filialeZuweisen(t.aufliegerFrei, 77), QString());
        QCOMPARE(g->filialen.filialen[77].fahrzeuge, 3);
        // No branch has the id 78. The trailer keeps its former branch instead of ending up
        // without one.
        QCOMPARE(f.filialeZuweisen(t.aufliegerFrei, 78), QStringLiteral("Die gewählte Filiale besteht nicht mehr."));
        QCOMPARE(f.lkws[t.aufliegerFrei].filialeId, 77);
    }

    // The lists in the window may be out of date, so employee and road train are checked again on
    // assignment. A driver who is taken and an employee who is no driver get the same answer.
    void crewIsAssignedOnlyWhenStillFree()
    {
        Fuhrpark &f = g->fuhrpark;
        QCOMPARE(f.fahrerZuweisen(t.gzVoll, t.fahrerOtto), QStringLiteral("Der ausgewählte Fahrer ist nicht mehr verfügbar."));
        QCOMPARE(f.fahrerZuweisen(t.szTour, t.fahrerAnna),
                 QStringLiteral("Dem ausgewählten Gespann ist bereits ein Fahrer zugewiesen."));
        QCOMPARE(f.fahrerZuweisen(t.gzVoll, t.disponent), QStringLiteral("Der ausgewählte Fahrer ist nicht mehr verfügbar."));
        QCOMPARE(f.fahrerZuweisen(t.gzVoll, t.fahrerAnna), QString());
        QCOMPARE(f.gespanne[t.gzVoll].fahrerId, t.fahrerAnna);
        // The employee holds the id of the road train and the road train holds the employee's id,
        // so releasing has to clear both.
        QCOMPARE(g->personal.mitarbeiter[t.fahrerAnna].zugewiesen, t.gzVoll);

        // Releasing the driver of a train on tour is refused through the signal.
        QSignalSpy unterwegs(&f, &Fuhrpark::signalFahrerUnterwegs);
        // The empty string does not mean success here. The refusal arrives only as a signal, so a
        // caller that looks at the return value alone would believe the driver had been released.
        QCOMPARE(f.fahrerLoesen(t.szTour), QString());
        QCOMPARE(unterwegs.count(), 1);
        QCOMPARE(f.gespanne[t.szTour].fahrerId, t.fahrerOtto);

        // This road train accepted a driver a few lines above although it has a dispatcher. The
        // dispatcher only stands in the way of a second dispatcher.
        QCOMPARE(f.disponentZuweisen(t.gzVoll, t.disponent),
                 QStringLiteral("Das ausgewählte Gespann ist einem Disponenten zugewiesen."));
        QCOMPARE(f.disponentZuweisen(t.gzLeer, t.fahrerAnna), QStringLiteral("Der ausgewählte Disponent ist nicht mehr verfügbar."));
        QSignalSpy hinweis(&f, &Fuhrpark::signalDisponentZuweisen);
        // The signal is a hint and no refusal: the dispatcher is assigned all the same, as the
        // next check shows.
        QCOMPARE(f.disponentZuweisen(t.gzLeer, t.disponent), QString());
        QCOMPARE(f.gespanne[t.gzLeer].disponentId, t.disponent);
        QCOMPARE(hinweis.count(), 1);
        QCOMPARE(f.disponentLoesen(t.gzLeer), QString());
        QCOMPARE(f.gespanne[t.gzLeer].disponentId, -1);
    }

    // The day of the month does not count: 15 May 2027 gives month 5 + 3 = 8 and so 1 August. From
    // 30 November the sum passes the end of the year and gives 1 February 2028.
    void noticeEndsOnTheFirstAfterThreeMonths()
    {
        QCOMPARE(Fuhrpark::kuendigungsTermin(QDate(2027, 5, 15)), QDate(2027, 8, 1));
        QCOMPARE(Fuhrpark::kuendigungsTermin(QDate(2027, 11, 30)), QDate(2028, 2, 1));
        Lkw l;
        l.versicherung = 0;
        l.deckung = 0;
        l.versicherungRestmonate = 3;
        QCOMPARE(FuhrparkAnzeige::versicherungText(l, QDate(2027, 5, 15)),
                 QStringLiteral("Teilkasko, gekündigt zum 01.08.2027"));
        QCOMPARE(FuhrparkAnzeige::versicherungFarbe(l), QColor(Qt::darkGray));
        l.versicherungRestmonate = -1;
        l.deckung = 1;
        QCOMPARE(FuhrparkAnzeige::versicherungText(l, QDate(2027, 5, 15)), QStringLiteral("Vollkasko, Treuhafen"));
        // An invalid colour stands for no colour of its own, so a caller has to test isValid()
        // before using it.
        QVERIFY(!FuhrparkAnzeige::versicherungFarbe(l).isValid());
        l.wartungsvertrag = true;
        // The end is worked out from the months left, not from the full notice: May plus 2 gives 1
        // July.
        l.wartungRestmonate = 2;
        QCOMPARE(FuhrparkAnzeige::wartungsvertragText(l, QDate(2027, 5, 15)),
                 QStringLiteral("gekündigt zum 01.07.2027"));
        QCOMPARE(FuhrparkAnzeige::versicherungKuendigenFrage(QDate(2027, 5, 15)),
                 QStringLiteral("Möchten Sie die Versicherung wirklich kündigen?\nDer Versicherungsschutz endet am 01.08.2027."));
        QCOMPARE(FuhrparkAnzeige::wartungsFrage(25500),
                 QStringLiteral("Die Wartungskosten für die ausgewählten Fahrzeuge betragen insgesamt 255,00 EUR.\n\n"
                                "Möchten Sie die Wartung durchführen?"));
        QCOMPARE(FuhrparkAnzeige::vertragsFrage(),
                 QStringLiteral("Die monatlichen Kosten für einen Wartungsvertrag betragen 330,00 EUR. Die Mindestlaufzeit "
                                "beträgt 3 Monate.\nMöchten Sie den Vertrag wirklich abschließen?"));
    }

    // The lower bound of each band belongs to it: 19.9 is still "sehr gut", 20 is "gut". The bands
    // are 20 wide, the last one takes in 100, and the colours change less often than the texts.
    void conditionBands_data()
    {
        QTest::addColumn<float>("verschleiss");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("0") << 0.0f << "sehr gut" << QColor(Qt::green);
        QTest::newRow("19.9") << 19.9f << "sehr gut" << QColor(Qt::green);
        QTest::newRow("20") << 20.0f << "gut" << QColor(Qt::green);
        QTest::newRow("40") << 40.0f << "normal" << QColor(Qt::black);
        QTest::newRow("60") << 60.0f << "schlecht" << QColor(Qt::red);
        QTest::newRow("80") << 80.0f << "sehr schlecht" << QColor(Qt::red);
        QTest::newRow("100") << 100.0f << "sehr schlecht" << QColor(Qt::red);
    }
    void conditionBands()
    {
        QFETCH(float, verschleiss);
        QFETCH(QString, text);
        QFETCH(QColor, farbe);
        QCOMPARE(FuhrparkAnzeige::zustandText(verschleiss), text);
        QCOMPARE(FuhrparkAnzeige::zustandFarbe(verschleiss), farbe);
    }

    // The arguments are the number of selected rows, the vehicle of the selection and whether a
    // measure is ticked. Maintenance works for several rows, all other buttons need exactly one. A
    // new Lkw has neither insurance nor contract, which is where the checks start.
    void overviewButtonRules()
    {
        using FuhrparkAnzeige::uebersichtKnoepfe;
        Lkw l;
        auto k = uebersichtKnoepfe(0, &l, true);
        QVERIFY(!k.warten && !k.versichern && !k.zuweisen);
        k = uebersichtKnoepfe(2, &l, true);
        QVERIFY(k.warten && !k.versichern && !k.versicherungKuendigen && !k.vertrag && !k.vertragKuendigen && !k.zuweisen);
        k = uebersichtKnoepfe(1, &l, false);
        QVERIFY(!k.warten && k.versichern && !k.versicherungKuendigen && k.vertrag && !k.vertragKuendigen && k.zuweisen);
        // 0 is the index of the first insurer and so means insured. A test for non-zero would get
        // this vehicle wrong.
        l.versicherung = 0;
        l.wartungsvertrag = true;
        k = uebersichtKnoepfe(1, &l, false);
        QVERIFY(!k.versichern && k.versicherungKuendigen && !k.vertrag && k.vertragKuendigen);
        // Given notice: neither concluded anew nor given notice again.
        l.versicherungRestmonate = 2;
        l.wartungRestmonate = 3;
        k = uebersichtKnoepfe(1, &l, false);
        QVERIFY(!k.versichern && !k.versicherungKuendigen && !k.vertrag && !k.vertragKuendigen && k.zuweisen);
        // A row whose vehicle has gone allows nothing but maintenance.
        k = uebersichtKnoepfe(1, nullptr, true);
        QVERIFY(k.warten && !k.zuweisen && !k.versichern);
    }

    // Both numbers are bit masks with 1 for the fork-lift and 2 for the crane. A warning is due
    // when the equipment has one of these bits that the driver lacks: crane 2 against 1 leaves 2
    // uncovered, 3 against 3 leaves nothing.
    void driverQualificationWarning_data()
    {
        QTest::addColumn<int>("ausstattung");
        QTest::addColumn<int>("qualifikation");
        QTest::addColumn<bool>("warnung");
        QTest::newRow("crane, driver with fork-lift only") << 2 << 1 << true;
        QTest::newRow("fork-lift and crane, driver with both") << 3 << 3 << false;
        QTest::newRow("fork-lift, driver without") << 1 << 4 << true;
        // Bit 4 alone asks for no qualification, so a driver with 0 is enough. Comparing the whole
        // masks would warn here by mistake.
        QTest::newRow("no equipment") << 4 << 0 << false;
    }
    void driverQualificationWarning()
    {
        QFETCH(int, ausstattung);
        QFETCH(int, qualifikation);
        QFETCH(bool, warnung);
        QCOMPARE(FuhrparkAnzeige::fehlendeQualifikation(ausstattung, qualifikation), warnung);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the output of moc has to be included
// below it, after the full declaration.
VELKOR_TEST_MAIN(TestFuhrparkAktionen)
#include "tst_fuhrparkaktionen.moc"
