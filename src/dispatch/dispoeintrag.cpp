/*
 * Works out what an entry dialog shows and books for one shipment's pair of load and unload stops.
 * fill() finds the pair from the selected station and proposes values, validate() corrects them,
 * writes them into the working plan and lets the capacity check decide about OK, and ok()
 * validates once more, books the ticket and commits. Because edits land in the plan while the
 * dialog is open, cancel() has to restore it. Stop indexes hold only until the next capacity
 * check, so findPair() has to look them up again afterwards.
 */
#include "dispatch/dispoeintrag.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "dispatch/tourplanung.h"
#include "platform/debuglog.h"

#include <algorithm>

namespace {

// The kind word of an origin; anything unknown is a railway station.
QString herkunftText(int art, int stadt)
{
    // The range test relies on Kunde and Hafen enclosing the usable kinds in the numeric order of
    // Standortart.
    const QString p = art >= Standortart::Kunde && art <= Standortart::Hafen ? Standortart::prefix(art)
                                                                            : Standortart::prefix(Standortart::Bahnhof);
    return p + Datenbank::stadt.value(stadt).name;
}

// Both validate() and ok() take the destination kind from here, so the checked and the booked
// hand-over agree. Whatever is neither flight nor ship is handed over at a railway station.
int uebergabeArt(int ticketArt)
{
    if (ticketArt == CharterTicket::Flug)
        return Standortart::Flughafen;
    if (ticketArt == CharterTicket::Schiff)
        return Standortart::Hafen;
    return Standortart::Bahnhof;
}

QString zeitText(const QDateTime &dt)
{
    // The word is appended outside the format string, where its letter h would be replaced by the
    // hour.
    return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QStringLiteral(" Uhr");
}

} // namespace

DispoEintrag::DispoEintrag(Tourplanung &planung, Art art) : m_planung(planung), m_art(art) {}

bool DispoEintrag::findPair()
{
    // Both indexes are overwritten even when the search fails, and can then be -1.
    einladenIndex = m_planung.findStation(sendungId, TourStation::Einladen);
    ausladenIndex = m_planung.findStation(sendungId, TourStation::Ausladen);
    return einladenIndex != -1 && ausladenIndex != -1 && m_planung.sendungen.contains(sendungId);
}

int DispoEintrag::ticketFrei(int ticket) const
{
    const auto t = m_planung.tickets.constFind(ticket);
    if (t == m_planung.tickets.constEnd())
        return 0;
    // A re-booking onto the same ticket may use its own reservation again.
    return t->menge + (ticket == ticketId ? ticketMenge : 0);
}

int DispoEintrag::limit(const Werte &w) const
{
    int l = m_planung.mengenLimit(sendungId);
    if (m_art == Charter)
        l = qMin(l, ticketFrei(w.ticket));
    // A plan limit of 12 and 8 free on the ticket give 8. A full ticket still gives 1, which is
    // why validate() compares the amount with the free capacity separately.
    return qMax(1, l);
}

void DispoEintrag::ticketTexte(int ticket)
{
    const CharterTicket t = m_planung.tickets.value(ticket);
    anzeige.von = Datenbank::stadt.value(t.von).name;
    anzeige.nach = Datenbank::stadt.value(t.nach).name;
    anzeige.kapazitaet = QString::number(ticketFrei(ticket));
    anzeige.ab = zeitText(t.abfahrt);
    anzeige.an = zeitText(t.ankunft);
    Game *g = m_planung.game();
    const QDateTime jetzt = g ? g->currentDateTime() : QDateTime();
    anzeige.abRot = t.abfahrt < jetzt;
    anzeige.anRot = t.ankunft < jetzt;
}

