// FuhrparkForm: the vehicle overview and its maintenance, insurance,
// contract and branch dialogs.
#include "fleet/fuhrparkform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "dispatch/yesnomessagebox.h"
#include "fleet/fuhrparkanzeige.h"
#include "fleet/fuhrparkformintern.h"
#include "fleet/fuhrparktablewidget.h"
#include "fleet/lkwkategorie.h"
#include "fleet/lkwversicherungform.h"
#include "fleet/lkwzuweisenform.h"
#include "office/desktopwindow.h"
#include "orders/simplemessagebox.h"
#include "platform/locale.h"

#include <QSet>

using namespace FuhrparkAnzeige;
using namespace FuhrparkFormIntern;

// Fills the vehicle overview, one row per vehicle of the fleet, and runs the dialogs that change a
// vehicle. The buttons follow the selection and the maintenance check boxes. Opening a dialog
// stores what it acts on, a vehicle id or, for maintenance, a list of ids with the chosen
// measures, and the confirming handler uses that stored state instead of the table. Confirming
// calls the fleet manager, refills the overview and closes the dialog, and a refusal is shown
// last.
void FuhrparkForm::updateFuhrparkTable()
{
    QTableWidget *t = m_fuhrparkTable;
    if (!game) {
        // Created and destroyed at once, which is enough to empty the table while keeping the
        // player's sort.
        Refill r(t, 0);
        return;
    }
    const Fuhrpark &f = game->fuhrpark;
    const QDate heute = game->datum;
    Refill r(t, f.lkws.size());
    for (const Lkw &l : f.lkws) {
        const int row = r.zeilen++;
        ersteZelle(t, row, l.kennzeichen, l.id, getKategorieIcon(l.kategorie), false);
        text(t, row, 1, Datenbank::lkwkategorie.value(l.kategorie), false);

        // Column 2 names the other half of the road train. A tractor vehicle shows its trailer's
        // plate and a trailer shows that of its tractor vehicle; a vehicle in no train is marked
        // red.
        const Gespann *g = findGespann(l.gespannId);
        if (!g) {
            text(t, row, 2, NichtZugewiesen, false, Qt::red);
        } else if (g->zugmaschineId == l.id) {
            // A missing trailer is a gap for most tractor vehicles and shown in red, but a
            // Verteilerfahrzeug drives without one and gets an empty cell.
            if (const Lkw *a = findLkw(g->anhaengerId))
                text(t, row, 2, a->kennzeichen, false, QColor(), getKategorieIcon(a->kategorie));
            else if (l.kategorie == LkwKategorie::Verteilerfahrzeug)
                text(t, row, 2, QString(), false);
            else
                text(t, row, 2, NichtZugewiesen, false, Qt::red);
        } else {
            const Lkw *z = findLkw(g->zugmaschineId);
            text(t, row, 2, z ? z->kennzeichen : QString(), false, QColor(), z ? getKategorieIcon(z->kategorie) : QIcon());
        }
        // Driver and dispatcher belong to the vehicle that pulls. A trailer leaves both cells
        // empty even when its road train has a crew.
        const bool fahrend = g && LkwKategorie::istZugfahrzeug(l.kategorie);
        if (fahrend && g->fahrerId == -1)
            text(t, row, 3, NichtZugewiesen, false, Qt::red);
        else if (fahrend)
            fahrerZelle(t, row, 3, *g);
        else
            text(t, row, 3, QString(), false);
        // A road train without a dispatcher of its own is run by the player, whose name stands
        // here.
        text(t, row, 4, !fahrend ? QString() : g->disponentId == -1 ? spielerName() : mitarbeiterName(g->disponentId),
             false);
        text(t, row, 5, filialName(l.filialeId), true);
        zahl(t, row, 6, l.stellplaetze, QStringLiteral("%1"), true);
        // Equipment is a bit field: a value of 6 is 4 + 2, so columns 7 and 9 are positive and
        // column 8 is not.
        text(t, row, 7, jaNein(l.ausstattung & 4), true);
        text(t, row, 8, jaNein(l.ausstattung & 1), true);
        text(t, row, 9, jaNein(l.ausstattung & 2), true);
        put(t, row, 10, new QTableWidgetItem(l.erstzulassung.toString(QStringLiteral("MM.yyyy"))), true);
        put(t, row, 11, new QTableWidgetItem(GermanLocale::shortDate(l.huDatum)), true,
            f.isHUFaellig(l.id) ? QColor(Qt::red) : QColor());
        put(t, row, 12, new QTableWidgetItem(GermanLocale::shortDate(l.auDatum)), true,
            f.isAUFaellig(l.id) ? QColor(Qt::red) : QColor());
        zahl(t, row, 13, l.inspektionKm, QStringLiteral("%1 km"), true,
             f.isInspektionFaellig(l.id) ? QColor(Qt::red) : QColor());
        text(t, row, 14, wartungsvertragText(l, heute), true);
        text(t, row, 15, versicherungText(l, heute), true, versicherungFarbe(l));
        zahl(t, row, 16, l.leistung, QStringLiteral("%1 kW"), true);
        zahl(t, row, 17, l.verbrauch, QStringLiteral("%1 Liter"), true);
        zahl(t, row, 18, l.verbrauchLeer, QStringLiteral("%1 Liter"), true);
        zahl(t, row, 19, l.kilometerstand, QStringLiteral("%1 km"), true);
        // Sorted by the wear itself, not by the band's name.
        put(t, row, 20, new QTableWidgetItem(zustandText(l.verschleiss)), true,
            zustandFarbe(l.verschleiss));
    }
}

