#pragma once

#include <QString>

class Game;
struct Kurzbrief;

// Helpers several of Ablage's files use (defined in ablage.cpp).
namespace AblageIntern {

// A bill to pay, dated today, in the accounts' list of liabilities.
void addVerbindlichkeit(Game *g, int betrag, const QString &betreff);
// A one-value letter dated today.
Kurzbrief kurz(int wert);

} // namespace AblageIntern
