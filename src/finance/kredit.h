#pragma once

#include <QDate>
#include <QString>

// A credit on a bank account, paid back in fixed monthly instalments.
struct Kredit
{
    int id = -1;
    QDate start;
    QString empfaenger;           // the lender
    QString text;                 // booking text of every instalment
    int restlaufzeit = 0;         // instalments still to pay
    double zinssatz = 0.0;        // percent per year, display only
    int monatsrate = 0;           // cents

    bool operator==(const Kredit &o) const
    {
        return id == o.id && start == o.start && empfaenger == o.empfaenger && text == o.text
            && restlaufzeit == o.restlaufzeit && zinssatz == o.zinssatz && monatsrate == o.monatsrate;
    }
};

// One row of a bank's credit offer: what the player is shown and accepts.
struct Kreditangebot
{
    int summe = 0;                // cents
    int laufzeit = 0;             // months
    double zinssatz = 0.0;        // percent per year
    int monatsrate = 0;           // cents

    bool operator==(const Kreditangebot &o) const
    {
        return summe == o.summe && laufzeit == o.laufzeit && zinssatz == o.zinssatz && monatsrate == o.monatsrate;
    }
};
