#pragma once

#include <QString>

class Game;
class QDate;
struct Kunde;

// Rules of the administration window that belong to no other manager: the
// money fields and the company's legal form.
namespace Verwaltung {

// A company money field's text as cents: an amount as money is shown
// ("2500,00", Geld::ausBetrag) or "0,00". False, with the reason in grund,
// for anything else. With leerErlaubt an empty field is 0 too (a limit the
// window shows as 0,00 means none).
bool centAusFeld(const QString &text, int &cent, QString *grund = nullptr, bool leerErlaubt = false);
// A money field's text as far as it reads: the decimal comma, a trailing
// comma ignored ("50," is 50 euros), rounded to the cent; 0 for an empty
// or unreadable text.
qint64 centGelesen(const QString &text);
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
// One step GbR -> GmbH -> AG: reputation, the new form and the fee, without
// a balance test. Refused (false) for an AG.
bool wechsleRechtsform(Game &g);

// Regular customer: three completed orders or more, the last one less than
// 180 days before `heute`.
bool istStammkunde(const Kunde &k, const QDate &heute);
int anzahlStammkunden(const Game &g);

// The new-salary field as far as it is typed: "2500" and "2500," are
// 2500,00, "12,3" is 12,30; empty or unreadable is 0.
int gehaltAusFeld(const QString &text);
// The player's own salary and with it the health insurance: 12 cents per
// whole euro, booked as private cost category 0 and its standing order.
int krankenversicherung(qint64 gehalt);
// Refuses a negative salary (grund says why) and changes nothing then.
bool setzeEigenesGehalt(Game &g, qint64 gehalt, QString *grund = nullptr);

} // namespace Verwaltung
