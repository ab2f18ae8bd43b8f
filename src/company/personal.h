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
