/*
 * Turns vehicles, contracts and employee ids into the German texts, colours and button states of
 * the fleet window, without changing any of them. Names are found in two steps: the running game
 * supplies the record for an id, and the Datenbank tables supply the name for the number stored in
 * it. Without a game, or with an id that is not found, the name functions return an empty string.
 * End dates of cancelled contracts come from Fuhrpark::kuendigungsTermin, so the questions before
 * a notice and the table after it count the same way.
 */
#include "fleet/fuhrparkanzeige.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/fuhrpark.h"
#include "fleet/lkwkategorie.h"
#include "platform/locale.h"

namespace FuhrparkAnzeige {

// Each limit belongs to the worse band: 19.9 is "sehr gut", 20 is "gut", 80 is "sehr schlecht".
// Values outside 0 to 100 fall into the outer bands.
QString zustandText(float w)
{
    if (w < 20)
        return QStringLiteral("sehr gut");
    if (w < 40)
        return QStringLiteral("gut");
    if (w < 60)
        return QStringLiteral("normal");
    if (w < 80)
        return QStringLiteral("schlecht");
    return QStringLiteral("sehr schlecht");
}

// Coarser than the texts but with matching limits: the two good bands share green, "normal" is
// black, the two bad ones share red. A limit moved in one function has to move in the other.
QColor zustandFarbe(float w)
{
    if (w < 40)
        return QColor(Qt::green);
    if (w < 60)
        return QColor(Qt::black);
    return QColor(Qt::red);
}

QString jaNein(bool ja)
{
    return ja ? QStringLiteral("ja") : QStringLiteral("nein");
}

namespace {

// The pointer leads into the staff container, so use it at once and do not keep it across a change
// of the staff.
const Mitarbeiter *mitarbeiter(int id)
{
    if (!game)
        return nullptr;
    const auto m = game->personal.mitarbeiter.constFind(id);
    return m == game->personal.mitarbeiter.constEnd() ? nullptr : &m.value();
}

} // namespace

QString mitarbeiterVorname(int id)
{
    const Mitarbeiter *m = mitarbeiter(id);
    return m ? Datenbank::vorname.value(m->vorname).name : QString();
}

QString mitarbeiterNachname(int id)
{
    const Mitarbeiter *m = mitarbeiter(id);
    return m ? Datenbank::nachname.value(m->nachname).name : QString();
}

// Tested first because the joined parts would otherwise give a lone blank for an unknown id, which
// a caller could not recognise as empty.
QString mitarbeiterName(int id)
{
    if (!mitarbeiter(id))
        return QString();
    return mitarbeiterVorname(id) + QLatin1Char(' ') + mitarbeiterNachname(id);
}

QString spielerName()
{
    return game ? game->vorname + QLatin1Char(' ') + game->nachname : QString();
}

QString filialName(int filialeId)
{
    if (!game)
        return QString();
    const auto f = game->filialen.filialen.constFind(filialeId);
    return f == game->filialen.filialen.constEnd() ? QString() : Datenbank::stadt.value(f->stadt).name;
}

// angebot is a position in the market list, not an insurer's number; the insurer is read from the
// offer found there. The bounds are those of Fuhrpark::versichern.
QString versichererName(int angebot)
{
    if (!game || angebot < 0 || angebot >= game->versicherungen.fahrzeugversicherungen.size())
        return QString();
    return Datenbank::versicherung.value(game->versicherungen.fahrzeugversicherungen.at(angebot).versicherer).name;
}

QString wartungsvertragText(const Lkw &l, const QDate &heute)
{
    if (!l.wartungsvertrag)
        return QStringLiteral("nein");
    // Only a countdown of 1 or more reads as cancelled; -1 and 0 both show a plain "ja". With 2
    // months left on 17 March the text names 1 May.
    if (l.wartungRestmonate < 1)
        return QStringLiteral("ja");
    return QStringLiteral("gekündigt zum ")
           + GermanLocale::shortDate(Fuhrpark::kuendigungsTermin(heute, l.wartungRestmonate));
}

// The cover always comes first; after a notice the end date takes the place of the insurer's name.
QString versicherungText(const Lkw &l, const QDate &heute)
{
    if (l.versicherung == -1)
        return QStringLiteral("nicht versichert");
    const QString deckung = l.deckung == 0 ? QStringLiteral("Teilkasko, ") : QStringLiteral("Vollkasko, ");
    if (l.versicherungRestmonate < 1)
        return deckung + versichererName(l.versicherung);
    return deckung + QStringLiteral("gekündigt zum ")
           + GermanLocale::shortDate(Fuhrpark::kuendigungsTermin(heute, l.versicherungRestmonate));
}

QColor versicherungFarbe(const Lkw &l)
{
    if (l.versicherung == -1)
        return QColor(Qt::red);
    if (l.versicherungRestmonate >= 1)
        return QColor(Qt::darkGray);
    return QColor();
}

// Bits 1 and 2 are independent, so 3 gives both words with a comma and 0 gives an empty text.
// Other bits are ignored.
QString ausstattungText(int a)
{
    QStringList teile;
    if (a & 1)
        teile << QStringLiteral("Gabelstapler");
    if (a & 2)
        teile << QStringLiteral("Kran");
    return teile.join(QStringLiteral(", "));
}

QString gespannTyp(int k)
{
    switch (k) {
    case LkwKategorie::Sattelzugmaschine: return QStringLiteral("Sattelzug");
    case LkwKategorie::Gliederzugmaschine: return QStringLiteral("Gliederzug");
    case LkwKategorie::Verteilerfahrzeug: return QStringLiteral("Verteilerfahrzeug");
    default: return QString();
    }
}

QString wartungsFrage(qint64 betrag)
{
    return QStringLiteral("Die Wartungskosten für die ausgewählten Fahrzeuge betragen insgesamt ")
           + GermanLocale::money(betrag) + QStringLiteral(".\n\n")
           + QStringLiteral("Möchten Sie die Wartung durchführen?");
}

QString vertragsFrage()
{
    return QStringLiteral("Die monatlichen Kosten für einen Wartungsvertrag betragen ")
           + GermanLocale::money(Fuhrpark::PreisWartungsvertrag) + QStringLiteral(". Die Mindestlaufzeit beträgt ")
           + QString::number(Fuhrpark::Kuendigungsfrist)
           + QStringLiteral(" Monate.\nMöchten Sie den Vertrag wirklich abschließen?");
}

QString versicherungKuendigenFrage(const QDate &heute)
{
    // No months are passed, so the date rests on the default argument of kuendigungsTermin.
    return QStringLiteral("Möchten Sie die Versicherung wirklich kündigen?\nDer Versicherungsschutz endet am ")
           + GermanLocale::shortDate(Fuhrpark::kuendigungsTermin(heute)) + QLatin1Char('.');
}

QString vertragKuendigenFrage(const QDate &heute)
{
    return QStringLiteral("Möchten Sie den Wartungsvertrag wirklich kündigen?\nDer Vertrag endet am ")
           + GermanLocale::shortDate(Fuhrpark::kuendigungsTermin(heute)) + QLatin1Char('.');
}

// Starts with everything disabled and switches on what the selection allows. The early returns
// matter: l is only read once it is known to be there and to be the single selected vehicle.
UebersichtKnoepfe uebersichtKnoepfe(int zeilen, const Lkw *l, bool einHaken)
{
    UebersichtKnoepfe k;
    if (zeilen <= 0)
        return k;
    k.warten = einHaken;
    // Only maintenance works on more than one vehicle at once.
    if (zeilen > 1 || !l)
        return k;
    // A cancelled insurance that is still running disables both insurance buttons: the vehicle is
    // insured, yet its countdown is no longer -1. The maintenance contract below behaves alike.
    k.versichern = l->versicherung == -1;
    k.versicherungKuendigen = l->versicherung != -1 && l->versicherungRestmonate == -1;
    k.vertrag = !l->wartungsvertrag;
    k.vertragKuendigen = l->wartungsvertrag && l->wartungRestmonate == -1;
    k.zuweisen = true;
    return k;
}

// Compared bit by bit, since a driver may hold just one of the two: equipment 3 with qualification
// 1 is true because of the crane. Qualifications beyond what the equipment needs do no harm.
bool fehlendeQualifikation(int ausstattung, int qualifikation)
{
    return ((ausstattung & 1) && !(qualifikation & 1)) || ((ausstattung & 2) && !(qualifikation & 2));
}

} // namespace FuhrparkAnzeige
