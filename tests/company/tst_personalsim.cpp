/*
 * Plays the day, week and month changes of the staff and checks what they leave in the bank, the
 * accounting, the filing tray, the news and the road trains. Where chance decides, a script
 * supplies the raw draws in the order the code asks for them, so an added or moved draw in the
 * staff code breaks these tests. Each raw value is reduced to the range of its draw, which is why
 * 45 counts as a hit in a 1-in-45 draw. The accountant's payments and reminders are called
 * directly and need no script. The last test runs a real game over three month changes without
 * scripted draws.
 */
#include "company/companyfixture.h"
#include "core/tst_game_fixture.h"
#include "velkortest.h"

#include "company/personal.h"
#include "core/fixkostenart.h"
#include "platform/debuglog.h"
#include "platform/gametime.h"
#include "platform/winrand.h"

#include <QSignalSpy>

namespace {

// Otto Zeisig, a settled employee unless a hire date is given.
Mitarbeiter person(int beruf, int status = Mitarbeiter::Aktiv, const QDate &eingestellt = QDate(2026, 1, 1))
{
    // Motivation 50 lies clear of the limits for notice, sick notes and the yearly award, so a
    // test changes only the value it is about. With the default hire date of 2026 the employee
    // counts as settled.
    Mitarbeiter m;
    m.beruf = beruf;
    m.status = status;
    m.vorname = 11;
    m.nachname = 11;
    m.gehalt = 200000;
    m.eingestellt = eingestellt;
    m.motivation = 50;
    return m;
}

// The head branch gets id 0 and must exist before staff is added, because hiring counts into it.
std::unique_ptr<Game> spielMitFiliale()
{
    auto g = leeresSpiel();
    g->filialen.addHauptfiliale();
    return g;
}

// Adds up the debit side of the bookings with exactly this subject. The result is 0 when nothing
// was booked, and several bookings under one subject are summed.
int gebucht(const Bank &b, const QString &text)
{
    int summe = 0;
    for (const Umsatz &u : b.umsaetze)
        if (u.text == text)
            summe += u.soll;
    return summe;
}

// Compares the whole text, so name, profession in brackets and wording must all match.
bool hatMeldung(const Game &g, const QString &text)
{
    for (const LogMessage &m : g.logMessages)
        if (m.text == text)
            return true;
    return false;
}

} // namespace

class TestPersonalSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillGameStore(); }
    void cleanupTestCase() { Datenbank::clear(); }
    void cleanup()
    {
        WinRand::clearScript();
        Game::setInstance(nullptr);
    }

    // Daily step 1: the last day of absence ends at 08:00 with a little
    // motivation back, never above 99 (sick) or 99 (holiday, +4 below 96).
    void returnFromAbsence_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("resttage");
        QTest::addColumn<int>("motivation");
        QTest::addColumn<int>("statusDanach");
        QTest::addColumn<int>("motivationDanach");
        QTest::newRow("sick, last day") << int(Mitarbeiter::Krank) << 1 << 50 << int(Mitarbeiter::Aktiv) << 51;
        QTest::newRow("sick at 98") << int(Mitarbeiter::Krank) << 1 << 98 << int(Mitarbeiter::Aktiv) << 99;
        QTest::newRow("sick at 99") << int(Mitarbeiter::Krank) << 1 << 99 << int(Mitarbeiter::Aktiv) << 99;
        // With two days left the employee stays sick at unchanged motivation; the day is only
        // counted down to 1.
        QTest::newRow("sick, two days left") << int(Mitarbeiter::Krank) << 2 << 50 << int(Mitarbeiter::Krank) << 50;
        QTest::newRow("holiday") << int(Mitarbeiter::Urlaub) << 1 << 50 << int(Mitarbeiter::Aktiv) << 54;
        QTest::newRow("holiday at 95") << int(Mitarbeiter::Urlaub) << 1 << 95 << int(Mitarbeiter::Aktiv) << 99;
        // The holiday bonus is given whole or not at all: 95 becomes 99, while 96 stays 96 and is
        // not raised to 99.
        QTest::newRow("holiday at 96") << int(Mitarbeiter::Urlaub) << 1 << 96 << int(Mitarbeiter::Aktiv) << 96;
        // Zero days left also ends the absence, with the full bonus of 4, and the count stays at 0
        // instead of going negative.
        QTest::newRow("holiday with 0 days") << int(Mitarbeiter::Urlaub) << 0 << 10 << int(Mitarbeiter::Aktiv) << 14;
    }
    void returnFromAbsence()
    {
        QFETCH(int, status);
        QFETCH(int, resttage);
        QFETCH(int, motivation);
        QFETCH(int, statusDanach);
        QFETCH(int, motivationDanach);
        auto g = spielMitFiliale();
        Mitarbeiter m = person(0, status);
        m.resttage = resttage;
        m.motivation = motivation;
        const int id = g->personal.addMitarbeiter(m);
        QSignalSpy changed(&g->personal, &Personal::signalDataChanged);
        // The 1-in-45 draw is a hit on 0, so a 1 keeps the sickness step out of this test.
        WinRand::setScript({1});                          // nobody falls sick
        g->personal.onDayChanged();
        const Mitarbeiter &n = g->personal.mitarbeiter[id];
        QCOMPARE(n.status, statusDanach);
        QCOMPARE(n.motivation, motivationDanach);
        QCOMPARE(n.resttage, qMax(0, resttage - 1));
        // The signal belongs to the return to work; a day that is merely counted down sends none.
        QCOMPARE(changed.count(), statusDanach == int(Mitarbeiter::Aktiv) ? 1 : 0);
    }

    // Daily step 2: a 1-in-45 draw, then one employee by index; only a settled
    // one gets the sick note, the calendar entry and the news line.
    void dailySickness_data()
    {
        QTest::addColumn<QVector<int>>("script");
        QTest::addColumn<QDate>("eingestellt");
        QTest::addColumn<int>("krankId");
        // 45 reduces to 0 and is a hit, then 1 picks index 1 of two employees, which is id 2.
        QTest::newRow("second employee") << QVector<int>{45, 1} << QDate(2026, 1, 1) << 2;
        // 90 is a hit as well, and 2 wraps round to index 0, so employee 1 falls sick.
        QTest::newRow("first employee") << QVector<int>{90, 2} << QDate(2026, 1, 1) << 1;
        // 44 is the largest miss. No employee is drawn after it, so the script holds a single
        // value.
        QTest::newRow("draw fails") << QVector<int>{44} << QDate(2026, 1, 1) << -1;
        // The employee is still drawn, and only then is the hire date checked. Exactly one month
        // does not count as settled yet, one day more in the next row does.
        QTest::newRow("hired a month ago") << QVector<int>{0, 1} << QDate(2027, 2, 1) << -1;
        QTest::newRow("hired a month and a day ago") << QVector<int>{0, 1} << QDate(2027, 1, 31) << 2;
    }
    void dailySickness()
    {
        QFETCH(QVector<int>, script);
        QFETCH(QDate, eingestellt);
        QFETCH(int, krankId);
        auto g = spielMitFiliale();
        g->personal.addMitarbeiter(person(0));
        g->personal.addMitarbeiter(person(1, Mitarbeiter::Aktiv, eingestellt));
        QSignalSpy kalender(&g->personal, &Personal::signalKalenderEintragKrank);
        WinRand::setScript(script);
        g->personal.onDayChanged();
        // Must be 0 in the rows without a sick note too: a refused employee has still used up both
        // draws.
        QCOMPARE(WinRand::scriptRemaining(), 0);
        if (krankId == -1) {
            QCOMPARE(g->ablage.krankmeldungen.size(), 0);
            QCOMPARE(kalender.count(), 0);
            for (const Mitarbeiter &m : g->personal.mitarbeiter)
                QCOMPARE(m.status, int(Mitarbeiter::Aktiv));
            return;
        }
        const Mitarbeiter &m = g->personal.mitarbeiter[krankId];
        QCOMPARE(m.status, int(Mitarbeiter::Krank));
        QCOMPARE(m.resttage, 3);
        // The absence is added in full on the first day, not day by day.
        QCOMPARE(m.fehlzeiten, 3);
        QCOMPARE(g->ablage.krankmeldungen.size(), 1);
        QCOMPARE(g->ablage.krankmeldungen.first().nachname, 11);
        QCOMPARE(kalender.count(), 1);
        // The signal carries the employee id, the first day and the number of days, in this order.
        QCOMPARE(kalender.first().at(0).toInt(), krankId);
        QCOMPARE(kalender.first().at(1).toDate(), g->datum);
        QCOMPARE(kalender.first().at(2).toInt(), 3);
        const QString beruf = krankId == 1 ? QStringLiteral("Fahrer") : QStringLiteral("Disposition");
        QVERIFY(hatMeldung(*g, QStringLiteral("Otto Zeisig (") + beruf + QStringLiteral(") hat sich krankgemeldet.")));
        // Back at 08:00 three days later.
        for (int i = 0; i < 3; ++i) {
            // Each morning needs its own miss, or someone could fall sick again. The game date
            // stands still here; the days left alone count 3, 2, 1 and bring the employee back.
            WinRand::setScript({1});
            g->personal.onDayChanged();
        }
        QCOMPARE(g->personal.mitarbeiter[krankId].status, int(Mitarbeiter::Aktiv));
    }

    // The accountants pay the oldest bills first within both limits.
    void accountantPays_data()
    {
        QTest::addColumn<int>("maxMonat");
        QTest::addColumn<int>("maxRechnung");
        QTest::addColumn<QVector<int>>("rechnungen");
        QTest::addColumn<QVector<int>>("bleiben");
        QTest::addColumn<int>("status");
        // The sum paid in a month must stay below the limit, so a bill of 1000 does not fit into
        // 1000, while 999 in the next row does.
        QTest::newRow("month limit is strict") << 1000 << 50000 << QVector<int>{1000} << QVector<int>{1000}
                                               << int(Mitarbeiter::Aktiv);
        QTest::newRow("just below") << 1000 << 50000 << QVector<int>{999} << QVector<int>{} << int(Mitarbeiter::Aktiv);
        // The limit for a single bill is inclusive, unlike the monthly one: 5000 is paid and 5001
        // stays.
        QTest::newRow("bill equal to the bill limit") << 100000 << 5000 << QVector<int>{5000, 5001}
                                                      << QVector<int>{5001} << int(Mitarbeiter::Aktiv);
        // 300 is paid, 800 would bring the month to 1100 and is passed over, then 200 still fits
        // and makes 500. A bill that does not fit must not end the search.
        QTest::newRow("a later smaller bill") << 1000 << 1000 << QVector<int>{300, 800, 200} << QVector<int>{800}
                                              << int(Mitarbeiter::Aktiv);
        // -2 means no limit, while -1 in the rows below switches the payments off. Either limit at
        // -1 is enough for that.
        QTest::newRow("unlimited") << -2 << -2 << QVector<int>{300000, 800000} << QVector<int>{}
                                   << int(Mitarbeiter::Aktiv);
        QTest::newRow("month limit off") << -1 << 1000 << QVector<int>{10} << QVector<int>{10}
                                         << int(Mitarbeiter::Aktiv);
        QTest::newRow("bill limit off") << 1000 << -1 << QVector<int>{10} << QVector<int>{10}
                                        << int(Mitarbeiter::Aktiv);
        QTest::newRow("accountant sick") << -2 << -2 << QVector<int>{10} << QVector<int>{10}
                                         << int(Mitarbeiter::Krank);
        QTest::newRow("accountant not started") << -2 << -2 << QVector<int>{10} << QVector<int>{10}
                                                << int(Mitarbeiter::Eingestellt);
    }
    void accountantPays()
    {
        QFETCH(int, maxMonat);
        QFETCH(int, maxRechnung);
        QFETCH(QVector<int>, rechnungen);
        QFETCH(QVector<int>, bleiben);
        QFETCH(int, status);
        auto g = spielMitFiliale();
        Mitarbeiter b = person(2, status);
        b.resttage = status == Mitarbeiter::Krank ? 3 : 0;
        g->personal.addMitarbeiter(b);
        g->personal.maxMonat = maxMonat;
        g->personal.maxRechnung = maxRechnung;
        // The bills are numbered from 1 in their subject, so the bank bookings can be matched to
        // single bills at the end.
        int n = 0;
        for (int betrag : rechnungen)
            g->rechnungswesen.verbindlichkeiten.append(
                Verbindlichkeit{g->datum, betrag, QStringLiteral("Rechnung %1").arg(++n), false});
        const int vorher = g->geschaeftsbank.kontostand;
        g->personal.autoBezahlen();
        QVector<int> rest;
        for (const Verbindlichkeit &v : g->rechnungswesen.verbindlichkeiten)
            rest << v.betrag;
        QCOMPARE(rest, bleiben);
        // What was paid is the total of the bills minus those left: 1300 - 800 = 500 for the row
        // with the later smaller bill. Both the account and the monthly sum must show it.
        int bezahlt = 0;
        for (int betrag : rechnungen)
            bezahlt += betrag;
        for (int betrag : bleiben)
            bezahlt -= betrag;
        QCOMPARE(vorher - g->geschaeftsbank.kontostand, bezahlt);
        QCOMPARE(g->personal.monatsBezahlt, bezahlt);
        // Each paid bill is booked under its own subject.
        for (int i = 0; i < rechnungen.size(); ++i)
            if (!bleiben.contains(rechnungen.at(i)))
                QCOMPARE(gebucht(g->geschaeftsbank, QStringLiteral("Rechnung %1").arg(i + 1)), rechnungen.at(i));
    }

    // Reminders: level 1 ten days after the invoice, level 2 ten days after
    // that; a morning without an active accountant only delays the raise.
    void accountantReminders()
    {
        auto g = spielMitFiliale();
        const int id = g->personal.addMitarbeiter(person(2));
        Rechnung r;
        r.nr = 7;
        r.datum = QDate(2027, 3, 1);
        g->rechnungswesen.rechnungen.insert(7, r);
        QSignalSpy spy(&g->personal, &Personal::signalMahnungChanged);
        QVector<int> stufen;
        // One pass stands for one morning, so an index into stufen is the number of days since 1
        // March.
        for (QDate d = QDate(2027, 3, 1); d <= QDate(2027, 3, 25); d = d.addDays(1)) {
            g->datum = d;
            // The accountant is away on the 21st, the very day the second reminder falls due.
            g->personal.mitarbeiter[id].status = d == QDate(2027, 3, 21) ? Mitarbeiter::Urlaub : Mitarbeiter::Aktiv;
            g->personal.autoMahnungen();
            stufen << g->rechnungswesen.rechnungen[7].mahnstufe;
        }
        QCOMPARE(stufen.indexOf(1), 10);                 // the 11th
        QCOMPARE(stufen.indexOf(2), 21);                 // the 22nd, the 21st had no accountant
        // The date of the last reminder is the day it was really sent, not the day it was due.
        QCOMPARE(g->rechnungswesen.rechnungen[7].letzteMahnung, QDate(2027, 3, 22));
        // One signal for each raise, none on the other mornings.
        QCOMPARE(spy.count(), 2);
        // Limits do not apply to reminders.
        QCOMPARE(g->personal.maxMonat, -1);
    }

    // Weekly step 3: one holiday candidate by index; only its own zero draw
    // sends it on holiday; everyone else at work loses a point.
    void weeklyHolidayAndMotivation()
    {
        auto g = spielMitFiliale();
        Personal &p = g->personal;
        p.addMitarbeiter(person(0));                                   // 1
        p.addMitarbeiter(person(1));                                   // 2, the candidate
        Mitarbeiter null = person(3);
        // Starts at the lower end, so a lost point would show up as -1.
        null.motivation = 0;
        p.addMitarbeiter(null);                                        // 3
        p.addMitarbeiter(person(2, Mitarbeiter::Krank));               // 4
        QSignalSpy urlaub(&p, &Personal::signalKalenderEintragMitarbeiterUrlaub);
        // The 1 picks index 1 of four, which is id 2. The 4 and the 8 that follow both reduce to
        // zero, the first for employee 1 and the second for the candidate.
        WinRand::setScript({1, 4, 8, 1, 3});
        p.onWeekChanged();
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(p.mitarbeiter[1].status, int(Mitarbeiter::Aktiv));   // drew 0, not the candidate
        // A zero draw without being the candidate brings no holiday, but it costs no motivation
        // either.
        QCOMPARE(p.mitarbeiter[1].motivation, 50);
        QCOMPARE(p.mitarbeiter[2].status, int(Mitarbeiter::Urlaub));
        QCOMPARE(p.mitarbeiter[2].resttage, 2);
        // The days left and the holiday total of the employee both take the full length at the
        // start, like the absence after a sick note.
        QCOMPARE(p.mitarbeiter[2].urlaub, 2);
        QCOMPARE(p.mitarbeiter[2].motivation, 50);
        QCOMPARE(p.mitarbeiter[3].motivation, 0);                     // never below 0
        QCOMPARE(p.mitarbeiter[4].motivation, 50);                    // not at work
        QCOMPARE(urlaub.count(), 1);
        QCOMPARE(urlaub.first().at(2).toInt(), 2);
        QVERIFY(hatMeldung(*g, QStringLiteral("Otto Zeisig (Disposition) hat Urlaub.")));

        // An employee who is not settled yet draws no holiday.
        p.mitarbeiter[1].eingestellt = g->datum.addDays(-3);
        WinRand::setScript({0, 0, 1, 1, 1});
        p.onWeekChanged();
        QCOMPARE(p.mitarbeiter[1].status, int(Mitarbeiter::Aktiv));
        QCOMPARE(p.mitarbeiter[1].motivation, 50);
    }

    // The month change: new staff start, leavers go (out of their own branch
    // and their road train), the rest are paid, unhappy staff react.
    void monthChange()
    {
        auto g = spielMitFiliale();
        Personal &p = g->personal;
        const int zweite = g->filialen.addFiliale(101);
        g->datum = QDate(2027, 4, 1);
        // The company is well over five months old, so the missing award at the end comes from the
        // motivation and not from its age.
        g->gruendungsDatum = QDate(2026, 1, 1);
        Mitarbeiter neu = person(0, Mitarbeiter::Eingestellt, QDate());
        neu.geschlecht = 1;
        neu.vorname = 12;
        const int idNeu = p.addMitarbeiter(neu);
        Mitarbeiter geht = person(0, Mitarbeiter::Gekuendigt);
        geht.filiale = zweite;
        geht.zugewiesen = 5;
        // A salary unlike the others, so paying the leaver by mistake would show in the total.
        geht.gehalt = 99999;
        const int idGeht = p.addMitarbeiter(geht);
        Mitarbeiter unzufrieden = person(1);
        unzufrieden.motivation = 20;
        const int idUnzufrieden = p.addMitarbeiter(unzufrieden);
        Mitarbeiter krank = person(2);
        krank.motivation = 40;
        const int idKrank = p.addMitarbeiter(krank);
        Mitarbeiter grenze = person(3);
        // Between the employee at 20, who quits, and the one at 40, who falls sick. At 30 neither
        // happens: one letter and one sick note are expected in all, and they belong to those two.
        grenze.motivation = 30;
        p.addMitarbeiter(grenze);
        Gespann zug;
        zug.id = 5;
        // Employee and road train point at each other, and the train needs the id given at hiring,
        // so it is created after the hires.
        zug.fahrerId = idGeht;
        g->fuhrpark.gespanne.insert(5, zug);
        QCOMPARE(g->filialen.filialen[zweite].fahrer, 1);
        QCOMPARE(g->filialen.filialen[0].fahrer, 1);

        QSignalSpy kosten(&p, &Personal::signalChangeKosten);
        QSignalSpy krankKalender(&p, &Personal::signalKalenderEintragKrank);
        const int vorher = g->geschaeftsbank.kontostand;
        DebugLog::Capture log;
        // Notice 1 in 3 (0), the letter's three draws, sick note 1 in 5 (0).
        WinRand::setScript({0, 0, 0, 0, 0});
        p.onMonthChanged();
        QCOMPARE(WinRand::scriptRemaining(), 0);

        QCOMPARE(p.mitarbeiter[idNeu].status, int(Mitarbeiter::Aktiv));
        QCOMPARE(p.mitarbeiter[idNeu].eingestellt, g->datum);
        QVERIFY(hatMeldung(*g, QStringLiteral("Fraue Anna Zeisig (Fahrer) hat heute ihren ersten Arbeitstag.")));
        QVERIFY(!p.mitarbeiter.contains(idGeht));
        // The count falls in the leaver's own branch, from 1 to 0, while the head branch keeps its
        // driver.
        QCOMPARE(g->filialen.filialen[zweite].fahrer, 0);
        QCOMPARE(g->filialen.filialen[0].fahrer, 1);
        QCOMPARE(g->fuhrpark.gespanne[5].fahrerId, -1);
        QVERIFY(hatMeldung(*g, QStringLiteral("Otto Zeisig (Fahrer) wurde entlassen.")));
        QCOMPARE(kosten.count(), 2);
        // Four salaries of 200000; the leaver's is not paid.
        QCOMPARE(vorher - g->geschaeftsbank.kontostand, 800000);
        QCOMPARE(gebucht(g->geschaeftsbank, QStringLiteral("Gehälter")), 800000);
        QCOMPARE(g->rechnungswesen.fixkosten.at(Fixkostenart::Gehaelter), 800000);
        QVERIFY(log.lines().contains(QStringLiteral("Gehaelter wurden abgebucht.")));

        // Notice only changes the status. The employee is still on the list because leavers are
        // taken out earlier in the same change, so this one stays until the next.
        QCOMPARE(p.mitarbeiter[idUnzufrieden].status, int(Mitarbeiter::Gekuendigt));
        QCOMPARE(g->ablage.kuendigungen.size(), 1);
        QCOMPARE(g->ablage.kuendigungen.first().motivation, 20);
        QVERIFY(hatMeldung(*g, QStringLiteral("Otto Zeisig (Disposition) hat gekündigt.")));
        QCOMPARE(p.mitarbeiter[idKrank].status, int(Mitarbeiter::Krank));
        QCOMPARE(p.mitarbeiter[idKrank].fehlzeiten, 3);
        QCOMPARE(g->ablage.krankmeldungen.size(), 1);
        QCOMPARE(krankKalender.count(), 1);
        QVERIFY(!p.chefDesJahres);
        QVERIFY(!g->praemien.hasAuszeichnung(5));
    }

    void monthChangeWithoutStaff()
    {
        auto g = spielMitFiliale();
        // An old value that must be overwritten: with no staff the salary costs become 0 and do
        // not keep last month's sum.
        g->rechnungswesen.fixkosten[Fixkostenart::Gehaelter] = 5;
        g->personal.chefDesJahres = true;
        // The sum paid by the accountants belongs to one month and starts again at 0, also when
        // there is no staff.
        g->personal.monatsBezahlt = 700;
        const int vorher = g->geschaeftsbank.kontostand;
        DebugLog::Capture log;
        g->personal.onMonthChanged();
        QCOMPARE(g->geschaeftsbank.kontostand, vorher);
        QCOMPARE(g->rechnungswesen.fixkosten.at(Fixkostenart::Gehaelter), 0);
        QCOMPARE(g->personal.monatsBezahlt, 0);
        QCOMPARE(log.lines(), QStringList{QStringLiteral("Gehaelter wurden abgebucht.")});
        // With nobody to ask, the flag keeps its value; the company is too young.
        QVERIFY(g->personal.chefDesJahres);
        QVERIFY(!g->praemien.hasAuszeichnung(5));
    }

    // "Chef des Jahres": every employee above 80, the company older than five months.
    void bossOfTheYear_data()
    {
        QTest::addColumn<int>("zweiteMotivation");
        QTest::addColumn<QDate>("gruendung");
        QTest::addColumn<bool>("urkunde");
        // Five months after 31 October is 31 March, one day before the date of the test. From 1
        // November they end on 1 April itself, which is not yet older than five months.
        QTest::newRow("all above 80") << 81 << QDate(2026, 10, 31) << true;
        QTest::newRow("one at 80") << 80 << QDate(2026, 10, 31) << false;
        QTest::newRow("five months exactly") << 90 << QDate(2026, 11, 1) << false;
    }
    void bossOfTheYear()
    {
        QFETCH(int, zweiteMotivation);
        QFETCH(QDate, gruendung);
        QFETCH(bool, urkunde);
        auto g = spielMitFiliale();
        g->datum = QDate(2027, 4, 1);
        g->gruendungsDatum = gruendung;
        Mitarbeiter a = person(0);
        a.motivation = 95;
        Mitarbeiter b = person(1);
        b.motivation = zweiteMotivation;
        g->personal.addMitarbeiter(a);
        g->personal.addMitarbeiter(b);
        g->personal.onMonthChanged();
        // The flag depends on motivation alone and the certificate on the age of the company as
        // well, so the last row expects the flag without the certificate.
        QCOMPARE(g->personal.chefDesJahres, zweiteMotivation > 80);
        QCOMPARE(g->praemien.hasAuszeichnung(5), urkunde);
    }

    // A real new game run headless: salaries reach the business account and
    // accounting at every month change, and the job centre's letters arrive.
    void headlessMonths()
    {
        Game g;
        g.autosaveEnabled = false;
        g.speedOverride = 60;
        g.newGame(testParams());
        const int start = g.personal.mitarbeiter.size();
        QVERIFY(start > 0);
        // Asks for one driver applicant. By the next morning the letter must have arrived and the
        // open request must be back at 0.
        g.arbeitsamt.setBewerberFahrer(1);
        const int briefe = g.ablage.bewerbungen.size();
        // Connected after the managers: runs once the month change is booked.
        int monate = 0, gehaltMonate = 0;
        // A month whose last employee left at its change books nothing.
        QObject::connect(&g, &Game::signalMonthChanged, [&] {
            ++monate;
            int gebuchtHeute = 0;
            // Earlier salary bookings may still be in the list, so only those dated today are
            // added up.
            for (const Umsatz &u : g.geschaeftsbank.umsaetze)
                if (u.text == QStringLiteral("Gehälter") && u.datum == g.datum)
                    gebuchtHeute += u.soll;
            // Compared after the change, when leavers are off the list, so the booking must equal
            // the salaries of those who remain.
            if (gebuchtHeute == g.personal.getGehaltssumme())
                ++gehaltMonate;
        });
        g.fastForward(GameTime::make(g.datum.addDays(1), QTime(8, 0)), false);
        QVERIFY(g.ablage.bewerbungen.size() >= briefe + 1);
        QCOMPARE(g.arbeitsamt.bewerberFahrer, 0);
        // Goes on day by day to 2 June, just past the changes of 1 April, 1 May and 1 June. A game
        // over ends the loop early, and the count of three then fails.
        while (g.datum < QDate(2027, 6, 2) && !g.gameOver)
            g.fastForward(GameTime::make(g.datum.addDays(1), QTime(8, 0)), false);
        QCOMPARE(monate, 3);
        QCOMPARE(gehaltMonate, 3);
        QCOMPARE(g.rechnungswesen.fixkosten.at(Fixkostenart::Gehaelter), g.personal.getGehaltssumme());
    }
};

VELKOR_TEST_MAIN(TestPersonalSim)
#include "tst_personalsim.moc"
