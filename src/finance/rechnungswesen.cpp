/*
 * Keeps the company's books: running costs, customer invoices, collection claims and the player's
 * own bills. A delivered order becomes an invoice, which leaves the list when the customer pays or
 * when it is handed to collection, where it turns into an entry that pays out later. onDayChanged
 * drives this: it collects payments first, then checks the player's bills for warnings, seizure
 * and prison. Money moves through the accounts of the global game, which must exist before
 * initRechnungswesen can do its work. save and load have to keep the same field order.
 */
#include "finance/rechnungswesen.h"

#include "company/filialen.h"
#include "core/datenbank.h"
#include "core/fixkostenart.h"
#include "core/game.h"
#include "core/gamehost.h"
#include "core/privatkostenart.h"
#include "core/savestream.h"
#include "finance/geld.h"
#include "orders/auftrag.h"
#include "platform/debuglog.h"
#include "platform/gametime.h"
#include "platform/winrand.h"

#include <limits>

namespace {
// Lower bounds for the stored size of one record, handed to readCount along with the stream. A
// text counts with its length field alone, so an empty one still fits the bound.
constexpr int VariableKostenMinBytes = 4 + 4 + 4;
constexpr int RechnungMinBytes = 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4;
constexpr int InkassoMinBytes = 4 + 4 + 4 + 4;
constexpr int VerbindlichkeitMinBytes = 4 + 4 + 4 + 1;
constexpr int MaxInt = std::numeric_limits<int>::max();

// Without a game this is a null date, from which daysTo gives 0, so no waiting period counts as
// over.
QDate heute()
{
    return game ? game->datum : QDate();
}

// Pads with zeros: 42 becomes 000042.
QString nr6(int n)
{
    return QString::asprintf("%06d", n);
}
} // namespace

const char *const Rechnungswesen::Vermieter = "Hausverwaltung Brückner & Lahm";

// A standing order id of -1 means that the category has no order.
Rechnungswesen::Rechnungswesen(QObject *parent)
    : QObject(parent), fixkosten(Fixkostenarten, 0), privatkosten(Privatkostenarten, 0),
      privatDauerauftraege(Privatkostenarten, -1)
{
}

// Sets the opening costs and creates the matching standing orders. Staff and bank accounts are
// used here, so they have to be ready first. Each call adds new orders to the banks.
void Rechnungswesen::initRechnungswesen()
{
    if (!game)
        return;
    fahrtkosten = game->minKostenKilometer();
    kostenKran = 25000;
    kostenStapler = 10000;
    mahnTage = 0;

    privatkosten[Privatkostenart::Krankenversicherung] = 30000;
    privatkosten[Privatkostenart::Telefon] = 5500;
    privatkosten[Privatkostenart::UnterhaltPkw] = 10000;
    privatkosten[Privatkostenart::Miete] = 38000;
    privatkosten[Privatkostenart::Nebenkosten] = 9000;
    privatkosten[Privatkostenart::Kredite] = 0;

    fixkosten[Fixkostenart::Miete] = computeFilialeMiete(0, 0);
    fixkosten[Fixkostenart::Stromkosten] = computeFilialeStromkosten(0, 0);
    // Betriebskosten stays as the branches' set-up wrote it.
    fixkosten[Fixkostenart::Telefon] = 7500;
    fixkosten[Fixkostenart::Betriebshaftpflicht] = 0;
    fixkosten[Fixkostenart::Rechtsschutz] = 2199;
    fixkosten[Fixkostenart::Berufsgenossenschaft] = 4166;
    // Taken from the staff as it is now.
    fixkosten[Fixkostenart::Gehaelter] = game->personal.getGehaltssumme();
    // Clears the credit entry and every category after it, so the order of the enumeration matters
    // here.
    for (int k = Fixkostenart::Kredite; k < Fixkostenarten; ++k)
        fixkosten[k] = 0;
    // Comes after the entry was set to 0 above, so that the update has the last word.
    game->personal.updateBetriebshaftpflicht();

    Bank &privat = game->privatbank;
    // Drops ids from an earlier set-up before the new ones are stored.
    privatDauerauftraege.fill(-1);
    privatDauerauftraege[Privatkostenart::Krankenversicherung] = privat.addDauerauftrag(
        QStringLiteral("PK Nordrhein"), QStringLiteral("Beitrag Krankenversicherung"), 30000, 1);
    privatDauerauftraege[Privatkostenart::Telefon] =
        privat.addDauerauftrag(QStringLiteral("phoningComp"), QStringLiteral("Telefonrechnung"), 5500, 1);
    // The rent order carries the service charges too; Nebenkosten has none of its own.
    privatDauerauftraege[Privatkostenart::Miete] = privat.addDauerauftrag(
        QString::fromUtf8(Vermieter), QStringLiteral("Miete"),
        privatkosten[Privatkostenart::Miete] + privatkosten[Privatkostenart::Nebenkosten], 1);
    privatDauerauftraege[Privatkostenart::UnterhaltPkw] = privat.addDauerauftrag(
        QStringLiteral("Versicherung"), QStringLiteral("Beitrag KFZ Versicherung"), 10000, 6);

    // The ids of the business orders are not kept, so updatePrivatDauerauftrag has no counterpart
    // for them.
    Bank &geschaeft = game->geschaeftsbank;
    geschaeft.addDauerauftrag(QStringLiteral("Eris AG"), QStringLiteral("Rechtsschutzversicherung"), 2199, 1);
    // The fixed cost is a monthly share, while the order books twelve at once: 4166 * 12 = 49992
    // cents.
    geschaeft.addDauerauftrag(QStringLiteral("Berufsgenossenschaft"), QStringLiteral("Mitgliedsbeitrag"),
                              4166 * 12, 12);
}

