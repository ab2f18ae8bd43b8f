/*
 * Shows running and finished orders in two tables and lets the player insure selected running
 * orders. Changes reported by the order manager refill only the table on the current tab; a hidden
 * page just notes that its tables are out of date and catches up when shown. The insurance dialog
 * and the error box are child windows, and the tab widget stays disabled while one of them is
 * open, so each way of closing them has to enable it again. The form checks an order before
 * opening the dialog, but versichereAuftrag() decides again when the offer is confirmed.
 */
#include "orders/auftragform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "office/desktopwindow.h"
#include "office/officeresources.h"
#include "orders/frachtversicherungform.h"
#include "orders/preisformat.h"
#include "orders/simplemessagebox.h"

namespace {

const QString Zeit = QStringLiteral("dd.MM.yyyy hh:mm");

// Builds the two-line customer cell, city above company name. Without a game or with an invalid
// index the cell stays empty.
QString kundeText(int index)
{
    Game *g = Game::instance();
    if (!g || !g->kunden.isValid(index))
        return QString();
    const Kunde &k = g->kunden.getKunde(index);
    return Datenbank::stadt.value(k.stadt).name + QLatin1Char('\n')
        + Datenbank::firma.value(k.firma).name + QLatin1Char(' ')
        + Datenbank::gewerbetyp.value(k.gewerbetyp).name + QLatin1Char(' ')
        + Datenbank::rechtsform.value(k.rechtsform).name;
}

// Sort column and direction, carried from beginFill() to endFill() so that a refill keeps the
// order the player chose.
struct Sortierung
{
    int spalte;
    Qt::SortOrder ordnung;
};

// Has to be paired with endFill(). Sorting is off during the refill because a sorted QTableWidget
// moves a row as soon as its sort column is set, and the row's remaining cells would then land in
// another row.
Sortierung beginFill(QTableWidget *t)
{
    const Sortierung s{ t->horizontalHeader()->sortIndicatorSection(),
                        t->horizontalHeader()->sortIndicatorOrder() };
    t->clearContents();
    t->setSortingEnabled(false);
    return s;
}

void endFill(QTableWidget *t, int rows, const Sortierung &s)
{
    // The callers size the table for all orders beforehand; this cuts it down to the rows they
    // really filled.
    t->setRowCount(rows);
    t->setSortingEnabled(true);
    t->sortItems(s.spalte, s.ordnung);
    // The columns fit their contents where the window has the room; long
    // customer names wrap between words rather than push the table sideways.
    fitColumnsCompact(t);
}

// Items sort by their text, so the zero padding keeps the numbers in numeric order: 000042 comes
// before 000100, while plain 100 would come before 42. The number itself goes into UserRole, where
// the selection code reads it back whatever row sorting has moved it to.
QTableWidgetItem *nummerItem(const Auftrag &a)
{
    auto *item = new QTableWidgetItem(QString::asprintf("%06d", a.nummer));
    item->setTextAlignment(Qt::AlignCenter);
    item->setData(Qt::UserRole, a.nummer);
    return item;
}

} // namespace

AuftragForm::AuftragForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    resize(927, 624);

    versicherungForm = new FrachtVersicherungForm(this);
    versicherungWindow = new DesktopWindow(
        this, versicherungForm, DesktopWindowFlags::Movable | DesktopWindowFlags::Closable);
    versicherungWindow->resize(500, 450);
    versicherungWindow->hide();

    messageBox = new SimpleMessageBox(this);
    messageBox->setWindowTitle(tr("Fehler"));
    messageWindow = new DesktopWindow(this, messageBox,
                                      DesktopWindowFlags::Movable | DesktopWindowFlags::Closable);
    messageWindow->resize(300, 200);
    messageWindow->hide();

    // The close button of each child window shares a slot with a button inside it, so both ways
    // out enable the tab widget again.
    connect(m_auftragTab, &QTabWidget::currentChanged, this, &AuftragForm::onTabChanged);
    connect(m_laufendTable, &QTableWidget::itemSelectionChanged, this,
            &AuftragForm::onItemSelectionChanged);
    connect(m_versichernButton, &QPushButton::clicked, this, &AuftragForm::onVersichernButtonClicked);
    connect(versicherungWindow, &DesktopWindow::closeButtonClicked, this,
            &AuftragForm::onFrachtVersicherungCancelClicked);
    connect(versicherungForm->m_cancelButton, &QPushButton::clicked, this,
            &AuftragForm::onFrachtVersicherungCancelClicked);
    connect(versicherungForm->m_okButton, &QPushButton::clicked, this,
            &AuftragForm::onFrachtVersicherungOkayClicked);
    connect(messageBox->m_okButton, &QPushButton::clicked, this,
            &AuftragForm::onFehlerMessageBoxOkClicked);
    connect(messageWindow, &DesktopWindow::closeButtonClicked, this,
            &AuftragForm::onFehlerMessageBoxOkClicked);
    // The connection is made only here, so a form built with no game running gets no change
    // notifications.
    if (Game *g = Game::instance())
        connect(&g->auftragsverwaltung, &Auftragsverwaltung::signalDataChanged, this,
                &AuftragForm::onDataChanged);

    m_auftragTab->setEnabled(true);
    setVersichernButtonState();
}

