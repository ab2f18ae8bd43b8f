/*
 * Runs the company's staff: hiring, pay, training, absence and dismissal, plus the bills and
 * reminders that accountants handle on their own. Employees are held by id in mitarbeiter, while
 * each branch carries head counts per profession that are reached through zaehler() and must
 * change with every hire, move and departure. The day, week and month handlers move people between
 * statuses and book the costs in the bank and the bookkeeping. Their steps, and the draws from the
 * random generator, depend on their order. load() mirrors save() and expects branches, road trains
 * and the bank to be read already.
 */
#include "company/personal.h"

#include "core/beruf.h"
#include "core/datenbank.h"
#include "core/fixkostenart.h"
#include "core/qualifikation.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <limits>

namespace {

// Eight ints, a date, seven ints and the history count.
constexpr int MitarbeiterBytes = 8 * 4 + 4 + 7 * 4 + 4;
// A date and four numbers, 20 bytes per entry.
constexpr int StatistikBytes = 4 + 4 * 4;

// These two texts are also the key by which findeHaftpflicht() recognises the order, so changing
// them would leave orders in existing saves unmatched.
const QString HaftpflichtText = QStringLiteral("Betriebshaftpflicht");
const QString HaftpflichtEmpfaenger = QStringLiteral("Eris AG");

void schreibeStatistik(QDataStream &out, const QList<PersonalStatistik> &liste)
{
    out << qint32(liste.size());
    for (const PersonalStatistik &s : liste)
        out << s.datum << qint32(s.fahrer) << qint32(s.disposition) << qint32(s.buchhaltung) << qint32(s.fuhrpark);
}

// Hands the count back for the log. A list longer than the limit fails before the old one is
// cleared.
bool leseStatistik(QDataStream &in, QList<PersonalStatistik> &liste, int &anzahl)
{
    anzahl = SaveStream::readCount(in, StatistikBytes);
    if (!SaveStream::check(in, anzahl <= Personal::MaxStatistik))
        return false;
    liste.clear();
    for (int i = 0; i < anzahl && SaveStream::ok(in); ++i) {
        PersonalStatistik s;
        qint32 v[4];
        in >> s.datum;
        for (qint32 &x : v)
            in >> x;
        s.fahrer = v[0];
        s.disposition = v[1];
        s.buchhaltung = v[2];
        s.fuhrpark = v[3];
        liste.append(s);
    }
    return SaveStream::ok(in);
}

// Drops the oldest entries first, so a list never grows past the length that leseStatistik()
// accepts.
void anhaengen(QList<PersonalStatistik> &liste, const PersonalStatistik &s)
{
    while (liste.size() >= Personal::MaxStatistik)
        liste.removeFirst();
    liste.append(s);
}

// Returns a reference so the caller can add to the field directly. Any profession outside 0 to 2
// lands in fuhrpark, so callers must filter first.
int &nachBeruf(PersonalStatistik &s, int beruf)
{
    switch (beruf) {
    case 0: return s.fahrer;
    case 1: return s.disposition;
    case 2: return s.buchhaltung;
    default: return s.fuhrpark;
    }
}

} // namespace

// The bounds are inclusive: 3 employees cost 2400, 4 cost 4750 and 51 cost 34900. With no staff
// the lowest step still applies.
int Personal::haftpflichtPraemie(int anzahl)
{
    if (anzahl <= 3)
        return 2400;
    if (anzahl <= 10)
        return 4750;
    if (anzahl <= 50)
        return 18100;
    return 34900;
}

Personal::Personal(QObject *parent) : QObject(parent) {}

// Points into the branch record itself, so callers change the count in place. Null means no game,
// an unknown branch or an unknown profession, and each caller has to test for it.
int *Personal::zaehler(int filiale, int beruf)
{
    if (!game)
        return nullptr;
    auto it = game->filialen.filialen.find(filiale);
    if (it == game->filialen.filialen.end())
        return nullptr;
    switch (beruf) {
    case 0: return &it->fahrer;
    case 1: return &it->disponenten;
    case 2: return &it->buchhalter;
    case 3: return &it->mechaniker;
    default: return nullptr;
    }
}

