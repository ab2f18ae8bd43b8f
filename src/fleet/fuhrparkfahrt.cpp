// Fuhrpark: the road trains' journeys. The state machine of each train on
// the move, and the incidents of a leg with their repair bills and fines.
#include "fleet/fuhrpark.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/fuhrparkintern.h"
#include "fleet/gespannstatus.h"
#include "platform/winrand.h"

using namespace FuhrparkIntern;

// Called with the seconds that have passed since the last step, and moves each train on by that
// much. The clock of the game is read once, so all trains of a step work with the same time.
void Fuhrpark::onUpdateLkws(int sekunden)
{
    if (!game)
        return;
    const QDateTime jetzt = game->currentDateTime();
    // The slots behind the signals run at once; they must not add or remove
    // road trains, but the visit goes over a copy of the ids all the same.
    const QList<int> ids = gespanne.keys();
    for (int id : ids) {
        // Looked up anew for each id instead of keeping an iterator, because the slots of the
        // previous train have run in between.
        auto it = gespanne.find(id);
        if (it == gespanne.end())
            continue;
        // Any text means that nobody drives. The train is then frozen completely: loading, repairs
        // and breaks do not run on either, and wartezeit stays as it is.
        if (!fahrerAbwesend(it.value()).isEmpty())
            continue;
        // Compared after the step, so several changes within one step give a single status signal,
        // and a step that ends where it began gives none.
        const int alterStatus = it->status;
        // Signals are collected while the record is worked on and sent after,
        // in the order consignment, tour plan, movement, status.
        QList<Meldung> meldungen;
        // The reference into gespanne is used only up to here; the signals below carry ids, so
        // slots find a finished record when they look the train up.
        schritt(it.value(), sekunden, jetzt, meldungen);
        const bool geaendert = it->status != alterStatus;
        for (const Meldung &m : qAsConst(meldungen)) {
            switch (m.art) {
            case Meldung::Eingeladen: emit signalSendungEingeladen(m.wert); break;
            case Meldung::Ausgeladen: emit signalSendungAusgeladen(m.wert); break;
            case Meldung::Tourplan: emit signalTourplanChanged(m.wert); break;
            case Meldung::Bewegt: emit signalGespannMoved(m.wert); break;
            }
        }
        if (geaendert)
            emit signalGespannStatusChanged(id);
    }
}

// Empty means that the driver is on duty. Besides holding a train back, the text tells the player
// why it stands still, so each reason has its own wording.
QString Fuhrpark::fahrerAbwesend(const Gespann &g) const
{
    if (!game)
        return QString();
    const auto fahrer = game->personal.mitarbeiter.constFind(g.fahrerId);
    // A driver id that no longer belongs to an employee counts like no driver at all.
    if (g.fahrerId == -1 || fahrer == game->personal.mitarbeiter.constEnd())
        return QStringLiteral("fehlt");
    switch (fahrer->status) {
    case Mitarbeiter::Aktiv:
        return QString();
    case Mitarbeiter::Eingestellt: {
        // A new hire starts at the next month change.
        const QDate beginn = QDate(game->datum.year(), game->datum.month(), 1).addMonths(1);
        // Someone hired on 17 March reads "beginnt am 01.04." with the year.
        return QStringLiteral("beginnt am ") + beginn.toString(QStringLiteral("dd.MM.yyyy"));
    }
    case Mitarbeiter::Urlaub:
        return QStringLiteral("im Urlaub");
    case Mitarbeiter::Krank:
        return QStringLiteral("krank");
    case Mitarbeiter::Gekuendigt:
        return QStringLiteral("gekündigt");
    default:
        return QStringLiteral("nicht im Dienst");
    }
}

namespace {

QString lkwText(const Gespann &g, const QString &text)
{
    return QStringLiteral("LKW ") + g.getKennzeichen() + text;
}

} // namespace

