#include "fleet/fuhrpark.h"

#include "core/datenbank.h"
#include "core/fixkostenart.h"
#include "core/game.h"
#include "core/savestream.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace {

// Smallest stream sizes of the records, for bounding counts by the bytes left.
constexpr int LkwMinBytes = 4 * 4 + 2 * 4 + 8 * 4 + 4 + 6 * 4 + 1 + 6 * 4 + 2 * 4 + 3 * 4 + 4 + 2 * 4;
constexpr int GespannMinBytes = 16 * 4 + 4 + 1 + 4 + 1 + 4 + 3 * 4 + 2 * 4 + 9 + 4 + 4;
constexpr int TicketMinBytes = 5 * 4 + 9 + 9 + 3 * 4;
constexpr int GenehmigungMinBytes = 3 * 4 + 9 + 9 + 2 * 4 + 1;
constexpr int StatistikMinBytes = 4 + 4;

constexpr int ReifenIntervallKm = 50000;
// The insurer's notice: a counter above the threshold gives notice, the mark
// ends the insurance at the next month change.
constexpr int KuendigungsSchwelle = 20;
constexpr int KuendigungGegeben = 999;

// Money sums are taken in 64 bits and held at the limits of a stored amount.
int cent(qint64 wert)
{
    if (wert > std::numeric_limits<int>::max() || wert < std::numeric_limits<int>::min()) {
        DebugLog::line(QStringLiteral("Fuhrpark: Betrag begrenzt: ") + QString::number(wert));
        return wert > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return int(wert);
}

// Price of a set of tyres by vehicle category, before the random part.
int reifenGrundpreis(int kategorie)
{
    switch (kategorie) {
    case LkwKategorie::Sattelzugmaschine: return 160000;
    case LkwKategorie::Auflieger:
    case LkwKategorie::Schwerlastauflieger: return 180000;
    case LkwKategorie::Gliederzugmaschine:
    case LkwKategorie::Anhaenger: return 100000;
    default: return 75000;
    }
}

QString stadtName(int id)
{
    return Datenbank::stadt.value(id).name;
}

void saveStatistik(QDataStream &out, const QList<Statistikwert> &liste)
{
    out << qint32(liste.size());
    for (const Statistikwert &w : liste)
        out << w.datum << qint32(w.wert);
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(liste.size())
                   + QStringLiteral(" Statistiken gespeichert."));
}

void loadStatistik(QDataStream &in, QList<Statistikwert> &liste)
{
    const int n = SaveStream::readCount(in, StatistikMinBytes);
    // The fleet keeps at most twenty samples per series.
    if (!SaveStream::check(in, liste.size() + n <= Fuhrpark::MaxStatistik))
        return;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Statistikwert w;
        qint32 v = 0;
        in >> w.datum >> v;
        w.wert = v;
        liste.append(w);
    }
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(n) + QStringLiteral(" Statistiken geladen."));
}

} // namespace

Fuhrpark::Fuhrpark(QObject *parent) : QObject(parent) {}

void Fuhrpark::initDieselpreis()
{
    dieselpreis = WinRand::rand() % 11 + 120;
}

QString fixKennzeichenBuchstaben(const QString &erster, const QString &zweiter)
{
    const QString paar = erster + zweiter;
    if (paar == QLatin1String("SS"))
        return QStringLiteral("EY");
    if (paar == QLatin1String("SA"))
        return QStringLiteral("CU");
    if (paar == QLatin1String("NS"))
        return QStringLiteral("KO");
    if (paar == QLatin1String("KZ"))
        return QStringLiteral("AU");
    return paar;
}

int computeRestwert(int alterJahre, int preis)
{
    static const int prozent[] = {100, 75, 65, 50, 40, 25, 15};
    if (alterJahre <= 0)
        return preis;
    if (alterJahre >= 7)
        return 0;
    return preis / 100 * prozent[alterJahre];
}

int Fuhrpark::addLkw(Lkw &lkw)
{
    return registerLkw(lkw, game ? game->filialen.hauptfilialeId : -1);
}

int Fuhrpark::addLkw(Lkw lkw, int filialeId)
{
    const int id = registerLkw(lkw, filialeId);
    if (LkwKategorie::istZugfahrzeug(lkw.kategorie))
        addGespann(id);
    return id;
}

int Fuhrpark::registerLkw(Lkw &lkw, int filialeId)
{
    lkw.id = naechsteLkwId;
    lkw.filialeId = filialeId;
    if (game) {
        auto f = game->filialen.filialen.find(filialeId);
        if (f != game->filialen.filialen.end())
            f->fahrzeuge += 1;
    }
    lkws.insert(lkw.id, lkw);
    naechsteLkwId += 1;
    if (game) {
        if (lkws.size() == 5)
            game->praemien.grantLkwPraemie(0);
        else if (lkws.size() == 50)
            game->praemien.grantLkwPraemie(1);
        else if (lkws.size() == 100)
            game->praemien.grantLkwPraemie(2);
        sumLeasingKosten();
        sumVersicherungsKosten();
        sumRatenKosten();
        sumWartungsKosten();
    }
    emit signalKostenChanged();
    return lkw.id;
}

int Fuhrpark::addGespann(Gespann &gespann, int zugmaschineId, int anhaengerId)
{
    gespann.id = naechsteGespannId;
    gespann.status = GespannStatus::Filiale;
    gespann.kmInKante = -1.0f;
    gespann.kmStau = gespann.kmPanne = gespann.kmKontrolle = 0.0f;
    gespann.vonStadt = gespann.vonOrt = gespann.nachStadt = gespann.nachOrt = -1;
    gespann.stationId = gespann.kante = -1;
    gespann.fahrzeit = gespann.pausen = gespann.auslieferungen = 0;
    gespann.tourStationen.clear();
    gespann.route.clear();
    gespanne.insert(gespann.id, gespann);
    updateGespannAusstattung(gespann.id);
    if (zugmaschineId != -1)
        setZugmaschine(gespann.id, zugmaschineId);
    if (anhaengerId != -1)
        setAnhaenger(gespann.id, anhaengerId);
    naechsteGespannId += 1;
    gespann = gespanne.value(gespann.id);
    emit signalGespannAdded(gespann.id);
    return gespann.id;
}

int Fuhrpark::addGespann(int zugmaschineId)
{
    Gespann g;
    return addGespann(g, zugmaschineId, -1);
}

void Fuhrpark::setZugmaschine(int gespannId, int lkwId)
{
    auto g = gespanne.find(gespannId);
    auto l = lkws.find(lkwId);
    if (g == gespanne.end() || l == lkws.end())
        return;
    l->gespannId = gespannId;
    g->zugmaschineId = lkwId;
    g->tempo = l->kategorie == LkwKategorie::Verteilerfahrzeug ? 100 : 80;
    g->gasGeben = false;
    updateGespannAusstattung(gespannId);
}

void Fuhrpark::setAnhaenger(int gespannId, int lkwId)
{
    auto g = gespanne.find(gespannId);
    auto l = lkws.find(lkwId);
    if (g == gespanne.end() || l == lkws.end())
        return;
    l->gespannId = gespannId;
    g->anhaengerId = lkwId;
    updateGespannAusstattung(gespannId);
}

void Fuhrpark::updateGespannAusstattung(int gespannId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    const auto z = lkws.constFind(g->zugmaschineId);
    const auto a = lkws.constFind(g->anhaengerId);
    const bool mitZug = g->zugmaschineId != -1 && z != lkws.constEnd();
    const bool mitAnh = g->anhaengerId != -1 && a != lkws.constEnd();
    g->ausstattung = (mitZug ? z->ausstattung : 0) | (mitAnh ? a->ausstattung : 0);
    g->stellplaetze = (mitZug ? z->stellplaetze : 0) + (mitAnh ? a->stellplaetze : 0);
    g->kuehlStellplaetze = ((mitZug && (z->ausstattung & 4)) ? z->stellplaetze : 0)
                           + ((mitAnh && (a->ausstattung & 4)) ? a->stellplaetze : 0);
}

