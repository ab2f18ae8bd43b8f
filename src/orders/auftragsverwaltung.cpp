/*
 * Keeps the company's orders and the consignments that carry their goods, and takes both from
 * acceptance to deletion. Accepting an order creates one waiting consignment for the full
 * quantity; unloading delivers it, leaves it at a branch or hands it to a charter, and the
 * delivery that brings the open quantity to zero completes the order and creates its invoice. The
 * status of an unfinished order is recomputed from its consignments by updateAuftragStatus().
 * Hour, day, week and month handlers award premiums, add up storage costs, and keep statistics.
 * save() and load() share one fixed record order.
 */
#include "orders/auftragsverwaltung.h"

#include "orders/kunden.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "finance/geld.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <climits>

// Everything the order manager needs of the running game goes through these
// few helpers, so that a missing game (no game running) is handled once.
namespace {

// Copy of the ticket fields that charterUebergabe() uses, so it holds no iterator into the fleet's
// ticket map while consignments are changed.
struct TicketDaten
{
    int id = -1;
    int von = 0;
    int nach = 0;
    QDateTime abfahrt;
};

QDateTime jetzt()
{
    Game *g = Game::instance();
    return g ? g->currentDateTime() : QDateTime();
}

QDate heute()
{
    Game *g = Game::instance();
    return g ? g->datum : QDate();
}

void changeAnsehen(int delta)
{
    if (Game *g = Game::instance())
        g->changeAnsehen(delta);
}

void addLogMessage(const QString &text)
{
    if (Game *g = Game::instance())
        g->addLogMessage(text);
}

Kunden *kundenListe()
{
    Game *g = Game::instance();
    return g ? &g->kunden : nullptr;
}

void createRechnung(const Auftrag &a)
{
    if (Game *g = Game::instance())
        g->rechnungswesen.createRechnung(a);
}

// True as long as rechnungen holds an entry for the order. deleteAuftrag() and purgeAuftraege()
// keep an order for that long. Without a game the answer is false.
bool rechnungOffen(int auftragNr)
{
    Game *g = Game::instance();
    if (!g)
        return false;
    for (const Rechnung &r : qAsConst(g->rechnungswesen.rechnungen))
        if (r.auftrag == auftragNr)
            return true;
    return false;
}

// Books the amount as an unpaid liability dated today; no money moves here.
void addLagerkosten(int betrag)
{
    if (Game *g = Game::instance()) {
        Verbindlichkeit v;
        v.datum = g->datum;
        v.betrag = betrag;
        v.betreff = QCoreApplication::translate("Auftragsverwaltung", "Lagerkosten");
        v.bezahlt = false;
        g->rechnungswesen.verbindlichkeiten.append(v);
    }
}

void grantLkwPraemie(int id)
{
    if (Game *g = Game::instance())
        g->praemien.grantLkwPraemie(id);
}

// Fills t and returns true if the ticket exists. Otherwise t keeps its defaults, so the caller
// must look at the result before using the fields.
bool charterTicket(int id, TicketDaten &t)
{
    Game *g = Game::instance();
    if (!g)
        return false;
    auto it = g->fuhrpark.tickets.constFind(id);
    if (it == g->fuhrpark.tickets.constEnd())
        return false;
    t.id = it.value().id;
    t.von = it.value().von;
    t.nach = it.value().nach;
    t.abfahrt = it.value().abfahrt;
    return true;
}

QString kennzeichen(int gespann)
{
    Game *g = Game::instance();
    if (!g)
        return QString();
    auto it = g->fuhrpark.gespanne.constFind(gespann);
    return it != g->fuhrpark.gespanne.constEnd() ? it.value().getKennzeichen() : QString();
}

// City of a customer, or 0 if there is no game or the index is invalid.
int stadtVon(int kunde)
{
    Kunden *k = kundenListe();
    return k && k->isValid(kunde) ? k->getKunde(kunde).stadt : 0;
}

void zufriedenheit(int kunde, int delta)
{
    if (Kunden *k = kundenListe())
        k->changeZufriedenheit(kunde, delta);
}

// Record sizes passed to SaveStream::readCount() when loading. A statistics record counts 4 bytes
// for the date and 4 for each of four numbers, 20 in all. They have to change together with what
// save() and the stream operators write.
constexpr int MinBytesStatistik = 4 + 4 * 4;
constexpr int AuftragBytes = 81;
constexpr int SendungBytes = 41;

} // namespace