// Handles one state per call; a new state is worked on from the next call. The usual circle is
// Filiale, Tour, Wartet, Einladen or Ausladen, then Tour again until no stop is left and the train
// returns to Filiale. Breaks, breakdowns, checks and jams branch off from Tour and lead back to
// it. The function only records messages; sending them is up to onUpdateLkws.
void Fuhrpark::schritt(Gespann &g, int sekunden, const QDateTime &jetzt, QList<Meldung> &meldungen)
{
    switch (g.status) {
    case GespannStatus::Filiale: {
        // With a dispatcher, a train that has two deliveries counted stays at the branch. Trains
        // run by the player have no such limit.
        if (g.disponentId != -1 && g.auslieferungen >= 2)
            return;
        // Set even when the departure time is still to come, so the next stop is known while the
        // train waits. It is chosen anew at each call, so a changed plan takes effect before
        // departure.
        g.stationId = g.findNaechsteStation();
        if (g.stationId == -1)
            return;
        const TourStation &st = g.tourStationen.at(g.findStationIndex(g.stationId));
        // Without a valid departure time the train leaves at once.
        if (st.abfahrt.isValid() && jetzt < st.abfahrt)
            return;
        const int stadt = st.stadtId;
        const int ort = st.ort;
        g.status = GespannStatus::Tour;
        g.setRoute(g.getFilialStadt(), Standortart::Filiale, stadt, ort);
        game->addLogMessage(lkwText(g, QStringLiteral(" startet Tour nach ") + stadtName(stadt)
                                           + QStringLiteral(".")));
        return;
    }
    case GespannStatus::Wartet: {
        const int naechste = g.findNaechsteStation();
        // A changed plan turns the train; with nothing left it heads home.
        if (naechste != g.stationId || naechste == -1) {
            g.status = GespannStatus::Tour;
            // -1 as the target stop is the sign for the way home; ankunft reads it to tell the
            // branch from a tour stop.
            g.stationId = naechste;
            if (naechste == -1) {
                // The train stands where its last leg ended, so nachStadt and nachOrt are the
                // start of the new one.
                g.setRoute(g.nachStadt, g.nachOrt, g.getFilialStadt(), Standortart::Filiale);
            } else {
                const TourStation st = g.tourStationen.at(g.findStationIndex(naechste));
                g.setRoute(g.nachStadt, g.nachOrt, st.stadtId, st.ort);
            }
            return;
        }
        // naechste equals g.stationId and is not -1 here, so the stop is expected to be in the
        // plan. A reference is needed because erledigt is written below.
        TourStation &st = g.tourStationen[g.findStationIndex(naechste)];
        // A train that comes early waits for the planned time, a late one begins at once.
        if (st.geplant.isValid() && jetzt < st.geplant)
            return;
        // At a stop of another kind the train keeps waiting until the plan changes.
        if (st.art != TourStation::Einladen && st.art != TourStation::Ausladen)
            return;
        int ausstattung = 0;
        // The required equipment belongs to the order, reached through the consignment of the
        // stop. If either is missing it stays 0 and no extra time is added.
        const auto sd = game->auftragsverwaltung.sendungen.constFind(st.sendungId);
        if (sd != game->auftragsverwaltung.sendungen.constEnd()) {
            const auto a = game->auftragsverwaltung.auftraege.constFind(sd->auftragNr);
            if (a != game->auftragsverwaltung.auftraege.constEnd())
                ausstattung = a->frachtdaten.ausstattung;
        }
        // Extra minutes for equipment the order needs and the train does not carry: 30 to 89 for
        // bit 1, 60 to 119 for bit 2, so 90 to 208 if both are missing.
        int minuten = 0;
        if ((ausstattung & 1) && !(g.ausstattung & 1))
            minuten += 30 + WinRand::rand() % 60;
        if ((ausstattung & 2) && !(g.ausstattung & 2))
            minuten += 60 + WinRand::rand() % 60;
        // 1 marks a stop in service, 2 a finished one; the next case sets the latter.
        st.erledigt = 1;
        // Each unit of menge takes 180 seconds. Ten units with 40 extra minutes give 1800 + 2400 =
        // 4200 seconds.
        g.wartezeit = st.menge * 180 + minuten * 60;
        if (st.art == TourStation::Einladen) {
            g.status = GespannStatus::Einladen;
            game->addLogMessage(lkwText(g, QStringLiteral(" lädt Ware in ") + stadtName(g.nachStadt)
                                               + QStringLiteral(" ein.")));
        } else {
            g.status = GespannStatus::Ausladen;
            game->addLogMessage(lkwText(g, QStringLiteral(" lädt Ware in ") + stadtName(g.nachStadt)
                                               + QStringLiteral(" aus.")));
        }
        return;
    }
    case GespannStatus::Tour:
        // driveStep reports the arrival. An arriving train skips the incidents, so no jam or check
        // can overwrite the status that ankunft has just set.
        if (g.driveStep(sekunden)) {
            ankunft(g);
        } else {
            // The start of the step is worked out from its end. Since this runs per driving train,
            // only trains on the road at midnight use up permits, one each.
            wochenendKontingent(jetzt.addSecs(-sekunden), jetzt);
            vorfallPruefen(g);
        }
        meldungen.append(Meldung{Meldung::Bewegt, g.id});
        return;
    case GespannStatus::Einladen:
    case GespannStatus::Ausladen: {
        g.wartezeit = qMax(0, g.wartezeit - sekunden);
        if (g.wartezeit != 0)
            return;
        // Remembered now because naechsteEtappe overwrites the status, while the message at the
        // end still needs to know which of the two it was.
        const bool laden = g.status == GespannStatus::Einladen;
        // -1 if the player removed the stop during the service. The time is served to the end all
        // the same, but nothing is marked, counted or reported for a consignment.
        const int index = g.findStationIndex(g.stationId);
        int sendung = -1;
        if (index != -1) {
            g.tourStationen[index].erledigt = 2;
            sendung = g.tourStationen.at(index).sendungId;
        }
        game->addLogMessage(lkwText(g, laden ? QStringLiteral(" hat Einladen beendet.")
                                             : QStringLiteral(" hat Ausladen beendet.")));
        // After unloading, every stop of the consignment leaves the plan, the finished loading
        // stop too; until then that one stays with erledigt 2. Going backwards keeps removeAt from
        // shifting entries that are still to be visited. From here on index only tells whether the
        // stop existed and must not be used for access.
        if (!laden && index != -1) {
            for (int i = g.tourStationen.size() - 1; i >= 0; --i) {
                if (g.tourStationen.at(i).sendungId == sendung)
                    g.tourStationen.removeAt(i);
            }
            // Counts towards the limit of two that is tested at the branch.
            g.auslieferungen += 1;
            g.letzteAuslieferung = jetzt;
        }
        // Has to follow the removal, so that the next stop is chosen from the cleaned plan.
        naechsteEtappe(g);
        // A stop removed during its service ends without a consignment signal.
        if (index != -1)
            meldungen.append(Meldung{laden ? Meldung::Eingeladen : Meldung::Ausgeladen, sendung});
        meldungen.append(Meldung{Meldung::Tourplan, g.id});
        return;
    }
    case GespannStatus::Pause:
    case GespannStatus::Reifenpanne:
    case GespannStatus::Motorschaden:
        g.wartezeit -= sekunden;
        // The wait must fall below zero, not just reach it. A small break of 2700 seconds in steps
        // of 60 is at 0 after 45 steps and ends with the 46th.
        if (g.wartezeit >= 0)
            return;
        g.wartezeit = 0;
        // A break is no breakdown, so the distance since the last one goes on counting.
        if (g.status != GespannStatus::Pause)
            g.kmPanne = 0.0f;
        g.status = GespannStatus::Tour;
        game->addLogMessage(lkwText(g, QStringLiteral(" setzt Tour fort.")));
        return;
    case GespannStatus::KontrolleBAG:
    case GespannStatus::Polizeikontrolle:
        g.wartezeit -= sekunden;
        if (g.wartezeit > 0)
            return;
        // The status still names the kind of check and is therefore read before it goes back to
        // Tour. Fines are settled at the end of the check, with the date and permits of that
        // moment.
        if (g.status == GespannStatus::KontrolleBAG)
            kontrolleBAGEnde(g);
        else
            polizeikontrolleEnde(g);
        // Starts the distance again, so the next check is possible only after another 500 km.
        g.kmKontrolle = 0.0f;
        g.status = GespannStatus::Tour;
        game->addLogMessage(lkwText(g, QStringLiteral(" setzt Tour fort.")));
        return;
    // In a jam the train goes on driving at the reduced tempo and can even arrive. When the time
    // is up, the step is spent on restoring the normal state and no distance is covered.
    case GespannStatus::Stau30:
    case GespannStatus::Stau40:
    case GespannStatus::Stau45:
        g.wartezeit -= sekunden;
        if (g.wartezeit > 0) {
            if (g.driveStep(sekunden)) {
                g.kmStau = 0.0f;
                // Arrival ends the jam early, so its low tempo must be taken back here, or the
                // next leg could start with it.
                g.tempo = g.getTempo();
                g.gasGeben = false;
                ankunft(g);
            }
        } else {
            g.kmStau = 0.0f;
            // gasGeben survives the jam, so the train returns to the tempo it was driven at
            // before.
            g.tempo = g.gasGeben ? g.getTempoGasGeben() : g.getTempo();
            g.status = GespannStatus::Tour;
            g.wartezeit = 0;
            game->addLogMessage(lkwText(g, QStringLiteral(" setzt Tour fort.")));
        }
        meldungen.append(Meldung{Meldung::Bewegt, g.id});
        return;
    default:
        return;
    }
}

