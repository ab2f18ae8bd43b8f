#pragma once

#include <QDataStream>
#include <QDate>
#include <QList>

// One week of an employee's history, taken at the week change.
struct MitarbeiterWoche
{
    QDate datum;                  // last day of the week
    int fehlzeiten = 0;
    int urlaub = 0;
    int motivation = 0;

    bool operator==(const MitarbeiterWoche &o) const
    {
        return datum == o.datum && fehlzeiten == o.fehlzeiten && urlaub == o.urlaub && motivation == o.motivation;
    }
};

// An employee.
struct Mitarbeiter
{
    enum Status : int { Eingestellt = 0, Urlaub = 1, Aktiv = 2, Gekuendigt = 3, Krank = 4 };
    static constexpr int MaxHistorie = 20;
    static constexpr int Qualifikationen = 9;

    int id = -1;
    int beruf = 0;                // Beruf: 0 Fahrer, 1 Disposition, 2 Buchhaltung, 3 Fuhrpark
    int status = Eingestellt;
    int geschlecht = 0;           // 0 male, otherwise female
    int vorname = -1;             // static first-name id
    int nachname = -1;            // static surname id
    int filiale = -1;             // branch id
    int gehalt = 0;               // cents per month
    QDate eingestellt;            // first working day; null until then
    int qualifikation = 0;        // Qualifikation bits
    int fehlzeiten = 0;           // sick days on record
    int urlaub = 0;               // holiday days on record
    int motivation = 50;          // 0..100
    int zugewiesen = -1;          // road train, -1 none
    int resttage = 0;             // days of sickness or holiday to come
    int tageszaehler = 0;         // dispatchers: orders handled today
    QList<MitarbeiterWoche> historie;   // oldest first

    // The record's sixteen fields from `id` to `tageszaehler`, then its history.
    void saveFelder(QDataStream &out) const;
    void saveHistorie(QDataStream &out) const;
    // Read and range-checked; a bad value fails the stream.
    void loadFelder(QDataStream &in);
    void loadHistorie(QDataStream &in);
    void save(QDataStream &out) const;
    void load(QDataStream &in);

    bool operator==(const Mitarbeiter &o) const;
};

using MitarbeiterStatus = Mitarbeiter::Status;