void Personal::initPersonal()
{
    if (!game)
        return;
    // Difficulty 3 starts with three drivers and three dispatchers, difficulty 2 with nobody.
    int fahrer = 0, disponenten = 0;
    switch (game->schwierigkeit) {
    case 0: fahrer = 2; break;
    case 1: fahrer = 1; break;
    case 2: break;
    case 3: fahrer = 3; disponenten = 3; break;
    default: fahrer = 1; break;
    }
    // Draw order per employee: sex, first name, surname, motivation.
    for (int i = 0; i < fahrer + disponenten; ++i) {
        Mitarbeiter m;
        // Drivers come first: with 3 and 3, indexes 0 to 2 are drivers and 3 to 5 dispatchers.
        m.beruf = i < fahrer ? 0 : 1;
        m.status = Mitarbeiter::Aktiv;
        m.geschlecht = WinRand::rand() % 2;
        m.vorname = randomVorname(1, m.geschlecht);
        m.nachname = randomNachname(1);
        m.filiale = game->filialen.hauptfilialeId;
        m.gehalt = StartGehalt;
        m.eingestellt = game->datum;
        // Gives 35 to 64.
        m.motivation = 35 + WinRand::rand() % 30;
        addMitarbeiter(m);
    }
    // Called once after the loop, because addMitarbeiter() does not touch the insurance.
    updateBetriebshaftpflicht();
}

// Counted in the employee's own branch (for a new hire the head branch),
// so that leaving and moving later change the same counter.
int Personal::addMitarbeiter(Mitarbeiter m)
{
    if (game && !game->filialen.filialen.contains(m.filiale))
        m.filiale = game->filialen.hauptfilialeId;
    if (int *z = zaehler(m.filiale, m.beruf))
        ++*z;
    // Replaces whatever id the caller set. Ids only rise, so one that belonged to a dismissed
    // employee is not handed out again.
    m.id = nextId;
    mitarbeiter.insert(m.id, m);
    ++nextId;
    emit signalDataChanged();
    return m.id;
}

// Adds every record whatever its status, in 64 bits, and clamps the total to the int range instead
// of letting it overflow.
int Personal::getGehaltssumme() const
{
    qint64 summe = 0;
    for (const Mitarbeiter &m : mitarbeiter)
        summe += m.gehalt;
    return int(qBound<qint64>(std::numeric_limits<int>::min(), summe, std::numeric_limits<int>::max()));
}

// The liability order on the business account: the remembered id, else the
// newest order with its booking text (a loaded game does not carry the id).
int Personal::findeHaftpflicht()
{
    if (!game)
        return -1;
    // The loop runs on past a match, so the last one found wins; -1 means there is none.
    int id = -1;
    for (const Dauerauftrag &d : qAsConst(game->geschaeftsbank.dauerauftraege))
        if (d.text == HaftpflichtText && d.empfaenger == HaftpflichtEmpfaenger)
            id = d.id;
    return id;
}

void Personal::updateBetriebshaftpflicht()
{
    if (!game)
        return;
    // The premium follows the number of records, including people who have not started yet or are
    // under notice.
    const int praemie = haftpflichtPraemie(mitarbeiter.size());
    if (game->rechnungswesen.fixkosten.size() > 4)
        game->rechnungswesen.fixkosten[4] = praemie;
    // Old orders must go before the new one is added, because the search below matches by text and
    // would remove the new one too. That loop ends since each pass deletes the order it has just
    // found.
    if (haftpflichtDauerauftragId != -1)
        game->geschaeftsbank.dauerauftraege.remove(haftpflichtDauerauftragId);
    // Any further one would book the premium twice.
    for (int alt = findeHaftpflicht(); alt != -1; alt = findeHaftpflicht())
        game->geschaeftsbank.dauerauftraege.remove(alt);
    // The order carries twelve times the premium: five employees give 12 * 4750 = 57000.
    haftpflichtDauerauftragId =
        game->geschaeftsbank.addDauerauftrag(HaftpflichtEmpfaenger, HaftpflichtText, 12 * praemie, 12);
}