// Adds in 64 bits so that large entries cannot overflow before the total is brought back to an
// int.
int Rechnungswesen::getFixkosten() const
{
    qint64 summe = 0;
    for (int k : fixkosten)
        summe += k;
    return Geld::halte(summe, "Fixkosten");
}

// The private bank's daily overdraft check takes this total as its measure.
int Rechnungswesen::getPrivatkosten() const
{
    qint64 summe = 0;
    for (int k : privatkosten)
        summe += k;
    return Geld::halte(summe, "Privatkosten");
}

// Stamped with today's date, by which onMonthChanged later drops the entry.
void Rechnungswesen::addVariableKosten(const QString &text, int betrag)
{
    variableKosten.append(VariableKosten{heute(), text, betrag});
}

// Lateness costs a tenth of the price and each point of damage a hundredth, both in whole cents
// rounded down. For a price of 12345, late and with 3 points of damage, that is 1234 + 3 * 123 =
// 1603.
int Rechnungswesen::abzugFuer(int preis, int beschaedigt, bool puenktlich)
{
    int abzug = 0;
    if (!puenktlich)
        abzug = preis / 10;
    if (beschaedigt > 0)
        abzug += beschaedigt * (preis / 100);
    return abzug;
}

// Bills an order and returns the new invoice number. The deduction is fixed here, so later changes
// to the order do not alter what the customer pays.
int Rechnungswesen::createRechnung(const Auftrag &auftrag)
{
    Rechnung r;
    r.nr = nextRechnungNr++;
    r.kunde = auftrag.frachtdaten.sender;
    r.auftrag = auftrag.nummer;
    r.datum = heute();
    r.betrag = auftrag.preis;
    r.abzug = abzugFuer(auftrag.preis, auftrag.beschaedigt, auftrag.puenktlich != 0);
    r.netto = auftrag.preis - r.abzug;
    rechnungen.insert(r.nr, r);
    if (game) {
        // Level 0 files the invoice itself; mahnen files levels 1 and 2 for the reminders.
        game->ablage.addKundenRechnung(auftrag.nummer, 0);
        // "Spediteur des Jahres": every delivered order is invoiced once, so
        // the invoice number counts the company's completed orders.
        if (r.nr >= AuftraegeFuerSpediteurDesJahres)
            game->praemien.grantAuszeichnung(4);
    }
    // Sent after the insertion, so listeners already find the new invoice.
    emit signalDataChanged();
    return r.nr;
}

// The payout ignores cents and is based on the full amount, not on the net one: 12345 gives 123 *
// 90 = 11070.
void Rechnungswesen::createInkasso(const Rechnung &rechnung)
{
    Inkassoeintrag e;
    e.id = nextInkassoId++;
    e.kunde = rechnung.kunde;
    e.datum = heute();
    e.betrag = (rechnung.betrag / 100) * 90;
    inkasso.insert(e.id, e);
}