bool DispoEintrag::fill(bool neu, Werte &w)
{
    // A false return leaves w untouched and the display cleared.
    anzeige = Anzeige();
    const int si = m_planung.stationIndex;
    if (si < 0 || si >= m_planung.stationen.size())
        return false;
    const TourStation &st = m_planung.stationen.at(si);
    // Either stop of the pair may be the selected one; findPair() then locates both through the
    // shipment.
    if (st.art != TourStation::Einladen && st.art != TourStation::Ausladen)
        return false;
    sendungId = st.sendungId;
    if (!findPair())
        return false;
    Sendung &s = m_planung.sendungen[sendungId];
    const TourStation &laden = m_planung.stationen.at(einladenIndex);
    const TourStation &ausladen = m_planung.stationen.at(ausladenIndex);
    const Auftrag &auftrag = s.getAuftrag();

    ticketId = s.charterTicket;
    ticketMenge = 0;
    if (ticketId != -1) {
        // The reservation is what the load stop carried when it was booked.
        ticketMenge = laden.menge;
        // validate() writes new amounts into the working stop, so the plan's copy, where it has
        // this stop, overrides the amount read above.
        for (const TourStation &k : m_planung.kopieStationen())
            if (k.id == laden.id)
                ticketMenge = k.menge;
    }
    anzeige.ware = Datenbank::waren.value(auftrag.frachtdaten.ware).name;
    anzeige.von = herkunftText(s.standortArt, s.standort);

    if (m_art == Kunde) {
        // Changes the shipment in the working plan, not just the display: one that was bound for a
        // warehouse or a hand-over goes to its receiver again.
        if (s.zielArt != Standortart::Kunde) {
            s.ziel = empfaengerStadt(s);
            s.zielArt = Standortart::Kunde;
        }
        anzeige.nach = Standortart::prefix(Standortart::Kunde) + Datenbank::stadt.value(s.ziel).name;
    } else if (m_art == Lager) {
        Game *g = m_planung.game();
        if (g) {
            for (const Filiale &f : g->filialen.filialen) {
                // Goods already lying in a branch are not offered that same branch as their
                // destination.
                if (s.standortArt == Standortart::Filiale && f.stadt == s.standort)
                    continue;
                anzeige.liste.append(qMakePair(Datenbank::stadt.value(f.stadt).name, f.stadt));
            }
        }
        std::stable_sort(anzeige.liste.begin(), anzeige.liste.end(),
                         [](const QPair<QString, int> &a, const QPair<QString, int> &b) { return a.first < b.first; });
        // The first name in the sorted list is the default, and a destination stored earlier takes
        // its place if it is still on offer. With an empty list, -1 makes validate() leave OK off.
        w.lagerStadt = anzeige.liste.isEmpty() ? -1 : anzeige.liste.first().second;
        if (s.zielArt == Standortart::Filiale)
            for (const auto &e : qAsConst(anzeige.liste))
                if (e.second == s.ziel)
                    w.lagerStadt = e.second;
    } else {
        const int ware = auftrag.frachtdaten.ware;
        for (const CharterTicket &t : qAsConst(m_planung.tickets)) {
            // Only tickets booked for the same goods are offered.
            if (t.ware != ware)
                continue;
            const QString art = t.art == CharterTicket::Flug ? tr("Flug ")
                                : t.art == CharterTicket::Schiff ? tr("Schiff ") : tr("Bahn ");
            anzeige.liste.append(qMakePair(QString::asprintf("Ticket %06d - ", t.id) + art
                                               + Datenbank::stadt.value(t.von).name + QStringLiteral(" - ")
                                               + Datenbank::stadt.value(t.nach).name,
                                           t.id));
        }
        std::stable_sort(anzeige.liste.begin(), anzeige.liste.end(),
                         [](const QPair<QString, int> &a, const QPair<QString, int> &b) { return a.first < b.first; });
        w.ticket = anzeige.liste.isEmpty() ? -1 : anzeige.liste.first().second;
        for (const auto &e : qAsConst(anzeige.liste))
            if (e.second == s.charterTicket)
                w.ticket = e.second;
        anzeige.listeAktiv = !anzeige.liste.isEmpty();
    }

    if (neu) {
        // For a charter the limit depends on w.ticket, so the ticket has to be chosen before this
        // point.
        w.menge = limit(w);
        w.einladen = s.getAbholungStart();
        w.ausladen = s.getLieferungStart();
    } else {
        w.menge = laden.menge;
        w.einladen = laden.geplant;
        w.ausladen = ausladen.geplant;
    }
    // A finished load stop fixes both amount and loading time, while the unloading time stays open
    // until that stop is finished too.
    anzeige.mengeAktiv = anzeige.einladenAktiv = laden.erledigt == 0;
    anzeige.ausladenAktiv = ausladen.erledigt == 0;
    if (m_art == Lager)
        anzeige.listeAktiv = anzeige.ausladenAktiv && !anzeige.liste.isEmpty();
    // Runs last, because it may still shift the proposed values and sets the limits and the OK
    // state that go with them.
    validate(w);
    return true;
}

