#pragma once

// A company that grows over the game years on the shipped data, played
// headless the way a player would: it joins the freight exchange, buys
// tractors and semitrailers at the truck dealer, forms road trains, hires
// drivers and dispatchers from their applications (the dispatchers then take
// orders from the exchange on their own), founds branches, moves road trains
// there and sells a trailer now and then. Every day ends at the door: one
// fast-forward to 08:00 of the next day.
//
// Shared by the long-game test and the benchmarks of the grown company.

#include "dispatch/dispofixture.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/lkwkategorie.h"
#include "organiser/telefonergebnisse.h"
#include "platform/gametime.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <QFile>
#include <QStringList>
#include <memory>

namespace Wachstum {

// False (with the reason) when the shipped database or road map is missing.
inline bool datenDa(QString &grund)
{
    return DispoWelt::datenDa(grund);
}

inline GameParams startParams(unsigned seed)
{
    GameParams p = testParams();
    p.tutorial = false;
    p.schwierigkeit = 1;
    // A German city on the road map; the seed picks which, so two runs of
    // one seed found the same company.
    QList<int> staedte;
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
        if (it->land == 1 && it->symbol >= 1 && it->symbol <= 8 && it.key() < 10000)
            staedte << it.key();
    p.standortId = staedte.isEmpty() ? -1 : staedte.at(int(seed % unsigned(staedte.size())));
    p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
    return p;
}

// New transactions of one account between two looks at its statement: the
// statement only loses its oldest entries (at the month change) and gains
// new ones at its end.
inline void neueUmsaetze(const QList<Umsatz> &vorher, const QList<Umsatz> &nachher, qint64 &summe, int &anzahl)
{
    int weg = 0;
    while (weg < vorher.size()) {
        const int rest = vorher.size() - weg;
        if (rest <= nachher.size() && std::equal(vorher.begin() + weg, vorher.end(), nachher.begin()))
            break;
        ++weg;
    }
    for (int i = vorher.size() - weg; i < nachher.size(); ++i) {
        summe += qint64(nachher[i].haben) - nachher[i].soll;
        ++anzahl;
    }
}

// Every way the records of the game can disagree with each other, as text
// (empty when they agree).
inline QStringList zaehlerFehler(const Game &g)
{
    QStringList fehler;
    const auto &lkws = g.fuhrpark.lkws;
    const auto &gespanne = g.fuhrpark.gespanne;
    const auto &mitarbeiter = g.personal.mitarbeiter;
    const auto &auftraege = g.auftragsverwaltung.auftraege;
    const auto &sendungen = g.auftragsverwaltung.sendungen;
    auto f = [&](const QString &t) {
        if (fehler.size() < 20)
            fehler << t;
    };

    for (const Filiale &fil : g.filialen.filialen) {
        int fahrzeuge = 0;
        for (const Lkw &l : lkws)
            fahrzeuge += l.filialeId == fil.id ? 1 : 0;
        int beruf[4] = {0, 0, 0, 0};
        for (const Mitarbeiter &m : mitarbeiter)
            if (m.filiale == fil.id && m.beruf >= 0 && m.beruf < 4)
                ++beruf[m.beruf];
        if (fil.fahrzeuge != fahrzeuge)
            f(QStringLiteral("Filiale %1: %2 Fahrzeuge gezählt, %3 vorhanden").arg(fil.id).arg(fil.fahrzeuge).arg(fahrzeuge));
        if (fil.fahrer != beruf[0] || fil.disponenten != beruf[1] || fil.buchhalter != beruf[2]
            || fil.mechaniker != beruf[3])
            f(QStringLiteral("Filiale %1: Personal %2/%3/%4/%5 gezählt, %6/%7/%8/%9 vorhanden")
                  .arg(fil.id).arg(fil.fahrer).arg(fil.disponenten).arg(fil.buchhalter).arg(fil.mechaniker)
                  .arg(beruf[0]).arg(beruf[1]).arg(beruf[2]).arg(beruf[3]));
    }
    for (const Lkw &l : lkws) {
        if (!g.filialen.filialen.contains(l.filialeId))
            f(QStringLiteral("LKW %1: Filiale %2 fehlt").arg(l.id).arg(l.filialeId));
        if (l.gespannId != -1) {
            const auto gs = gespanne.constFind(l.gespannId);
            if (gs == gespanne.constEnd())
                f(QStringLiteral("LKW %1: Gespann %2 fehlt").arg(l.id).arg(l.gespannId));
            else if (gs->zugmaschineId != l.id && gs->anhaengerId != l.id)
                f(QStringLiteral("LKW %1: Gespann %2 führt ihn nicht").arg(l.id).arg(l.gespannId));
        }
    }
    for (const Gespann &gs : gespanne) {
        const auto zug = lkws.constFind(gs.zugmaschineId);
        if (zug == lkws.constEnd() || zug->gespannId != gs.id)
            f(QStringLiteral("Gespann %1: Zugmaschine %2 fehlt").arg(gs.id).arg(gs.zugmaschineId));
        if (gs.anhaengerId != -1) {
            const auto anh = lkws.constFind(gs.anhaengerId);
            if (anh == lkws.constEnd() || anh->gespannId != gs.id)
                f(QStringLiteral("Gespann %1: Anhänger %2 fehlt").arg(gs.id).arg(gs.anhaengerId));
        }
        if (gs.fahrerId != -1) {
            const auto m = mitarbeiter.constFind(gs.fahrerId);
            if (m == mitarbeiter.constEnd() || m->beruf != 0 || m->zugewiesen != gs.id)
                f(QStringLiteral("Gespann %1: Fahrer %2 fehlt").arg(gs.id).arg(gs.fahrerId));
        }
        if (gs.disponentId != -1) {
            const auto m = mitarbeiter.constFind(gs.disponentId);
            if (m == mitarbeiter.constEnd() || m->beruf != 1)
                f(QStringLiteral("Gespann %1: Disponent %2 fehlt").arg(gs.id).arg(gs.disponentId));
        }
        for (const TourStation &s : gs.tourStationen)
            if (s.sendungId != -1 && !sendungen.contains(s.sendungId))
                f(QStringLiteral("Gespann %1: Station %2 nennt Sendung %3, die fehlt").arg(gs.id).arg(s.id).arg(s.sendungId));
    }
    for (const Mitarbeiter &m : mitarbeiter) {
        if (!g.filialen.filialen.contains(m.filiale))
            f(QStringLiteral("Mitarbeiter %1: Filiale %2 fehlt").arg(m.id).arg(m.filiale));
        if (m.beruf == 0 && m.zugewiesen != -1) {
            const auto gs = gespanne.constFind(m.zugewiesen);
            if (gs == gespanne.constEnd() || gs->fahrerId != m.id)
                f(QStringLiteral("Fahrer %1: Gespann %2 fehlt").arg(m.id).arg(m.zugewiesen));
        }
    }
    for (const Sendung &s : sendungen) {
        if (!auftraege.contains(s.auftragNr))
            f(QStringLiteral("Sendung %1: Auftrag %2 fehlt").arg(s.nummer).arg(s.auftragNr));
        if (s.lkw != -1 && !gespanne.contains(s.lkw))
            f(QStringLiteral("Sendung %1: Gespann %2 fehlt").arg(s.nummer).arg(s.lkw));
        if (s.charterTicket != -1 && !g.fuhrpark.tickets.contains(s.charterTicket))
            f(QStringLiteral("Sendung %1: Ticket %2 fehlt").arg(s.nummer).arg(s.charterTicket));
    }
    for (const Auftrag &a : auftraege)
        if (!a.frachtdaten.istGueltig(&g.kunden))
            f(QStringLiteral("Auftrag %1: Fracht nennt unbekannte Kunden oder Waren").arg(a.nummer));
    for (const CharterTicket &t : g.fuhrpark.tickets)
        if (!Datenbank::stadt.contains(t.von) || !Datenbank::stadt.contains(t.nach))
            f(QStringLiteral("Ticket %1: Stadt fehlt").arg(t.id));
    return fehler;
}

// The player of the growing company.
class Spieler
{
public:
    explicit Spieler(Game &g) : m_g(&g) {}
    // Plays on with a game loaded in place of the old one.
    void wechsle(Game &g) { m_g = &g; }

