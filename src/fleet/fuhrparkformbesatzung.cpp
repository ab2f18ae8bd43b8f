// FuhrparkForm: the driver and dispatcher tabs.
#include "fleet/fuhrparkform.h"

#include "core/game.h"
#include "fleet/fuhrparkanzeige.h"
#include "fleet/fuhrparkformintern.h"
#include "fleet/lkwkategorie.h"
#include "orders/simplemessagebox.h"

using namespace FuhrparkAnzeige;
using namespace FuhrparkFormIntern;

// Fills the tables of the driver and dispatcher tabs and turns their buttons into assign and
// release calls on the fleet manager. Each tab pairs a road-train table, filled by fillCrewTable,
// with a table of employees, and a selection handler decides from both which buttons are enabled.
// A button click takes the ids from the current rows, makes the call and refills both tables. It
// then reruns the selection handler and shows a refusal last, when the tables already display the
// fleet as it is.
void FuhrparkForm::fillCrewTable(QTableWidget *t, bool disponent)
{
    // The number of road trains is only an upper bound, because the loop skips some; Refill cuts
    // the table to the rows written. It is built before the check for a game so that a form
    // without one ends up with an empty table.
    Refill r(t, game ? game->fuhrpark.gespanne.size() : 0);
    if (!game)
        return;
    for (const Gespann &g : game->fuhrpark.gespanne) {
        const Lkw *z = findLkw(g.zugmaschineId);
        const Lkw *a = findLkw(g.anhaengerId);
        // A tractor unit gets its crew once an Auflieger is attached.
        if (!z || (z->kategorie == LkwKategorie::Sattelzugmaschine && !a))
            continue;
        // The row is counted only after the filter has passed, so skipped trains leave no gaps and
        // zeilen ends as the exact row count.
        const int row = r.zeilen++;
        ersteZelle(t, row, gespannTyp(z->kategorie), g.id, getKategorieIcon(z->kategorie), !disponent);
        text(t, row, 1, z->kennzeichen, true);
        text(t, row, 2, a ? a->kennzeichen : QString(), !disponent, QColor(), a ? getKategorieIcon(a->kategorie) : QIcon());
        // An id of -1 means different things here: without a dispatcher the player runs the train
        // and is named, while a missing driver is a gap and shown in red.
        if (disponent)
            text(t, row, 3, g.disponentId == -1 ? spielerName() : mitarbeiterName(g.disponentId), false);
        else if (g.fahrerId == -1)
            text(t, row, 3, NichtZugewiesen, false, Qt::red);
        else
            fahrerZelle(t, row, 3, g);
        zahl(t, row, 4, g.stellplaetze, QStringLiteral("%1"), true);
        zahl(t, row, 5, g.kuehlStellplaetze, QStringLiteral("%1"), true);
        text(t, row, 6, ausstattungText(g.ausstattung), true);
    }
}

void FuhrparkForm::updateFahrzeugeTable() { fillCrewTable(m_fahrzeugeTable, false); }
void FuhrparkForm::updateGespannTable() { fillCrewTable(m_gespannTable, true); }

// Lists only active employees with beruf 0 who are not assigned yet, so a driver drops out of the
// table at the next refill after being assigned.
void FuhrparkForm::updateFahrerTable()
{
    QTableWidget *t = m_fahrerTable;
    Refill r(t, game ? game->personal.mitarbeiter.size() : 0);
    if (!game)
        return;
    for (const Mitarbeiter &m : game->personal.mitarbeiter) {
        if (m.beruf != 0 || m.status != Mitarbeiter::Aktiv || m.zugewiesen != -1)
            continue;
        const int row = r.zeilen++;
        ersteZelle(t, row, mitarbeiterNachname(m.id), m.id, QIcon(), true);
        text(t, row, 1, mitarbeiterVorname(m.id), true);
        // Each column tests one bit of qualifikation. A value of 5 is 4 + 1, so columns 2 and 4
        // are positive and column 3 is not.
        text(t, row, 2, jaNein(m.qualifikation & 1), true);
        text(t, row, 3, jaNein(m.qualifikation & 2), true);
        text(t, row, 4, jaNein(m.qualifikation & 4), true);
    }
}

// Unlike the drivers, dispatchers are not filtered by zugewiesen: one who already looks after a
// road train stays listed and can be picked for another.
void FuhrparkForm::updateDisponentenTable()
{
    QTableWidget *t = m_disponentenTable;
    Refill r(t, game ? game->personal.mitarbeiter.size() : 0);
    if (!game)
        return;
    for (const Mitarbeiter &m : game->personal.mitarbeiter) {
        if (m.beruf != 1 || m.status != Mitarbeiter::Aktiv)
            continue;
        const int row = r.zeilen++;
        ersteZelle(t, row, mitarbeiterNachname(m.id), m.id, QIcon(), true);
        text(t, row, 1, mitarbeiterVorname(m.id), true);
        // Dispatchers use higher bits of the same field. With 192, which is 128 + 64, columns 2
        // and 3 are positive and column 4 is not.
        text(t, row, 2, jaNein(m.qualifikation & 64), true);
        text(t, row, 3, jaNein(m.qualifikation & 128), true);
        text(t, row, 4, jaNein(m.qualifikation & 256), true);
    }
}