// The bracket before the profession is left open on purpose of the callers' texts, which begin
// with the closing one.
QString Personal::nameText(const Mitarbeiter &m)
{
    return Datenbank::vorname.value(m.vorname).name + QLatin1Char(' ') + Datenbank::nachname.value(m.nachname).name
        + QStringLiteral(" (") + Beruf::text(m.beruf);
}

// Only someone active for more than a full month passes: a start on 1 March fails on 1 April and
// passes on 2 April. People who are away or under notice fail as well, which keeps them out of new
// sick notes and holidays.
bool Personal::eingearbeitet(const Mitarbeiter &m) const
{
    return game && m.status == Mitarbeiter::Aktiv && m.eingestellt.isValid()
        && game->datum > m.eingestellt.addMonths(1);
}

// One active accountant is enough; while all of them are sick, on holiday or under notice, the
// automatic work rests.
bool Personal::buchhalterAktiv() const
{
    for (const Mitarbeiter &m : mitarbeiter)
        if (m.beruf == 2 && m.status == Mitarbeiter::Aktiv)
            return true;
    return false;
}

// Uses game unchecked: callers come here only after eingearbeitet(), which is false without a
// game. They also emit signalDataChanged() themselves.
void Personal::meldeKrank(Mitarbeiter &m)
{
    // The letter reads the record as it was before the sick note.
    game->ablage.addKrankmeldung(m.id);
    // All three days go on record at once, not as they pass.
    m.fehlzeiten += 3;
    m.status = Mitarbeiter::Krank;
    m.resttage = 3;
    game->addLogMessage(nameText(m) + QStringLiteral(") hat sich krankgemeldet."));
    emit signalKalenderEintragKrank(m.id, game->datum, 3);
}

// Only marks the employees. They keep their record, branch count and road train, and are paid,
// until onMonthChanged() removes them. Returns how many were marked; ids that are unknown or not
// active are skipped.
int Personal::entlassen(const QList<int> &ids)
{
    int n = 0;
    for (int id : ids) {
        auto it = mitarbeiter.find(id);
        if (it == mitarbeiter.end() || it->status != Mitarbeiter::Aktiv)
            continue;
        it->status = Mitarbeiter::Gekuendigt;
        ++n;
    }
    if (n > 0)
        emit signalDataChanged();
    return n;
}

int Personal::aendereGehalt(const QList<int> &ids, double prozent)
{
    // A cut stops at half the salary and a raise at double.
    prozent = qBound(-50.0, prozent, 100.0);
    int n = 0;
    for (int id : ids) {
        auto it = mitarbeiter.find(id);
        if (it == mitarbeiter.end() || it->status != Mitarbeiter::Aktiv)
            continue;
        // Motivation moves by the same percentage as pay: 5 percent turns 200000 into 210000 and a
        // motivation of 60 into 63. Both changes are cut to whole numbers.
        const qint64 gehalt = it->gehalt + qint64(it->gehalt * prozent / 100.0);
        it->gehalt = int(qBound<qint64>(0, gehalt, std::numeric_limits<int>::max()));
        it->motivation = qBound(0, it->motivation + int(it->motivation * prozent / 100.0), 100);
        ++n;
    }
    if (n > 0)
        emit signalDataChanged();
    return n;
}

// Moves active staff to another branch and returns how many moved. Drivers, profession 0, are
// passed over.
int Personal::zuweisen(const QList<int> &ids, int filialeId)
{
    if (!game || !game->filialen.filialen.contains(filialeId))
        return 0;
    int n = 0;
    for (int id : ids) {
        auto it = mitarbeiter.find(id);
        if (it == mitarbeiter.end() || it->status != Mitarbeiter::Aktiv || it->beruf == 0
            || it->filiale == filialeId)
            continue;
        // Both counters must change before filiale is overwritten, as the old branch is known only
        // from the record.
        if (int *alt = zaehler(it->filiale, it->beruf))
            *alt = qMax(0, *alt - 1);
        if (int *neu = zaehler(filialeId, it->beruf))
            ++*neu;
        it->filiale = filialeId;
        ++n;
    }
    if (n > 0)
        emit signalDataChanged();
    return n;
}