// Changes the amount of an existing order in place, so its id stays valid. A category without an
// order, or one whose order is no longer at the bank, is left alone.
void Rechnungswesen::updatePrivatDauerauftrag(int kategorie, int betrag)
{
    if (!game || kategorie < 0 || kategorie >= Privatkostenarten)
        return;
    auto it = game->privatbank.dauerauftraege.find(privatDauerauftraege.at(kategorie));
    if (privatDauerauftraege.at(kategorie) == -1 || it == game->privatbank.dauerauftraege.end())
        return;
    it->betrag = betrag;
}

// The waiting period runs from the invoice date for the first reminder and from the last reminder
// after that. An invoice at the highest level gets no further one.
bool Rechnungswesen::mahnungMoeglich(int nr) const
{
    const auto it = rechnungen.constFind(nr);
    if (it == rechnungen.constEnd())
        return false;
    const QDate seit = it->mahnstufe == 0 ? it->datum : it->letzteMahnung;
    return it->mahnstufe < MaxMahnstufe && seit.isValid() && seit.daysTo(heute()) >= MahnFristTage;
}

// Collection is open only after the last reminder level, and only once the same waiting period has
// passed again.
bool Rechnungswesen::inkassoMoeglich(int nr) const
{
    const auto it = rechnungen.constFind(nr);
    return it != rechnungen.constEnd() && it->mahnstufe == MaxMahnstufe && it->letzteMahnung.isValid()
        && it->letzteMahnung.daysTo(heute()) >= MahnFristTage;
}

// Checks the conditions itself, so a call that comes too early changes nothing and returns false.
bool Rechnungswesen::mahnen(int nr)
{
    if (!mahnungMoeglich(nr))
        return false;
    Rechnung &r = rechnungen[nr];
    r.letzteMahnung = heute();
    ++r.mahnstufe;
    // Filed after the increment, so the letter carries the new level.
    if (game)
        game->ablage.addKundenRechnung(r.auftrag, r.mahnstufe);
    return true;
}

// The collection entry is made before the removal, because it takes customer and amount from the
// invoice.
bool Rechnungswesen::anInkassoGeben(int nr)
{
    if (!inkassoMoeglich(nr))
        return false;
    createInkasso(rechnungen.value(nr));
    rechnungen.remove(nr);
    return true;
}

// Pays a bill picked in a list. It returns false and books nothing if the bill has gone in the
// meantime.
bool Rechnungswesen::bezahleVerbindlichkeit(int index, const Verbindlichkeit &gewaehlt)
{
    if (!game)
        return false;
    // The list changes while the window is open (new fines, seizures, the
    // accountant), so a row's index alone may name another bill by now.
    if (index < 0 || index >= verbindlichkeiten.size() || !(verbindlichkeiten.at(index) == gewaehlt))
        index = verbindlichkeiten.indexOf(gewaehlt);
    // indexOf gives -1 when no equal bill is left.
    if (index < 0)
        return false;
    // Taken out as a copy, which the booking below still needs.
    const Verbindlichkeit v = verbindlichkeiten.takeAt(index);
    game->geschaeftsbank.debit(v.betreff, v.betrag);
    return true;
}

// Joins firm, trade and legal form with spaces; an unknown customer gives an empty string.
QString Rechnungswesen::kundenName(int kunde)
{
    if (!game || !game->kunden.isValid(kunde))
        return QString();
    const Kunde &k = game->kunden.getKunde(kunde);
    return Datenbank::firma.value(k.firma).name + QLatin1Char(' ') + Datenbank::gewerbetyp.value(k.gewerbetyp).name
        + QLatin1Char(' ') + Datenbank::rechtsform.value(k.rechtsform).name;
}