Auftragsverwaltung::Auftragsverwaltung(QObject *parent)
    : QObject(parent)
{
}

// Writes the new number into the caller's object before the map takes its copy, so the caller can
// go on using the object, as nimmAuftragAn() does. The map entry is separate from then on: later
// changes to the argument do not reach it.
int Auftragsverwaltung::addAuftrag(Auftrag &auftrag)
{
    auftrag.nummer = naechsteAuftragNr++;
    auftraege.insert(auftrag.nummer, auftrag);
    DebugLog::line(QStringLiteral("Auftrag %1 hinzugefuegt.").arg(auftrag.nummer));
    emit signalDataChanged();
    return auftrag.nummer;
}

int Auftragsverwaltung::nimmAuftragAn(const Frachtdaten &frachtdaten, int preis, const QDate &datum)
{
    Auftrag a;
    a.status = Auftragsstatus::Ungeplant;
    a.datum = datum;
    a.preis = preis;
    a.offeneMenge = frachtdaten.menge;
    a.versicherung = -1;
    a.anrufVerpasst = 0;
    a.anrufAnliegen = Auftrag::AnliegenBeiAnnahme;
    a.puenktlich = true;
    a.beschaedigt = 0;
    a.frachtdaten = frachtdaten;
    // The order must come first, because the consignment refers to the number addAuftrag()
    // assigns. Listeners to signalDataChanged therefore see the order for a moment without a
    // consignment, which updateAuftragStatus() treats as unplanned.
    const int nummer = addAuftrag(a);
    createInitialSendung(a);
    return nummer;
}

// The first consignment covers the whole quantity and waits at the sender, bound for the receiver,
// without road train or ticket. Later splits must keep the parts adding up to the order's
// quantity, since the status is judged by that sum.
int Auftragsverwaltung::createInitialSendung(const Auftrag &auftrag)
{
    Sendung s;
    s.status = Sendungsstatus::Wartet;
    s.auftragNr = auftrag.nummer;
    s.menge = auftrag.frachtdaten.menge;
    // ausstattung is a set of bits; only the cooling bit matters to the consignment.
    s.kuehlung = (auftrag.frachtdaten.ausstattung & Sonderausstattung::Kuehlung) != 0;
    s.lkw = -1;
    s.standort = stadtVon(auftrag.frachtdaten.sender);
    s.standortArt = Standortart::Kunde;
    s.ziel = stadtVon(auftrag.frachtdaten.empfaenger);
    s.zielArt = Standortart::Kunde;
    s.charterTicket = -1;
    return createSendung(s);
}

int Auftragsverwaltung::createSendung(Sendung &sendung)
{
    sendung.nummer = naechsteSendungNr++;
    // Stored before the signal goes out, so a listener can look the number up.
    sendungen.insert(sendung.nummer, sendung);
    emit signalNeueSendung(sendung.nummer);
    DebugLog::line(QStringLiteral("Sendung %1 erzeugt.").arg(sendung.nummer));
    return sendung.nummer;
}

void Auftragsverwaltung::deleteSendung(int nummer)
{
    sendungen.remove(nummer);
    DebugLog::line(QStringLiteral("Sendung %1 geloescht.").arg(nummer));
}

// Gives the caller a separate copy to work on. Changes to it take effect only through
// setSendungen().
void Auftragsverwaltung::copySendungen(QMap<int, Sendung> &work) const
{
    work.clear();
    for (auto it = sendungen.constBegin(); it != sendungen.constEnd(); ++it)
        work.insert(it.key(), it.value());
    DebugLog::line(QStringLiteral("%1 Sendungen kopiert.").arg(work.size()));
}

