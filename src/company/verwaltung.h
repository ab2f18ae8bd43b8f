#pragma once

#include <QString>

class Game;
class QDate;
struct Kunde;

// Rules of the administration window that belong to no other manager: money
// typed by the player and the company's legal form.
namespace Verwaltung {

// Money as typed ("2,30"): a decimal number with the comma, rounded to the
// nearest cent; unreadable text is 0.
qint64 centAusText(const QString &text);
// "%d,%02d" without a unit; a negative amount shows as 0,00.
QString centText(qint64 cent);

// Legal forms: 0 GbR, 1 GmbH, 2 AG.
QString rechtsformName(int rechtsform);
// The form a change leads to; empty for an AG.
QString naechsteRechtsform(int rechtsform);
// Fee of the next change in cents; 0 when there is none.
int wechselGebuehr(int rechtsform);
QString wechselFrage(int rechtsform);
// Whether the business account covers the next change.
bool wechselMoeglich(const Game &g);
// One step GbR -> GmbH -> AG: reputation, the new form and the fee. Refused
// (false) for an AG and when the balance no longer covers the fee.
bool wechsleRechtsform(Game &g);

// Regular customer: three completed orders or more, the last one less than
// 180 days before `heute`.
bool istStammkunde(const Kunde &k, const QDate &heute);
int anzahlStammkunden(const Game &g);

// The player's own salary and with it the health insurance: 12 cents per
// whole euro, booked as private cost category 0 and its standing order.
int krankenversicherung(qint64 gehalt);
void setzeEigenesGehalt(Game &g, qint64 gehalt);

} // namespace Verwaltung
