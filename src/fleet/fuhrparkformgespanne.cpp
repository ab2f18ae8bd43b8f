// FuhrparkForm: the two road-train assembly tabs, articulated and drawbar.
#include "fleet/fuhrparkform.h"

#include "core/game.h"
#include "fleet/fuhrparkanzeige.h"
#include "fleet/fuhrparkformintern.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"

using namespace FuhrparkAnzeige;
using namespace FuhrparkFormIntern;

// Builds the two assembly tabs, where trailers are attached to and detached from tractor vehicles.
// Both tabs share their code: fillZugTable and fillAnhaengerTable fill the train and trailer
// tables, assemblySelection sets the buttons and attach joins the selected pair. A successful
// attach rewrites just the one train row through fillZugRow and removes the trailer's row, while a
// refused one refills both tables. Detaching differs, as the articulated tab checks the train's
// status and tour before it calls the fleet manager.
void FuhrparkForm::fillZugRow(QTableWidget *t, int row, int gespannId)
{
    const Gespann *g = findGespann(gespannId);
    if (!g)
        return;
    const Lkw *z = findLkw(g->zugmaschineId);
    const Lkw *a = findLkw(g->anhaengerId);
    const int zPlaetze = z ? z->stellplaetze : 0;
    const int zAusst = z ? z->ausstattung : 0;
    ersteZelle(t, row, z ? z->kennzeichen : QString(), gespannId,
               getKategorieIcon(z ? z->kategorie : LkwKategorie::Verteilerfahrzeug), false);
    if (a)
        text(t, row, 1, a->kennzeichen, false, QColor(), getKategorieIcon(a->kategorie));
    else
        text(t, row, 1, QStringLiteral("nicht zugeordnet"), false, Qt::red);
    zahl(t, row, 2, zPlaetze + (a ? a->stellplaetze : 0), QStringLiteral("%1"), true);
    // A vehicle's bays count here only if bit 4 of its ausstattung is set. A tractor vehicle with
    // 10 bays and the bit, pulling a trailer with 20 bays without it, gives 30 in column 2 and 10
    // here.
    zahl(t, row, 3, ((zAusst & 4) ? zPlaetze : 0) + ((a && (a->ausstattung & 4)) ? a->stellplaetze : 0),
         QStringLiteral("%1"), true);
    // These two bits are taken from the trailer alone, so a train without one gets a no in both
    // columns.
    text(t, row, 4, jaNein(a && (a->ausstattung & 1)), true);
    text(t, row, 5, jaNein(a && (a->ausstattung & 2)), true);
}

void FuhrparkForm::fillZugTable(QTableWidget *t, int kategorie)
{
    {
        // The inner block ends the Refill before the columns are fitted, so fitColumns works on
        // the final row count.
        Refill r(t, game ? game->fuhrpark.gespanne.size() : 0);
        if (game)
            for (const Gespann &g : game->fuhrpark.gespanne) {
                const Lkw *z = findLkw(g.zugmaschineId);
                if (z && z->kategorie == kategorie)
                    fillZugRow(t, r.zeilen++, g.id);
            }
    }
    // An empty table keeps the column widths it has.
    if (t->rowCount() > 0)
        fitColumns(t);
}

void FuhrparkForm::fillAnhaengerTable(QTableWidget *t, bool sattel)
{
    Refill r(t, game ? game->fuhrpark.lkws.size() : 0);
    if (!game)
        return;
    for (const Lkw &l : game->fuhrpark.lkws) {
        // The articulated tab offers two trailer categories, the drawbar tab one. A trailer that
        // already belongs to a road train is left out below, so each one listed can be attached.
        const bool passt = sattel ? (l.kategorie == LkwKategorie::Auflieger || l.kategorie == LkwKategorie::Schwerlastauflieger)
                                  : l.kategorie == LkwKategorie::Anhaenger;
        if (!passt || l.gespannId != -1)
            continue;
        const int row = r.zeilen++;
        ersteZelle(t, row, l.kennzeichen, l.id, getKategorieIcon(l.kategorie), false);
        text(t, row, 1, l.modell, true);
        zahl(t, row, 2, l.stellplaetze, QStringLiteral("%1"), true);
        text(t, row, 3, jaNein(l.ausstattung & 4), !sattel);
        text(t, row, 4, jaNein(l.ausstattung & 1), !sattel);
        text(t, row, 5, jaNein(l.ausstattung & 2), false);
    }
    // A model's long name takes the room the tab leaves beside the columns
    // (the rows past the last are empty and not measured).
    widenColumns(t);
}

void FuhrparkForm::updateGliederzugTable() { fillZugTable(m_gliederzugTable, LkwKategorie::Gliederzugmaschine); }
void FuhrparkForm::updateSattelzugTable() { fillZugTable(m_sattelzugTable, LkwKategorie::Sattelzugmaschine); }
void FuhrparkForm::updateGliederzugAnhaengerTable() { fillAnhaengerTable(m_gliederzugAnhaengerTable, false); }
void FuhrparkForm::updateSattelzugAnhaengerTable() { fillAnhaengerTable(m_sattelzugAnhaengerTable, true); }

