#pragma once

#include "company/mitarbeiter.h"

#include <QDataStream>
#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>

// One weekly sample per profession, in Beruf order.
struct PersonalStatistik
{
    QDate datum;                  // last day of the sampled week
    int fahrer = 0;
    int disposition = 0;
    int buchhaltung = 0;
    int fuhrpark = 0;

    bool operator==(const PersonalStatistik &o) const
    {
        return datum == o.datum && fahrer == o.fahrer && disposition == o.disposition
            && buchhaltung == o.buchhaltung && fuhrpark == o.fuhrpark;
    }
};

// The staff: every employee, the limits of the dispatchers' and the
// accountants' own work, the weekly staff statistics and the liability
// insurance's standing order.
class Personal : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxStatistik = 20;
    static constexpr int StartGehalt = 200000;

    // Monthly liability premium in cents for `anzahl` employees.
    static int haftpflichtPraemie(int anzahl);

    explicit Personal(QObject *parent = nullptr);

    // New game: the starting staff by difficulty, then the liability premium.
    void initPersonal();
    // Hires `m` (every field but `id` filled in) and returns its new id. An
    // employee whose branch does not exist joins the head branch; the
    // counter of its profession in its branch goes up by one.
    int addMitarbeiter(Mitarbeiter m);
    // Monthly salaries of every employee, whatever the status, in cents.
    int getGehaltssumme() const;
    // Books the premium for the current head count: accounting's fixed cost
    // and one yearly standing order on the business account, replacing the
    // previous one.
    void updateBetriebshaftpflicht();
    // The accountants' own work, every morning while one of them is at work:
    // pay open bills within the limits, raise the dunning level of invoices
    // left unpaid for ten days.
    void autoBezahlen();
    void autoMahnungen();
    // Player actions of the staff window, on the employees with these ids
    // that are still there and at work; each returns how many it changed.
    // Dismissal: they leave at the next month change.
    int entlassen(const QList<int> &ids);
    // Salary and motivation change by `prozent` (-50..100), truncated.
    int aendereGehalt(const QList<int> &ids, double prozent);
    // Moves everyone but drivers to an existing branch, with its counters.
    int zuweisen(const QList<int> &ids, int filialeId);
    // Training: `kurse` holds the Qualifikation bits of the ticked courses.
    // Every selected employee still there, at work or not, gets the ticked
    // courses of its profession and some motivation (one draw each, in the
    // order of ids), even with nothing ticked; the fees of the courses an
    // employee lacks are debited, and only then are the employees counted
    // towards the certificate. Returns the fee in cents.
    int schulen(const QList<int> &ids, int kurse);
    // Administration window: the accountants' limits (`unbegrenzt` stores -2
    // in both; an amount of 0 or less switches its limit off, -1) and the
    // dispatchers' profit bounds (0..99).
    void setBuchhalterLimits(bool unbegrenzt, qint64 monat, qint64 rechnung);
    void setGewinnSpanne(int min, int max);
    // Fee of the ticked courses the employee lacks, in cents.
    static int schulungsKosten(const Mitarbeiter &m, int kurse);
    // The courses of a profession as Qualifikation bits (mechanics: none).
    static int kurseVonBeruf(int beruf);
    static int kursGebuehr(int bit);

    // First name, blank, surname, " (" and the profession: the start of
    // every staff news line, whose text goes on with ")".
    static QString nameText(const Mitarbeiter &m);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QMap<int, Mitarbeiter> mitarbeiter;
    int minGewinn = 5;            // percent
    int maxGewinn = 15;           // percent
    int maxMonat = -1;            // cents; -1 off, -2 unlimited
    int maxRechnung = -1;         // cents; -1 off, -2 unlimited
    QList<PersonalStatistik> gehaltStatistik;    // oldest first
    QList<PersonalStatistik> anzahlStatistik;    // oldest first
    int nextId = 1;
    int haftpflichtDauerauftragId = -1;
    int monatsBezahlt = 0;
    bool chefDesJahres = false;
    // Employees trained with a paid course in this session (not saved).
    int anzahlGeschulte = 0;

signals:
    void signalDataChanged();
    void signalChangeKosten();
    void signalKalenderEintragKrank(int mitarbeiter, QDate datum, int anzahlTage);
    void signalKalenderEintragMitarbeiterUrlaub(int mitarbeiter, QDate datum, int anzahlTage);
    void signalMahnungChanged();

public slots:
    void onDayChanged();
    void onWeekChanged();
    void onMonthChanged();

private:
    // At work and past a full month since the first working day.
    bool eingearbeitet(const Mitarbeiter &m) const;
    bool buchhalterAktiv() const;
    void meldeKrank(Mitarbeiter &m);
    int *zaehler(int filiale, int beruf);
    static int findeHaftpflicht();
};