// Replaces the whole map, so consignments created or changed since copySendungen() are lost unless
// work has them too. work must not be the manager's own map, which is emptied first. No signal is
// sent.
void Auftragsverwaltung::setSendungen(const QMap<int, Sendung> &work)
{
    sendungen.clear();
    for (auto it = work.constBegin(); it != work.constEnd(); ++it)
        sendungen.insert(it.key(), it.value());
    DebugLog::line(QStringLiteral("%1 Sendungen ueberschrieben.").arg(sendungen.size()));
}

void Auftragsverwaltung::cleanupSendungen()
{
    // Keys are collected first, because removing entries would invalidate the iterator of the
    // running loop.
    QList<int> leer;
    for (auto it = sendungen.constBegin(); it != sendungen.constEnd(); ++it)
        if (it.value().menge == 0)
            leer.append(it.key());
    for (int nr : qAsConst(leer))
        deleteSendung(nr);

    // Waiting parts of one order at one place become one consignment again:
    // the lowest number keeps its target, road train and ticket.
    QList<int> zuLoeschen;
    for (auto it = sendungen.begin(); it != sendungen.end(); ++it) {
        Sendung &erste = it.value();
        if (erste.status != Sendungsstatus::Wartet || zuLoeschen.contains(it.key()))
            continue;
        // QMap runs in ascending key order, so the inner loop sees only higher numbers. If 4, 7
        // and 9 wait together with 5, 3 and 2 units, number 4 ends with 10, and 7 and 9 are
        // marked. Marked entries are skipped, so no quantity is added twice, and they are deleted
        // after the loops to keep the iterators valid.
        for (auto jt = std::next(it); jt != sendungen.end(); ++jt) {
            const Sendung &s = jt.value();
            if (s.status == Sendungsstatus::Wartet && s.auftragNr == erste.auftragNr
                && s.standort == erste.standort && s.standortArt == erste.standortArt
                && !zuLoeschen.contains(jt.key())) {
                erste.menge += s.menge;
                zuLoeschen.append(jt.key());
            }
        }
    }
    for (int nr : qAsConst(zuLoeschen))
        deleteSendung(nr);
}

// Derives the status of each unfinished order from the quantity that still waits; finished orders
// are left alone. With 20 units ordered, 20 waiting means unplanned, 8 waiting partly planned and
// 0 waiting planned. Callers that show or filter by status run this first, since changing a
// consignment does not update it.
void Auftragsverwaltung::updateAuftragStatus()
{
    QMap<int, int> wartend;
    QMap<int, int> anzahl;
    for (const Sendung &s : qAsConst(sendungen)) {
        anzahl[s.auftragNr] += 1;
        if (s.status == Sendungsstatus::Wartet && s.menge > 0)
            wartend[s.auftragNr] += s.menge;
    }
    for (Auftrag &a : auftraege) {
        if (a.status == Auftragsstatus::Abgeschlossen)
            continue;
        const int w = wartend.value(a.nummer, 0);
        if (w == a.frachtdaten.menge)
            a.status = Auftragsstatus::Ungeplant;
        else if (w < 1)
            a.status = anzahl.value(a.nummer, 0) > 0 ? Auftragsstatus::Geplant
                                                    : Auftragsstatus::Ungeplant;
        else
            a.status = Auftragsstatus::TeilweiseGeplant;
    }
}