// Takes one permit off when a train's step crosses midnight into a Saturday or Sunday. From Friday
// 23:59:30 a step of 60 seconds ends on Saturday, and 3 Saturday permits become 2. Each day has
// its own counter, and neither goes below 0.
void Fuhrpark::wochenendKontingent(const QDateTime &vorher, const QDateTime &jetzt)
{
    // Comparing the day of the month is enough as long as a step is shorter than a month. Only the
    // day on which the step ends is looked at.
    if (vorher.date().day() == jetzt.date().day())
        return;
    const int tag = jetzt.date().dayOfWeek();
    if (tag == Qt::Saturday)
        samstagGenehmigungen = qMax(0, samstagGenehmigungen - 1);
    else if (tag == Qt::Sunday)
        sonntagGenehmigungen = qMax(0, sonntagGenehmigungen - 1);
}

// Grants at most one incident per call, in the order breakdown, jam, check, break, since each
// changes the status and wartezeit. The draws are made per call, not per second: shorter steps
// mean more draws and so more incidents on the same road.
void Fuhrpark::vorfallPruefen(Gespann &g)
{
    // The distance is tested first, so below 5000 km no random number is used up. With a wear of
    // 80 the second draw must exceed 40, which 59 of 100 values do; with no wear it is 99. If it
    // fails, the later incidents still get their chance.
    if (g.kmPanne >= 5000.0f && WinRand::rand() % 1000 == 0) {
        // Drawn against half the wear: a worn road train breaks down less often.
        if (WinRand::rand() % 100 > g.getZustand() * 0.5) {
            if (WinRand::rand() % 2 == 0)
                motorschaden(g);
            else
                reifenpanne(g);
            return;
        }
    }
    if (g.kmStau >= 300.0f && WinRand::rand() % 500 == 0) {
        // Of 20 values, 10 give tempo 45 for 15 to 44 minutes, 7 give tempo 40 for 30 to 89, and 3
        // give tempo 30 for 30 to 119.
        const int art = WinRand::rand() % 20;
        int minuten = 0;
        if (art < 10) {
            g.status = GespannStatus::Stau45;
            g.tempo = 45;
            minuten = 15 + WinRand::rand() % 30;
        } else if (art < 17) {
            g.status = GespannStatus::Stau40;
            g.tempo = 40;
            minuten = 30 + WinRand::rand() % 60;
        } else {
            g.status = GespannStatus::Stau30;
            g.tempo = 30;
            minuten = 30 + WinRand::rand() % 90;
        }
        g.wartezeit = minuten * 60;
        game->addLogMessage(lkwText(g, QStringLiteral(" steht im Stau!")));
        return;
    }
    if (g.kmKontrolle >= 500.0f && WinRand::rand() % 1200 == 0) {
        // One check in three is by the BAG and lasts 30 to 89 minutes; the police take 15 to 44.
        if (WinRand::rand() % 3 == 0) {
            g.status = GespannStatus::KontrolleBAG;
            g.wartezeit = (30 + WinRand::rand() % 60) * 60;
        } else {
            g.status = GespannStatus::Polizeikontrolle;
            g.wartezeit = (15 + WinRand::rand() % 30) * 60;
        }
        game->addLogMessage(lkwText(g, QStringLiteral(" wird kontrolliert.")));
        return;
    }
    // A break is due after more than 4.5 hours of driving. Two small ones of 45 minutes are
    // followed by a large one of 8 hours, then the count starts over. As this stands last, another
    // incident in the same step puts the break off to a later one.
    if (g.fahrzeit > 16200) {
        g.status = GespannStatus::Pause;
        g.fahrzeit = 0;
        if (g.pausen >= 2) {
            g.wartezeit = 28800;
            g.pausen = 0;
            game->addLogMessage(lkwText(g, QStringLiteral(" macht große Pause.")));
        } else {
            g.wartezeit = 2700;
            g.pausen += 1;
            game->addLogMessage(lkwText(g, QStringLiteral(" macht kleine Pause.")));
        }
    }
}

