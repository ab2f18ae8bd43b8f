#pragma once

#include <QDataStream>
#include <QDate>
#include <QString>

// An employee.
struct Mitarbeiter
{
    enum Status : int { Eingestellt = 0, Urlaub = 1, Aktiv = 2, Gekuendigt = 3, Krank = 4 };

    int id = -1;
    int beruf = 0;                // Beruf: 0 Fahrer, 1 Disposition, 2 Buchhaltung, 3 Fuhrpark
    int status = Eingestellt;
    QString vorname;
    QString nachname;
    int weiblich = 0;
    int filialeId = -1;
    int gehalt = 0;               // cents per month
    QDate einstellung;
    int qualifikation = 0;        // Qualifikation bits
    int fehltage = 0;
    int motivation = 50;          // 0..100
    int gespannId = -1;

    void save(QDataStream &out) const;
    void load(QDataStream &in);

    bool operator==(const Mitarbeiter &o) const;
};