// Returns vehicle ids rather than rows, because a row number is valid only until the table is
// sorted or refilled.
QList<int> FuhrparkForm::selectedLkwIds() const
{
    QList<int> ids;
    // The selection can arrive as several ranges that touch the same row, and the set counts each
    // row once. It has no order, hence the sort below: ranges 4 to 5 and 2 give the rows 2, 4, 5.
    QSet<int> rows;
    for (const QTableWidgetSelectionRange &range : m_fuhrparkTable->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.insert(row);
    QList<int> sorted = rows.values();
    std::sort(sorted.begin(), sorted.end());
    // A row without a first cell is skipped, so the list can be shorter than the selection.
    for (int row : sorted)
        if (const QTableWidgetItem *item = m_fuhrparkTable->item(row, 0))
            ids << item->data(Qt::UserRole).toInt();
    return ids;
}

void FuhrparkForm::onFuhrparkSelectionChanged()
{
    const QList<int> ids = selectedLkwIds();
    const bool haken = m_huCheckBox->isChecked() || m_auCheckBox->isChecked() || m_inspektionCheckBox->isChecked();
    // A row whose vehicle left the fleet since the last fill counts as not selected.
    const Lkw *l = findLkw(currentId(m_fuhrparkTable));
    // An empty table counts as no selection. uebersichtKnoepfe gets the number of selected
    // vehicles, the current vehicle, which may be nullptr, and whether a measure is ticked, and
    // decides all six buttons together.
    const UebersichtKnoepfe k = uebersichtKnoepfe(m_fuhrparkTable->rowCount() > 0 ? ids.size() : 0, l, haken);
    m_wartungButton->setEnabled(k.warten);
    m_versicherungButton->setEnabled(k.versichern);
    m_versicherungKuendigenButton->setEnabled(k.versicherungKuendigen);
    m_vertragButton->setEnabled(k.vertrag);
    m_vertragKuendigenButton->setEnabled(k.vertragKuendigen);
    m_filialeZuweisenButton->setEnabled(k.zuweisen);
}

// --- maintenance ---

int FuhrparkForm::wartungsMassnahmen() const
{
    // Each ticked box adds its flag, so the result is 0 when none is ticked.
    return (m_huCheckBox->isChecked() ? Fuhrpark::WartungHU : 0) | (m_auCheckBox->isChecked() ? Fuhrpark::WartungAU : 0)
           | (m_inspektionCheckBox->isChecked() ? Fuhrpark::WartungInspektion : 0);
}

void FuhrparkForm::onWartungCheckBoxStateChanged(int)
{
    m_wartungButton->setEnabled(wartungsMassnahmen() != 0);
}

void FuhrparkForm::onWartungClicked()
{
    if (!game)
        return;
    // Vehicles and measures are stored together, so that the later yes carries out what was
    // checked and priced here, whatever happens to the selection meanwhile.
    m_wartungLkwIds = selectedLkwIds();
    m_wartungMassnahmen = wartungsMassnahmen();
    qint64 summe = 0;
    // One call does both jobs: it returns a warning, or an empty text and the total in summe. The
    // total goes into the question only when there is no warning.
    const QString warnung = game->fuhrpark.wartungPruefen(m_wartungLkwIds, m_wartungMassnahmen, &summe);
    if (!warnung.isEmpty()) {
        wartungWarnungBox->m_textLabel->setText(warnung);
        openWindow(wartungWarnungWindow);
    } else {
        wartungConfirmBox->m_textLabel->setText(wartungsFrage(summe));
        openWindow(wartungConfirmWindow);
    }
}

void FuhrparkForm::onWartungWarningOkClicked() { closeWindow(wartungWarnungWindow); }

// Works on the list and measures stored by onWartungClicked and does not read the table or check
// boxes again.
void FuhrparkForm::onWartungConfirmYesClicked()
{
    wartungConfirmWindow->hide();
    m_tabWidget->setEnabled(true);
    const QString refusal = game ? game->fuhrpark.warten(m_wartungLkwIds, m_wartungMassnahmen) : QString();
    updateFuhrparkTable();
    // Maintenance and the refill can change what the buttons depend on, so they are worked out
    // anew.
    onFuhrparkSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onWartungConfirmNoClicked() { closeWindow(wartungConfirmWindow); }

// --- insurance ---

void FuhrparkForm::onVersicherungClicked()
{
    // The id is taken now and not on OK, since the current row may show another vehicle after a
    // refill or a new sort.
    m_dialogLkwId = currentId(m_fuhrparkTable);
    m_tabWidget->setEnabled(false);
    centerWidget(versicherungWindow, this);
    // The offers are filled in before the window appears, so the player does not see those of an
    // earlier opening.
    versicherungForm->fillVersicherungTable();
    versicherungWindow->show();
    versicherungWindow->raise();
}

void FuhrparkForm::onVersicherungOkClicked()
{
    const int angebot = versicherungForm->angebot();
    // No offer is chosen yet; the dialog stays open and nothing is changed.
    if (angebot == -1)
        return;
    const QString refusal =
        game ? game->fuhrpark.versichern(m_dialogLkwId, angebot, versicherungForm->teilkasko()) : QString();
    updateFuhrparkTable();
    // The dialog closes whether or not the insurance was accepted, and a refusal then appears in
    // its own message.
    closeWindow(versicherungWindow);
    showRefusal(refusal);
}

void FuhrparkForm::onVersicherungCancelClicked() { closeWindow(versicherungWindow); }

void FuhrparkForm::onVersicherungRadioButtonClicked()
{
    // Matches the check in onVersicherungOkClicked: OK is available only once an offer is chosen.
    versicherungForm->m_okButton->setEnabled(versicherungForm->angebot() != -1);
}

void FuhrparkForm::onVersicherungKuendigenClicked()
{
    m_dialogLkwId = currentId(m_fuhrparkTable);
    // The question is built from the game's current date; without a game an invalid QDate is
    // passed.
    versicherungKuendigenBox->m_textLabel->setText(versicherungKuendigenFrage(game ? game->datum : QDate()));
    openWindow(versicherungKuendigenWindow);
}

void FuhrparkForm::onVersicherungKuendigenOkClicked()
{
    // Cancels for the vehicle stored when the question opened, not for the row that is current
    // now.
    const QString refusal = game ? game->fuhrpark.versicherungKuendigen(m_dialogLkwId) : QString();
    updateFuhrparkTable();
    closeWindow(versicherungKuendigenWindow);
    showRefusal(refusal);
}

void FuhrparkForm::onVersicherungKuendigenCancelClicked() { closeWindow(versicherungKuendigenWindow); }

// --- maintenance contract ---

void FuhrparkForm::onWartungsvertragAbschliessenClicked()
{
    // m_dialogLkwId is shared by the insurance, contract and branch dialogs, so each of them has
    // to set it on opening. A dialog that did not would act on the vehicle of the one before.
    m_dialogLkwId = currentId(m_fuhrparkTable);
    vertragAbschliessenBox->m_textLabel->setText(vertragsFrage());
    openWindow(vertragAbschliessenWindow);
}

void FuhrparkForm::onWartungsvertragAbschliessenOkClicked()
{
    // Without a game the refusal stays empty, and the handler merely refills the table and closes
    // the question.
    const QString refusal = game ? game->fuhrpark.wartungsvertragAbschliessen(m_dialogLkwId) : QString();
    updateFuhrparkTable();
    closeWindow(vertragAbschliessenWindow);
    showRefusal(refusal);
}

void FuhrparkForm::onWartungsvertragAbschliessenCancelClicked() { closeWindow(vertragAbschliessenWindow); }

void FuhrparkForm::onWartungsvertragKuendigenClicked()
{
    m_dialogLkwId = currentId(m_fuhrparkTable);
    vertragKuendigenBox->m_textLabel->setText(vertragKuendigenFrage(game ? game->datum : QDate()));
    openWindow(vertragKuendigenWindow);
}

void FuhrparkForm::onWartungsvertragKuendigenOkClicked()
{
    // The contract is ended before the refill, so that the contract column already shows the new
    // state.
    const QString refusal = game ? game->fuhrpark.wartungsvertragKuendigen(m_dialogLkwId) : QString();
    updateFuhrparkTable();
    closeWindow(vertragKuendigenWindow);
    showRefusal(refusal);
}

void FuhrparkForm::onWartungsvertragKuendigenCancelClicked() { closeWindow(vertragKuendigenWindow); }

// --- branch ---

void FuhrparkForm::onFilialeZuweisenClicked()
{
    m_dialogLkwId = currentId(m_fuhrparkTable);
    // The tabs are locked while the window is open, which keeps the player from changing the fleet
    // behind it.
    m_tabWidget->setEnabled(false);
    centerWidget(zuweisenWindow, this);
    zuweisenWindow->show();
    zuweisenWindow->raise();
    zuweisenForm->fill();
}

void FuhrparkForm::onLkwZuweisenOkClicked()
{
    // Until a branch is chosen, OK does nothing and the window stays open.
    if (zuweisenForm->filialeId == -1)
        return;
    const QString refusal = game ? game->fuhrpark.filialeZuweisen(m_dialogLkwId, zuweisenForm->filialeId) : QString();
    closeWindow(zuweisenWindow);
    updateFuhrparkTable();
    showRefusal(refusal);
}

void FuhrparkForm::onLkwZuweisenCancelClicked() { closeWindow(zuweisenWindow); }