namespace {

// z of the repair bills: the whole wear, 10 for a vehicle without wear.
int verschleissStufe(const Gespann &g)
{
    // The fraction is cut off, so a wear of 0.7 also counts as 0 and becomes 10. The result must
    // not be 0, because the callers use a multiple of it as the divisor of a random number.
    const int z = int(g.getZustand());
    return z == 0 ? 10 : z;
}

} // namespace

// Enters the bill of a breakdown in the books. versichert is the caller's decision whether the
// cover applies to this kind of damage; which offer it is and what remains to be paid is worked
// out here.
void Fuhrpark::reparaturRechnung(Lkw &lkw, int betrag, bool versichert)
{
    const QVector<Fahrzeugversicherung> &angebote = game->versicherungen.fahrzeugversicherungen;
    // The index is checked again because the vehicle keeps it while the list of offers may have
    // changed.
    if (versichert && lkw.versicherung >= 0 && lkw.versicherung < angebote.size()) {
        const Fahrzeugversicherung &a = angebote.at(lkw.versicherung);
        // The insured owner pays the excess at most: 50000 with an excess of 30000 leaves 30000,
        // while a bill of 20000 is paid in full.
        betrag = qMin(betrag, lkw.deckung == 0 ? a.tkSelbstbeteiligung : a.vkSelbstbeteiligung);
        // Counts as a claim even if the bill lies below the excess. The increase is kept per
        // insurer, not per vehicle.
        const int p = game->versicherungen.raiseVehiclePremiumAfterClaim(a.versicherer);
        // The letter names the new premium: 20000 with 10 percent becomes 22000. Multiplying in 64
        // bits avoids an overflow. The premium of the vehicle itself is not touched here.
        if (p > 0)
            game->ablage.addBeitragserhoehung(lkw.id, cent(qint64(lkw.beitrag) + qint64(lkw.beitrag) * p / 100));
    }
    // Becomes an open liability instead of a debit, so it is paid later. With an excess of 0 there
    // is nothing to enter.
    if (betrag > 0) {
        Verbindlichkeit v;
        v.datum = game->datum;
        v.betrag = betrag;
        v.betreff = QStringLiteral("ADHOC Lkw Service");
        v.bezahlt = false;
        game->rechnungswesen.verbindlichkeiten.append(v);
    }
}