// Encodes the limits for autoBezahlen(): -2 means unlimited and -1 switched off. An amount of 0 or
// less becomes -1, and one such limit is enough to stop all automatic payments.
void Personal::setBuchhalterLimits(bool unbegrenzt, qint64 monat, qint64 rechnung)
{
    const auto limit = [](qint64 cent) {
        return cent <= 0 ? -1 : int(qMin<qint64>(cent, std::numeric_limits<int>::max()));
    };
    maxMonat = unbegrenzt ? -2 : limit(monat);
    maxRechnung = unbegrenzt ? -2 : limit(rechnung);
}

// Each bound is clamped on its own; their order relative to each other is left to the caller.
void Personal::setGewinnSpanne(int min, int max)
{
    minGewinn = qBound(0, min, 99);
    maxGewinn = qBound(0, max, 99);
}

// The courses a profession can take, as a bit mask. Professions without any get 0, so training
// costs them nothing and adds no qualification.
int Personal::kurseVonBeruf(int beruf)
{
    switch (beruf) {
    case 0: return Qualifikation::bit(Qualifikation::Stapler) | Qualifikation::bit(Qualifikation::Kran)
                 | Qualifikation::bit(Qualifikation::Gefahrgut);
    case 1: return Qualifikation::bit(Qualifikation::Fachkraft) | Qualifikation::bit(Qualifikation::MAFuehrung)
                 | Qualifikation::bit(Qualifikation::Aquisition);
    case 2: return Qualifikation::bit(Qualifikation::Controlling) | Qualifikation::bit(Qualifikation::SAP)
                 | Qualifikation::bit(Qualifikation::Steuerrecht);
    default: return 0;
    }
}

int Personal::kursGebuehr(int bit)
{
    // Indexed by bit number, not by mask, so the entries must stay in the order of the
    // qualification numbers.
    static const int gebuehren[Qualifikation::Count] = {12000, 25000, 45000, 55000, 29000, 13000,
                                                         125000, 145000, 77500};
    return bit >= 0 && bit < Qualifikation::Count ? gebuehren[bit] : 0;
}

int Personal::schulungsKosten(const Mitarbeiter &m, int kurse)
{
    // Keeps what is ticked, fits the profession and is not yet held: whoever already has one of
    // two ticked courses pays for the other only.
    const int offen = kurse & kurseVonBeruf(m.beruf) & ~m.qualifikation;
    int summe = 0;
    for (int bit = 0; bit < Qualifikation::Count; ++bit)
        if (offen & Qualifikation::bit(bit))
            summe += kursGebuehr(bit);
    return summe;
}

int Personal::schulen(const QList<int> &ids, int kurse)
{
    // Drops bits that stand for no known course.
    kurse &= Qualifikation::Mask;
    if (!game)
        return 0;
    // Everyone selected gains motivation and counts, whatever was ticked and
    // whatever their status; the count only goes on when a fee is paid.
    qint64 kosten = 0;
    int n = 0;
    for (int id : ids) {
        auto it = mitarbeiter.find(id);
        if (it == mitarbeiter.end())
            continue;
        // The fee has to be worked out before the new bits are set, or every course would count as
        // already held.
        kosten += schulungsKosten(*it, kurse);
        it->qualifikation |= kurse & kurseVonBeruf(it->beruf);
        // Adds 5 to 15 percent of the present motivation, cut to a whole number: at 50 a draw of
        // 10 percent gives 55, while below 7 even 15 percent adds nothing.
        it->motivation = qMin(100, it->motivation + (5 + WinRand::rand() % 11) * it->motivation / 100);
        ++n;
    }
    // One sum for the whole group, so the bank and the variable costs each get a single entry.
    const int gebuehr = int(qMin<qint64>(kosten, std::numeric_limits<int>::max()));
    if (gebuehr > 0) {
        game->geschaeftsbank.debit(tr("Gebühr MA-Schulungen"), gebuehr);
        game->rechnungswesen.addVariableKosten(tr("Mitarbeiter Schulung"), gebuehr);
        anzahlGeschulte += n;
    }
    if (anzahlGeschulte >= 100)
        game->praemien.grantAuszeichnung(8);
    if (n > 0)
        emit signalDataChanged();
    return gebuehr;
}