void Fuhrpark::removeAnhaenger(int gespannId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    if (g->status == GespannStatus::Filiale && g->disponentId == -1 && g->tourStationen.isEmpty()) {
        auto a = lkws.find(g->anhaengerId);
        if (a != lkws.end())
            a->gespannId = -1;
        g->anhaengerId = -1;
        updateGespannAusstattung(gespannId);
        return;
    }
    if (g->disponentId == -1) {
        if (g->status != GespannStatus::Filiale)
            emit signalGespannUnterwegs();
        else
            emit signalGespannTourplan();
    } else if (!g->tourStationen.isEmpty()) {
        emit signalGespannTourplan();
    } else {
        emit signalGespannDisponent();
    }
}

void Fuhrpark::removeGespann(int gespannId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    if (g->anhaengerId != -1) {
        auto a = lkws.find(g->anhaengerId);
        if (a != lkws.end())
            a->gespannId = -1;
    }
    gespanne.erase(g);
    emit signalGespannRemoved(gespannId);
}

int Fuhrpark::removeLkw(int lkwId)
{
    // Look the vehicle up first: an unknown id must not lower a branch's count.
    auto l = lkws.find(lkwId);
    if (l == lkws.end())
        return 0;
    if (game) {
        auto f = game->filialen.filialen.find(l->filialeId);
        if (f != game->filialen.filialen.end())
            f->fahrzeuge -= 1;
    }
    lkws.erase(l);
    return 1;
}

void Fuhrpark::setFahrer(int gespannId, int mitarbeiterId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    g->fahrerId = mitarbeiterId;
    if (game) {
        auto m = game->personal.mitarbeiter.find(mitarbeiterId);
        if (m != game->personal.mitarbeiter.end())
            m->zugewiesen = gespannId;
    }
}

void Fuhrpark::removeFahrer(int gespannId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    if (g->status != GespannStatus::Filiale) {
        emit signalFahrerUnterwegs();
        return;
    }
    if (g->fahrerId == -1)
        return;
    if (game) {
        auto m = game->personal.mitarbeiter.find(g->fahrerId);
        if (m != game->personal.mitarbeiter.end())
            m->zugewiesen = -1;
    }
    g->fahrerId = -1;
}

void Fuhrpark::setDisponent(int gespannId, int mitarbeiterId)
{
    auto g = gespanne.find(gespannId);
    if (g == gespanne.end())
        return;
    if (g->status == GespannStatus::Filiale && g->tourStationen.isEmpty()) {
        g->disponentId = mitarbeiterId;
        bool topTier = false;
        if (game) {
            const auto d = game->geschaeftsbank.dauerauftraege.constFind(game->frachtboerse.mitgliedschaftId);
            topTier = game->frachtboerse.mitgliedschaftId != -1
                      && d != game->geschaeftsbank.dauerauftraege.constEnd() && d->betrag == 10000;
        }
        if (!topTier)
            emit signalDisponentZuweisen();
        return;
    }
    if (g->tourStationen.isEmpty())
        emit signalGespannUnterwegs();
    else
        emit signalGespannTourplan();
}

void Fuhrpark::removeDisponent(int gespannId)
{
    auto g = gespanne.find(gespannId);
    if (g != gespanne.end())
        g->disponentId = -1;
}

QString Fuhrpark::makeKennzeichen()
{
    const QString nummer = QString::asprintf("%04d", naechsteKennzeichenNr);
    naechsteKennzeichenNr += 1;
    QString erster, zweiter, prefix;
    if (game) {
        erster = game->vorname.left(1).toUpper();
        zweiter = game->nachname.left(1).toUpper();
        prefix = Datenbank::kennzeichen.value(game->standortId);
    }
    return prefix + QLatin1Char('-') + fixKennzeichenBuchstaben(erster, zweiter) + QLatin1Char(' ') + nummer;
}

void Fuhrpark::copyTickets(QMap<int, CharterTicket> &out) const
{
    out.clear();
    for (auto it = tickets.constBegin(); it != tickets.constEnd(); ++it)
        out.insert(it.key(), it.value());
    DebugLog::line(QString::number(out.size()) + QStringLiteral(" Tickets kopiert."));
}

void Fuhrpark::setTickets(const QMap<int, CharterTicket> &in)
{
    tickets.clear();
    for (auto it = in.constBegin(); it != in.constEnd(); ++it)
        tickets.insert(it.key(), it.value());
    DebugLog::line(QString::number(in.size()) + QStringLiteral(" Tickets ueberschrieben."));
}

void Fuhrpark::copyTourStationen(int gespannId, QList<TourStation> &out) const
{
    out.clear();
    const auto g = gespanne.constFind(gespannId);
    if (g != gespanne.constEnd())
        out = g->tourStationen;
    DebugLog::line(QString::number(out.size()) + QStringLiteral(" TourStationen kopiert."));
}

void Fuhrpark::setTourStationen(int gespannId, const QList<TourStation> &in)
{
    auto g = gespanne.find(gespannId);
    if (g != gespanne.end())
        g->tourStationen = in;
    DebugLog::line(QString::number(in.size()) + QStringLiteral(" TourStationen ueberschrieben."));
}

bool Fuhrpark::hasTicketFuerSendung(const Sendung &sendung) const
{
    if (!game)
        return false;
    const auto a = game->auftragsverwaltung.auftraege.constFind(sendung.auftragNr);
    if (a == game->auftragsverwaltung.auftraege.constEnd())
        return false;
    const int ware = a->frachtdaten.ware;
    const int empfaenger = a->frachtdaten.empfaenger;
    const int zielStadt = game->kunden.isValid(empfaenger) ? game->kunden.getKunde(empfaenger).stadt : -1;
    for (const CharterTicket &t : tickets) {
        if (t.ware == ware && t.menge > 0 && (t.art == CharterTicket::Bahn || t.nach == zielStadt))
            return true;
    }
    return false;
}

int Fuhrpark::addTicket(CharterTicket &ticket)
{
    ticket.id = naechsteTicketId;
    ticket.status = CharterTicket::Gebucht;
    tickets.insert(ticket.id, ticket);
    naechsteTicketId += 1;
    return ticket.id;
}

int Fuhrpark::addGenehmigung(Genehmigung &genehmigung)
{
    genehmigung.id = naechsteGenehmigungId;
    genehmigungen.insert(genehmigung.id, genehmigung);
    naechsteGenehmigungId += 1;
    return genehmigung.id;
}

bool Fuhrpark::hasGenehmigung(const Sendung &sendung) const
{
    if (!game)
        return false;
    const auto a = game->auftragsverwaltung.auftraege.constFind(sendung.auftragNr);
    if (a == game->auftragsverwaltung.auftraege.constEnd())
        return false;
    const QDateTime jetzt = game->currentDateTime();
    for (const Genehmigung &g : genehmigungen) {
        if (g.ware == a->frachtdaten.ware && g.gueltigVon <= jetzt && jetzt <= g.gueltigBis)
            return true;
    }
    return false;
}

bool Fuhrpark::isHUFaellig(int lkwId) const
{
    const auto l = lkws.constFind(lkwId);
    return game && l != lkws.constEnd() && l->huDatum.daysTo(game->datum) > 364;
}