// A maintenance contract of the tractor saves both time and money: 60 to 119 minutes and no bill,
// against 90 to 179 minutes and a bill.
void Fuhrpark::motorschaden(Gespann &g)
{
    g.status = GespannStatus::Motorschaden;
    auto z = lkws.find(g.zugmaschineId);
    if (z != lkws.end() && z->wartungsvertrag) {
        g.wartezeit = (60 + WinRand::rand() % 60) * 60;
    } else {
        g.wartezeit = (90 + WinRand::rand() % 90) * 60;
        const int stufe = verschleissStufe(g);
        // Three draws in this order; one expression would leave it to the compiler.
        const int grund = WinRand::rand() % 50;
        // Wear makes up the largest part: at 40 this is 0 to 799, and the bill lies between 30000
        // and 114899. Without wear the level of 10 limits it to 0 to 199.
        const int verschleiss = WinRand::rand() % (20 * stufe);
        const int cent = WinRand::rand() % 100;
        const int betrag = 100 * (300 + grund + verschleiss) + cent;
        // Without a tractor on record the numbers are still drawn, but nobody is billed.
        if (z != lkws.end())
            reparaturRechnung(z.value(), betrag, z->versicherung != -1);
    }
    game->addLogMessage(lkwText(g, QStringLiteral(" hat Motorschaden.")));
}