void Personal::onDayChanged()
{
    if (!game)
        return;

    // 1. Back from sickness or holiday.
    int zurueck = 0;
    for (Mitarbeiter &m : mitarbeiter) {
        if (m.status != Mitarbeiter::Krank && m.status != Mitarbeiter::Urlaub)
            continue;
        // This runs before today's sick draw, so a new sick note loses no day at once: resttage 3
        // goes to 2, 1 and 0 on the next three mornings, and the third brings the employee back.
        if (m.resttage > 0)
            --m.resttage;
        if (m.resttage != 0)
            continue;
        if (m.status == Mitarbeiter::Krank) {
            // Recovery adds 1 and a holiday 4, and neither lifts anyone above 99: 95 becomes 99
            // after a holiday, 96 stays.
            if (m.motivation < 99)
                m.motivation += 1;
        } else if (m.motivation < 96) {
            m.motivation += 4;
        }
        m.status = Mitarbeiter::Aktiv;
        ++zurueck;
    }
    if (zurueck > 0) {
        emit signalDataChanged();
        DebugLog::line(QString::number(zurueck) + QStringLiteral(" Mitarbeiter sind wieder da."));
    }

    // 2. One employee in 45 mornings falls sick.
    if (WinRand::rand() % 45 == 0 && !mitarbeiter.isEmpty()) {
        // Picks by position rather than by id, because ids have gaps once people have left.
        const int k = WinRand::rand() % mitarbeiter.size();
        auto it = mitarbeiter.begin() + k;
        // If the draw hits someone new, away or under notice, nobody falls sick; there is no
        // second pick.
        if (eingearbeitet(*it)) {
            meldeKrank(*it);
            emit signalDataChanged();
            DebugLog::line(QStringLiteral("1 Mitarbeiter sind krank."));
        }
    }

    // 3. and 4. The accountants' own work.
    autoBezahlen();
    // Like the payments just before, this comes after the sick draw: if the only accountant fell
    // sick this morning, no bill is paid and no reminder goes out.
    autoMahnungen();

    // 5. The dispatchers' own work starts counting afresh every morning.
    for (Mitarbeiter &m : mitarbeiter)
        if (m.beruf == 1)
            m.tageszaehler = 0;
}

void Personal::autoBezahlen()
{
    if (!game || !buchhalterAktiv() || maxRechnung == -1 || maxMonat == -1)
        return;
    QVector<Verbindlichkeit> &rechnungen = game->rechnungswesen.verbindlichkeiten;
    // No increment here: paying removes the entry and the next bill moves into its place, so only
    // a skipped bill advances i.
    for (int i = 0; i < rechnungen.size();) {
        Verbindlichkeit &v = rechnungen[i];
        const qint64 betrag = v.betrag;
        // The limit per bill is inclusive, the monthly one is not. With a monthly limit of 100000
        // and 60000 already paid, a bill of 40000 stays open and one of 39999 is paid. A skipped
        // bill does not end the loop, so a smaller one further on can still fit.
        const bool zahlen = !v.bezahlt
            && (maxRechnung == -2 || (betrag <= maxRechnung && qint64(monatsBezahlt) + betrag < maxMonat));
        if (!zahlen) {
            ++i;
            continue;
        }
        v.bezahlt = true;
        game->geschaeftsbank.debit(v.betreff, v.betrag);
        monatsBezahlt = int(qBound<qint64>(0, qint64(monatsBezahlt) + betrag, std::numeric_limits<int>::max()));
        // v refers into the vector, so the removal has to come last.
        rechnungen.remove(i);
    }
}