bool Fuhrpark::isAUFaellig(int lkwId) const
{
    const auto l = lkws.constFind(lkwId);
    return game && l != lkws.constEnd() && l->auDatum.daysTo(game->datum) > 364;
}

bool Fuhrpark::isInspektionFaellig(int lkwId) const
{
    const auto l = lkws.constFind(lkwId);
    return l != lkws.constEnd() && l->kilometerstand - l->inspektionKm >= 50000;
}

void Fuhrpark::onTourplanChanged(int gespannId)
{
    DebugLog::line(QStringLiteral("Tourplan fuer Gespann ") + QString::number(gespannId)
                   + QStringLiteral(" wurde geaendert!"));
}

void Fuhrpark::onDayChanged()
{
    repairLkws();
    checkKilometerPraemien();
    // Credits and leasing contracts end at the banks' month run, which the
    // fleet is not told of; the two figures follow the next day.
    sumLeasingKosten();
    sumRatenKosten();
}

void Fuhrpark::onMonthChanged()
{
    bookWartungsvertraege();
    bookVersicherungen();
    checkVersicherungsKuendigungen();
    checkGespannPraemie();
}

void Fuhrpark::sumLeasingKosten()
{
    if (!game)
        return;
    qint64 summe = 0;
    for (const Lkw &l : qAsConst(lkws)) {
        if (l.leasingId == -1)
            continue;
        const auto d = game->geschaeftsbank.dauerauftraege.constFind(l.leasingId);
        if (d != game->geschaeftsbank.dauerauftraege.constEnd())
            summe += d->betrag;
    }
    game->rechnungswesen.fixkosten[Fixkostenart::LkwLeasingkosten] = cent(summe);
}

void Fuhrpark::sumVersicherungsKosten()
{
    if (!game)
        return;
    qint64 summe = 0;
    for (const Lkw &l : qAsConst(lkws))
        if (l.beitrag >= 1)
            summe += l.beitrag;
    game->rechnungswesen.fixkosten[Fixkostenart::LkwVersicherungen] = cent(summe);
}

void Fuhrpark::sumRatenKosten()
{
    if (!game)
        return;
    // One credit may finance several vehicles; each instalment counts once.
    QSet<int> gezaehlt;
    qint64 summe = 0;
    for (const Lkw &l : qAsConst(lkws)) {
        if (l.kreditId == -1 || gezaehlt.contains(l.kreditId))
            continue;
        gezaehlt.insert(l.kreditId);
        const auto k = game->geschaeftsbank.kredite.constFind(l.kreditId);
        if (k != game->geschaeftsbank.kredite.constEnd())
            summe += k->monatsrate;
    }
    game->rechnungswesen.fixkosten[Fixkostenart::LkwKredite] = cent(summe);
}

void Fuhrpark::sumWartungsKosten()
{
    if (!game)
        return;
    qint64 summe = 0;
    for (const Lkw &l : qAsConst(lkws))
        if (l.wartungsKosten >= 1)
            summe += l.wartungsKosten;
    game->rechnungswesen.fixkosten[Fixkostenart::LkwWartungskosten] = cent(summe);
}

void Fuhrpark::bookWartungsvertraege()
{
    if (!game)
        return;
    qint64 summe = 0;
    for (Lkw &l : lkws) {
        if (!l.wartungsvertrag)
            continue;
        if (l.wartungRestmonate == -1) {
            summe += l.wartungsKosten;
            continue;
        }
        l.wartungRestmonate -= 1;
        if (l.wartungRestmonate > 0) {
            summe += l.wartungsKosten;
        } else {
            l.wartungsvertrag = false;
            l.wartungRestmonate = -1;
            l.wartungsKosten = 0;
        }
    }
    const int betrag = cent(summe);
    game->rechnungswesen.fixkosten[Fixkostenart::LkwWartungskosten] = betrag;
    if (betrag > 0) {
        game->geschaeftsbank.debit(QStringLiteral("Wartungsverträge"), betrag);
        DebugLog::line(QStringLiteral("Wartungsvertraege wurden abgebucht."));
    }
}

void Fuhrpark::versicherungBeenden(Lkw &lkw)
{
    lkw.versicherung = -1;
    lkw.versicherungRestmonate = -1;
    lkw.beitrag = 0;
    sumVersicherungsKosten();
}

void Fuhrpark::bookVersicherungen()
{
    if (!game)
        return;
    qint64 summe = 0;
    for (Lkw &l : lkws) {
        if (l.versicherung == -1)
            continue;
        if (l.versicherungRestmonate == -1) {
            summe += l.beitrag;
            continue;
        }
        l.versicherungRestmonate -= 1;
        if (l.versicherungRestmonate > 0)
            summe += l.beitrag;
        else
            versicherungBeenden(l);
    }
    const int betrag = cent(summe);
    if (betrag > 0) {
        game->geschaeftsbank.debit(QStringLiteral("Beiträge Fahrzeugversicherung"), betrag);
        DebugLog::line(QStringLiteral("Versicherungsbeitraege wurden abgebucht."));
    }
}

void Fuhrpark::checkVersicherungsKuendigungen()
{
    if (!game)
        return;
    const QList<int> ids = lkws.keys();
    for (int id : ids) {
        auto l = lkws.find(id);
        if (l == lkws.end())
            continue;
        if (l->kuendigungsZaehler == KuendigungGegeben) {
            versicherungBeenden(l.value());
            l->kuendigungsZaehler = 0;
            emit signalLkwDataChanged();
        }
        if (l->kuendigungsZaehler > KuendigungsSchwelle) {
            game->ablage.addVersicherungskuendigung(id);
            l->kuendigungsZaehler = KuendigungGegeben;
        }
    }
}

void Fuhrpark::checkGespannPraemie()
{
    if (!game || gespanne.size() <= 25)
        return;
    for (const Gespann &g : qAsConst(gespanne)) {
        const auto z = lkws.constFind(g.zugmaschineId);
        if (z == lkws.constEnd() || z->schadstoffklasse != 1)
            return;
    }
    game->praemien.grantAuszeichnung(6);
}

void Fuhrpark::checkKilometerPraemien()
{
    if (!game)
        return;
    if (firmenKm > 9999)
        game->praemien.grantLkwPraemie(3);
    if (firmenKm > 99999)
        game->praemien.grantLkwPraemie(4);
    if (firmenKm > 999999)
        game->praemien.grantLkwPraemie(5);
}

void Fuhrpark::updateWochenstatistik()
{
    dieselpreis = WinRand::rand() % 11 + 120;
    DebugLog::line(QStringLiteral("Dieselpreis:") + QString::number(dieselpreis));
    if (!game)
        return;
    const QDate d = game->datum.addDays(-1);
    const auto anhaengen = [](QList<Statistikwert> &liste, const QDate &tag, int wert) {
        while (liste.size() >= MaxStatistik)
            liste.removeFirst();
        liste.append(Statistikwert{tag, wert});
    };
    anhaengen(dieselpreisStatistik, d, dieselpreis);
    anhaengen(gespannStatistik, d, gespanne.size());
    anhaengen(kmStatistik, d, kmWoche);
    kmWoche = 0;
    anhaengen(reparaturStatistik, d, reparaturkostenWoche);
    reparaturkostenWoche = 0;
}

