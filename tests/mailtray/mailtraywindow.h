#pragma once

#include "mailtrayfixture.h"

#include "mailtray/ablagecontent.h"
#include "mailtray/ablageframe.h"
#include "mailtray/ablagekalkulation.h"
#include "mailtray/ablageuebersicht.h"
#include "mailtray/briefvorlage.h"

#include <QAction>
#include <QRegularExpression>

// The fixture's world with what the letters look up (trips, homes,
// insurers, branches), and helpers for the tray window.
namespace MailtrayWindow {

using namespace MailtrayFixture;

inline void fillLetterData()
{
    fillDatenbank();
    Datenbank::firma.insert(1, FirmaInfo{ 1, QStringLiteral("Brandt") });
    Datenbank::rechtsform.insert(1, RechtsformInfo{ 1, QStringLiteral("GmbH") });
    Datenbank::gewerbetyp[0].briefpapier = QStringLiteral("bb_saegewerk");
    Datenbank::reise.insert(0, ReiseInfo{ 0, QStringLiteral("Paris"), 69000, 4, QStringLiteral("reise_paris.png") });
    Datenbank::immobilien.insert(0, ImmobilieInfo{ 1, QStringLiteral("Landhaus"), QString(), 25000000,
                                                   QStringLiteral("immobilie_0") });
    Datenbank::versicherung.insert(1, VersichererInfo{ 1, QStringLiteral("Elbmark Versicherung AG"),
                                                       QStringLiteral("elbmark") });
    Datenbank::lkwkategorie.insert(0, QStringLiteral("Sattelzugmaschine"));
}

// A game with the player, a head branch in Kassel, named customers and
// the insurer's contact person.
inline std::unique_ptr<Game> letterGame()
{
    auto g = testGame();
    g->vorname = QStringLiteral("Greta");
    g->nachname = QStringLiteral("Sommer");
    g->firmenName = QStringLiteral("Sommer Logistik");
    g->standortId = Kassel;
    g->weiblich = 1;
    for (Kunde &k : g->kunden.kunden) {
        k.firma = 1;
        k.rechtsform = 1;
        k.vorname = 11;
        k.nachname = 21;
        k.gewerbeKlasse = 2;
    }
    Filiale f;
    f.id = 0;
    f.stadt = Kassel;
    g->filialen.filialen.insert(0, f);
    Versicherer v;
    v.id = 1;
    v.name = QStringLiteral("Elbmark Versicherung AG");
    v.stadt = Fulda;
    v.vorname = 12;
    v.nachname = 21;
    g->versicherungen.versichererMap.insert(1, v);
    g->versicherungen.fahrzeugversicherungen.append(Fahrzeugversicherung{ 1, 0, 100000, 0, 200000 });
    Immobilie haus;
    haus.kategorie = 1;
    haus.titel = QStringLiteral("Landhaus");
    haus.preis = 25000000;
    haus.bildName = QStringLiteral("immobilie_0");
    g->makler.immobilien = { haus };
    return g;
}

// Placeholders a letter still shows ("#WORD").
inline QStringList offenePlatzhalter(const QString &html)
{
    QStringList out;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("#[A-Z_][A-Z0-9_]*")).globalMatch(html);
    while (it.hasNext())
        out << it.next().captured();
    return out;
}

// The row of the overview table that shows (kind, index), or -1.
inline int zeileVon(AblageFrame &f, int typ, int index)
{
    QTableWidget *t = f.uebersicht->m_tableWidget;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->data(Qt::UserRole).toInt() == typ && t->item(r, 1)->data(Qt::UserRole).toInt() == index)
            return r;
    return -1;
}

inline void oeffne(AblageFrame &f, int row)
{
    f.uebersicht->m_tableWidget->setCurrentCell(row, 0);
    f.uebersicht->m_tableWidget->selectRow(row);
    f.onShowButtonClicked();
}

} // namespace MailtrayWindow