// Settles a delivered order: reputation and customer satisfaction, punctuality, damage, invoice
// and log. The caller must make sure the whole quantity has arrived and call it once per order,
// because the counters and rewards are not guarded here.
void Auftragsverwaltung::completeAuftrag(Auftrag &auftrag)
{
    const Frachtdaten &f = auftrag.frachtdaten;
    // The deadline is the end of the delivery window plus three minutes per unit for unloading. A
    // window of 120 minutes and 20 units give 7200 + 3600 seconds, three hours after the start.
    // Arriving exactly at the deadline is still on time.
    const QDateTime frist = auftrag.getLieferungStart().addSecs(
        qint64(f.lieferFenster) * 60 + qint64(f.menge) * 180);
    if (frist < jetzt()) {
        changeAnsehen(-1);
        zufriedenheit(f.empfaenger, -5);
        auftrag.puenktlich = false;
    } else {
        changeAnsehen(1);
        zufriedenheit(f.empfaenger, 2);
        auftrag.puenktlich = true;
    }

    Kunden *kunden = kundenListe();
    if (kunden) {
        if (kunden->isValid(f.sender))
            kunden->getKunde(f.sender).letzterAuftrag = heute();
        if (kunden->isValid(f.empfaenger))
            kunden->getKunde(f.empfaenger).letzterAuftrag = heute();
    }

    auftrag.status = Auftragsstatus::Abgeschlossen;

    // One completion in 30 on average takes the damage branch. The damaged quantity is then drawn
    // from 0 to a quarter of the load, so 0 to 5 for 20 units. The + 1 keeps the divisor above
    // zero for loads under 4 units.
    if (WinRand::rand() % 30 != 0) {
        auftrag.beschaedigt = 0;
    } else {
        auftrag.beschaedigt = WinRand::rand() % (qMax(0, f.menge) / 4 + 1);
        changeAnsehen(-5);
    }

    // Comes after status, punctuality and damage are set, so the invoice is created from the
    // order's final values.
    createRechnung(auftrag);

    // Each tenth completion earns one extra reputation point. The counter is saved, so a reload
    // does not restart the count.
    if (++bonusZaehler >= 10) {
        changeAnsehen(1);
        bonusZaehler = 0;
    }

    if (f.ware >= 10000)
        changeAnsehen(-5);

    if (kunden) {
        if (kunden->isValid(f.sender))
            kunden->getKunde(f.sender).abgeschlosseneAuftraege += 1;
        if (kunden->isValid(f.empfaenger))
            kunden->getKunde(f.empfaenger).abgeschlosseneAuftraege += 1;
    }

    updateAuftragStatus();
    addLogMessage(tr("Auftrag %1 wurde abgeschlossen.")
                      .arg(auftrag.nummer, 6, 10, QLatin1Char('0')));
}

bool Auftragsverwaltung::hasRechnung(int auftragNr) const
{
    return rechnungOffen(auftragNr);
}

// Removes an order together with its consignments. None may stay behind, because load() rejects a
// savegame with a consignment whose order is missing. An order that still has an invoice is kept,
// and only the log tells of it.
void Auftragsverwaltung::deleteAuftrag(int auftragNr)
{
    if (hasRechnung(auftragNr)) {
        DebugLog::line(QStringLiteral("Achtung! Versuch Auftrag %1 zu loeschen, obwohl noch "
                                      "eine Rechnung existiert!")
                           .arg(auftragNr));
        return;
    }
    QList<int> weg;
    for (auto it = sendungen.constBegin(); it != sendungen.constEnd(); ++it)
        if (it.value().auftragNr == auftragNr)
            weg.append(it.key());
    for (int nr : qAsConst(weg))
        sendungen.remove(nr);
    auftraege.remove(auftragNr);
    emit signalDataChanged();
}

void Auftragsverwaltung::purgeAuftraege()
{
    const QDate tag = heute();
    QList<int> alt;
    for (const Auftrag &a : qAsConst(auftraege))
        if (a.status == Auftragsstatus::Abgeschlossen && !hasRechnung(a.nummer)
            && a.datum.isValid() && a.datum.daysTo(tag) > 365)
            alt.append(a.nummer);
    for (int nr : qAsConst(alt))
        deleteAuftrag(nr);
    if (!alt.isEmpty())
        emit signalDataChanged();
    DebugLog::line(QStringLiteral("%1 abgeschlossene Auftraege geloescht.").arg(alt.size()));
}

// Returns an empty string on success, otherwise the reason to show the player. All checks come
// before the first change, so a refused order costs nothing. The checks are made again here
// because the order or the offers may have changed since the dialog opened.
QString Auftragsverwaltung::versichereAuftrag(int auftragNr, int angebot)
{
    Game *g = Game::instance();
    auto it = auftraege.find(auftragNr);
    if (!g || it == auftraege.end())
        return tr("Der Auftrag ist nicht mehr vorhanden!");
    if (it->versicherung != -1)
        return tr("Der Auftrag ist bereits versichert!");
    if (it->status == Auftragsstatus::Abgeschlossen || it->getAbholungStart() < g->currentDateTime())
        return tr("Der Auftrag hat bereits begonnen!");
    const auto &angebote = g->versicherungen.transportversicherungen;
    if (angebot < 0 || angebot >= angebote.size())
        return tr("Das Versicherungsangebot ist nicht mehr vorhanden!");
    // The index is stored, not the offer itself, so the order depends on the list of offers
    // keeping its order.
    it->versicherung = angebot;
    g->geschaeftsbank.debit(tr("Transportversicherung ")
                                + Datenbank::versicherung.value(angebote.at(angebot).versicherer).name,
                            angebote.at(angebot).betrag);
    return QString();
}