// Works through one day in a fixed order: incoming money is credited before the player's own bills
// can trigger a seizure from the same account.
void Rechnungswesen::onDayChanged()
{
    if (!game)
        return;
    const QDate tag = game->datum;

    // 1. Customers pay by payment morale, reminders and a call.
    QList<int> bezahlt;
    // Paid invoices are only noted here and removed after the loop, because removing them now
    // would invalidate the iterator.
    for (auto it = rechnungen.begin(); it != rechnungen.end(); ++it) {
        Rechnung &r = it.value();
        // The first chance to pay comes on the third day: an invoice of the 1st is skipped up to
        // the 3rd and tried on the 4th.
        if (!r.datum.isValid() || r.datum.daysTo(tag) <= 2)
            continue;
        if (!game->kunden.isValid(r.kunde))
            continue;
        const Kunde &kunde = game->kunden.getKunde(r.kunde);
        // The roll is 0 to 99 and pays when it does not exceed the limit. Morale 40 with two
        // reminders and a call gives 40 + 20 + 10 = 70, so 71 of 100 rolls pay. An unpaid invoice
        // gets a new roll the next day.
        const int wurf = WinRand::rand() % 100;
        if (wurf > kunde.zahlungsmoral + 10 * r.mahnstufe + (r.angerufen ? 10 : 0))
            continue;
        const QString name = kundenName(r.kunde);
        game->geschaeftsbank.credit(name, r.netto);

        // The cargo insurer pays the deduction above its deductible.
        const auto a = game->auftragsverwaltung.auftraege.constFind(r.auftrag);
        // The order may be gone from the list by now; then no insurance is paid, while the
        // customer's payment stands.
        if (a != game->auftragsverwaltung.auftraege.constEnd() && r.abzug > 0) {
            const QVector<Transportversicherung> &angebote = game->versicherungen.transportversicherungen;
            const int index = a->versicherung;
            // The index may be out of range, which counts as uninsured. With a deduction of 50000
            // and a deductible of 20000 the insurer pays 30000; a deduction no higher than the
            // deductible pays nothing.
            if (index >= 0 && index < angebote.size() && angebote.at(index).selbstbeteiligung < r.abzug) {
                // Copied, so the values stay usable whatever the premium raise does to the list of
                // offers.
                const Transportversicherung angebot = angebote.at(index);
                game->geschaeftsbank.credit(Datenbank::versicherung.value(angebot.versicherer).name
                                                + QStringLiteral("(AuftragNr: ") + nr6(r.auftrag)
                                                + QLatin1Char(')'),
                                            r.abzug - angebot.selbstbeteiligung);
                game->versicherungen.raiseTransportPremiumAfterClaim(angebot.versicherer);
            }
        }
        game->addLogMessage(name + QStringLiteral(" hat Rechnung ") + nr6(r.nr) + QStringLiteral(" bezahlt."));
        bezahlt.append(r.nr);
    }
    for (int nr : qAsConst(bezahlt))
        rechnungen.remove(nr);

    // 2. Collection pays out three days after the hand-over.
    for (auto it = inkasso.begin(); it != inkasso.end();) {
        if (it->datum.isValid() && it->datum.daysTo(tag) > 2) {
            game->geschaeftsbank.credit(QStringLiteral("Inkasso: ") + kundenName(it->kunde), it->betrag);
            // erase returns the following entry, so the iterator advances by itself only in the
            // other branch.
            it = inkasso.erase(it);
        } else {
            ++it;
        }
    }

    // 3. The player's own bills.
    checkVerbindlichkeiten();

    // 4.
    if (!bezahlt.isEmpty()) {
        // Only paid invoices are announced; a collection payout alone sends no signal.
        emit signalDataChanged();
        DebugLog::line(QString::number(bezahlt.size()) + QStringLiteral(" Rechnungen wurden bezahlt."));
    }

    // 5. Prison: four days away from the prison date.
    if (haftDatum.isValid() && haftDatum == tag && !game->vorspulen) {
        const QDate haft = haftDatum;
        game->fastForward(GameTime::make(haft.addDays(4), QTime(8, 0)), true);
        // The game is tested again because days pass inside the jump, and its state may have
        // changed meanwhile.
        if (game && game->host)
            game->host->showInfo(QStringLiteral("Haftende"),
                                 QStringLiteral("Sie sind aus dem Gefängnis entlassen worden."),
                                 QStringLiteral("haft"));
    }
}