void FuhrparkForm::onFahrerzuordnungSelectionChanged()
{
    // Both buttons start disabled, so every early return below leaves them that way.
    m_fahrerZuordnenButton->setEnabled(false);
    m_fahrerAufloesenButton->setEnabled(false);
    const bool zugGewaehlt = hasSelection(m_fahrzeugeTable);
    const bool fahrerGewaehlt = hasSelection(m_fahrerTable);
    if (m_fahrzeugeTable->currentRow() < 0)
        return;
    const Gespann *g = findGespann(currentId(m_fahrzeugeTable));
    if (!g)
        return;
    // Releasing needs only a selected train that has a driver, so it is settled before the driver
    // table is looked at.
    m_fahrerAufloesenButton->setEnabled(zugGewaehlt && g->fahrerId != -1);
    if (!zugGewaehlt || !fahrerGewaehlt || !game)
        return;
    const auto m = game->personal.mitarbeiter.constFind(currentId(m_fahrerTable));
    if (m == game->personal.mitarbeiter.constEnd())
        return;
    // A missing qualification only brings up a warning; the assign button depends solely on the
    // train having no driver yet.
    m_fahrerZuordnenButton->setEnabled(g->fahrerId == -1);
    if (fehlendeQualifikation(g->ausstattung, m->qualifikation)) {
        fahrerWarnungBox->m_textLabel->setText(QStringLiteral("Dem ausgewählten Fahrer fehlen entsprechende Qualifikationen."));
        openWindow(fahrerWarnungWindow);
    } else {
        m_fahrerwarnungLabel->hide();
    }
}

void FuhrparkForm::onFahrerZuordnenButtonClicked()
{
    // The ids have to be read before the refills below, which clear the cells that hold them. The
    // refusal text is kept until the end.
    const QString refusal =
        game ? game->fuhrpark.fahrerZuweisen(currentId(m_fahrzeugeTable), currentId(m_fahrerTable)) : QString();
    updateFahrerTable();
    updateFahrzeugeTable();
    onFahrerzuordnungSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onFahrerAufloesenButtonClicked()
{
    const QString refusal = game ? game->fuhrpark.fahrerLoesen(currentId(m_fahrzeugeTable)) : QString();
    updateFahrerTable();
    updateFahrzeugeTable();
    onFahrerzuordnungSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onFahrerUnterwegs()
{
    fahrerFehlerBox->m_textLabel->setText(QStringLiteral("Der ausgewählte Fahrer ist gerade unterwegs."));
    openWindow(fahrerFehlerWindow);
}

void FuhrparkForm::onFahrerWarnungOkClicked() { closeWindow(fahrerWarnungWindow); }
void FuhrparkForm::onFahrerFehlerOkClicked() { closeWindow(fahrerFehlerWindow); }

void FuhrparkForm::onDisponentenzuordnungSelectionChanged()
{
    m_disponentZuordnenButton->setEnabled(false);
    m_disponentAufloesenButton->setEnabled(false);
    if (m_gespannTable->currentRow() < 0)
        return;
    const Gespann *g = findGespann(currentId(m_gespannTable));
    if (!g || !hasSelection(m_gespannTable))
        return;
    // With disponentId -1 the player is in charge and there is nobody to release. The two buttons
    // therefore exclude each other: a train must lose its dispatcher before it can get another.
    m_disponentAufloesenButton->setEnabled(g->disponentId != -1);
    m_disponentZuordnenButton->setEnabled(hasSelection(m_disponentenTable) && currentId(m_disponentenTable) != -1
                                          && g->disponentId == -1);
}

void FuhrparkForm::onDisponentZuordnenButtonClicked()
{
    const QString refusal =
        game ? game->fuhrpark.disponentZuweisen(currentId(m_gespannTable), currentId(m_disponentenTable)) : QString();
    updateDisponentenTable();
    updateGespannTable();
    onDisponentenzuordnungSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onDisponentAufloesenButtonClicked()
{
    // Read the id and make the call first, as the refill of m_gespannTable removes the row's
    // cells.
    const QString refusal = game ? game->fuhrpark.disponentLoesen(currentId(m_gespannTable)) : QString();
    updateDisponentenTable();
    updateGespannTable();
    onDisponentenzuordnungSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onDisponentZuweisenHinweis()
{
    disponentHinweisBox->m_textLabel->setText(QStringLiteral("Sie müssen evtl. Ihre Mitgliedschaft an der Frachtbörse erweitern."));
    openWindow(disponentHinweisWindow);
}

void FuhrparkForm::onDisponentZuweisenHinweisOkClicked() { closeWindow(disponentHinweisWindow); }