    // Road trains wanted by the end of each game year.
    int zieleProJahr[3] = {5, 10, 14};

    // Transactions seen and their sum, both accounts together.
    qint64 umsatzSumme = 0;
    int umsatzAnzahl = 0;
    int gekaufteLkws = 0;
    int verkaufteLkws = 0;
    int eingestellt = 0;
    int gegruendet = 0;
    int verlegt = 0;

    // The player's morning, then the door's fast-forward to 08:00 tomorrow.
    void tag()
    {
        const QList<Umsatz> privatVorher = m_g->privatbank.umsaetze;
        const QList<Umsatz> geschaeftVorher = m_g->geschaeftsbank.umsaetze;
        handeln();
        m_g->fastForward(GameTime::make(m_g->datum.addDays(1), QTime(8, 0)), false);
        neueUmsaetze(privatVorher, m_g->privatbank.umsaetze, umsatzSumme, umsatzAnzahl);
        neueUmsaetze(geschaeftVorher, m_g->geschaeftsbank.umsaetze, umsatzSumme, umsatzAnzahl);
        ++m_tag;
    }

private:
    int ziel() const
    {
        const int jahr = qMin(2, m_tag / 365);
        const int vorher = jahr == 0 ? 1 : zieleProJahr[jahr - 1];
        // Grows evenly through the year towards its target.
        return vorher + (zieleProJahr[jahr] - vorher) * (m_tag % 365 + 1) / 365;
    }

