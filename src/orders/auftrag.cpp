/*
 * Turns an order's stored dates, times and windows into points in time, renders the order as text,
 * and compares and streams it. The ends of pickup and delivery are computed from their starts at
 * each call, so nothing derived is stored in the order. The text needs a customer list to resolve
 * sender and receiver, either passed in or taken from the running game. Equality and both stream
 * operators spell out the same fields, so a new field has to be added to all three.
 */
#include "orders/auftrag.h"

#include "orders/kunden.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "platform/gametime.h"

#include <QStringList>

QDateTime Auftrag::getAbholungStart() const
{
    return GameTime::make(frachtdaten.abholDatum, frachtdaten.abholZeit);
}

QDateTime Auftrag::getAbholungEnde() const
{
    // abholFenster counts minutes: a start of 08:00 and a window of 90 add 5400 seconds and give
    // 09:30. The cast comes before the multiplication, so a large window cannot overflow int.
    return getAbholungStart().addSecs(qint64(frachtdaten.abholFenster) * 60);
}

QDateTime Auftrag::getLieferungStart() const
{
    return GameTime::make(frachtdaten.lieferDatum, frachtdaten.lieferZeit);
}

QDateTime Auftrag::getLieferungEnde() const
{
    return getLieferungStart().addSecs(qint64(frachtdaten.lieferFenster) * 60);
}

namespace {

QString stadtName(const Kunden &kunden, int kunde)
{
    // An index that is not valid in the list gives an empty text, so a description can still be
    // built for such an order.
    if (!kunden.isValid(kunde))
        return QString();
    return Datenbank::stadt.value(kunden.getKunde(kunde).stadt).name;
}

QString firmenText(const Kunden &kunden, int kunde)
{
    if (!kunden.isValid(kunde))
        return QString();
    const Kunde &k = kunden.getKunde(kunde);
    return Datenbank::firma.value(k.firma).name + QLatin1Char(' ')
        + Datenbank::gewerbetyp.value(k.gewerbetyp).name + QLatin1Char(' ')
        + Datenbank::rechtsform.value(k.rechtsform).name;
}

QString zeitText(const QDateTime &dt)
{
    return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

} // namespace

QString Auftrag::toString() const
{
    if (Game *g = Game::instance())
        return toString(g->kunden);
    // With no game running, a default-constructed customer list takes its place, so both forms
    // share one path.
    static const Kunden leer;
    return toString(leer);
}

QString Auftrag::toString(const Kunden &kunden) const
{
    const WareInfo ware = Datenbank::waren.value(frachtdaten.ware);
    QStringList z;
    z << tr("Auftrag Nr. ") + QString::asprintf("%06d", nummer);
    // preis is in cents: 123405 becomes 1234,05 EUR, with %02d keeping the leading zero.
    z << tr("Preis: ") + QString::asprintf("%d,%02d EUR", preis / 100, qAbs(preis % 100));
    z << tr("Ware: ") + ware.name;
    z << tr("Menge: ") + QString::number(frachtdaten.menge)
            + (ware.stueckgut ? tr(" Stk") : tr(" EPAL"));
    z << tr("Von: ") + stadtName(kunden, frachtdaten.sender);
    z << tr("Nach: ") + stadtName(kunden, frachtdaten.empfaenger);
    z << tr("Sender: ") + firmenText(kunden, frachtdaten.sender);
    z << tr("Empfänger: ") + firmenText(kunden, frachtdaten.empfaenger);
    z << tr("Abholung: ") + zeitText(getAbholungStart()) + tr(" Uhr - ")
            + zeitText(getAbholungEnde()) + tr(" Uhr");
    z << tr("Lieferung: ") + zeitText(getLieferungStart()) + tr(" Uhr - ")
            + zeitText(getLieferungEnde()) + tr(" Uhr");
    return z.join(QLatin1Char('\n'));
}

bool Auftrag::operator==(const Auftrag &o) const
{
    return nummer == o.nummer && status == o.status && datum == o.datum && preis == o.preis
        && offeneMenge == o.offeneMenge && versicherung == o.versicherung
        && anrufVerpasst == o.anrufVerpasst && anrufAnliegen == o.anrufAnliegen
        && puenktlich == o.puenktlich && beschaedigt == o.beschaedigt
        && frachtdaten == o.frachtdaten;
}

QDataStream &operator<<(QDataStream &out, const Auftrag &a)
{
    // Sequence and widths are the savegame format: operator>> reads them in the same order, and
    // AuftragBytes in the order manager has to match the record's size.
    out << qint32(a.nummer) << qint32(a.status) << a.datum << qint32(a.preis)
        << qint32(a.offeneMenge) << qint32(a.versicherung) << qint32(a.anrufVerpasst)
        << qint32(a.anrufAnliegen) << a.puenktlich << qint32(a.beschaedigt) << a.frachtdaten;
    return out;
}

QDataStream &operator>>(QDataStream &in, Auftrag &a)
{
    qint32 nummer = 0, status = 0, preis = 0, offeneMenge = 0, versicherung = 0,
           anrufVerpasst = 0, anrufAnliegen = 0, beschaedigt = 0;
    QDate datum;
    bool puenktlich = true;
    Frachtdaten f;
    in >> nummer >> status >> datum >> preis >> offeneMenge >> versicherung >> anrufVerpasst
       >> anrufAnliegen >> puenktlich >> beschaedigt >> f;
    // The target is overwritten even if the stream failed, so the caller must check the stream
    // before using the order, as Auftragsverwaltung::load() does.
    a = Auftrag();
    a.nummer = nummer;
    a.status = status;
    a.datum = datum;
    a.preis = preis;
    a.offeneMenge = offeneMenge;
    a.versicherung = versicherung;
    a.anrufVerpasst = anrufVerpasst;
    a.anrufAnliegen = anrufAnliegen;
    a.puenktlich = puenktlich;
    a.beschaedigt = beschaedigt;
    a.frachtdaten = f;
    return in;
}
