#pragma once

#include <QString>

class Game;

// What several of AblageContent's files use (defined in ablagecontent.cpp).
namespace AblageContentIntern {

// Paddings of the letters whose text starts below an 80 or 54 pixel head.
extern const QString P80;
extern const QString P54;

Game *spiel();
QString spielerStadt();
bool spielerin();
QString spielerVorname();
QString spielerNachname();
// "Sehr geehrte Frau ..." / "Sehr geehrter Herr ..." with the player's name.
QString anrede();

} // namespace AblageContentIntern