void Personal::autoMahnungen()
{
    if (!game || !buchhalterAktiv())
        return;
    for (Rechnung &r : game->rechnungswesen.rechnungen) {
        // The first reminder is due 10 days after the invoice date, the second 10 days after the
        // first: an invoice of 1 March can get them on 11 and 21 March. From level 2 on nothing
        // more happens here.
        const bool faellig = (r.mahnstufe == 0 && r.datum.isValid() && game->datum >= r.datum.addDays(10))
            || (r.mahnstufe == 1 && (!r.letzteMahnung.isValid() || game->datum >= r.letzteMahnung.addDays(10)));
        if (!faellig)
            continue;
        r.mahnstufe += 1;
        r.letzteMahnung = game->datum;
        emit signalMahnungChanged();
    }
}

void Personal::onWeekChanged()
{
    if (!game)
        return;
    // The handler runs on the first day of the new week, so the figures are dated the day before.
    const QDate tag = game->datum.addDays(-1);

    // 1. Salaries and head counts per profession.
    PersonalStatistik gehalt, anzahl;
    gehalt.datum = tag;
    anzahl.datum = tag;
    for (const Mitarbeiter &m : qAsConst(mitarbeiter)) {
        // New hires who have not started are left out; people under notice still count. The range
        // check matters because nachBeruf() would book an unknown profession under fuhrpark.
        if (m.status == Mitarbeiter::Eingestellt || m.beruf < 0 || m.beruf > 3)
            continue;
        nachBeruf(gehalt, m.beruf) += m.gehalt;
        nachBeruf(anzahl, m.beruf) += 1;
    }
    anhaengen(gehaltStatistik, gehalt);
    anhaengen(anzahlStatistik, anzahl);

    // 2. Every employee's week.
    for (Mitarbeiter &m : mitarbeiter) {
        // Making room before appending keeps the history within the length that loadHistorie()
        // accepts.
        while (m.historie.size() >= Mitarbeiter::MaxHistorie)
            m.historie.removeFirst();
        // Stores the running totals as they stand, not the week's increase.
        m.historie.append(MitarbeiterWoche{tag, m.fehlzeiten, m.urlaub, m.motivation});
    }

    // 3. At most one holiday a week; everyone else at work tires a little.
    if (mitarbeiter.isEmpty())
        return;
    const int kandidat = WinRand::rand() % mitarbeiter.size();
    int urlauber = 0;
    int index = 0;
    for (Mitarbeiter &m : mitarbeiter) {
        // Everyone draws a number, whatever their status. One in four hits the holiday branch,
        // where only the candidate can go; the others who are active lose a point of motivation,
        // and those who hit without being the candidate lose none.
        const int r = WinRand::rand();
        if (r % 4 == 0) {
            if (index == kandidat && eingearbeitet(m)) {
                m.urlaub += 2;
                m.status = Mitarbeiter::Urlaub;
                m.resttage = 2;
                game->addLogMessage(nameText(m) + QStringLiteral(") hat Urlaub."));
                emit signalKalenderEintragMitarbeiterUrlaub(m.id, game->datum, 2);
                ++urlauber;
            }
        } else if (m.status == Mitarbeiter::Aktiv && m.motivation > 0) {
            m.motivation -= 1;
        }
        ++index;
    }
    if (urlauber > 0) {
        emit signalDataChanged();
        DebugLog::line(QString::number(urlauber) + QStringLiteral(" Mitarbeiter sind im Urlaub."));
    }
}