void Fuhrpark::repairLkws()
{
    if (!game)
        return;
    for (const Filiale &f : qAsConst(game->filialen.filialen)) {
        QList<int> zuReparieren;
        QList<int> mechaniker;
        for (Lkw &l : lkws) {
            if (l.filialeId != f.id)
                continue;
            if (l.gespannId != -1) {
                const auto g = gespanne.constFind(l.gespannId);
                if (g != gespanne.constEnd() && g->status != GespannStatus::Filiale)
                    continue;
            }
            if (l.kilometerstand - l.reifenKm > ReifenIntervallKm) {
                l.reifenKm = l.kilometerstand;
                const int preis = reifenGrundpreis(l.kategorie) + WinRand::rand() % 10000;
                game->geschaeftsbank.debit(QStringLiteral("1 Satz Reifen ") + l.kennzeichen, preis);
                reparaturkostenWoche = cent(qint64(reparaturkostenWoche) + preis);
            }
            if (l.verschleiss > 50.0f)
                zuReparieren.append(l.id);
        }
        for (const Mitarbeiter &m : qAsConst(game->personal.mitarbeiter))
            if (m.filiale == f.id && m.beruf == 3 && m.status == Mitarbeiter::Aktiv)
                mechaniker.append(m.id);
        const int n = qMin(zuReparieren.size(), mechaniker.size());
        for (int k = 0; k < n; ++k) {
            Lkw &l = lkws[zuReparieren.at(k)];
            l.verschleiss = qMax(0.0f, l.verschleiss - 25.0f);
            const Mitarbeiter &m = game->personal.mitarbeiter[mechaniker.at(k)];
            DebugLog::line(QStringLiteral("Mechaniker ") + Datenbank::nachname.value(m.nachname).name
                           + QStringLiteral(" repariert ") + l.kennzeichen + QString::number(l.verschleiss));
        }
    }
}

