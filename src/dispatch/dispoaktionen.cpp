// DispoForm: the buttons' actions, the entry dialogs and message windows
// they open, and committing or restoring the tour plan.

#include "dispatch/dispoform.h"

#include "core/game.h"
#include "core/guihelpers.h"
#include "dispatch/dispocharterform.h"
#include "dispatch/dispokundeform.h"
#include "dispatch/dispolagerform.h"
#include "dispatch/dispozielform.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "orders/simplemessagebox.h"
#include "platform/debuglog.h"
#include "routing/mapform.h"

namespace {

// The office computer's desktop the window lies on, for its map page.
DesktopFrame *desktopOf(QWidget *w)
{
    // The search starts at the parent, not at the widget itself. Without a desktop among the
    // ancestors the result is null, and the two map buttons then do nothing.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto *d = qobject_cast<DesktopFrame *>(p))
            return d;
    }
    return nullptr;
}

} // namespace

// --- commit and restore ---

void DispoForm::saveTourplan()
{
    // A refused commit puts the old plan back and tells the player; the work that follows a
    // successful commit is shared in nachCommit().
    if (!planung.saveTourplan()) {
        abbrechenGeaendert();
        return;
    }
    nachCommit();
}

void DispoForm::nachCommit()
{
    const int id = planung.gespannId;
    // This comes after the commit and does not undo it: the player gets the text to read while the
    // plan stays saved.
    if (planung.checkGenehmigungen(id)) {
        disableControls();
        zeigeMeldung(KontingentMeldung, planung.genehmigungText);
    }
    planung.checkKapazitaet();
    updateTourplanTable();
    updateSendungenTable();
    m_tourplanTable->setEnabled(true);
    m_sendungenTable->setEnabled(true);
    m_gespannTable->setEnabled(true);
    // The message window's visibility serves as the lock: while it is open the controls stay off,
    // and its OK handler turns them on again.
    if (!messageWindows[KontingentMeldung]->isVisible())
        enableControls();
    emit signalTourplanChanged(id);
}

void DispoForm::restoreTourplan()
{
    planung.restoreTourplan();
    updateTourplanTable();
    updateSendungenTable();
    // oeffneDialog() switched off two of these tables, so leaving an edit has to switch them on
    // again.
    m_tourplanTable->setEnabled(true);
    m_sendungenTable->setEnabled(true);
    m_gespannTable->setEnabled(true);
}

void DispoForm::abbrechenGeaendert()
{
    // Restoring enables the tables, so it has to run before the controls are disabled for the
    // message.
    restoreTourplan();
    disableControls();
    zeigeMeldung(TourplanMeldung);
}

void DispoForm::onTourplanChanged(int gespannId)
{
    Q_UNUSED(gespannId);
    // A hidden window skips the refresh entirely.
    if (!isVisible())
        return;
    // Asked before leaveDispo(), so that the answer describes the moment the change came in. The
    // message appears only when an entry dialog was open, that is, when the change interrupted an
    // edit.
    const bool offen = isDialogOffen();
    leaveDispo();
    if (offen) {
        disableControls();
        zeigeMeldung(TourplanMeldung);
    }
    onGespannTableSelectionChanged();
    updateGespannTable();
    updateSendungenTable();
    updateTourplanTable();
}

// --- assigning ---

void DispoForm::zeigeMeldung(Meldung m, const QString &text)
{
    // An empty text leaves the label as it is, so words set once stay for later calls until
    // someone replaces them.
    if (!text.isEmpty())
        messageBoxes[m]->m_textLabel->setText(text);
    centerWidget(messageWindows[m], this);
    messageWindows[m]->show();
    messageWindows[m]->raise();
}

// Lets the planning decide first and opens the matching entry dialog only when it has no
// objection. Refusals with a message lock the controls until its OK button is pressed. The
// planning can change neu, which then tells the dialog whether to propose fresh values or show
// those of the existing stops.
void DispoForm::zuweisen(Tourplanung::Zuweisung art)
{
    if (art == Tourplanung::Charter) {
        DebugLog::line(QStringLiteral("Tickets bei onCharterButtonClicked()"));
        if (Game *g = Game::instance())
            for (int id : g->fuhrpark.tickets.keys())
                DebugLog::line(QStringLiteral("Ticket ") + QString::number(id));
    }
    bool neu = true;
    const Tourplanung::Ablehnung a = planung.zuweisen(art, neu);
    switch (a) {
    case Tourplanung::Keine:
        break;
    case Tourplanung::KeineKuehlung:
    case Tourplanung::KuehlungUnnoetig:
        disableControls();
        zeigeMeldung(KuehlungMeldung, a == Tourplanung::KeineKuehlung ? tr("LKW hat keine Kühlung!")
                                                                       : tr("Ware benötigt keine Kühlung!"));
        return;
    case Tourplanung::Schwerlast:
        disableControls();
        zeigeMeldung(SchwerlastMeldung);
        return;
    case Tourplanung::KeinLager:
        disableControls();
        zeigeMeldung(LagerMeldung);
        return;
    case Tourplanung::KeinCharter:
        disableControls();
        zeigeMeldung(CharterMeldung);
        return;
    // Refused without a message: the buttons are brought in line with the plan and the controls
    // are not locked.
    case Tourplanung::NichtPlanbar:
        updateSendungButtons();
        return;
    }
    if (art == Tourplanung::Zuweisen)
        showKundeForm(neu);
    else if (art == Tourplanung::Lagern)
        showLagerForm(neu);
    else
        showCharterForm(neu);
}