// Cost for one night of a consignment waiting at an airport, harbour or station while its target
// is of the same kind; anything else costs nothing. 20 units in a harbour make 20 * 300 = 6000.
// The product is formed in 64 bits, so a large quantity does not overflow.
qint64 Auftragsverwaltung::lagerkostenProNacht(const Sendung &s)
{
    if (s.status != Sendungsstatus::Wartet || s.standortArt != s.zielArt)
        return 0;
    switch (s.standortArt) {
    case Standortart::Flughafen: return qint64(s.menge) * 700;
    case Standortart::Hafen: return qint64(s.menge) * 300;
    case Standortart::Bahnhof: return qint64(s.menge) * 500;
    default: return 0;
    }
}

void Auftragsverwaltung::onDayChanged()
{
    // Adds tonight's costs to those of the month so far. The sum runs in 64 bits and goes through
    // Geld::halte() before it is stored in the member.
    qint64 summe = lagerkosten;
    for (const Sendung &s : qAsConst(sendungen))
        summe += lagerkostenProNacht(s);
    lagerkosten = Geld::halte(summe, "Lagerkosten");
}

void Auftragsverwaltung::onMonthChanged()
{
    // The month's costs become a single liability, and the counter is reset so they are not
    // charged again next month.
    if (lagerkosten > 0) {
        addLagerkosten(lagerkosten);
        lagerkosten = 0;
    }
    purgeAuftraege();
}

void Auftragsverwaltung::onWeekChanged()
{
    AuftragStatistik w;
    // The handler runs once the new week has begun, so yesterday is the date of the week being
    // closed.
    w.datum = heute().addDays(-1);
    w.abgeschlossen = wocheAuftraege;
    w.bahn = wocheBahn;
    w.flug = wocheFlug;
    w.schiff = wocheSchiff;
    // Drops the oldest entries until there is room for one more, which keeps the list at
    // MaxStatistik or below. A loop is needed because load() puts no such limit on the list it
    // reads.
    while (statistik.size() >= MaxStatistik)
        statistik.removeFirst();
    statistik.append(w);
    wocheAuftraege = 0;
    wocheBahn = 0;
    wocheFlug = 0;
    wocheSchiff = 0;
}

void Auftragsverwaltung::onHourChanged()
{
    // Only the highest level reached is granted in a call: 250 orders grant 14, not 13 as well.
    // The delivered quantity below works the same way, while the remaining premiums are
    // independent of each other.
    if (anzahlAuftraege >= 1000)
        grantLkwPraemie(15);
    else if (anzahlAuftraege >= 100)
        grantLkwPraemie(14);
    else if (anzahlAuftraege >= 10)
        grantLkwPraemie(13);

    if (gelieferteMenge >= 100000)
        grantLkwPraemie(8);
    else if (gelieferteMenge >= 10000)
        grantLkwPraemie(7);
    else if (gelieferteMenge >= 1000)
        grantLkwPraemie(6);

    if (anzahlBahn >= 10)
        grantLkwPraemie(16);
    if (anzahlSchiff >= 10)
        grantLkwPraemie(17);
    if (anzahlFlug >= 10)
        grantLkwPraemie(18);
    if (anzahlSondertransporte >= 5)
        grantLkwPraemie(12);
}

