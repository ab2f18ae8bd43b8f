// Fuhrpark: the charter tickets, from booking to the hand-over of their
// consignments.
#include "fleet/fuhrpark.h"

#include "core/game.h"
#include "fleet/fuhrparkintern.h"
#include "platform/debuglog.h"

using namespace FuhrparkIntern;

void Fuhrpark::copyTickets(QMap<int, CharterTicket> &out) const
{
    out.clear();
    for (auto it = tickets.constBegin(); it != tickets.constEnd(); ++it)
        out.insert(it.key(), it.value());
    DebugLog::line(QString::number(out.size()) + QStringLiteral(" Tickets kopiert."));
}

// Replaces all tickets but leaves naechsteTicketId alone. The ids passed in should lie below it,
// because addTicket would otherwise overwrite a ticket with the same id.
void Fuhrpark::setTickets(const QMap<int, CharterTicket> &in)
{
    tickets.clear();
    for (auto it = in.constBegin(); it != in.constEnd(); ++it)
        tickets.insert(it.key(), it.value());
    DebugLog::line(QString::number(in.size()) + QStringLiteral(" Tickets ueberschrieben."));
}

// Looks for a ticket with the goods of the consignment's order and some quantity left on it. The
// ticket's status plays no part, nor is the quantity compared with that of the consignment.
// Without a game or a known order the answer is false.
bool Fuhrpark::hasTicketFuerSendung(const Sendung &sendung) const
{
    if (!game)
        return false;
    const auto a = game->auftragsverwaltung.auftraege.constFind(sendung.auftragNr);
    if (a == game->auftragsverwaltung.auftraege.constEnd())
        return false;
    const int ware = a->frachtdaten.ware;
    const int empfaenger = a->frachtdaten.empfaenger;
    // With an unknown receiver the city becomes -1, which leaves rail tickets as the ones to
    // match.
    const int zielStadt = game->kunden.isValid(empfaenger) ? game->kunden.getKunde(empfaenger).stadt : -1;
    for (const CharterTicket &t : tickets) {
        // Rail matches whatever its destination, because ticketAngekommen sends the goods on by
        // road from the station; the other kinds must end in the receiver's city.
        if (t.ware == ware && t.menge > 0 && (t.art == CharterTicket::Bahn || t.nach == zielStadt))
            return true;
    }
    return false;
}

// Writes id and status into the caller's object too, overwriting what was there, and stores a copy
// of it.
int Fuhrpark::addTicket(CharterTicket &ticket)
{
    ticket.id = naechsteTicketId;
    ticket.status = CharterTicket::Gebucht;
    tickets.insert(ticket.id, ticket);
    naechsteTicketId += 1;
    return ticket.id;
}

// Moves tickets from booked through under way and arrived to done, by comparing their times with
// the game clock; the seconds passed in are not used. Finished tickets stay in the map.
void Fuhrpark::onUpdateTickets(int sekunden)
{
    Q_UNUSED(sekunden);
    if (!game)
        return;
    static const char *const abgefahren[] = {": Flugzeug ist abgeflogen.", ": Zug ist abgefahren.",
                                             ": Schiff hat abgelegt."};
    static const char *const angekommen[] = {": Flugzeug ist gelandet.", ": Zug ist angekommen.",
                                             ": Schiff ist angekommen."};
    const QDateTime jetzt = game->currentDateTime();
    // One status per ticket and call: departure, arrival and hand-over are
    // three calls even when both times lie in the past.
    for (auto it = tickets.begin(); it != tickets.end(); ++it) {
        CharterTicket &t = it.value();
        // Limits the index to the three entries of the text tables, whose order must match the
        // numbering of art.
        const int art = qBound(0, t.art, 2);
        const QString text = QStringLiteral("Charter ") + QString::asprintf("%06d", t.id) + QStringLiteral(" von ")
                             + stadtName(t.von) + QStringLiteral(" nach ") + stadtName(t.nach);
        switch (t.status) {
        case CharterTicket::Gebucht:
            // Written as "not earlier", so the exact moment of departure already counts.
            if (!(jetzt < t.abfahrt)) {
                t.status = CharterTicket::Unterwegs;
                game->addLogMessage(text + QString::fromUtf8(abgefahren[art]));
            }
            break;
        case CharterTicket::Unterwegs:
            if (!(jetzt < t.ankunft)) {
                t.status = CharterTicket::Angekommen;
                game->addLogMessage(text + QString::fromUtf8(angekommen[art]));
            }
            break;
        case CharterTicket::Angekommen:
            // Without a consignment on it the ticket is looked at again next call.
            if (ticketAngekommen(t))
                t.status = CharterTicket::Erledigt;
            break;
        default:
            break;
        }
    }
}

// Hands over every consignment travelling on this ticket and reports whether there was at least
// one. It uses game without checking it, so the caller must have done so.
bool Fuhrpark::ticketAngekommen(const CharterTicket &t)
{
    Auftragsverwaltung &av = game->auftragsverwaltung;
    bool uebergeben = false;
    for (auto it = av.sendungen.begin(); it != av.sendungen.end(); ++it) {
        Sendung &s = it.value();
        if (s.status != Sendungsstatus::Charter || s.charterTicket != t.id)
            continue;
        uebergeben = true;
        if (t.art == CharterTicket::Bahn) {
            // Rail ends at the station: the rest goes by road to the receiver.
            s.status = Sendungsstatus::Wartet;
            s.standortArt = Standortart::Bahnhof;
            // The station's city is the old destination, so it must be saved here before ziel is
            // changed. If the order or its receiver is not found, ziel keeps that city.
            s.standort = s.ziel;
            auto a = av.auftraege.constFind(s.auftragNr);
            if (a != av.auftraege.constEnd() && game->kunden.isValid(a->frachtdaten.empfaenger))
                s.ziel = game->kunden.getKunde(a->frachtdaten.empfaenger).stadt;
            s.zielArt = Standortart::Kunde;
            s.lkw = -1;
            s.charterTicket = -1;
        } else {
            s.status = Sendungsstatus::Geliefert;
            s.lkw = -1;
            s.charterTicket = -1;
            auto a = av.auftraege.find(s.auftragNr);
            if (a != av.auftraege.end()) {
                // An order already complete is not completed (and invoiced) again.
                const bool offen = a->offeneMenge > 0 && a->status != Auftragsstatus::Abgeschlossen;
                // The order completes with the consignment that uses up the open quantity: with 10
                // open, a delivery of 6 leaves 4, and a further 4 completes it. The state was
                // noted before the subtraction, so a later delivery does not trigger it again.
                a->offeneMenge -= s.menge;
                if (offen && a->offeneMenge < 1)
                    av.completeAuftrag(a.value());
            }
        }
    }
    return uebergeben;
}