// Rates the unpaid bills by age. Days 15 to 29 call for a warning, more than 90 for seizure, and
// in between a bill only adds to the sum. One overdue bill is enough to draw in all the others.
void Rechnungswesen::checkVerbindlichkeiten()
{
    const QDate tag = heute();
    qint64 summe = 0;
    bool warnung = false;
    bool pfaendung = false;
    for (const Verbindlichkeit &v : qAsConst(verbindlichkeiten)) {
        if (v.bezahlt)
            continue;
        summe += v.betrag;
        // A bill without a date counts as new, so it never triggers anything by itself but still
        // adds to the sum.
        const qint64 alter = v.datum.isValid() ? v.datum.daysTo(tag) : 0;
        if (alter >= 15 && alter <= 29)
            warnung = true;
        if (alter > 90)
            pfaendung = true;
    }
    // The 64-bit sum is held at the int limits, since the booking and the letter take an int.
    const int betrag = int(qBound<qint64>(std::numeric_limits<int>::min(), summe, MaxInt));

    // Seizure goes before a warning, and it ends the check for the day.
    if (pfaendung) {
        // The first two seizures take the money from the business account. The next one debits
        // nothing but sets a prison date 14 days ahead and starts the count again.
        if (pfaendungen < 2) {
            game->geschaeftsbank.debit(QStringLiteral("Zwangspfändung"), betrag);
            game->changeAnsehen(-5);
            verbindlichkeiten.clear();
            ++pfaendungen;
        } else {
            haftDatum = tag.addDays(14);
            game->ablage.addVerhaftung(haftDatum, 0);
            pfaendungen = 0;
            game->changeAnsehen(-10);
            verbindlichkeiten.clear();
        }
        // No bill is left to warn about, so the next one entering the window gets its letter at
        // once.
        mahnTage = 0;
        return;
    }
    if (warnung) {
        // A letter on the first day a bill is 15 to 29 days old and again
        // when the counter has run to 7, so at most one a week. A letter
        // restarts the counter at 1 (at 0 the next day would write again).
        if (mahnTage == 0 || mahnTage >= MaxMahnTage) {
            game->ablage.addMahnungForderung(betrag);
            mahnTage = 1;
        } else {
            ++mahnTage;
        }
        return;
    }
    // No bill in the warning window: the week since the last letter runs on,
    // so a bill entering the window is warned once that week is over.
    if (mahnTage > 0 && mahnTage < MaxMahnTage)
        ++mahnTage;
}

// Drops variable costs that have reached the age limit. Entries without a valid date stay, as
// their age is unknown.
void Rechnungswesen::onMonthChanged()
{
    const QDate tag = heute();
    for (auto it = variableKosten.begin(); it != variableKosten.end();) {
        if (it->datum.isValid() && tag.isValid() && it->datum.daysTo(tag) >= VariableKostenAlterTage)
            it = variableKosten.erase(it);
        else
            ++it;
    }
}

// Writes plain values without field names, so any change of order or type must be made in load as
// well. Integers are cast to qint32 to fix their stored width.
void Rechnungswesen::save(QDataStream &out)
{
    out << qint32(pfaendungen) << haftDatum << qint32(fahrtkosten) << qint32(kostenKran) << qint32(kostenStapler)
        << qint32(mahnTage);
    for (int k : qAsConst(privatkosten))
        out << qint32(k);
    for (int k : qAsConst(fixkosten))
        out << qint32(k);

    out << qint32(variableKosten.size());
    for (const VariableKosten &k : qAsConst(variableKosten))
        out << k.datum << k.text << qint32(k.betrag);
    DebugLog::line(QStringLiteral("Rechnungswesen: ") + QString::number(variableKosten.size())
                   + QStringLiteral(" variable Kosten gespeichert."));

    // The next number goes out before the invoices because load checks each invoice against it.
    // The phone call flag is not stored.
    out << qint32(nextRechnungNr) << qint32(rechnungen.size());
    for (const Rechnung &r : qAsConst(rechnungen))
        out << qint32(r.nr) << qint32(r.kunde) << qint32(r.auftrag) << r.datum << qint32(r.betrag)
            << qint32(r.mahnstufe) << r.letzteMahnung << qint32(r.abzug) << qint32(r.netto);
    DebugLog::line(QStringLiteral("Rechnungswesen: ") + QString::number(rechnungen.size())
                   + QStringLiteral(" offene Rechnungen gespeichert."));

    // Counter first again, for the same check on the entry ids.
    out << qint32(nextInkassoId) << qint32(inkasso.size());
    for (const Inkassoeintrag &e : qAsConst(inkasso))
        out << qint32(e.id) << qint32(e.kunde) << e.datum << qint32(e.betrag);
    DebugLog::line(QStringLiteral("Rechnungswesen: ") + QString::number(inkasso.size())
                   + QStringLiteral(" Inkassoeintraege gespeichert."));

    out << qint32(verbindlichkeiten.size());
    for (const Verbindlichkeit &v : qAsConst(verbindlichkeiten))
        out << v.datum << qint32(v.betrag) << v.betreff << v.bezahlt;
    DebugLog::line(QStringLiteral("Rechnungswesen: ") + QString::number(verbindlichkeiten.size())
                   + QStringLiteral(" Forderungen gespeichert."));

    // Stored in category order without a count, so the number of categories is part of the format.
    for (int id : qAsConst(privatDauerauftraege))
        out << qint32(id);
}