// Follows motorschaden, except that the trailer can be hit too. Contract, insurance and bill are
// then those of the vehicle with the puncture, whereas the wear is taken from the whole train.
void Fuhrpark::reifenpanne(Gespann &g)
{
    g.status = GespannStatus::Reifenpanne;
    int lkwId = g.zugmaschineId;
    // Half of the punctures hit the trailer. Without one, the draw is left out altogether.
    if (g.anhaengerId != -1 && WinRand::rand() % 2 == 1)
        lkwId = g.anhaengerId;
    auto l = lkws.find(lkwId);
    if (l != lkws.end() && l->wartungsvertrag) {
        g.wartezeit = (30 + WinRand::rand() % 60) * 60;
    } else {
        const int stufe = verschleissStufe(g);
        const int grund = WinRand::rand() % 50;
        const int verschleiss = WinRand::rand() % (15 * stufe);
        const int cent = WinRand::rand() % 100;
        // At a wear of 40 the bill lies between 25000 and 89899.
        const int betrag = 100 * (250 + grund + verschleiss) + cent;
        // Only full cover pays for tyres.
        if (l != lkws.end())
            reparaturRechnung(l.value(), betrag, l->versicherung != -1 && l->deckung == 1);
        g.wartezeit = (60 + WinRand::rand() % 60) * 60;
    }
    game->addLogMessage(lkwText(g, QStringLiteral(" hat Reifenpanne.")));
}

// Follows the chain from stop to consignment to order, and gives nullptr as soon as a link is
// missing. *sendung is written only on success, so callers set it to nullptr beforehand and use it
// only with a valid order. Both pointers lead into the game's containers and are meant for
// immediate use.
const Auftrag *Fuhrpark::stationsAuftrag(const Gespann &g, const Sendung **sendung) const
{
    if (g.stationId == -1)
        return nullptr;
    int index = -1;
    for (int i = 0; i < g.tourStationen.size(); ++i)
        if (g.tourStationen.at(i).id == g.stationId)
            index = i;
    if (index == -1)
        return nullptr;
    const Auftragsverwaltung &av = game->auftragsverwaltung;
    const auto s = av.sendungen.constFind(g.tourStationen.at(index).sendungId);
    if (s == av.sendungen.constEnd())
        return nullptr;
    const auto a = av.auftraege.constFind(s->auftragNr);
    if (a == av.auftraege.constEnd())
        return nullptr;
    if (sendung)
        *sendung = &s.value();
    return &a.value();
}

namespace {

// The fine needs a known city: the destination of the leg if the table has it, otherwise the city
// of the branch.
int bussgeldOrt(const Gespann &g)
{
    return Datenbank::stadt.contains(g.nachStadt) ? g.nachStadt : g.getFilialStadt();
}

bool hatGefahrgutSchein(int fahrerId)
{
    // Bit 4 of the qualification is the one asked for; an unknown driver does not have it.
    const auto m = game->personal.mitarbeiter.constFind(fahrerId);
    return m != game->personal.mitarbeiter.constEnd() && (m->qualifikation & 4);
}

} // namespace

// The three tests are independent, so one check can bring up to three fines, each with its own log
// line.
void Fuhrpark::kontrolleBAGEnde(Gespann &g)
{
    const int ort = bussgeldOrt(g);
    const QDate heute = game->datum;
    const QTime zeit = game->uhrzeit;
    const auto bussgeld = [&](int verstoss, const QString &text) {
        game->ablage.addBussgeldBAG(g.id, verstoss, ort, heute, zeit);
        game->addLogMessage(lkwText(g, text));
    };
    const QString auflagen = QStringLiteral(" hat gegen Auflagen verstoßen.");
    const int tag = heute.dayOfWeek();
    if ((tag == Qt::Saturday && samstagGenehmigungen == 0) || (tag == Qt::Sunday && sonntagGenehmigungen == 0))
        bussgeld(1, auflagen);
    // One check in three looks at the condition, and the wear is then the chance in percent: at 60
    // the values 0 to 59 lead to a fine, which makes 20 percent overall. The code is 2 or 0 with
    // equal chance.
    if (WinRand::rand() % 3 == 0 && g.getZustand() > WinRand::rand() % 100)
        bussgeld(WinRand::rand() % 2 == 1 ? 2 : 0, auflagen);
    // Judged by the order of the stop the train is heading for. On the way home there is none, and
    // the test is dropped.
    const Auftrag *a = stationsAuftrag(g);
    if (a && Datenbank::waren.value(a->frachtdaten.ware).gefahrgut && !hatGefahrgutSchein(g.fahrerId))
        bussgeld(1, QStringLiteral(" hat Strafzettel erhalten."));
}