void DispoForm::onZuweisenButtonClicked() { zuweisen(Tourplanung::Zuweisen); }
void DispoForm::onLagernButtonClicked() { zuweisen(Tourplanung::Lagern); }
void DispoForm::onCharterButtonClicked() { zuweisen(Tourplanung::Charter); }

// Shows the window and switches off what could change the selection or start a second action
// underneath it. The tour table stays usable, so the player can still look through the stops while
// entering values.
void DispoForm::oeffneDialog(QWidget *dialog, DesktopWindow *window)
{
    Q_UNUSED(dialog);
    centerWidget(window, this);
    window->show();
    window->raise();
    m_tourplanTable->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{m_sendungenTable, m_gespannTable, m_bearbeitenButton,
                                                       m_loeschenButton, m_zuweisenButton, m_lagernButton,
                                                       m_charterButton})
        w->setEnabled(false);
}

void DispoForm::showKundeForm(bool neu)
{
    // Filled before the window is shown, so that it does not appear with the previous entry's
    // values.
    kundeForm->fill(neu);
    oeffneDialog(kundeForm, kundeWindow);
}

void DispoForm::showLagerForm(bool neu)
{
    lagerForm->fill(neu);
    oeffneDialog(lagerForm, lagerWindow);
}

void DispoForm::showCharterForm(bool neu)
{
    charterForm->fill(neu);
    oeffneDialog(charterForm, charterWindow);
}

void DispoForm::onBearbeitenButtonClicked()
{
    // The double click on the tour table also ends up here, so the conditions are tested again and
    // not left to the button's state alone.
    if (!planung.kannBearbeiten() || isDialogOffen())
        return;
    zielForm->fill();
    oeffneDialog(zielForm, zielWindow);
}

void DispoForm::onTourplanTableItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !m_bearbeitenButton->isEnabled() || item->row() >= m_tourplanTable->rowCount())
        return;
    // The cell in column 1 carries the station's index as user data. It becomes the selected
    // station first, because the edit action works on the planning's selection and not on the
    // clicked row.
    if (QTableWidgetItem *z = m_tourplanTable->item(item->row(), 1))
        planung.stationIndex = z->data(Qt::UserRole).toInt();
    onBearbeitenButtonClicked();
}

void DispoForm::onLoeschenButtonClicked()
{
    planung.loeschen();
    updateSendungenTable();
    // The recalculation can move stops within the list, so it runs before the tour table is
    // redrawn.
    planung.checkKapazitaet();
    updateTourplanTable();
}

void DispoForm::onTourKarteButtonClicked()
{
    if (DesktopFrame *d = desktopOf(this)) {
        // Shown first, so that the tour is centred in the laid-out view.
        d->showKartePage();
        d->mapForm->showTour(planung.fahrten);
    }
}

void DispoForm::onGespannKarteButtonClicked()
{
    if (DesktopFrame *d = desktopOf(this)) {
        d->mapForm->centerOnGespann(planung.gespannId);
        d->showKartePage();
    }
}

// --- message windows ---

void DispoForm::onKuehlungMessageBoxOkClicked()
{
    messageWindows[KuehlungMeldung]->hide();
    enableControls();
}
void DispoForm::onKontingentMessageBoxOkClicked()
{
    messageWindows[KontingentMeldung]->hide();
    enableControls();
}
void DispoForm::onTourplanMessageBoxOkClicked()
{
    messageWindows[TourplanMeldung]->hide();
    // The fast-forward's own words were for that one time.
    messageBoxes[TourplanMeldung]->m_textLabel->setText(tourplanGeaendertText());
    enableControls();
    // Restores here as well, because onTourplanChanged() can open this message without calling
    // restoreTourplan() itself.
    restoreTourplan();
}
void DispoForm::onLagerWarningMessageBoxOkClicked()
{
    messageWindows[LagerMeldung]->hide();
    enableControls();
}
void DispoForm::onCharterWarningMessageBoxOkClicked()
{
    messageWindows[CharterMeldung]->hide();
    enableControls();
}
void DispoForm::onSchwerlastMessageBoxOkClicked()
{
    messageWindows[SchwerlastMeldung]->hide();
    enableControls();
}

void DispoForm::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // zeigeMeldung() centres a window when it is shown; this keeps these three centred if the size
    // changes while they are open.
    for (Meldung m : {KuehlungMeldung, KontingentMeldung, TourplanMeldung})
        centerWidget(messageWindows[m], this);
}