void Fuhrpark::onUpdateLkws(int sekunden)
{
    if (!game)
        return;
    const QDateTime jetzt = game->currentDateTime();
    // The slots behind the signals run at once; they must not add or remove
    // road trains, but the visit goes over a copy of the ids all the same.
    const QList<int> ids = gespanne.keys();
    for (int id : ids) {
        auto it = gespanne.find(id);
        if (it == gespanne.end())
            continue;
        const auto fahrer = game->personal.mitarbeiter.constFind(it->fahrerId);
        if (it->fahrerId == -1 || fahrer == game->personal.mitarbeiter.constEnd()
            || fahrer->status != Mitarbeiter::Aktiv)
            continue;
        const int alterStatus = it->status;
        // Signals are collected while the record is worked on and sent after,
        // in the order consignment, tour plan, movement, status.
        QList<Meldung> meldungen;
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

namespace {

QString lkwText(const Gespann &g, const QString &text)
{
    return QStringLiteral("LKW ") + g.getKennzeichen() + text;
}

} // namespace

void Fuhrpark::schritt(Gespann &g, int sekunden, const QDateTime &jetzt, QList<Meldung> &meldungen)
{
    switch (g.status) {
    case GespannStatus::Filiale: {
        if (g.disponentId != -1 && g.auslieferungen >= 2)
            return;
        g.stationId = g.findNaechsteStation();
        if (g.stationId == -1)
            return;
        const TourStation &st = g.tourStationen.at(g.findStationIndex(g.stationId));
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
            g.stationId = naechste;
            if (naechste == -1) {
                g.setRoute(g.nachStadt, g.nachOrt, g.getFilialStadt(), Standortart::Filiale);
            } else {
                const TourStation st = g.tourStationen.at(g.findStationIndex(naechste));
                g.setRoute(g.nachStadt, g.nachOrt, st.stadtId, st.ort);
            }
            return;
        }
        TourStation &st = g.tourStationen[g.findStationIndex(naechste)];
        if (st.geplant.isValid() && jetzt < st.geplant)
            return;
        if (st.art != TourStation::Einladen && st.art != TourStation::Ausladen)
            return;
        int ausstattung = 0;
        const auto sd = game->auftragsverwaltung.sendungen.constFind(st.sendungId);
        if (sd != game->auftragsverwaltung.sendungen.constEnd()) {
            const auto a = game->auftragsverwaltung.auftraege.constFind(sd->auftragNr);
            if (a != game->auftragsverwaltung.auftraege.constEnd())
                ausstattung = a->frachtdaten.ausstattung;
        }
        int minuten = 0;
        if ((ausstattung & 1) && !(g.ausstattung & 1))
            minuten += 30 + WinRand::rand() % 60;
        if ((ausstattung & 2) && !(g.ausstattung & 2))
            minuten += 60 + WinRand::rand() % 60;
        st.erledigt = 1;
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
        if (g.driveStep(sekunden)) {
            ankunft(g);
        } else {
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
        const bool laden = g.status == GespannStatus::Einladen;
        const int index = g.findStationIndex(g.stationId);
        int sendung = -1;
        if (index != -1) {
            g.tourStationen[index].erledigt = 2;
            sendung = g.tourStationen.at(index).sendungId;
        }
        game->addLogMessage(lkwText(g, laden ? QStringLiteral(" hat Einladen beendet.")
                                             : QStringLiteral(" hat Ausladen beendet.")));
        if (!laden && index != -1) {
            for (int i = g.tourStationen.size() - 1; i >= 0; --i) {
                if (g.tourStationen.at(i).sendungId == sendung)
                    g.tourStationen.removeAt(i);
            }
            g.auslieferungen += 1;
            g.letzteAuslieferung = jetzt;
        }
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
        if (g.wartezeit >= 0)
            return;
        g.wartezeit = 0;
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
        if (g.status == GespannStatus::KontrolleBAG)
            kontrolleBAGEnde(g);
        else
            polizeikontrolleEnde(g);
        g.kmKontrolle = 0.0f;
        g.status = GespannStatus::Tour;
        game->addLogMessage(lkwText(g, QStringLiteral(" setzt Tour fort.")));
        return;
    case GespannStatus::Stau30:
    case GespannStatus::Stau40:
    case GespannStatus::Stau45:
        g.wartezeit -= sekunden;
        if (g.wartezeit > 0) {
            if (g.driveStep(sekunden)) {
                g.kmStau = 0.0f;
                g.tempo = g.getTempo();
                g.gasGeben = false;
                ankunft(g);
            }
        } else {
            g.kmStau = 0.0f;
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

void Fuhrpark::wochenendKontingent(const QDateTime &vorher, const QDateTime &jetzt)
{
    if (vorher.date().day() == jetzt.date().day())
        return;
    const int tag = jetzt.date().dayOfWeek();
    if (tag == Qt::Saturday)
        samstagGenehmigungen = qMax(0, samstagGenehmigungen - 1);
    else if (tag == Qt::Sunday)
        sonntagGenehmigungen = qMax(0, sonntagGenehmigungen - 1);
}

void Fuhrpark::vorfallPruefen(Gespann &g)
{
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
    const int z = int(g.getZustand());
    return z == 0 ? 10 : z;
}

} // namespace

void Fuhrpark::reparaturRechnung(Lkw &lkw, int betrag, bool versichert)
{
    const QVector<Fahrzeugversicherung> &angebote = game->versicherungen.fahrzeugversicherungen;
    if (versichert && lkw.versicherung >= 0 && lkw.versicherung < angebote.size()) {
        const Fahrzeugversicherung &a = angebote.at(lkw.versicherung);
        betrag = qMin(betrag, lkw.deckung == 0 ? a.tkSelbstbeteiligung : a.vkSelbstbeteiligung);
        // Every claim counts toward the insurer's notice.
        lkw.kuendigungsZaehler += 1;
        const int p = game->versicherungen.raiseVehiclePremiumAfterClaim(a.versicherer);
        if (p > 0)
            game->ablage.addBeitragserhoehung(lkw.id, cent(qint64(lkw.beitrag) + qint64(lkw.beitrag) * p / 100));
    }
    if (betrag > 0) {
        Verbindlichkeit v;
        v.datum = game->datum;
        v.betrag = betrag;
        v.betreff = QStringLiteral("ADHOC Lkw Service");
        v.bezahlt = false;
        game->rechnungswesen.verbindlichkeiten.append(v);
    }
}

void Fuhrpark::motorschaden(Gespann &g)
{
    g.status = GespannStatus::Motorschaden;
    auto z = lkws.find(g.zugmaschineId);
    if (z != lkws.end() && z->wartungsvertrag) {
        g.wartezeit = (60 + WinRand::rand() % 60) * 60;
    } else {
        g.wartezeit = (90 + WinRand::rand() % 90) * 60;
        const int stufe = verschleissStufe(g);
        const int betrag = 100 * (300 + WinRand::rand() % 50 + WinRand::rand() % (20 * stufe)) + WinRand::rand() % 100;
        if (z != lkws.end())
            reparaturRechnung(z.value(), betrag, z->versicherung != -1);
    }
    game->addLogMessage(lkwText(g, QStringLiteral(" hat Motorschaden.")));
}

void Fuhrpark::reifenpanne(Gespann &g)
{
    g.status = GespannStatus::Reifenpanne;
    int lkwId = g.zugmaschineId;
    if (g.anhaengerId != -1 && WinRand::rand() % 2 == 1)
        lkwId = g.anhaengerId;
    auto l = lkws.find(lkwId);
    if (l != lkws.end() && l->wartungsvertrag) {
        g.wartezeit = (30 + WinRand::rand() % 60) * 60;
    } else {
        const int stufe = verschleissStufe(g);
        const int betrag = 100 * (250 + WinRand::rand() % 50 + WinRand::rand() % (15 * stufe)) + WinRand::rand() % 100;
        // Only full cover pays for tyres.
        if (l != lkws.end())
            reparaturRechnung(l.value(), betrag, l->versicherung != -1 && l->deckung == 1);
        g.wartezeit = (60 + WinRand::rand() % 60) * 60;
    }
    game->addLogMessage(lkwText(g, QStringLiteral(" hat Reifenpanne.")));
}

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

int bussgeldOrt(const Gespann &g)
{
    return Datenbank::stadt.contains(g.nachStadt) ? g.nachStadt : g.getFilialStadt();
}

bool hatGefahrgutSchein(int fahrerId)
{
    const auto m = game->personal.mitarbeiter.constFind(fahrerId);
    return m != game->personal.mitarbeiter.constEnd() && (m->qualifikation & 4);
}

} // namespace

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
    if (WinRand::rand() % 3 == 0 && g.getZustand() > WinRand::rand() % 100)
        bussgeld(WinRand::rand() % 2 == 1 ? 2 : 0, auflagen);
    const Auftrag *a = stationsAuftrag(g);
    if (a && Datenbank::waren.value(a->frachtdaten.ware).gefahrgut && !hatGefahrgutSchein(g.fahrerId))
        bussgeld(1, QStringLiteral(" hat Strafzettel erhalten."));
}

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
    const int m = fahrer != game->personal.mitarbeiter.constEnd() ? fahrer->motivation : 0;
    const Sendung *sendung = nullptr;
    const Auftrag *a = stationsAuftrag(g, &sendung);
    if (g.disponentId == -1 && a && Datenbank::waren.value(a->frachtdaten.ware).uebergroesse) {
        // A permit for the oversize load ends the check without any fine.
        if (hasGenehmigung(*sendung))
            return;
        bussgeld(7);
    }
    if (g.gasGeben)
        bussgeld(1);
    if (WinRand::rand() % 5 != 0)
        return;
    if (a && a->frachtdaten.ware >= 10000)
        bussgeld(6);
    if (g.vonStadt == g.nachStadt) {
        if (WinRand::rand() % 100 > m / 2)
            bussgeld(WinRand::rand() % 6);
    } else if (m < 50) {
        bussgeld(3);
    } else if (WinRand::rand() % 100 >= m / 2) {
        static const int codes[] = {1, 2, 4, 5};
        bussgeld(codes[WinRand::rand() % 4]);
    }
}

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

void Fuhrpark::onUpdateDisponenten(int sekunden)
{
    Q_UNUSED(sekunden);
    if (!game || game->datum.dayOfWeek() >= Qt::Saturday)
        return;
    const int mitgliedschaft = game->frachtboerse.mitgliedschaftId;
    if (mitgliedschaft == -1)
        return;
    const auto d = game->geschaeftsbank.dauerauftraege.constFind(mitgliedschaft);
    if (d == game->geschaeftsbank.dauerauftraege.constEnd())
        return;
    int n = 0;
    if (d->betrag == 5000) {
        n = 4;
    } else if (d->betrag == 10000) {
        for (const Mitarbeiter &m : qAsConst(game->personal.mitarbeiter))
            n += m.beruf == 1 ? 1 : 0;
        if (n == 0)
            return;
    } else {
        return;
    }
    // The membership tier lets the first n active dispatchers by id act.
    QMap<int, bool> darfHandeln;
    for (const Mitarbeiter &m : qAsConst(game->personal.mitarbeiter)) {
        if (m.beruf != 1)
            continue;
        const bool darf = m.status == Mitarbeiter::Aktiv && n > 0;
        darfHandeln.insert(m.id, darf);
        if (darf)
            n -= 1;
    }
    const QDateTime jetzt = game->currentDateTime();
    const QList<int> ids = gespanne.keys();
    for (int id : ids) {
        auto g = gespanne.find(id);
        if (g == gespanne.end() || !disponentDarf(g.value(), darfHandeln, jetzt))
            continue;
        Mitarbeiter &disponent = game->personal.mitarbeiter[g->disponentId];
        if (g->tourStationen.isEmpty())
            g->letzteAuslieferung = jetzt;
        const int ziel = 1 + WinRand::rand() % 2;
        while (g->tourStationen.size() / 2 < ziel) {
            if (!disponentAuftrag(g.value(), disponent, jetzt))
                break;
            // The order manager's slots may have run; look the train up again.
            g = gespanne.find(id);
            if (g == gespanne.end())
                break;
        }
        disponent.tageszaehler += 1;
    }
}

qint64 Fuhrpark::disponentBasispreis(float laenge, float maut, int lo, int hi, bool uebergroesse)
{
    const int satz = lo + WinRand::rand() % qMax(1, hi - lo + 1);
    qint64 preis = qint64(double(satz) * double(laenge) + double(maut));
    if (laenge == 0.0f)
        preis += 3000;
    if (uebergroesse)
        preis = qint64(double(preis) * 1.5);
    return preis;
}

int Fuhrpark::disponentMarge(int minGewinn, int maxGewinn, int zufriedenheit, int motivation)
{
    int lo = minGewinn == 0 ? 1 : minGewinn;
    int hi = maxGewinn == 0 ? 1 : maxGewinn;
    if (lo > hi)
        std::swap(lo, hi);
    int marge = lo == hi ? lo : lo + WinRand::rand() % (hi - lo);
    marge = qBound(0, marge, 25);
    if (marge * 4 > zufriedenheit)
        marge = 12;
    if (motivation >= 30)
        marge += motivation / 10;
    else
        marge -= (100 - motivation) / 10;
    return marge < 5 ? 5 : marge;
}

bool Fuhrpark::disponentDarf(Gespann &g, const QMap<int, bool> &darfHandeln, const QDateTime &jetzt)
{
    const auto zug = lkws.constFind(g.zugmaschineId);
    if (zug == lkws.constEnd() || (zug->kategorie == LkwKategorie::Sattelzugmaschine && g.anhaengerId == -1))
        return false;
    if (g.disponentId == -1 || g.fahrerId == -1)
        return false;
    const auto &personal = game->personal.mitarbeiter;
    const auto disponent = personal.constFind(g.disponentId);
    if (disponent == personal.constEnd() || disponent->status != Mitarbeiter::Aktiv
        || !darfHandeln.value(g.disponentId, false))
        return false;
    const int m = disponent->motivation;
    if (disponent->tageszaehler > m / 25 + 3)
        return false;
    const auto fahrer = personal.constFind(g.fahrerId);
    if (fahrer == personal.constEnd() || fahrer->status != Mitarbeiter::Aktiv)
        return false;
    if (WinRand::rand() % 100 > m)
        return false;
    const int stunde = jetzt.time().hour();
    if (stunde < 8 || stunde > m / 25 + 15)
        return false;
    if (g.auslieferungen >= 2) {
        if (g.letzteAuslieferung.date() > jetzt.date().addDays(-1) || zug->verschleiss > 80.0f)
            return false;
        g.auslieferungen = 0;
    }
    return true;
}

bool Fuhrpark::disponentAuftrag(Gespann &g, const Mitarbeiter &disponent, const QDateTime &jetzt)
{
    const int m = disponent.motivation;
    const Lkw &zug = lkws[g.zugmaschineId];
    const auto anh = lkws.constFind(g.anhaengerId);
    const bool schwerlastZug = zug.kategorie == LkwKategorie::Sattelzugmaschine && g.anhaengerId != -1
                               && anh != lkws.constEnd() && anh->kategorie == LkwKategorie::Schwerlastauflieger;
    const auto fahrer = game->personal.mitarbeiter.constFind(g.fahrerId);
    const bool gefahrgutSchein = fahrer != game->personal.mitarbeiter.constEnd() && (fahrer->qualifikation & 4);
    const int kuehlPlaetze = g.kuehlStellplaetze;
    const int normalPlaetze = g.stellplaetze - g.kuehlStellplaetze;
    const Filiale filiale = game->filialen.filialen.value(disponent.filiale);
    const int heimatLand = Datenbank::stadt.value(filiale.stadt).land;
    PathFinder *pf = PathFinder::instance();

    for (int versuch = 0; versuch < MaxNeuziehungen; ++versuch) {
        QDate basis = jetzt.date();
        if (!g.tourStationen.isEmpty())
            basis = qMax(g.letzteAuslieferung.date(), g.tourStationen.last().geplant.date());
        if (m < 30)
            basis = basis.addDays(2);
        else if (m < 70)
            basis = basis.addDays(1 + WinRand::rand() % 2);
        else
            basis = basis.addDays(1);

        const int sender = WinRand::rand() % 5 == 0 ? game->kunden.randomKunde(randomRegularLand())
                                                    : game->kunden.randomKunde(heimatLand);
        if (!game->kunden.isValid(sender))
            continue;
        Frachtdaten fd;
        createFrachtdaten(sender, basis, fd, true);
        if (fd.ware < 0 || !game->kunden.isValid(fd.empfaenger))
            continue;
        const WareInfo ware = Datenbank::waren.value(fd.ware);
        const bool kuehl = (fd.ausstattung & Sonderausstattung::Kuehlung) != 0;
        const int k = kuehl ? kuehlPlaetze : normalPlaetze;
        if ((ware.uebergroesse && !schwerlastZug) || (ware.gefahrgut && !gefahrgutSchein && m > 30)
            || (fd.ausstattung != g.ausstattung && m > 30) || k <= 0)
            continue;
        fd.menge = qMax(k - (WinRand::rand() % k) / 2, k / 2);

        // A pair without a known connection is never priced.
        const Kunde &von = game->kunden.getKunde(sender);
        const Kunde &nach = game->kunden.getKunde(fd.empfaenger);
        float laenge = 0.0f;
        float maut = 0.0f;
        if (!pf || !pf->getConnection(von.stadt, nach.stadt, laenge, maut))
            continue;
        const qint64 basisPreis = disponentBasispreis(laenge, maut, game->minKostenKilometer(),
                                                      game->maxKostenKilometer(), ware.uebergroesse);
        const int marge = disponentMarge(game->personal.minGewinn, game->personal.maxGewinn, von.zufriedenheit, m);
        DebugLog::line(QStringLiteral("Disponent ") + QString::number(disponent.id) + QStringLiteral(" macht Gewinn ")
                       + QString::number(marge) + QStringLiteral(", Motivation: ") + QString::number(m));
        const int preis = cent(basisPreis + basisPreis * marge / 100);

        // Without any cargo-insurance offer the order stays uninsured.
        int versicherung = -1;
        const QVector<Transportversicherung> &angebote = game->versicherungen.transportversicherungen;
        if (m > 30 && !angebote.isEmpty()) {
            versicherung = WinRand::rand() % angebote.size();
            const Transportversicherung &tv = angebote.at(versicherung);
            game->geschaeftsbank.debit(QStringLiteral("Transportversicherung ")
                                           + game->versicherungen.versichererMap.value(tv.versicherer).name,
                                       tv.betrag);
        }

        Auftragsverwaltung &av = game->auftragsverwaltung;
        Auftrag a;
        a.status = Auftragsstatus::Geplant;
        a.datum = basis;
        a.preis = preis;
        a.offeneMenge = fd.menge;
        a.versicherung = versicherung;
        a.anrufVerpasst = 0;
        a.anrufAnliegen = Auftrag::AnliegenBeiAnnahme;
        a.puenktlich = true;
        a.beschaedigt = 0;
        a.frachtdaten = fd;
        const int nr = av.addAuftrag(a);
        const int sid = av.createInitialSendung(av.auftraege[nr]);
        Sendung &s = av.sendungen[sid];
        s.status = Sendungsstatus::Zugewiesen;
        s.menge = fd.menge;
        s.kuehlung = kuehl;
        s.auftragNr = nr;
        s.lkw = g.id;
        s.standort = von.stadt;
        s.standortArt = Standortart::Kunde;
        s.ziel = nach.stadt;
        s.zielArt = Standortart::Kunde;
        s.charterTicket = -1;

        TourStation laden;
        laden.id = naechsteStationId++;
        laden.art = TourStation::Einladen;
        laden.erledigt = 0;
        laden.stadtId = s.standort;
        laden.ort = s.standortArt;
        laden.geplant = av.auftraege[nr].getAbholungStart();
        laden.menge = fd.menge;
        laden.sendungId = sid;
        TourStation entladen = laden;
        entladen.id = naechsteStationId++;
        entladen.art = TourStation::Ausladen;
        entladen.stadtId = s.ziel;
        entladen.ort = s.zielArt;
        entladen.geplant = av.auftraege[nr].getLieferungStart();
        g.tourStationen.append(laden);
        g.tourStationen.append(entladen);
        std::sort(g.tourStationen.begin(), g.tourStationen.end(),
                  [](const TourStation &x, const TourStation &y) { return x.geplant < y.geplant; });
        const int gid = g.id;
        emit signalTourplanChanged(gid);
        av.updateAuftragStatus();
        return true;
    }
    DebugLog::line(QStringLiteral("Disponent ") + QString::number(disponent.id)
                   + QStringLiteral(" findet keinen Auftrag fuer Gespann ") + QString::number(g.id));
    return false;
}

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
        const int art = qBound(0, t.art, 2);
        const QString text = QStringLiteral("Charter ") + QString::asprintf("%06d", t.id) + QStringLiteral(" von ")
                             + stadtName(t.von) + QStringLiteral(" nach ") + stadtName(t.nach);
        switch (t.status) {
        case CharterTicket::Gebucht:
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
                a->offeneMenge -= s.menge;
                if (offen && a->offeneMenge < 1)
                    av.completeAuftrag(a.value());
            }
        }
    }
    return uebergeben;
}