void AuftragForm::refresh()
{
    // Both tables are filled, not only the visible one. The call to onTabChanged() then fills the
    // current one once more and clears the stale mark.
    updateLaufende();
    updateAbgeschlossene();
    onTabChanged(m_auftragTab->currentIndex());
}

void AuftragForm::onDataChanged()
{
    // The orders' statuses follow every change at once; the tables of a
    // hidden page are refilled when it is shown.
    if (!isVisible()) {
        // Others read the stored status directly, for example isAuftragGeplant(), so it is brought
        // up to date even though no table is drawn.
        if (Game *g = Game::instance())
            g->auftragsverwaltung.updateAuftragStatus();
        tabellenVeraltet = true;
        return;
    }
    onTabChanged(m_auftragTab->currentIndex());
}

void AuftragForm::showEvent(QShowEvent *event)
{
    if (tabellenVeraltet)
        onTabChanged(m_auftragTab->currentIndex());
    QFrame::showEvent(event);
}

void AuftragForm::onTabChanged(int index)
{
    // Only the table of the chosen tab is filled, yet the mark can be cleared: switching to the
    // other tab comes through here again and fills that one.
    tabellenVeraltet = false;
    if (index == 0)
        updateLaufende();
    else
        updateAbgeschlossene();
}

void AuftragForm::updateLaufende()
{
    Game *g = Game::instance();
    // The status must be fresh before rows are filtered and coloured by it. updateAuftragStatus()
    // emits no signal, so this does not lead back into onDataChanged().
    if (g)
        g->auftragsverwaltung.updateAuftragStatus();
    const Sortierung s = beginFill(m_laufendTable);
    int row = 0;
    if (g) {
        // Upper limit for the rows: setItem() needs an existing row, and finished orders are
        // skipped below, so the surplus is removed by endFill().
        m_laufendTable->setRowCount(g->auftragsverwaltung.auftraege.size());
        for (const Auftrag &a : qAsConst(g->auftragsverwaltung.auftraege)) {
            if (a.status < Auftragsstatus::Ungeplant || a.status > Auftragsstatus::TeilweiseGeplant)
                continue;
            // Light green for planned, light grey for partly planned, light red for unplanned.
            const QColor farbe = a.status == Auftragsstatus::Geplant ? QColor(204, 255, 204)
                : a.status == Auftragsstatus::TeilweiseGeplant         ? QColor(238, 238, 238)
                                                                       : QColor(255, 204, 204);
            const Frachtdaten &f = a.frachtdaten;
            QTableWidgetItem *nummer = nummerItem(a);
            nummer->setToolTip(a.toString());
            QString versichert;
            QTableWidgetItem *items[10] = {
                nummer,
                new QTableWidgetItem(Preisformat::gepolstert(a.preis)),
                new QTableWidgetItem(kundeText(f.sender)),
                new QTableWidgetItem(kundeText(f.empfaenger)),
                new QTableWidgetItem(a.getAbholungStart().toString(Zeit) + QStringLiteral(" Uhr\n")
                                     + a.getAbholungEnde().toString(Zeit) + QStringLiteral(" Uhr")),
                new QTableWidgetItem(a.getLieferungStart().toString(Zeit) + QStringLiteral(" Uhr -\n")
                                     + a.getLieferungEnde().toString(Zeit) + QStringLiteral(" Uhr")),
                new QTableWidgetItem(Datenbank::waren.value(f.ware).name),
                new QTableWidgetItem(Preisformat::menge(f.menge, f.ware)),
                new QTableWidgetItem(Sonderausstattung::text(f.ausstattung)),
                new QTableWidgetItem,
            };
            if (a.versicherung == -1) {
                items[9]->setText(tr("nicht versichert"));
                items[9]->setForeground(Qt::red);
            } else {
                const auto &angebote = g->versicherungen.transportversicherungen;
                // The stored value is an index into the current offers. One outside the list
                // leaves the cell empty instead of reading past the end.
                if (a.versicherung >= 0 && a.versicherung < angebote.size())
                    items[9]->setText(
                        Datenbank::versicherung.value(angebote.at(a.versicherung).versicherer).name);
            }
            for (int c = 0; c < 10; ++c) {
                items[c]->setBackground(farbe);
                m_laufendTable->setItem(row, c, items[c]);
            }
            ++row;
        }
    }
    endFill(m_laufendTable, row, s);
}