void DispoEintrag::validate(Werte &w)
{
    // Switched off first, so that the early returns below leave OK disabled.
    anzeige.okAktiv = false;
    anzeige.mengeRot = false;
    if (!findPair())
        return;
    Game *g = m_planung.game();
    Sendung &s = m_planung.sendungen[sendungId];
    int ort = Standortart::Kunde;
    int zielStadt = s.ziel;
    QDateTime ausladenZeit = w.ausladen;
    if (m_art == Lager) {
        if (anzeige.liste.isEmpty() || w.lagerStadt == -1)
            return;
        s.zielArt = Standortart::Filiale;
        s.ziel = zielStadt = w.lagerStadt;
        ort = Standortart::Filiale;
    } else if (m_art == Charter) {
        const auto t = m_planung.tickets.constFind(w.ticket);
        if (t == m_planung.tickets.constEnd())
            return;
        ort = uebergabeArt(t->art);
        s.ziel = zielStadt = t->von;
        s.zielArt = ort;
        // The plan names the new ticket from here on, but nothing is deducted yet. ticketId and
        // ticketMenge keep the earlier reservation, which ok() needs to give it back.
        s.charterTicket = t->id;
        ticketTexte(t->id);
    }

    const bool ladenOffen = m_planung.stationen.at(einladenIndex).erledigt == 0;
    const bool ausladenOffen = m_planung.stationen.at(ausladenIndex).erledigt == 0;
    // Two rounds are enough: if the first finds the amount above the limit, it is lowered and the
    // times and the capacity are worked out again, since they depend on it.
    for (int runde = 0; runde < 2; ++runde) {
        w.menge = qMax(1, w.menge);
        // 180 seconds per unit, so 10 units take 30 minutes. Once loading is done the loaded
        // amount counts, not the entered one. The multiplication is done in 64 bits so that a
        // large entry cannot overflow.
        const qint64 service = qint64(ladenOffen ? w.menge : m_planung.stationen.at(einladenIndex).menge) * 180;
        if (m_art == Charter) {
            const CharterTicket t = m_planung.tickets.value(w.ticket);
            // For a departure at 12:00 and 10 units, 30 minutes of service and 1800 seconds of
            // reserve put unloading at 11:00; the latest loading time is then 10:30.
            ausladenZeit = t.abfahrt.addSecs(-(service + 1800));
            // Loading must end before the truck has to unload for the departure.
            anzeige.einladenMax = ausladenZeit.addSecs(-service);
            if (ladenOffen && w.einladen > anzeige.einladenMax)
                w.einladen = anzeige.einladenMax;
        } else {
            const QDateTime ladeZeit = ladenOffen ? w.einladen : m_planung.stationen.at(einladenIndex).geplant;
            // Unloading is at least one minute after loading: loading at 08:00 moves an earlier
            // unloading time to 08:01.
            anzeige.ausladenMin = ladeZeit.addSecs(60);
            if (ausladenOffen && w.ausladen < anzeige.ausladenMin)
                w.ausladen = anzeige.ausladenMin;
            ausladenZeit = w.ausladen;
        }
        // The stops move in the list on every recalculation.
        findPair();
        if (ladenOffen) {
            TourStation &l = m_planung.stationen[einladenIndex];
            l.geplant = w.einladen;
            l.menge = w.menge;
            // Both stops of the pair carry the same amount, so they are changed together.
            m_planung.stationen[ausladenIndex].menge = w.menge;
        }
        if (ausladenOffen) {
            TourStation &a = m_planung.stationen[ausladenIndex];
            a.geplant = ausladenZeit;
            a.stadtId = zielStadt;
            a.ort = ort;
        }
        anzeige.okAktiv = m_planung.checkKapazitaet();
        findPair();
        anzeige.mengeMax = limit(w);
        // After loading the amount can no longer be lowered, so a second round would change
        // nothing.
        if (!ladenOffen || w.menge <= anzeige.mengeMax)
            break;
        w.menge = anzeige.mengeMax;
    }
    if (m_art == Lager && g) {
        // A warehouse whose capacity is below the amount only turns the amount red; OK does not
        // depend on it.
        const int fid = g->filialen.findFiliale(w.lagerStadt);
        if (fid != -1 && g->filialen.filialen.value(fid).kapazitaet < w.menge)
            anzeige.mengeRot = true;
    }
    if (m_art == Charter) {
        anzeige.kapazitaet = QString::number(ticketFrei(w.ticket));
        // The amount is at least 1, so a full ticket must not offer an OK
        // that the commit would refuse without a word.
        if (w.menge > ticketFrei(w.ticket))
            anzeige.okAktiv = false;
    }
}