void Fuhrpark::save(QDataStream &out)
{
    out << qint32(samstagGenehmigungen) << qint32(sonntagGenehmigungen) << qint32(naechsteLkwId)
        << qint32(naechsteGespannId) << qint32(naechsteKennzeichenNr) << qint32(naechsteTicketId)
        << qint32(naechsteStationId) << qint32(dieselpreis) << qint32(kmWoche) << qint32(firmenKm)
        << qint32(reparaturkostenWoche);

    out << qint32(lkws.size());
    for (const Lkw &l : qAsConst(lkws))
        l.save(out);
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(lkws.size()) + QStringLiteral(" LKWs gespeichert."));

    out << qint32(gespanne.size());
    for (const Gespann &g : qAsConst(gespanne))
        g.save(out);
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(gespanne.size())
                   + QStringLiteral(" Gespanne gespeichert."));

    out << qint32(tickets.size());
    for (const CharterTicket &t : qAsConst(tickets))
        t.save(out);
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(tickets.size())
                   + QStringLiteral(" Tickets gespeichert."));

    saveStatistik(out, dieselpreisStatistik);
    saveStatistik(out, gespannStatistik);
    saveStatistik(out, kmStatistik);
    saveStatistik(out, reparaturStatistik);
}

void Fuhrpark::load(QDataStream &in)
{
    qint32 v[11];
    for (qint32 &x : v)
        in >> x;
    samstagGenehmigungen = v[0];
    sonntagGenehmigungen = v[1];
    naechsteLkwId = v[2];
    naechsteGespannId = v[3];
    naechsteKennzeichenNr = v[4];
    naechsteTicketId = v[5];
    naechsteStationId = v[6];
    dieselpreis = v[7];
    kmWoche = v[8];
    firmenKm = v[9];
    reparaturkostenWoche = v[10];
    if (!SaveStream::ok(in))
        return;

    int n = SaveStream::readCount(in, LkwMinBytes);
    lkws.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Lkw l;
        l.load(in);
        if (SaveStream::check(in, l.id < naechsteLkwId))
            lkws.insert(l.id, l);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(n) + QStringLiteral(" LKWs geladen."));

    n = SaveStream::readCount(in, GespannMinBytes);
    gespanne.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Gespann g;
        g.load(in);
        if (!SaveStream::check(in, g.id < naechsteGespannId))
            break;
        gespanne.insert(g.id, g);
    }
    if (!SaveStream::ok(in))
        return;
    // A road train names only vehicles of this fleet.
    for (const Gespann &g : qAsConst(gespanne)) {
        if (!SaveStream::check(in, (g.zugmaschineId == -1 || lkws.contains(g.zugmaschineId))
                                       && (g.anhaengerId == -1 || lkws.contains(g.anhaengerId))))
            return;
    }
    for (const Gespann &g : qAsConst(gespanne)) {
        emit signalGespannAdded(g.id);
        emit signalGespannUpdated(g.id);
    }
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(n) + QStringLiteral(" Gespanne geladen."));

    n = SaveStream::readCount(in, TicketMinBytes);
    tickets.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        CharterTicket t;
        t.load(in);
        if (!SaveStream::ok(in))
            break;
        DebugLog::line(QStringLiteral("Ticket: ") + QString::number(t.id) + QStringLiteral(", Von: ")
                       + stadtName(t.von) + QStringLiteral(", Nach: ") + stadtName(t.nach) + QStringLiteral("."));
        tickets.insert(t.id, t);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(n) + QStringLiteral(" Tickets geladen."));

    loadStatistik(in, dieselpreisStatistik);
    loadStatistik(in, gespannStatistik);
    loadStatistik(in, kmStatistik);
    loadStatistik(in, reparaturStatistik);
}