void FuhrparkForm::assemblySelection(QTableWidget *zuege, QTableWidget *anhaenger, QPushButton *zuordnen,
                                     QPushButton *aufloesen)
{
    // Disabled first, so that a missing selection or a train no longer in the fleet leaves both
    // buttons off.
    aufloesen->setEnabled(false);
    zuordnen->setEnabled(false);
    if (zuege->currentRow() < 0 || !hasSelection(zuege))
        return;
    const Gespann *g = findGespann(currentId(zuege));
    if (!g)
        return;
    // Depending on anhaengerId, at most one of the two buttons is enabled: a train that has a
    // trailer can only be separated, and one without can only be given one.
    aufloesen->setEnabled(g->anhaengerId != -1);
    if (hasSelection(anhaenger) && currentId(anhaenger) != -1)
        zuordnen->setEnabled(g->anhaengerId == -1);
}

void FuhrparkForm::onGliederzugSelectionChanged()
{
    assemblySelection(m_gliederzugTable, m_gliederzugAnhaengerTable, m_gliederzugZuordnenButton,
                      m_gliederzugAufloesenButton);
}

void FuhrparkForm::onSattelzugSelectionChanged()
{
    assemblySelection(m_sattelzugTable, m_sattelzugAnhaengerTable, m_sattelzugZuordnenButton,
                      m_sattelzugAufloesenButton);
}

void FuhrparkForm::attach(QTableWidget *zuege, QTableWidget *anhaenger)
{
    // Both ids are fetched up front, because a refill or the removal of the trailer's row would
    // take away the cells they come from.
    const int gespannId = currentId(zuege);
    const int lkwId = currentId(anhaenger);
    if (gespannId == -1 || lkwId == -1 || !game)
        return;
    const QString refusal = game->fuhrpark.anhaengerZuweisen(gespannId, lkwId);
    if (!refusal.isEmpty()) {
        // The fleet changed since the last fill: show it as it is now.
        if (zuege == m_gliederzugTable) {
            updateGliederzugTable();
            updateGliederzugAnhaengerTable();
        } else {
            updateSattelzugTable();
            updateSattelzugAnhaengerTable();
        }
        showRefusal(refusal);
        return;
    }
    const int row = zuege->currentRow();
    // With sorting on, writing a cell in the sorted column moves the row at once. If row 3 jumped
    // to row 0 after its trailer plate was set, the remaining cells would land in another train's
    // row.
    zuege->setSortingEnabled(false);
    fillZugRow(zuege, row, gespannId);
    // The trailer's plate and icon take the place of "nicht zugeordnet".
    widenColumns(zuege);
    zuege->setSortingEnabled(true);
    // The trailer now belongs to a train, so its row goes, as the next refill would leave it out
    // too.
    anhaenger->removeRow(anhaenger->currentRow());
}

void FuhrparkForm::onGliederzugZuordnenButtonClicked()
{
    attach(m_gliederzugTable, m_gliederzugAnhaengerTable);
    onGliederzugSelectionChanged();
}

void FuhrparkForm::onSattelzugZuordnenButtonClicked()
{
    attach(m_sattelzugTable, m_sattelzugAnhaengerTable);
    onSattelzugSelectionChanged();
}

void FuhrparkForm::onGliederzugAufloesenButtonClicked()
{
    const int gespannId = currentId(m_gliederzugTable);
    // Without a current row the id is -1 and no call is made, but the tables and buttons are still
    // brought up to date.
    const QString refusal = game && gespannId != -1 ? game->fuhrpark.anhaengerLoesen(gespannId) : QString();
    updateGliederzugTable();
    updateGliederzugAnhaengerTable();
    onGliederzugSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onSattelzugAufloesenButtonClicked()
{
    const int gespannId = currentId(m_sattelzugTable);
    const Gespann *g = findGespann(gespannId);
    // The train is gone from the fleet since the last fill. The tables are refreshed first, then
    // the call is made for its refusal text, which tells the player why nothing was separated.
    if (!g) {
        updateSattelzugTable();
        updateSattelzugAnhaengerTable();
        onSattelzugSelectionChanged();
        if (gespannId != -1 && game)
            showRefusal(game->fuhrpark.anhaengerLoesen(gespannId));
        return;
    }
    // A train that is not at a branch, or that still has tour stations, stays as it is: the player
    // gets a message and the tables are not touched.
    if (g->status != GespannStatus::Filiale) {
        onGespannUnterwegs();
        return;
    }
    if (!g->tourStationen.isEmpty()) {
        onGespannTourplan();
        return;
    }
    // No check for a game is needed here, since findGespann finds a train only in a running game.
    game->fuhrpark.anhaengerLoesen(gespannId);
    updateSattelzugTable();
    updateSattelzugAnhaengerTable();
    onSattelzugSelectionChanged();
}
