#pragma once

#include <QColor>
#include <QDate>
#include <QString>

struct Lkw;

// What the fleet window shows of vehicles, crews and contracts, and which of
// its buttons a selection allows; plain functions, so the rules are tested
// without widgets.
namespace FuhrparkAnzeige {

// Condition band of the wear (0 new .. 100): text and text colour.
QString zustandText(float verschleiss);
QColor zustandFarbe(float verschleiss);

// "ja" / "nein".
QString jaNein(bool ja);
// An employee as first name, blank, last name; empty for an unknown id.
QString mitarbeiterName(int mitarbeiterId);
QString mitarbeiterVorname(int mitarbeiterId);
QString mitarbeiterNachname(int mitarbeiterId);
// The player, who dispatches every road train without a dispatcher.
QString spielerName();
// The name of a branch's city.
QString filialName(int filialeId);
// The insurer of the offer at that index of the market; empty if none.
QString versichererName(int angebot);

// Column "Wartungsvertrag" and "Versicherung" of the overview.
QString wartungsvertragText(const Lkw &lkw, const QDate &heute);
QString versicherungText(const Lkw &lkw, const QDate &heute);
QColor versicherungFarbe(const Lkw &lkw);  // invalid colour: the default
// Road trains' "Ausstattung": "Gabelstapler", "Kran" or both.
QString ausstattungText(int ausstattung);
// "Sattelzug", "Gliederzug", "Verteilerfahrzeug" by the tractor's category.
QString gespannTyp(int zugKategorie);

// Question and warning texts of the dialogs.
QString wartungsFrage(qint64 betrag);
QString vertragsFrage();
QString versicherungKuendigenFrage(const QDate &heute);
QString vertragKuendigenFrage(const QDate &heute);

// Enabled states of the overview's buttons.
struct UebersichtKnoepfe
{
    bool warten = false;
    bool versichern = false;
    bool versicherungKuendigen = false;
    bool vertrag = false;
    bool vertragKuendigen = false;
    bool zuweisen = false;
};
// selektierteZeilen rows are selected; lkw is the vehicle of the current row
// (nullptr when it is no longer in the fleet); einHaken: a maintenance box
// is ticked.
UebersichtKnoepfe uebersichtKnoepfe(int selektierteZeilen, const Lkw *lkw, bool einHaken);

// The road train's equipment needs a qualification the driver lacks.
bool fehlendeQualifikation(int ausstattung, int qualifikation);

} // namespace FuhrparkAnzeige
