/*
 * Holds the homes copied from the home table and sells them to the player, who owns at most one at
 * a time. game->immobilieIndex is a position in this list, while a home's id leads back to the
 * table. kaufen() moves ownership, account, private costs and standing order together and signals
 * once everything is in place. A daily counter spaces out the advert letters, and save() and
 * load() depend on the same field order.
 */
#include "web/makler.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/privatkostenart.h"
#include "core/savestream.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <QCoreApplication>

Makler::Makler(QObject *parent) : QObject(parent) {}

const QStringList &Makler::kategorieNamen()
{
    // Built on the first call only, so the translation in force at that moment stays for the whole
    // run.
    static const QStringList namen = {QCoreApplication::translate("Makler", "Wohnungen"),
                                      QCoreApplication::translate("Makler", "Häuser"),
                                      QCoreApplication::translate("Makler", "exklusive Immobilien")};
    return namen;
}

int Makler::nebenkostenFuer(int kategorie)
{
    switch (kategorie) {
    case 0:
        return 72500;
    case 1:
        return 159400;
    case 2:
        return 371200;
    default:
        return 0;
    }
}

int Makler::immobilieNebenkosten() const
{
    // An index outside the list yields no home and therefore costs of 0.
    const Immobilie *h = game ? immobilie(game->immobilieIndex) : nullptr;
    return h ? nebenkostenFuer(h->kategorie) : 0;
}

void Makler::initImmobilien()
{
    DebugLog::line(QStringLiteral("Makler wird initialisiert ..."));
    immobilien.clear();
    for (auto it = Datenbank::immobilien.constBegin(); it != Datenbank::immobilien.constEnd(); ++it)
        addImmobilie(it.key());
}

void Makler::addImmobilie(int id)
{
    // value() gives a default entry for an unknown id, so callers pass keys of the table.
    const ImmobilieInfo info = Datenbank::immobilien.value(id);
    Immobilie h;
    h.id = id;
    h.kategorie = info.kategorie;
    h.titel = info.titel;
    h.text = info.text;
    h.preis = info.preis;
    h.bildName = info.bild;
    h.gekauft = 0;
    immobilien.append(h);
}

const Immobilie *Makler::immobilie(int index) const
{
    if (index < 0 || index >= immobilien.size())
        return nullptr;
    return &immobilien.at(index);
}

QString Makler::fotoPfad(const Immobilie &h)
{
    return QStringLiteral("./websites/immobilienmakler/immobilienmakler_fotos/")
        + Datenbank::immobilien.value(h.id).bild + QStringLiteral(".png");
}

QString Makler::beschreibungPfad(const Immobilie &h)
{
    return QStringLiteral("./websites/immobilienmakler/html_beschreibungen/")
        + Datenbank::immobilien.value(h.id).text + QStringLiteral(".html");
}

void Makler::onDayChanged()
{
    if (immobilien.isEmpty())
        return;
    // Drawn before the counter is looked at, so a day takes this random number even when no letter
    // is due. The modulo needs the empty list ruled out above.
    const int k = WinRand::rand() % immobilien.size();
    // Starting at 0, the counter reaches 61 after 61 days. From the 62nd day on there is a one in
    // three chance per day, and the counter waits at 61 until a draw succeeds.
    if (werbungZaehler <= 60) {
        ++werbungZaehler;
    } else if (WinRand::rand() % 3 == 0) {
        if (game)
            game->ablage.addImmobilienWerbung(k);
        werbungZaehler = 0;
    }
}