    int zaehle(int beruf) const
    {
        int n = 0;
        for (const Mitarbeiter &m : m_g->personal.mitarbeiter)
            n += m.beruf == beruf && m.status != Mitarbeiter::Gekuendigt ? 1 : 0;
        return n;
    }

    void handeln()
    {
        Game &g = *m_g;
        if (!g.frachtboerse.istMitglied())
            g.frachtboerse.anlegenMitgliedschaft(2);
        // The owner puts money in before the account runs dry; it is a
        // transaction like any other.
        if (g.geschaeftsbank.kontostand < 30000000)
            g.geschaeftsbank.credit(QStringLiteral("Einlage"), 50000000);

        const int zuege = g.fuhrpark.gespanne.size();
        if (zuege < ziel() && m_tag % 7 == 0)
            kaufeZug();
        if (m_tag % 97 == 50)
            kaufeUndVerkaufeAuflieger();
        bewerbungen(zuege);
        besetzen();
        if (m_tag % 180 == 120)
            gruendeFiliale();
    }

    int findeAngebot(int kategorie) const
    {
        const auto &angebote = m_g->lkwHaendler.angebote;
        for (int i = 0; i < angebote.size(); ++i) {
            const auto typ = Datenbank::lkwtyp.constFind(angebote[i].lkwTypId);
            if (typ != Datenbank::lkwtyp.constEnd() && typ->kategorie == kategorie)
                return i;
        }
        return -1;
    }

    int kaufe(int kategorie)
    {
        const int i = findeAngebot(kategorie);
        if (i == -1)
            return -1;
        QVector<int> neu;
        const LkwAngebot angebot = m_g->lkwHaendler.angebote[i];
        if (!m_g->lkwHaendler.kaufen(i, angebot, 1, m_tag % 2 == 0, &neu).isEmpty() || neu.isEmpty())
            return -1;
        ++gekaufteLkws;
        return neu.first();
    }

    void kaufeZug()
    {
        const int zug = kaufe(LkwKategorie::Sattelzugmaschine);
        if (zug == -1)
            return;
        const int auflieger = kaufe(m_tag % 5 == 3 ? LkwKategorie::Schwerlastauflieger : LkwKategorie::Auflieger);
        const int gespann = m_g->fuhrpark.lkws.value(zug).gespannId;
        if (auflieger != -1 && gespann != -1)
            m_g->fuhrpark.anhaengerZuweisen(gespann, auflieger);
        // A road train bought for a younger branch is based there.
        const QList<int> filialen = m_g->filialen.filialen.keys();
        if (filialen.size() > 1 && gekaufteLkws % 3 == 0) {
            if (m_g->fuhrpark.filialeZuweisen(zug, filialen.last()).isEmpty())
                ++verlegt;
        }
    }