void Auftragsverwaltung::onSendungEingeladen(int sendungId)
{
    auto it = sendungen.find(sendungId);
    // Only loading at a customer affects the sender; goods picked up at a branch or terminal have
    // already left them.
    if (it != sendungen.end() && it.value().standortArt == Standortart::Kunde) {
        auto a = auftraege.constFind(it.value().auftragNr);
        if (a != auftraege.constEnd()) {
            // Loading before the pickup window ends pleases the sender by one point; at its end or
            // later it costs one.
            const int delta = jetzt() < a.value().getAbholungEnde() ? 1 : -1;
            zufriedenheit(a.value().frachtdaten.sender, delta);
        }
    }
    emit signalDataChanged();
}

// Decides by the kind of target what happens to an unloaded consignment. signalDataChanged goes
// out in every case, even for an unknown number, so views refresh after each unloading.
void Auftragsverwaltung::onSendungAusgeladen(int sendungId)
{
    auto it = sendungen.find(sendungId);
    if (it == sendungen.end()) {
        emit signalDataChanged();
        return;
    }
    Sendung &s = it.value();
    auto at = auftraege.find(s.auftragNr);
    switch (s.zielArt) {
    case Standortart::Kunde:
        if (at != auftraege.end()) {
            Auftrag &a = at.value();
            // Split orders arrive in parts: of 20 units a first load of 12 leaves 8 open, and the
            // second load of 8 brings it to 0 and completes the order.
            a.offeneMenge -= s.menge;
            if (a.offeneMenge <= 0) {
                completeAuftrag(a);
                anzahlAuftraege += 1;
                wocheAuftraege += 1;
                gelieferteMenge += a.frachtdaten.menge;
                if (Datenbank::waren.value(a.frachtdaten.ware).uebergroesse)
                    anzahlSondertransporte += 1;
            }
        }
        // Completion reaches other managers; look the consignment up again
        // rather than trust a reference across their signals.
        it = sendungen.find(sendungId);
        if (it != sendungen.end())
            it.value().status = Sendungsstatus::Geliefert;
        break;
    case Standortart::Filiale: {
        s.lkw = -1;
        s.status = Sendungsstatus::Wartet;
        s.standortArt = Standortart::Filiale;
        s.standort = s.ziel;
        // The branch is only a stop on the way. The goods wait there without a road train and head
        // for the receiver again; if the order is gone, the target city is 0.
        s.ziel = at != auftraege.end() ? stadtVon(at.value().frachtdaten.empfaenger) : 0;
        s.zielArt = Standortart::Kunde;
        // The number is copied first, because a listener may change the map and invalidate s.
        const int nr = s.nummer;
        emit signalNeueSendung(nr);
        break;
    }
    case Standortart::Flughafen:
    case Standortart::Hafen:
    case Standortart::Bahnhof:
        charterUebergabe(s, s.zielArt);
        break;
    default:
        DebugLog::line(QStringLiteral("Sendung %1: ungueltiger Standort!").arg(s.nummer));
        break;
    }
    emit signalDataChanged();
}