void Personal::onMonthChanged()
{
    if (!game)
        return;

    // 1. Those hired last month start today.
    int begonnen = 0;
    for (Mitarbeiter &m : mitarbeiter) {
        if (m.status != Mitarbeiter::Eingestellt)
            continue;
        m.status = Mitarbeiter::Aktiv;
        // The first working day is today, so eingearbeitet() stays false for the coming month.
        m.eingestellt = game->datum;
        if (m.geschlecht == 0)
            game->addLogMessage(QStringLiteral("Herr ") + nameText(m)
                                + QStringLiteral(") hat heute seinen ersten Arbeitstag."));
        else
            game->addLogMessage(QStringLiteral("Fraue ") + nameText(m)
                                + QStringLiteral(") hat heute ihren ersten Arbeitstag."));
        ++begonnen;
    }
    if (begonnen > 0) {
        emit signalDataChanged();
        emit signalChangeKosten();
        DebugLog::line(QString::number(begonnen) + QStringLiteral(" Mitarbeiter haben mit der Arbeit begonnen."));
    }

    // 2. Those under notice leave; they are counted out of their own branch.
    QList<int> gehen;
    // Ids are collected first, since taking records out while looping over them would upset the
    // iteration.
    for (const Mitarbeiter &m : qAsConst(mitarbeiter))
        if (m.status == Mitarbeiter::Gekuendigt)
            gehen.append(m.id);
    for (int id : qAsConst(gehen)) {
        // The counters are lowered while the records still tell branch and profession; the next
        // loop takes the records out.
        const Mitarbeiter &m = mitarbeiter[id];
        if (int *z = zaehler(m.filiale, m.beruf))
            *z = qMax(0, *z - 1);
    }
    for (int id : qAsConst(gehen)) {
        // A copy, because the name and profession are still needed after the entry is gone.
        const Mitarbeiter m = mitarbeiter.take(id);
        game->addLogMessage(nameText(m) + QStringLiteral(") wurde entlassen."));
        // A dispatcher is named only by the road train, so every train is looked at.
        for (Gespann &g : game->fuhrpark.gespanne) {
            if (m.beruf == 0 && g.fahrerId == m.id)
                g.fahrerId = -1;
            else if (m.beruf == 1 && g.disponentId == m.id)
                g.disponentId = -1;
        }
    }
    if (!gehen.isEmpty()) {
        emit signalDataChanged();
        emit signalChangeKosten();
        DebugLog::line(QStringLiteral("Es wurden ") + QString::number(gehen.size())
                       + QStringLiteral(" Mitarbeiter entlassen."));
    }

    // 3. Salaries of those who stay.
    const int summe = getGehaltssumme();
    if (summe > 0)
        game->geschaeftsbank.debit(QStringLiteral("Gehälter"), summe);
    DebugLog::line(QStringLiteral("Gehaelter wurden abgebucht."));

    // 4. Unhappy staff give notice or call in sick.
    int ereignisse = 0;
    bool alleMotiviert = true;
    for (Mitarbeiter &m : mitarbeiter) {
        // Below 30 one in three gives notice, from 31 to 44 one in five calls in sick, and exactly
        // 30 does neither. The random number is drawn only when the other conditions hold. Whoever
        // gives notice here stays until the next month change and is paid once more then.
        if (m.motivation < 30 && eingearbeitet(m) && WinRand::rand() % 3 == 0) {
            game->ablage.addKuendigung(m.id);
            m.status = Mitarbeiter::Gekuendigt;
            game->addLogMessage(nameText(m) + QStringLiteral(") hat gekündigt."));
            ++ereignisse;
        } else if (m.motivation > 30 && m.motivation < 45 && eingearbeitet(m) && WinRand::rand() % 5 == 0) {
            meldeKrank(m);
            ++ereignisse;
        }
        // One employee at 80 or less is enough to miss the title, even one who is away or under
        // notice.
        if (m.motivation <= 80)
            alleMotiviert = false;
    }
    // The boss of the year keeps every employee highly motivated.
    if (!mitarbeiter.isEmpty())
        chefDesJahres = alleMotiviert;
    if (ereignisse > 0) {
        emit signalDataChanged();
        DebugLog::line(QString::number(ereignisse) + QStringLiteral(" Mitarbeiter haben gekuendigt oder sind krank."));
    }
    // More than five months must have passed: founded on 1 January, 1 June is too early and 2 June
    // is enough.
    if (chefDesJahres && game->gruendungsDatum.isValid() && game->gruendungsDatum.addMonths(5) < game->datum)
        game->praemien.grantAuszeichnung(5);

    // 5. and 6.
    monatsBezahlt = 0;
    // Step 4 removes nobody, so this matches the sum debited above.
    if (game->rechnungswesen.fixkosten.size() > Fixkostenart::Gehaelter)
        game->rechnungswesen.fixkosten[Fixkostenart::Gehaelter] = getGehaltssumme();
}

