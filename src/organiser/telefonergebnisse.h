#pragma once

#include <QString>

class Game;

// What the results of telephone conversations do to the game. Each operation
// re-checks its conditions at the moment the result arrives (the clock runs
// while the player talks) and changes nothing when they no longer hold; it
// returns whether it changed anything.
class Telefonergebnisse
{
public:
    // Applicant conversation about the application with this identity
    // (Ablage::bewerbungId): -2, -3, -4 hire at the wanted salary, the first
    // or the second lower limit; -5 refuses. Only an application that is
    // still open is hired or refused; any other code does nothing. When the
    // letter has gone from the tray, grund says so.
    static bool bewerbung(Game &g, int bewerbungId, int code, QString *grund = nullptr);
    // Job centre: -2..-13 order 1, 5 or 10 drivers, dispatchers, mechanics
    // or accountants (replacing what is pending).
    static bool arbeitsamt(Game &g, int code);
    // Advertising agency offers. A homepage is bought only while there is
    // none, a maintenance contract concluded only for a homepage without one,
    // and cancelled only while it runs.
    static bool werbeanzeige(Game &g, int code);
    static bool tvRadio(Game &g, int code);
    static bool homepage(Game &g, int code);
    // Driver told to hurry (-2): his road train speeds up.
    static bool fahrer(Game &g, int fahrerId, int code);
    // Customer conversations: the sender customer's satisfaction drops by 5
    // (-2), 10 (-3, -99) or 20 (-4), never below 0.
    static bool zufriedenheit(Game &g, int auftragNr, int code);
    // Every invoice of the order is marked as asked about.
    static bool bezahlungAngefragt(Game &g, int auftragNr);

    // Whether accounting still holds an invoice for the order.
    static bool hatRechnung(const Game &g, int auftragNr);
};