// Reads in the order of save and returns at the first error, with the blocks read so far already
// in place.
void Rechnungswesen::load(QDataStream &in)
{
    // The range matches checkVerbindlichkeiten, which never leaves more than 2 seizures on the
    // counter.
    pfaendungen = SaveStream::readInt(in, 0, 2);
    in >> haftDatum;
    fahrtkosten = SaveStream::readInt(in, 0, MaxInt);
    kostenKran = SaveStream::readInt(in, 0, MaxInt);
    kostenStapler = SaveStream::readInt(in, 0, MaxInt);
    mahnTage = SaveStream::readInt(in, 0, MaxMahnTage);
    for (int i = 0; i < Privatkostenarten; ++i) {
        // Costs are accepted without a range, unlike the counters and rates above.
        qint32 v = 0;
        in >> v;
        privatkosten[i] = v;
    }
    for (int i = 0; i < Fixkostenarten; ++i) {
        qint32 v = 0;
        in >> v;
        fixkosten[i] = v;
    }
    if (!SaveStream::ok(in))
        return;

    variableKosten.clear();
    int n = SaveStream::readCount(in, VariableKostenMinBytes);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        VariableKosten k;
        qint32 b = 0;
        in >> k.datum >> k.text >> b;
        k.betrag = b;
        // A record cut off by the end of the stream is not appended.
        if (SaveStream::ok(in))
            variableKosten.append(k);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Rechnungswesen: ") + QString::number(variableKosten.size())
                   + QStringLiteral(" variable Kosten geladen."));

    // Read first, as the upper limit for the invoice numbers that follow.
    nextRechnungNr = SaveStream::readInt(in, 1, MaxInt);
    n = SaveStream::readCount(in, RechnungMinBytes);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Rechnung r;
        qint32 nr = 0, kunde = 0, auftrag = 0, betrag = 0, stufe = 0, abzug = 0, netto = 0;
        in >> nr >> kunde >> auftrag >> r.datum >> betrag >> stufe >> r.letzteMahnung >> abzug >> netto;
        r.nr = nr;
        r.kunde = kunde;
        r.auftrag = auftrag;
        r.betrag = betrag;
        r.mahnstufe = stufe;
        r.abzug = abzug;
        r.netto = netto;
        // Numbers must be unique and below the next one to be given out, otherwise createRechnung
        // could later overwrite an open invoice. The reminder level has to be one that mahnen can
        // produce.
        if (!SaveStream::check(in, SaveStream::ok(in) && r.nr >= 1 && r.nr < nextRechnungNr
                                       && !rechnungen.contains(r.nr) && r.mahnstufe >= 0
                                       && r.mahnstufe <= MaxMahnstufe))
            return;
        rechnungen.insert(r.nr, r);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Rechnungswesen: ") + QString::number(rechnungen.size())
                   + QStringLiteral(" offene Rechnungen geladen."));

    nextInkassoId = SaveStream::readInt(in, 1, MaxInt);
    n = SaveStream::readCount(in, InkassoMinBytes);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Inkassoeintrag e;
        qint32 id = 0, kunde = 0, betrag = 0;
        in >> id >> kunde >> e.datum >> betrag;
        e.id = id;
        e.kunde = kunde;
        e.betrag = betrag;
        // The same rule for collection ids: unique and already given out.
        if (!SaveStream::check(in, SaveStream::ok(in) && e.id >= 1 && e.id < nextInkassoId
                                       && !inkasso.contains(e.id)))
            return;
        inkasso.insert(e.id, e);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Rechnungswesen: ") + QString::number(inkasso.size())
                   + QStringLiteral(" Inkassoeintraege geladen."));

    verbindlichkeiten.clear();
    n = SaveStream::readCount(in, VerbindlichkeitMinBytes);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Verbindlichkeit v;
        qint32 b = 0;
        in >> v.datum >> b >> v.betreff >> v.bezahlt;
        v.betrag = b;
        if (SaveStream::ok(in))
            verbindlichkeiten.append(v);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Rechnungswesen: ") + QString::number(verbindlichkeiten.size())
                   + QStringLiteral(" Forderungen geladen."));

    // -1 is allowed here because not every category has a standing order.
    for (int i = 0; i < Privatkostenarten; ++i)
        privatDauerauftraege[i] = SaveStream::readInt(in, -1, MaxInt);
}
