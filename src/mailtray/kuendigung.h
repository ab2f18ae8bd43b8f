/*
 * Plain value for one resignation letter; it stores name ids and a branch number, not a link to
 * the employee.
 */
#pragma once

#include <QDate>
#include <tuple>

// An employee's resignation.
struct Kuendigung
{
    QDate datum;
    int nachname = -1;
    int vorname = -1;
    int motivation = 0;           // 0..100 when written; chooses the wording
    int filiale = -1;
    // Stays an invalid date until set.
    QDate eingestellt;
    int briefpapierGut = 0;       // 0 or 1
    int briefpapierMittel = 0;    // always 0
    int briefpapierSchlecht = 0;  // 0..4
    bool gelesen = false;

    bool operator==(const Kuendigung &o) const
    {
        // Both lists must name the same fields in the same order, or unrelated values get
        // compared.
        return std::tie(datum, nachname, vorname, motivation, filiale, eingestellt, briefpapierGut,
                        briefpapierMittel, briefpapierSchlecht, gelesen)
            == std::tie(o.datum, o.nachname, o.vorname, o.motivation, o.filiale, o.eingestellt, o.briefpapierGut,
                        o.briefpapierMittel, o.briefpapierSchlecht, o.gelesen);
    }
};