void AuftragForm::updateAbgeschlossene()
{
    Game *g = Game::instance();
    if (g)
        g->auftragsverwaltung.updateAuftragStatus();
    const Sortierung s = beginFill(m_abgeschlossenTable);
    int row = 0;
    if (g) {
        m_abgeschlossenTable->setRowCount(g->auftragsverwaltung.auftraege.size());
        for (const Auftrag &a : qAsConst(g->auftragsverwaltung.auftraege)) {
            if (a.status != Auftragsstatus::Abgeschlossen)
                continue;
            const Frachtdaten &f = a.frachtdaten;
            QTableWidgetItem *items[6] = {
                nummerItem(a),
                new QTableWidgetItem(Preisformat::gepolstert(a.preis)),
                new QTableWidgetItem(kundeText(f.sender)),
                new QTableWidgetItem(kundeText(f.empfaenger)),
                new QTableWidgetItem(Datenbank::waren.value(f.ware).name),
                new QTableWidgetItem(Preisformat::menge(f.menge, f.ware)),
            };
            for (int c = 0; c < 6; ++c)
                m_abgeschlossenTable->setItem(row, c, items[c]);
            ++row;
        }
    }
    endFill(m_abgeschlossenTable, row, s);
}

// Rebuilds auswahl from the table and enables the button only if something is selected and none of
// the selected orders is insured. With one insured order among three selected, it is disabled.
void AuftragForm::setVersichernButtonState()
{
    auswahl.clear();
    const QList<QTableWidgetSelectionRange> ranges = m_laufendTable->selectedRanges();
    for (const QTableWidgetSelectionRange &r : ranges)
        for (int row = r.topRow(); row <= r.bottomRow(); ++row)
            if (QTableWidgetItem *item = m_laufendTable->item(row, 0))
                auswahl.append({ row, item->data(Qt::UserRole).toInt() });
    bool enabled = !auswahl.isEmpty();
    Game *g = Game::instance();
    // An order number no longer in the map yields a default Auftrag with versicherung -1 and does
    // not disable the button; versichereAuftrag() turns such an order down later.
    for (const auto &p : qAsConst(auswahl))
        if (!g || g->auftragsverwaltung.auftraege.value(p.second).versicherung != -1)
            enabled = false;
    m_versichernButton->setEnabled(enabled);
}

void AuftragForm::onItemSelectionChanged()
{
    setVersichernButtonState();
}

void AuftragForm::showFehler(const QString &text)
{
    messageBox->m_textLabel->setText(text);
    centerWidget(messageWindow, this);
    // Disabling the tabs makes the box act as modal within this form;
    // onFehlerMessageBoxOkClicked() undoes it.
    m_auftragTab->setEnabled(false);
    messageWindow->show();
    messageWindow->raise();
}

void AuftragForm::onVersichernButtonClicked()
{
    Game *g = Game::instance();
    // Only the current row is checked before the dialog opens. The other selected orders are
    // checked one by one in versichereAuftrag().
    const int row = m_laufendTable->currentRow();
    QTableWidgetItem *item = row >= 0 ? m_laufendTable->item(row, 0) : nullptr;
    if (!g || !item)
        return;
    auto it = g->auftragsverwaltung.auftraege.constFind(item->data(Qt::UserRole).toInt());
    if (it == g->auftragsverwaltung.auftraege.constEnd())
        return;
    if (it->versicherung != -1) {
        showFehler(tr("Der Auftrag ist bereits versichert!"));
        return;
    }
    // A pickup that starts exactly now still counts as not begun.
    if (it->getAbholungStart() < g->currentDateTime()) {
        showFehler(tr("Der Auftrag hat bereits begonnen!"));
        return;
    }
    zuVersichern.clear();
    for (const auto &p : qAsConst(auswahl))
        zuVersichern.append(p.second);
    m_auftragTab->setEnabled(false);
    centerWidget(versicherungWindow, this);
    versicherungForm->fillTable();
    versicherungWindow->show();
    versicherungWindow->raise();
}

// Insures each remembered order with the chosen offer. One refusal does not stop the rest, and
// only the first reason is kept for display. With no offer selected the dialog closes and nothing
// is insured.
void AuftragForm::onFrachtVersicherungOkayClicked()
{
    Game *g = Game::instance();
    const int index = versicherungForm->currentOffer();
    QString fehler;
    if (g && index >= 0) {
        for (int nummer : qAsConst(zuVersichern)) {
            const QString grund = g->auftragsverwaltung.versichereAuftrag(nummer, index);
            if (fehler.isEmpty())
                fehler = grund;
        }
    }
    // versichereAuftrag() does not emit signalDataChanged itself, so the new insurer is brought
    // into the table here.
    updateLaufende();
    versicherungWindow->hide();
    // Leaves before the tabs are enabled, because the error box now needs them disabled until it
    // is closed.
    if (!fehler.isEmpty()) {
        // Changed while the dialog was open: say why, as the button would.
        showFehler(fehler);
        return;
    }
    m_auftragTab->setEnabled(true);
}

void AuftragForm::onFrachtVersicherungCancelClicked()
{
    versicherungWindow->hide();
    m_auftragTab->setEnabled(true);
    updateLaufende();
}

void AuftragForm::onFehlerMessageBoxOkClicked()
{
    messageWindow->hide();
    m_auftragTab->setEnabled(true);
    updateLaufende();
    // The refill may have changed which rows are selected, so the button state is worked out
    // afresh.
    setVersichernButtonState();
}

void AuftragForm::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Qt holds back the resize event of a hidden widget until it is about to be shown, so the
    // resize() in the constructor does not get here before the window exists.
    centerWidget(versicherungWindow, this);
}