// Hands goods over at a terminal. If the ticket exists and its departure has not passed, they
// leave by charter; otherwise they wait again and need a new plan. art is a copy of the target
// kind, so it stays usable while sendung.zielArt is rewritten.
void Auftragsverwaltung::charterUebergabe(Sendung &sendung, int art)
{
    TicketDaten t;
    const bool ticketDa = charterTicket(sendung.charterTicket, t);
    // Read now, because both branches set lkw to -1 and the log message still needs the plate.
    const QString platte = kennzeichen(sendung.lkw);
    const QString ticketNr = QString::asprintf("%06d", ticketDa ? t.id : sendung.charterTicket);

    if (!ticketDa || t.abfahrt < jetzt()) {
        QString text;
        if (art == Standortart::Flughafen)
            text = tr(" hat den Flug für Charterauftrag ");
        else if (art == Standortart::Hafen)
            text = tr(" hat das Schiff für Charterauftrag ");
        else
            text = tr(" hat den Zug für Charterauftrag ");
        addLogMessage(tr("LKW ") + platte + text + ticketNr + tr(" verpasst."));
        sendung.status = Sendungsstatus::Wartet;
        sendung.lkw = -1;
        sendung.charterTicket = -1;
        sendung.standortArt = art;
        if (ticketDa) {
            sendung.standort = t.von;
            sendung.ziel = t.nach;
            // Goods that missed a ship are still bound for the other harbour, while those that
            // missed a flight or train are sent on to a customer in the ticket's target city.
            sendung.zielArt = art == Standortart::Hafen ? Standortart::Hafen : Standortart::Kunde;
        } else {
            // No ticket to follow: the goods wait at the terminal for a new plan
            // to the receiver.
            sendung.standort = sendung.ziel;
            auto a = auftraege.constFind(sendung.auftragNr);
            sendung.ziel = a != auftraege.constEnd() ? stadtVon(a.value().frachtdaten.empfaenger)
                                                     : sendung.ziel;
            sendung.zielArt = Standortart::Kunde;
        }
        // Waiting parts of the same order at this terminal may now be merged, which can delete
        // this very consignment. sendung must not be touched after the call.
        cleanupSendungen();
        return;
    }

    addLogMessage(tr("LKW ") + platte + tr(" hat die Ware fuer Charterauftrag ") + ticketNr
                  + tr(" pünktlich abgeliefert."));
    sendung.status = Sendungsstatus::Charter;
    sendung.lkw = -1;
    sendung.standort = t.von;
    sendung.standortArt = art;
    sendung.ziel = t.nach;
    sendung.zielArt = art;
    // Air freight goes on to a customer at the target, while ship and train loads arrive at
    // another harbour or station.
    if (art == Standortart::Flughafen)
        sendung.zielArt = Standortart::Kunde;
    cleanupSendungen();
    // Counts by art instead of by sendung, which the cleanup may have deleted. The week counters
    // are reset in onWeekChanged(), the totals feed the premiums in onHourChanged().
    if (art == Standortart::Flughafen) {
        ++wocheFlug;
        ++anzahlFlug;
    } else if (art == Standortart::Hafen) {
        ++wocheSchiff;
        ++anzahlSchiff;
    } else {
        ++wocheBahn;
        ++anzahlBahn;
    }
}

void Auftragsverwaltung::save(QDataStream &out)
{
    // These 14 numbers are read back by position in load(), so a change here needs the same change
    // to the indexes there. The three lists follow, each led by its count.
    out << qint32(naechsteAuftragNr) << qint32(naechsteSendungNr) << qint32(bonusZaehler)
        << qint32(wocheAuftraege) << qint32(wocheBahn) << qint32(wocheFlug)
        << qint32(wocheSchiff) << qint32(anzahlAuftraege) << qint32(anzahlBahn)
        << qint32(anzahlFlug) << qint32(anzahlSchiff) << qint32(gelieferteMenge)
        << qint32(anzahlSondertransporte) << qint32(lagerkosten);

    out << qint32(auftraege.size());
    for (const Auftrag &a : qAsConst(auftraege))
        out << a;
    DebugLog::line(QStringLiteral("Auftragsverwaltung: %1 Auftraege gespeichert.")
                       .arg(auftraege.size()));

    out << qint32(sendungen.size());
    for (const Sendung &s : qAsConst(sendungen))
        out << s;
    DebugLog::line(QStringLiteral("Auftragsverwaltung: %1 Sendungen gespeichert.")
                       .arg(sendungen.size()));

    out << qint32(statistik.size());
    for (const AuftragStatistik &w : qAsConst(statistik))
        out << w.datum << qint32(w.abgeschlossen) << qint32(w.bahn) << qint32(w.flug)
            << qint32(w.schiff);
    DebugLog::line(QStringLiteral("Auftraege: %1 Statistiken gespeichert.").arg(statistik.size()));
}

namespace {

bool gueltigeArt(int art)
{
    // Relies on the numeric order of Standortart: a kind outside the range from Kunde to Bahnhof
    // would have to be allowed here separately.
    return art >= Standortart::Kunde && art <= Standortart::Bahnhof;
}

} // namespace