// The order of writing is the format that load() relies on. Calling saveFelder() and
// saveHistorie() one after the other gives the same bytes as Mitarbeiter::save(), as the log line
// between them does not touch the stream.
void Personal::save(QDataStream &out)
{
    out << qint32(nextId) << qint32(minGewinn) << qint32(maxGewinn) << qint32(maxMonat) << qint32(maxRechnung)
        << chefDesJahres;
    out << qint32(mitarbeiter.size());
    for (const Mitarbeiter &m : qAsConst(mitarbeiter)) {
        m.saveFelder(out);
        DebugLog::line(QStringLiteral("Mitarbeiter mit ID ") + QString::number(m.id)
                       + QStringLiteral(" gespeichert."));
        m.saveHistorie(out);
    }
    DebugLog::line(QStringLiteral("Personal: ") + QString::number(mitarbeiter.size())
                   + QStringLiteral(" Mitarbeiter gespeichert."));
    schreibeStatistik(out, gehaltStatistik);
    DebugLog::line(QStringLiteral("Personal: ") + QString::number(gehaltStatistik.size())
                   + QStringLiteral(" Gehalt Statistiken gespeichert."));
    schreibeStatistik(out, anzahlStatistik);
    DebugLog::line(QStringLiteral("Personal: ") + QString::number(anzahlStatistik.size())
                   + QStringLiteral("Mitarbeiteranzahl Statistiken gespeichert."));
}

void Personal::load(QDataStream &in)
{
    // The head values are read into locals and checked together, so a bad one leaves the present
    // settings alone.
    qint32 next = 0, minG = 0, maxG = 0, maxM = 0, maxR = 0;
    bool chef = false;
    in >> next >> minG >> maxG >> maxM >> maxR >> chef;
    if (!SaveStream::check(in, next >= 1 && minG >= 0 && minG <= 100 && maxG >= 0 && maxG <= 100 && maxM >= -2
                                   && maxR >= -2))
        return;
    nextId = next;
    minGewinn = minG;
    maxGewinn = maxG;
    maxMonat = maxM;
    maxRechnung = maxR;
    chefDesJahres = chef;

    const int n = SaveStream::readCount(in, MitarbeiterBytes);
    // From here on the old staff are gone; if a later check fails, the list stays partly filled
    // and the caller has to go by the stream's state.
    mitarbeiter.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Mitarbeiter m;
        m.loadFelder(in);
        // An id must lie below nextId and appear once, otherwise a later hire or a second record
        // could overwrite an employee.
        if (!SaveStream::check(in, m.id >= 1 && m.id < nextId && !mitarbeiter.contains(m.id)))
            return;
        // Branches and road trains are read before the staff.
        if (game && !SaveStream::check(in, (m.filiale == -1 || game->filialen.filialen.contains(m.filiale))
                                               && (m.zugewiesen == -1 || game->fuhrpark.gespanne.contains(m.zugewiesen))))
            return;
        DebugLog::line(QStringLiteral("Mitarbeiter mit ID ") + QString::number(m.id) + QStringLiteral(" geladen."));
        m.loadHistorie(in);
        // Goes straight into the map: addMitarbeiter() would hand out a new id and raise the
        // branch counter.
        mitarbeiter.insert(m.id, m);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Personal: ") + QString::number(n) + QStringLiteral(" Mitarbeiter geladen."));
    int m = 0;
    if (!leseStatistik(in, gehaltStatistik, m))
        return;
    DebugLog::line(QStringLiteral("Personal: ") + QString::number(m) + QStringLiteral(" Gehalt Statistiken geladen."));
    if (!leseStatistik(in, anzahlStatistik, m))
        return;
    DebugLog::line(QStringLiteral("Personal: ") + QString::number(m)
                   + QStringLiteral(" Mitarbeiteranzahl Statistiken geladen."));

    // Not in the block: the business bank, read before the staff, still
    // holds the liability order, so the next update replaces it.
    haftpflichtDauerauftragId = findeHaftpflicht();
    // The amount paid this month is not saved, so the accountants' monthly limit starts afresh
    // after loading.
    monatsBezahlt = 0;
}
