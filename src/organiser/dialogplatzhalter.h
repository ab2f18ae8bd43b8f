#pragma once

#include "organiser/dialogline.h"

#include <QPair>
#include <QString>
#include <QVector>

class Game;
struct Bewerbung;
struct Mitarbeiter;

// The values that replace a script's placeholders ("#SPIELER_NACHNAME",
// "#WARE", ...), collected in the order a conversation starter names them.
// The values are plain text: replacing is one pass over the script text, so
// a name that itself contains "#GEHALT1" or markup is shown as written and
// never replaced again.
class Dialogplatzhalter
{
public:
    void add(const QString &key, const QString &value);
    bool isEmpty() const { return m_werte.isEmpty(); }
    QString value(const QString &key) const;

    QString apply(const QString &text) const;
    void apply(QVector<DialogLine> &lines) const;

    // Cents as euros, comma and two-digit cents ("12500,00").
    static QString geld(qint64 cents);
    static QString anrede(int weiblich);

    // The player's three: "#SPIELER_ANREDE", "#SPIELER_VORNAME", "#SPIELER_NACHNAME".
    void addSpieler(const Game &g);
    // An applicant: "#ANREDE", "#VORNAME", "#NACHNAME", "#GEHALT1".."#GEHALT3".
    void addBewerber(const Bewerbung &b);
    // The customer set of an order, in its order; false (nothing added) when
    // the order or its customers are gone.
    // Call-backs name the contact's first name too ("#AUFTRAGGEBER_VORNAME").
    bool addKunde(const Game &g, int auftragNr, bool mitVorname = false);
    // A driver: "#ANREDE" and "#NACHNAME" of the employee.
    void addFahrer(const Mitarbeiter &m);

private:
    QVector<QPair<QString, QString>> m_werte;
};