// Reads what save() wrote, in the same order. It clears nothing, so it expects a manager with
// empty lists; a number already present counts as an error. On bad data the stream is marked as
// failed and what was read up to then stays, so the caller has to check the stream and drop the
// manager's state.
void Auftragsverwaltung::load(QDataStream &in)
{
    qint32 z[14] = {};
    for (qint32 &v : z)
        in >> v;
    if (!SaveStream::ok(in))
        return;
    for (int i = 0; i < 14; ++i)
        if (z[i] < 0 && i != 13) {
            SaveStream::fail(in);
            return;
        }
    naechsteAuftragNr = z[0];
    naechsteSendungNr = z[1];
    bonusZaehler = z[2];
    wocheAuftraege = z[3];
    wocheBahn = z[4];
    wocheFlug = z[5];
    wocheSchiff = z[6];
    anzahlAuftraege = z[7];
    anzahlBahn = z[8];
    anzahlFlug = z[9];
    anzahlSchiff = z[10];
    gelieferteMenge = z[11];
    anzahlSondertransporte = z[12];
    lagerkosten = z[13];

    const Kunden *kunden = kundenListe();

    const int nAuftraege = SaveStream::readCount(in, AuftragBytes);
    for (int i = 0; i < nAuftraege && SaveStream::ok(in); ++i) {
        Auftrag a;
        in >> a;
        if (!SaveStream::ok(in))
            return;
        // The number must lie below the next one to be assigned, otherwise addAuftrag() would
        // later overwrite a loaded order. The freight data are checked against the customers, so
        // those have to be loaded before.
        if (a.nummer < 1 || a.nummer >= naechsteAuftragNr || a.status < 0
            || a.status > Auftragsstatus::Abgeschlossen || auftraege.contains(a.nummer)
            || a.versicherung < -1 || a.beschaedigt < 0
            || !a.frachtdaten.istGueltig(kunden)) {
            SaveStream::fail(in);
            return;
        }
        auftraege.insert(a.nummer, a);
        DebugLog::line(QStringLiteral("Auftrag %1 geladen.").arg(a.nummer));
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Auftragsverwaltung: %1 Auftraege geladen.").arg(nAuftraege));

    const int nSendungen = SaveStream::readCount(in, SendungBytes);
    for (int i = 0; i < nSendungen && SaveStream::ok(in); ++i) {
        Sendung s;
        in >> s;
        if (!SaveStream::ok(in))
            return;
        // Each consignment must belong to an order read above, which is why orders come first in
        // the file. Both cities must exist in the database and both kinds of place must be known.
        if (s.nummer < 0 || s.nummer >= naechsteSendungNr || sendungen.contains(s.nummer)
            || s.status < Sendungsstatus::Wartet || s.status > Sendungsstatus::Charter
            || !auftraege.contains(s.auftragNr) || s.menge < 0 || s.lkw < -1
            || s.charterTicket < -1 || !gueltigeArt(s.standortArt)
            || !gueltigeArt(s.zielArt) || !Datenbank::stadt.contains(s.standort)
            || !Datenbank::stadt.contains(s.ziel)) {
            SaveStream::fail(in);
            return;
        }
        sendungen.insert(s.nummer, s);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Auftragsverwaltung: %1 Sendungen geladen.").arg(nSendungen));

    const int nStatistik = SaveStream::readCount(in, MinBytesStatistik);
    for (int i = 0; i < nStatistik && SaveStream::ok(in); ++i) {
        AuftragStatistik w;
        qint32 a = 0, b = 0, f = 0, s = 0;
        in >> w.datum >> a >> b >> f >> s;
        w.abgeschlossen = a;
        w.bahn = b;
        w.flug = f;
        w.schiff = s;
        if (SaveStream::ok(in))
            statistik.append(w);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Auftraege: %1 Statistiken geladen.").arg(nStatistik));
}

// Reads the status as last stored, without recomputing it, so the answer is as fresh as the last
// updateAuftragStatus(). An unknown order or a missing game counts as not planned.
bool isAuftragGeplant(int auftragNr)
{
    Game *g = Game::instance();
    if (!g)
        return false;
    auto it = g->auftragsverwaltung.auftraege.constFind(auftragNr);
    return it != g->auftragsverwaltung.auftraege.constEnd()
        && (it.value().status == Auftragsstatus::Geplant
            || it.value().status == Auftragsstatus::TeilweiseGeplant);
}