// Some fines are certain, others depend on luck and on the driver's motivation. The early returns
// limit how many can come together.
void Fuhrpark::polizeikontrolleEnde(Gespann &g)
{
    const int ort = bussgeldOrt(g);
    const QDate heute = game->datum;
    const QTime zeit = game->uhrzeit;
    const auto bussgeld = [&](int verstoss) {
        game->ablage.addBussgeldPolizei(g.id, verstoss, ort, heute, zeit);
        game->addLogMessage(lkwText(g, QStringLiteral(" hat Strafzettel erhalten.")));
    };
    const auto fahrer = game->personal.mitarbeiter.constFind(g.fahrerId);
    // An unknown driver counts as motivation 0 and so gets the worst chances below.
    const int m = fahrer != game->personal.mitarbeiter.constEnd() ? fahrer->motivation : 0;
    const Sendung *sendung = nullptr;
    const Auftrag *a = stationsAuftrag(g, &sendung);
    // Applies only to trains the player dispatches. sendung may be dereferenced inside because a
    // is valid.
    if (g.disponentId == -1 && a && Datenbank::waren.value(a->frachtdaten.ware).uebergroesse) {
        // A permit for the oversize load ends the check without any fine.
        if (hasGenehmigung(*sendung))
            return;
        bussgeld(7);
    }
    if (g.gasGeben)
        bussgeld(1);
    // Four of five checks end here; only the fines above are certain whenever their condition is
    // met.
    if (WinRand::rand() % 5 != 0)
        return;
    if (a && a->frachtdaten.ware >= 10000)
        bussgeld(6);
    // Within one city a motivation of 80 leads to a fine for draws above 40, so in 59 of 100
    // cases, with a code from 0 to 5. At motivation 0 it is 99.
    if (g.vonStadt == g.nachStadt) {
        if (WinRand::rand() % 100 > m / 2)
            bussgeld(WinRand::rand() % 6);
    } else if (m < 50) {
        // Between cities a motivation below 50 brings this fine without a further draw.
        bussgeld(3);
    } else if (WinRand::rand() % 100 >= m / 2) {
        // From 50 upwards the draw decides: motivation 80 gives a fine in 60 of 100 cases, as 40
        // itself counts here. The list leaves out 0 and 3.
        static const int codes[] = {1, 2, 4, 5};
        bussgeld(codes[WinRand::rand() % 4]);
    }
}

// Only sets the state. Whether there is anything to do at the stop, or the plan has changed in the
// meantime, is settled by the Wartet case of the next step.
void Fuhrpark::ankunft(Gespann &g)
{
    if (g.stationId == -1) {
        g.status = GespannStatus::Filiale;
        game->addLogMessage(lkwText(g, QStringLiteral(" ist zurück in Filiale ") + stadtName(g.getFilialStadt())
                                           + QStringLiteral(" angekommen.")));
    } else {
        g.status = GespannStatus::Wartet;
        game->addLogMessage(lkwText(g, QStringLiteral(" ist in ") + stadtName(g.nachStadt)
                                           + QStringLiteral(" angekommen.")));
    }
}

// Expects the train to stand at the end of its last leg, because that point becomes the start of
// the new one. The status is Tour in both cases; only stationId tells a further stop from the way
// home.
void Fuhrpark::naechsteEtappe(Gespann &g)
{
    g.status = GespannStatus::Tour;
    g.stationId = g.findNaechsteStation();
    const int von = g.nachStadt;
    const int vonOrt = g.nachOrt;
    if (g.stationId == -1) {
        g.setRoute(von, vonOrt, g.getFilialStadt(), Standortart::Filiale);
        game->addLogMessage(lkwText(g, QStringLiteral(" tritt Heimfahrt an.")));
    } else {
        const TourStation st = g.tourStationen.at(g.findStationIndex(g.stationId));
        g.setRoute(von, vonOrt, st.stadtId, st.ort);
        game->addLogMessage(lkwText(g, QStringLiteral(" fährt nächste Tourstation an.")));
    }
}