void Fuhrpark::saveGenehmigungen(QDataStream &out)
{
    out << qint32(naechsteGenehmigungId);
    out << qint32(genehmigungen.size());
    for (const Genehmigung &g : qAsConst(genehmigungen))
        g.save(out);
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(genehmigungen.size())
                   + QStringLiteral(" Genehmigungen gespeichert."));
}

void Fuhrpark::loadGenehmigungen(QDataStream &in)
{
    qint32 next = 0;
    in >> next;
    naechsteGenehmigungId = next;
    const int n = SaveStream::readCount(in, GenehmigungMinBytes);
    genehmigungen.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Genehmigung g;
        g.load(in);
        if (!SaveStream::check(in, g.id < naechsteGenehmigungId))
            break;
        DebugLog::line(QStringLiteral("Genehmigung: ") + QString::number(g.id) + QStringLiteral(", Von: ")
                       + stadtName(g.vonStadt) + QStringLiteral(", Nach: ") + stadtName(g.nachStadt)
                       + QStringLiteral("."));
        genehmigungen.insert(g.id, g);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(n) + QStringLiteral(" Genehmigungen geladen."));
}

// --- fleet window actions ---

namespace {

const QString FahrzeugFort = QStringLiteral("Das ausgewählte Fahrzeug ist nicht mehr im Fuhrpark.");
const QString GespannFort = QStringLiteral("Das ausgewählte Gespann ist nicht mehr im Fuhrpark.");

int gehalten(qint64 betrag)
{
    constexpr qint64 Hoechstwert = 2147483647;
    if (betrag > Hoechstwert) {
        DebugLog::line(QStringLiteral("Betrag auf den Hoechstwert begrenzt: ") + QString::number(betrag));
        return int(Hoechstwert);
    }
    return int(betrag);
}

} // namespace

QDate Fuhrpark::kuendigungsTermin(const QDate &heute, int restMonate)
{
    return QDate(heute.year(), heute.month(), 1).addMonths(restMonate);
}

bool Fuhrpark::passtAnhaenger(int zugKategorie, int anhaengerKategorie)
{
    if (zugKategorie == LkwKategorie::Sattelzugmaschine)
        return anhaengerKategorie == LkwKategorie::Auflieger || anhaengerKategorie == LkwKategorie::Schwerlastauflieger;
    if (zugKategorie == LkwKategorie::Gliederzugmaschine)
        return anhaengerKategorie == LkwKategorie::Anhaenger;
    return false;
}

qint64 Fuhrpark::wartungsKosten(const QList<int> &lkwIds, int massnahmen) const
{
    qint64 summe = 0;
    for (int id : lkwIds) {
        if ((massnahmen & WartungHU) && isHUFaellig(id))
            summe += PreisHU;
        if ((massnahmen & WartungAU) && isAUFaellig(id))
            summe += PreisAU;
        if ((massnahmen & WartungInspektion) && isInspektionFaellig(id))
            summe += PreisInspektion;
    }
    return summe;
}

QString Fuhrpark::warten(const QList<int> &lkwIds, int massnahmen, qint64 *betrag)
{
    if (betrag)
        *betrag = 0;
    for (int id : lkwIds)
        if (!lkws.contains(id))
            return FahrzeugFort;
    const qint64 summe = wartungsKosten(lkwIds, massnahmen);
    if (summe == 0)
        return QStringLiteral("Für die ausgewählten Fahrzeuge ist keine Wartung erforderlich.");
    if (!game)
        return QString();
    if (summe > game->geschaeftsbank.kontostand)
        return QStringLiteral("Ihr Konto ist nicht ausreichend gedeckt um alle Maßnahmen durchführen zu können.");
    for (int id : lkwIds) {
        const bool hu = (massnahmen & WartungHU) && isHUFaellig(id);
        const bool au = (massnahmen & WartungAU) && isAUFaellig(id);
        const bool inspektion = (massnahmen & WartungInspektion) && isInspektionFaellig(id);
        Lkw &l = lkws[id];
        if (hu)
            l.huDatum = game->datum;
        if (au)
            l.auDatum = game->datum;
        if (inspektion)
            l.inspektionKm = l.kilometerstand;
    }
    const int b = gehalten(summe);
    game->geschaeftsbank.debit(QStringLiteral("Fuhrpark Wartung"), b);
    game->rechnungswesen.addVariableKosten(QStringLiteral("Fuhrpark Wartung"), b);
    if (betrag)
        *betrag = summe;
    return QString();
}