bool Makler::kaufen(int index, QString *warum)
{
    auto refuse = [warum](const QString &text) {
        if (warum)
            *warum = text;
        return false;
    };
    if (!game || index < 0 || index >= immobilien.size())
        return refuse(tr("Diese Immobilie wird nicht mehr angeboten."));
    // A reference into the list, because gekauft is set through it at the very end; nothing in
    // between may add or remove homes.
    Immobilie &h = immobilien[index];
    if (h.gekauft)
        return refuse(tr("Diese Immobilie gehört Ihnen bereits."));
    // The buy button was enabled for the balance; the debit may overdraw.

    const int k = h.kategorie;
    switch (k) {
    case 0:
        game->praemien.grantHausPraemie(2);
        game->changeWohlbefinden(10);
        break;
    case 1:
        game->praemien.grantHausPraemie(3);
        game->changeWohlbefinden(20);
        game->changeAnsehen(5);
        break;
    case 2:
        game->praemien.grantHausPraemie(4);
        game->changeWohlbefinden(30);
        game->changeAnsehen(10);
        break;
    default:
        break;
    }
    // The category is passed along because immobilieIndex still names the previous home here.
    game->onlineshop.onHomeChanged(k);
    const int altIndex = game->immobilieIndex;
    // Releasing the previous home keeps the rule of one owned home, which load() checks. The new
    // home's flag is set only after this.
    if (altIndex >= 0 && altIndex < immobilien.size())
        immobilien[altIndex].gekauft = 0;
    game->privatbank.debit(h.titel, h.preis);
    // Must come before immobilieNebenkosten() below, which reads this index; otherwise the
    // previous home's costs would be booked.
    game->immobilieIndex = index;

    // The rent (or the previous home's running costs) gives way to this home's.
    Rechnungswesen &rw = game->rechnungswesen;
    if (rw.privatkosten.size() < Privatkostenart::Count)
        rw.privatkosten.resize(Privatkostenart::Count);
    // The slots are indexed by cost type, so the list is filled up to Count first; -1 stands for
    // no standing order.
    while (rw.privatDauerauftraege.size() < Privatkostenart::Count)
        rw.privatDauerauftraege.append(-1);
    // The old order has to be cancelled before its id is overwritten below, since this slot is
    // where the id is kept.
    const int alteId = rw.privatDauerauftraege.value(Privatkostenart::Miete, -1);
    game->privatbank.dauerauftraege.remove(alteId);
    const int nk = immobilieNebenkosten();
    rw.privatkosten[Privatkostenart::Miete] = 0;
    rw.privatkosten[Privatkostenart::Nebenkosten] = nk;
    // The running costs are listed under Nebenkosten, but their order id goes into the Miete slot,
    // where the next purchase looks for the order to cancel.
    rw.privatDauerauftraege[Privatkostenart::Miete] = game->privatbank.addDauerauftrag(
        QStringLiteral("Immobilienverwaltung"), QStringLiteral("Nebenkosten"), nk, 1);
    h.gekauft = 1;
    emit signalDataChanged();
    return true;
}

void Makler::save(QDataStream &out)
{
    // load() reads the fields in exactly this order and width, so a change here needs the same
    // change there.
    out << qint32(werbungZaehler) << qint32(immobilien.size());
    for (const Immobilie &h : qAsConst(immobilien))
        out << qint32(h.id) << h.bildName << qint32(h.kategorie) << h.titel << h.text << qint32(h.preis)
            << qint32(h.gekauft);
    DebugLog::line(QStringLiteral("Makler: ") + QString::number(immobilien.size())
                   + QStringLiteral(" Immobilien gespeichert."));
}

void Makler::load(QDataStream &in)
{
    immobilien.clear();
    werbungZaehler = SaveStream::readInt(in, 0, 1000000);
    // id, two empty strings, kategorie, two empty strings, preis, gekauft.
    const int n = SaveStream::readCount(in, 7 * 4);
    // The list was cleared above, so a count over Anzahl leaves it empty.
    if (!SaveStream::check(in, n <= Anzahl))
        return;
    int eigene = 0;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Immobilie h;
        qint32 id = 0, kategorie = 0, preis = 0, gekauft = 0;
        in >> id >> h.bildName >> kategorie >> h.titel >> h.text >> preis >> gekauft;
        // Checked before the append: a record with an unknown id or a category outside 0..2 ends
        // the loading and never enters the list.
        if (!SaveStream::check(in, Datenbank::immobilien.contains(id) && kategorie >= 0 && kategorie <= 2
                                       && preis >= 0 && (gekauft == 0 || gekauft == 1)))
            return;
        h.id = id;
        h.kategorie = kategorie;
        h.preis = preis;
        h.gekauft = gekauft;
        eigene += gekauft;
        immobilien.append(h);
    }
    // As gekauft is 0 or 1, the sum counts the owned homes; two records with 1 give 2 and fail.
    if (!SaveStream::check(in, eigene <= 1))
        return;
    DebugLog::line(QStringLiteral("Makler: ") + QString::number(n) + QStringLiteral(" Immobilien geladen."));
}