    void kaufeUndVerkaufeAuflieger()
    {
        const int auflieger = kaufe(LkwKategorie::Auflieger);
        if (auflieger != -1 && m_g->lkwHaendler.verkaufen(auflieger).isEmpty())
            ++verkaufteLkws;
    }

    // Applications asked for by telephone; the wanted ones hired at the
    // middle salary, the others refused.
    void bewerbungen(int zuege)
    {
        Game &g = *m_g;
        const int fahrerZiel = zuege + 1;
        const int disponentenZiel = (zuege + 3) / 4;
        if (m_tag % 10 == 0) {
            if (zaehle(0) < fahrerZiel && g.arbeitsamt.bewerberFahrer == 0)
                Telefonergebnisse::arbeitsamt(g, -3);      // five drivers
            if (zaehle(1) < disponentenZiel && g.arbeitsamt.bewerberDisponenten == 0)
                Telefonergebnisse::arbeitsamt(g, -5);      // one dispatcher
        }
        for (int i = 0; i < g.ablage.bewerbungen.size(); ++i) {
            const Bewerbung &b = g.ablage.bewerbungen[i];
            if (b.status != Bewerbung::Offen)
                continue;
            const bool gewollt = (b.beruf == 0 && zaehle(0) < fahrerZiel) || (b.beruf == 1 && zaehle(1) < disponentenZiel);
            if (Telefonergebnisse::bewerbung(g, g.ablage.bewerbungId(i), gewollt ? -3 : -5) && gewollt)
                ++eingestellt;
        }
    }

    // Every road train with a trailer gets a free driver and the dispatcher
    // with the fewest road trains.
    void besetzen()
    {
        Game &g = *m_g;
        const QList<int> ids = g.fuhrpark.gespanne.keys();
        for (int id : ids) {
            const auto it = g.fuhrpark.gespanne.constFind(id);
            if (it == g.fuhrpark.gespanne.constEnd() || it->anhaengerId == -1)
                continue;
            if (it->fahrerId == -1) {
                for (const Mitarbeiter &m : g.personal.mitarbeiter)
                    if (m.beruf == 0 && m.zugewiesen == -1 && m.status != Mitarbeiter::Gekuendigt
                        && g.fuhrpark.fahrerZuweisen(id, m.id).isEmpty())
                        break;
            }
            if (it->disponentId == -1) {
                int bester = -1, wenigste = 1 << 30;
                for (const Mitarbeiter &m : g.personal.mitarbeiter) {
                    if (m.beruf != 1 || m.status == Mitarbeiter::Gekuendigt)
                        continue;
                    int n = 0;
                    for (const Gespann &x : g.fuhrpark.gespanne)
                        n += x.disponentId == m.id ? 1 : 0;
                    if (n < wenigste) {
                        wenigste = n;
                        bester = m.id;
                    }
                }
                if (bester != -1)
                    g.fuhrpark.disponentZuweisen(id, bester);
            }
        }
    }

    void gruendeFiliale()
    {
        const QList<int> frei = m_g->filialen.freieStaedte();
        if (frei.isEmpty())
            return;
        const int stadt = frei.at((m_tag * 7) % frei.size());
        m_g->filialen.addFiliale(stadt, m_tag % 2, 0);
        ++gegruendet;
    }

    Game *m_g;
    int m_tag = 0;
};

// The benchmarks' company: a new game of the seed, made the current one,
// without autosaves, at speed 60.
inline std::unique_ptr<Game> neueFirma(unsigned seed)
{
    auto g = std::make_unique<Game>();
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->speedOverride = 60;
    WinRand::srand(seed);
    g->newGame(startParams(seed));
    return g;
}

// Plays the company on for the given game years (or to its end).
inline void spieleJahre(Game &g, int jahre)
{
    Spieler spieler(g);
    const QDate ende = g.datum.addYears(jahre);
    while (g.datum < ende && !g.gameOver)
        spieler.tag();
}

} // namespace Wachstum