QString Fuhrpark::versichern(int lkwId, int angebot, bool teilkasko)
{
    auto l = lkws.find(lkwId);
    if (l == lkws.end())
        return FahrzeugFort;
    if (l->versicherung != -1)
        return QStringLiteral("Das ausgewählte Fahrzeug ist bereits versichert.");
    if (!game || angebot < 0 || angebot >= game->versicherungen.fahrzeugversicherungen.size())
        return QStringLiteral("Das gewählte Versicherungsangebot besteht nicht mehr.");
    const Fahrzeugversicherung &v = game->versicherungen.fahrzeugversicherungen.at(angebot);
    l->versicherung = angebot;
    l->versicherungRestmonate = -1;
    l->deckung = teilkasko ? 0 : 1;
    l->beitrag = teilkasko ? v.tkBeitrag : v.vkBeitrag;
    // The first month is paid at once.
    game->geschaeftsbank.debit(QStringLiteral("Neuversicherung für ") + l->kennzeichen, l->beitrag);
    game->rechnungswesen.addVariableKosten(QStringLiteral("Neuversicherung ") + l->kennzeichen, l->beitrag);
    sumVersicherungsKosten();
    return QString();
}

QString Fuhrpark::versicherungKuendigen(int lkwId)
{
    auto l = lkws.find(lkwId);
    if (l == lkws.end())
        return FahrzeugFort;
    if (l->versicherung == -1)
        return QStringLiteral("Das ausgewählte Fahrzeug ist nicht versichert.");
    if (l->versicherungRestmonate != -1)
        return QStringLiteral("Die Versicherung des ausgewählten Fahrzeugs ist bereits gekündigt.");
    l->versicherungRestmonate = Kuendigungsfrist;
    sumVersicherungsKosten();
    return QString();
}

QString Fuhrpark::wartungsvertragAbschliessen(int lkwId)
{
    auto l = lkws.find(lkwId);
    if (l == lkws.end())
        return FahrzeugFort;
    if (l->wartungsvertrag)
        return QStringLiteral("Für das ausgewählte Fahrzeug besteht bereits ein Wartungsvertrag.");
    l->wartungsvertrag = true;
    l->wartungRestmonate = -1;
    l->wartungsKosten = PreisWartungsvertrag;
    if (game)
        game->geschaeftsbank.debit(QStringLiteral("Neuer Wartungsvertrag für ") + l->kennzeichen, PreisWartungsvertrag);
    sumWartungsKosten();
    return QString();
}

QString Fuhrpark::wartungsvertragKuendigen(int lkwId)
{
    auto l = lkws.find(lkwId);
    if (l == lkws.end())
        return FahrzeugFort;
    if (!l->wartungsvertrag)
        return QStringLiteral("Für das ausgewählte Fahrzeug besteht kein Wartungsvertrag.");
    if (l->wartungRestmonate != -1)
        return QStringLiteral("Der Wartungsvertrag des ausgewählten Fahrzeugs ist bereits gekündigt.");
    l->wartungRestmonate = Kuendigungsfrist;
    sumWartungsKosten();
    return QString();
}

QString Fuhrpark::filialeZuweisen(int lkwId, int filialeId)
{
    const auto l = lkws.constFind(lkwId);
    if (l == lkws.constEnd())
        return FahrzeugFort;
    if (game && !game->filialen.filialen.contains(filialeId))
        return QStringLiteral("Die gewählte Filiale besteht nicht mehr.");
    QList<int> ids;
    const auto g = gespanne.constFind(l->gespannId);
    if (l->gespannId == -1 || g == gespanne.constEnd()) {
        ids << lkwId;
    } else {
        // The whole road train moves.
        ids << g->zugmaschineId;
        if (g->anhaengerId != -1)
            ids << g->anhaengerId;
    }
    for (int id : ids) {
        auto v = lkws.find(id);
        if (v == lkws.end())
            continue;
        if (game) {
            auto alt = game->filialen.filialen.find(v->filialeId);
            if (alt != game->filialen.filialen.end())
                alt->fahrzeuge -= 1;
            game->filialen.filialen[filialeId].fahrzeuge += 1;
        }
        v->filialeId = filialeId;
    }
    return QString();
}

QString Fuhrpark::anhaengerZuweisen(int gespannId, int lkwId)
{
    const auto g = gespanne.constFind(gespannId);
    if (g == gespanne.constEnd())
        return GespannFort;
    const auto a = lkws.constFind(lkwId);
    if (a == lkws.constEnd())
        return FahrzeugFort;
    if (g->anhaengerId != -1)
        return QStringLiteral("Das ausgewählte Gespann hat bereits einen Anhänger.");
    if (a->gespannId != -1)
        return QStringLiteral("Der ausgewählte Anhänger ist bereits einem Gespann zugewiesen.");
    if (!passtAnhaenger(lkws.value(g->zugmaschineId).kategorie, a->kategorie))
        return QStringLiteral("Der ausgewählte Anhänger passt nicht zu dieser Zugmaschine.");
    setAnhaenger(gespannId, lkwId);
    return QString();
}

QString Fuhrpark::anhaengerLoesen(int gespannId)
{
    if (!gespanne.contains(gespannId))
        return GespannFort;
    removeAnhaenger(gespannId);
    return QString();
}

QString Fuhrpark::fahrerZuweisen(int gespannId, int mitarbeiterId)
{
    const auto g = gespanne.constFind(gespannId);
    if (g == gespanne.constEnd())
        return GespannFort;
    if (g->fahrerId != -1)
        return QStringLiteral("Dem ausgewählten Gespann ist bereits ein Fahrer zugewiesen.");
    if (game) {
        const auto m = game->personal.mitarbeiter.constFind(mitarbeiterId);
        if (m == game->personal.mitarbeiter.constEnd() || m->beruf != 0 || m->status != Mitarbeiter::Aktiv
            || m->zugewiesen != -1)
            return QStringLiteral("Der ausgewählte Fahrer ist nicht mehr verfügbar.");
    }
    setFahrer(gespannId, mitarbeiterId);
    return QString();
}

QString Fuhrpark::fahrerLoesen(int gespannId)
{
    if (!gespanne.contains(gespannId))
        return GespannFort;
    removeFahrer(gespannId);
    return QString();
}

QString Fuhrpark::disponentZuweisen(int gespannId, int mitarbeiterId)
{
    const auto g = gespanne.constFind(gespannId);
    if (g == gespanne.constEnd())
        return GespannFort;
    if (g->disponentId != -1)
        return QStringLiteral("Das ausgewählte Gespann ist einem Disponenten zugewiesen.");
    if (game) {
        const auto m = game->personal.mitarbeiter.constFind(mitarbeiterId);
        if (m == game->personal.mitarbeiter.constEnd() || m->beruf != 1 || m->status != Mitarbeiter::Aktiv)
            return QStringLiteral("Der ausgewählte Disponent ist nicht mehr verfügbar.");
    }
    setDisponent(gespannId, mitarbeiterId);
    return QString();
}

QString Fuhrpark::disponentLoesen(int gespannId)
{
    if (!gespanne.contains(gespannId))
        return GespannFort;
    removeDisponent(gespannId);
    return QString();
}