DispoEintrag::Ergebnis DispoEintrag::ok(Werte &w)
{
    // The plan may have changed since the last input, so the OK state is worked out afresh before
    // it is relied on.
    validate(w);
    if (!anzeige.okAktiv || !findPair())
        return Ungueltig;
    // Tested before any ticket amount is touched, so a plan that changed meanwhile is reported
    // without a booking.
    if (m_planung.liveGeaendert() || m_planung.sendungLiveGeaendert(sendungId))
        return Geaendert;
    if (m_art == Charter && (w.menge > ticketFrei(w.ticket) || !m_planung.tickets.contains(w.ticket)))
        return Ungueltig;
    Game *g = m_planung.game();
    Sendung &s = m_planung.sendungen[sendungId];
    // An earlier reservation comes back before anything is booked anew.
    if (ticketId != -1 && m_planung.tickets.contains(ticketId)) {
        // This applies to all three kinds: a shipment sent to its receiver or to a warehouse
        // instead gives up its ticket here.
        m_planung.tickets[ticketId].menge += ticketMenge;
        s.charterTicket = -1;
    }
    if (m_art == Charter) {
        CharterTicket &t = m_planung.tickets[w.ticket];
        // With 5 left, 3 held before and 4 wanted now, the ticket goes from 5 to 8 and then to 4.
        t.menge -= w.menge;
        s.charterTicket = t.id;
        s.ziel = t.von;
        s.zielArt = uebergabeArt(t.art);
        DebugLog::line(QStringLiteral("Sendung %1 wurde Ticket %2 zugewiesen. Kapazitaet: %3")
                           .arg(s.nummer).arg(t.id).arg(t.menge));
    }
    if (m_art == Lager)
        m_planung.stationen[ausladenIndex].ort = Standortart::Filiale;
    // Fresh ids only for stops nobody serves or drives to yet.
    const Gespann *gs = m_planung.gespann();
    for (int index : {einladenIndex, ausladenIndex}) {
        TourStation &st = m_planung.stationen[index];
        if (g && st.erledigt == 0 && (!gs || gs->stationId != st.id))
            st.id = g->fuhrpark.naechsteStationId++;
    }
    // A refused commit gives the same result as the change test above.
    if (!m_planung.saveTourplan())
        return Geaendert;
    if (m_art == Charter && g) {
        DebugLog::line(QStringLiteral("Tickets bei DispoCharterForm::onOkButtonClicked()"));
        for (auto it = g->fuhrpark.tickets.cbegin(); it != g->fuhrpark.tickets.cend(); ++it)
            DebugLog::line(QStringLiteral("Ticket %1").arg(it.key()));
    }
    return Gespeichert;
}

void DispoEintrag::cancel() { m_planung.restoreTourplan(); }
