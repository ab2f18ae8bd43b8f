/*
 * Shows the staff of the running game as a filtered, coloured table and passes the player's
 * choices for the selected rows on to the staff model. An action button freezes the selected ids
 * and locks the controls through popUpOpened, then shows a pop-up. Its OK handler calls the model
 * and rebuilds the table, while cancel just closes. Both ways end in schliesse, which unlocks the
 * controls, so a pop-up must not be hidden without it. The model's own change signal also rebuilds
 * the table, even under an open pop-up, which is why the frozen ids are kept apart from the live
 * selection.
 */
#include "company/personalform.h"

#include "company/entlassenform.h"
#include "company/gehaltform.h"
#include "company/personalstatistikform.h"
#include "company/schulungform.h"
#include "company/verwaltung.h"
#include "company/zuweisenform.h"
#include "core/beruf.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "core/qualifikation.h"
#include "office/desktopwindow.h"
#include "company/companyresources.h"
#include "office/officeresources.h"

#include <QHeaderView>
#include <QIcon>

namespace {

// Each bound belongs to the better grade: 39 is still "schlecht", 40 is "normal", 60 is "gut" and
// 80 is "sehr gut".
QString motivationText(int m)
{
    if (m < 10)
        return QStringLiteral("sehr schlecht");
    if (m < 40)
        return QStringLiteral("schlecht");
    if (m < 60)
        return QStringLiteral("normal");
    if (m < 80)
        return QStringLiteral("gut");
    return QStringLiteral("sehr gut");
}

// Later tests overwrite earlier ones, so the status wins over the assignment: an assigned employee
// who is ill gets the yellow of the sick, not the green. The light grey stays for someone active
// without an assignment.
QColor zeilenFarbe(const Mitarbeiter &m)
{
    QColor c(238, 238, 238);
    if (m.zugewiesen != -1)
        c = QColor(204, 255, 204);
    if (m.status == Mitarbeiter::Eingestellt)
        c = QColor(187, 187, 187);
    if (m.status == Mitarbeiter::Gekuendigt)
        c = QColor(255, 204, 204);
    if (m.status == Mitarbeiter::Krank)
        c = QColor(255, 255, 204);
    if (m.status == Mitarbeiter::Urlaub)
        c = QColor(204, 204, 255);
    return c;
}

// Wraps a form in a movable, closable window that starts hidden. The constructor builds the
// pop-ups once and they are reused, so closing one means hiding it and its form keeps its state
// until the next opening.
DesktopWindow *popUpWindow(QWidget *owner, QWidget *form, int w, int h)
{
    auto *window = new DesktopWindow(owner, form, DesktopWindowFlags::Movable | DesktopWindowFlags::Closable);
    window->resize(w, h);
    window->hide();
    return window;
}

} // namespace

PersonalForm::PersonalForm(QWidget *parent) : QFrame(parent)
{
    // Both inits come before setupUi and the icon, whose path starts with ":" and is therefore
    // looked up in Qt's resource system.
    OfficeResources::init();
    CompanyResources::init();
    setupUi(this);
    setWindowTitle(QStringLiteral("Personal"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_personal_small.png")));

    entlassenForm = new EntlassenForm(this);
    entlassenWindow = popUpWindow(this, entlassenForm, 360, 160);
    gehaltForm = new GehaltForm(this);
    gehaltWindow = popUpWindow(this, gehaltForm, 360, 250);
    schulungForm = new SchulungForm(this);
    schulungWindow = popUpWindow(this, schulungForm, 360, 280);
    zuweisenForm = new ZuweisenForm(this);
    zuweisenWindow = popUpWindow(this, zuweisenForm, 240, 200);
    statistikForm = new PersonalStatistikForm(this);
    statistikWindow = popUpWindow(this, statistikForm, 650, 500);

    // Branches founded or given up later show up here in the next game.
    m_filialeCombo->addItem(QStringLiteral("Alle"), -1);
    // Without a running game the filters offer just "Alle" or the professions, the table stays
    // empty and the staff signals are left unconnected.
    Game *g = Game::instance();
    if (g)
        for (const Filiale &f : qAsConst(g->filialen.filialen))
            m_filialeCombo->addItem(Datenbank::stadt.value(f.stadt).name, f.id);
    m_berufCombo->addItem(QStringLiteral("Alle"), -1);
    for (int b = 0; b < Beruf::Count; ++b)
        m_berufCombo->addItem(Beruf::text(b), b);

    buildTable();
    // An empty table fits its headers, which the default widths do not.
    fitColumnsToView(m_personalTable);
    updateButtons();

    // Connected after the combos are filled, because the first addItem moves the current index
    // from -1 to 0 and would already call the slots. From here on a change of filter rebuilds the
    // table.
    connect(m_filialeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PersonalForm::onFilialeComboChanged);
    connect(m_berufCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PersonalForm::onBerufComboChanged);
    connect(m_personalTable, &QTableWidget::itemSelectionChanged, this, &PersonalForm::onItemSelectionChanged);
    connect(m_entlassenButton, &QPushButton::clicked, this, &PersonalForm::onEntlassenButtonClicked);
    connect(m_gehaltButton, &QPushButton::clicked, this, &PersonalForm::onGehaltButtonClicked);
    connect(m_schulungButton, &QPushButton::clicked, this, &PersonalForm::onSchulungButtonClicked);
    connect(m_zuweisenButton, &QPushButton::clicked, this, &PersonalForm::onZuweisenButtonClicked);
    connect(m_statistikButton, &QPushButton::clicked, this, &PersonalForm::onStatistikButtonClicked);
    connect(entlassenForm->m_okButton, &QPushButton::clicked, this, &PersonalForm::onEntlassenOkClicked);
    connect(entlassenForm->m_cancelButton, &QPushButton::clicked, this, &PersonalForm::onEntlassenCancelClicked);
    // The window's close button takes the same way as cancel. Hiding the window alone would leave
    // m_popUpOffen set and the main controls disabled.
    connect(entlassenWindow, &DesktopWindow::closeButtonClicked, this, &PersonalForm::onEntlassenCancelClicked);
    connect(gehaltForm->m_okButton, &QPushButton::clicked, this, &PersonalForm::onGehaltOkClicked);
    connect(gehaltForm->m_cancelButton, &QPushButton::clicked, this, &PersonalForm::onGehaltCancelClicked);
    connect(gehaltWindow, &DesktopWindow::closeButtonClicked, this, &PersonalForm::onGehaltCancelClicked);
    connect(schulungForm->m_okButton, &QPushButton::clicked, this, &PersonalForm::onSchulungOkClicked);
    connect(schulungForm->m_cancelButton, &QPushButton::clicked, this, &PersonalForm::onSchulungCancelClicked);
    connect(schulungWindow, &DesktopWindow::closeButtonClicked, this, &PersonalForm::onSchulungCancelClicked);
    connect(zuweisenForm->m_okButton, &QPushButton::clicked, this, &PersonalForm::onZuweisenOkClicked);
    connect(zuweisenForm->m_cancelButton, &QPushButton::clicked, this, &PersonalForm::onZuweisenCancelClicked);
    connect(zuweisenWindow, &DesktopWindow::closeButtonClicked, this, &PersonalForm::onZuweisenCancelClicked);
    connect(statistikForm->m_closeButton, &QPushButton::clicked, this, &PersonalForm::onStatistikClosedClicked);
    connect(statistikWindow, &DesktopWindow::closeButtonClicked, this, &PersonalForm::onStatistikClosedClicked);
    if (g) {
        connect(&g->personal, &Personal::signalDataChanged, this, &PersonalForm::onDataChanged);
        connect(&g->personal, &Personal::signalChangeKosten, this, &PersonalForm::onChangeKosten);
    }
}

// Besides rebuilding, this fits the column widths; the slots call buildTable directly, so widths
// the player has set survive a data change.
void PersonalForm::updateAnzeige()
{
    buildTable();
    fitColumnsToView(m_personalTable);
}

// Throws the rows away and creates them anew from the model, keeping the sort column and
// direction. The selection does not survive a rebuild.
void PersonalForm::buildTable()
{
    QHeaderView *header = m_personalTable->horizontalHeader();
    const int spalte = header->sortIndicatorSection();
    const Qt::SortOrder ordnung = header->sortIndicatorOrder();
    m_personalTable->clearContents();
    // With sorting on, setItem could move a row as soon as its sort cell is filled, and the
    // remaining cells would land in another employee's row.
    m_personalTable->setSortingEnabled(false);
    m_personalTable->setRowCount(0);
    Game *g = Game::instance();
    if (g) {
        // Someone hired this month starts on the first of the next.
        const QDate naechsterErster = QDate(g->datum.year(), g->datum.month(), 1).addMonths(1);
        int zeile = 0;
        for (const Mitarbeiter &m : qAsConst(g->personal.mitarbeiter)) {
            // The two filters must both match, and -1 lets everything through.
            if ((filialeFilter != -1 && m.filiale != filialeFilter) || (berufFilter != -1 && m.beruf != berufFilter))
                continue;
            const QColor farbe = zeilenFarbe(m);
            // Going to day 1 before adding the month gives a first of the month across the year's
            // end too: on 17 December the date shown is 1 January of the next year. It is for
            // display and is not written to the employee.
            const QDate eingestellt = m.status == Mitarbeiter::Eingestellt ? naechsterErster : m.eingestellt;
            const int stadt = g->filialen.filialen.value(m.filiale).stadt;
            // Rows sort by these texts, amounts and dates too.
            QTableWidgetItem *zellen[10] = {
                new QTableWidgetItem(QString::asprintf("%06d", m.id)),
                new QTableWidgetItem(Beruf::text(m.beruf)),
                new QTableWidgetItem(Datenbank::nachname.value(m.nachname).name),
                new QTableWidgetItem(Datenbank::vorname.value(m.vorname).name),
                new QTableWidgetItem(Datenbank::stadt.value(stadt).name),
                new QTableWidgetItem(Verwaltung::centText(m.gehalt) + QStringLiteral(" EUR")),
                new QTableWidgetItem(eingestellt.toString(QStringLiteral("dd.MM.yyyy"))),
                new QTableWidgetItem(Qualifikation::maskText(m.qualifikation)),
                new QTableWidgetItem(motivationText(m.motivation)),
                new QTableWidgetItem(QString::number(m.fehlzeiten + m.urlaub))};
            // Sorting moves rows, so a row number says nothing lasting about an employee.
            // Selection and statistics read the id back from this first cell.
            zellen[0]->setData(Qt::UserRole, m.id);
            m_personalTable->insertRow(zeile);
            for (int c = 0; c < 10; ++c) {
                zellen[c]->setTextAlignment(Qt::AlignCenter);
                zellen[c]->setBackground(farbe);
                m_personalTable->setItem(zeile, c, zellen[c]);
            }
            ++zeile;
        }
        m_personalTable->setRowCount(zeile);
    }
    m_personalTable->setSortingEnabled(true);
    m_personalTable->sortByColumn(spalte, ordnung);
    // The stored row numbers belong to the old rows. Clearing them turns the action buttons off,
    // unless a pop-up is open, when updateButtons leaves them as they are.
    auswahl.clear();
    updateButtons();
}

// Callers that need the ids chosen for a pop-up must ask before schliesse, since afterwards this
// returns the live selection again.
QList<int> PersonalForm::auswahlIds() const
{
    // The clock runs on while a pop-up is open and may rebuild the table.
    if (m_popUpOffen)
        return m_popUpIds;
    QList<int> ids;
    for (const auto &a : auswahl)
        ids << a.second;
    return ids;
}

// Turns the selected ranges into one (row, id) pair per row, whichever columns a range covers. A
// row whose first cell is not there yet is skipped, as it has no id to read.
void PersonalForm::onItemSelectionChanged()
{
    auswahl.clear();
    for (const QTableWidgetSelectionRange &r : m_personalTable->selectedRanges())
        for (int row = r.topRow(); row <= r.bottomRow(); ++row)
            if (QTableWidgetItem *it = m_personalTable->item(row, 0))
                auswahl.append({row, it->data(Qt::UserRole).toInt()});
    updateButtons();
}

// Derives the five action buttons from the selection as a whole. One employee who is not active
// blocks dismissal, salary, training and assignment for the entire selection.
void PersonalForm::updateButtons()
{
    // While a pop-up is open the buttons stay locked by popUpOpened, even if a rebuild or a
    // selection change comes in between; popUpClosed calls this again.
    if (m_popUpOffen)
        return;
    Game *g = Game::instance();
    bool schulbar = false, fahrer = false;
    for (const auto &a : qAsConst(auswahl)) {
        const Mitarbeiter m = g ? g->personal.mitarbeiter.value(a.second) : Mitarbeiter();
        if (m.status != Mitarbeiter::Aktiv) {
            m_gehaltButton->setEnabled(false);
            m_schulungButton->setEnabled(false);
            m_entlassenButton->setEnabled(false);
            m_zuweisenButton->setEnabled(false);
            // Statistics change nothing, so they remain available for a single employee who is ill
            // or on holiday, but not for one newly hired or already dismissed.
            m_statistikButton->setEnabled(auswahl.size() == 1
                                          && (m.status == Mitarbeiter::Krank || m.status == Mitarbeiter::Urlaub));
            return;
        }
        // The two flags work in opposite directions: one trainable employee is enough to allow
        // training, while one driver is enough to forbid assignment. A driver (0) selected with a
        // profession 3 gives training on and assignment off; two of profession 3 give the reverse.
        schulbar = schulbar || (m.beruf >= 0 && m.beruf <= 2);
        fahrer = fahrer || m.beruf == 0;
    }
    const bool eins = !auswahl.isEmpty();
    m_gehaltButton->setEnabled(eins);
    m_schulungButton->setEnabled(eins && schulbar);
    m_entlassenButton->setEnabled(eins);
    m_statistikButton->setEnabled(auswahl.size() == 1);
    m_zuweisenButton->setEnabled(eins && !fahrer);
}

void PersonalForm::popUpOpened()
{
    // The ids must be copied before the flag is set, because with the flag set auswahlIds would
    // return the previous content of m_popUpIds itself.
    m_popUpIds = auswahlIds();
    m_popUpOffen = true;
    // The casts give the braced list one element type; without them the differing widget pointers
    // would not compile as a list.
    for (QWidget *w : {static_cast<QWidget *>(m_filialeCombo), static_cast<QWidget *>(m_berufCombo),
                       static_cast<QWidget *>(m_personalTable), static_cast<QWidget *>(m_gehaltButton),
                       static_cast<QWidget *>(m_schulungButton), static_cast<QWidget *>(m_entlassenButton),
                       static_cast<QWidget *>(m_statistikButton), static_cast<QWidget *>(m_zuweisenButton)})
        w->setEnabled(false);
}

void PersonalForm::popUpClosed()
{
    // Cleared first, or updateButtons would return at once and leave the buttons disabled. They
    // are not enabled here directly, since which of them may be used depends on the selection.
    m_popUpOffen = false;
    m_filialeCombo->setEnabled(true);
    m_berufCombo->setEnabled(true);
    m_personalTable->setEnabled(true);
    updateButtons();
}

// Common opening for pop-ups that need nothing prepared before they are shown. A window dragged
// elsewhere starts from the centre again.
void PersonalForm::oeffne(DesktopWindow *w)
{
    popUpOpened();
    centerWidget(w, this);
    w->show();
    w->raise();
}

void PersonalForm::schliesse(DesktopWindow *w)
{
    w->hide();
    popUpClosed();
}

// Can arrive while a pop-up is open, as the game's clock runs on; the action then still applies to
// the frozen ids.
void PersonalForm::onDataChanged() { buildTable(); }

// The signal comes from the staff model and goes straight back to it. Repeated signals do not pile
// up premiums, because the booking replaces the previous standing order.
void PersonalForm::onChangeKosten()
{
    if (Game *g = Game::instance())
        g->personal.updateBetriebshaftpflicht();
}

void PersonalForm::onFilialeComboChanged(int index)
{
    // The item data holds the branch id, or -1 for "Alle", so the filter does not depend on the
    // position in the list.
    filialeFilter = m_filialeCombo->itemData(index).toInt();
    buildTable();
}

void PersonalForm::onBerufComboChanged(int index)
{
    berufFilter = m_berufCombo->itemData(index).toInt();
    buildTable();
}

void PersonalForm::onEntlassenButtonClicked() { oeffne(entlassenWindow); }

void PersonalForm::onEntlassenOkClicked()
{
    const QList<int> ids = auswahlIds();
    if (Game *g = Game::instance())
        g->personal.entlassen(ids);
    // The pop-up is still open here, so the rebuild leaves the buttons locked. schliesse then sets
    // them for the selection, which is empty by now.
    buildTable();
    schliesse(entlassenWindow);
}

void PersonalForm::onEntlassenCancelClicked() { schliesse(entlassenWindow); }

void PersonalForm::onGehaltButtonClicked()
{
    // Comes before updateAnzeige, which is handed this form: from here on auswahlIds answers with
    // the frozen selection.
    popUpOpened();
    centerWidget(gehaltWindow, this);
    gehaltForm->updateAnzeige(this);
    gehaltWindow->show();
    gehaltWindow->raise();
}

void PersonalForm::onGehaltOkClicked()
{
    if (Game *g = Game::instance())
        g->personal.aendereGehalt(gehaltForm->mitarbeiterIds, gehaltForm->m_prozentSpinBox->value());
    schliesse(gehaltWindow);
    buildTable();
}

void PersonalForm::onGehaltCancelClicked() { schliesse(gehaltWindow); }

void PersonalForm::onSchulungButtonClicked()
{
    popUpOpened();
    schulungForm->updateAnzeige(this);
    centerWidget(schulungWindow, this);
    schulungWindow->show();
    schulungWindow->raise();
}

void PersonalForm::onSchulungOkClicked()
{
    const QList<int> ids = auswahlIds();
    // The ticked courses are read as bits before anything else changes. Employees in the selection
    // get the courses of their own profession, so a mixed selection is fine.
    const int kurse = schulungForm->kurse();
    if (Game *g = Game::instance())
        g->personal.schulen(ids, kurse);
    buildTable();
    schliesse(schulungWindow);
}

void PersonalForm::onSchulungCancelClicked() { schliesse(schulungWindow); }

void PersonalForm::onZuweisenButtonClicked()
{
    oeffne(zuweisenWindow);
    // The branches are filled in at each opening, unlike the filter combo, which gets its list
    // once in the constructor.
    zuweisenForm->fillFilialen();
}

void PersonalForm::onZuweisenOkClicked()
{
    if (Game *g = Game::instance())
        g->personal.zuweisen(auswahlIds(), zuweisenForm->filialeId);
    schliesse(zuweisenWindow);
    buildTable();
}

void PersonalForm::onZuweisenCancelClicked() { schliesse(zuweisenWindow); }

// The employee of the table's current row, which a click with the control
// key can leave apart from the one selected.
void PersonalForm::onStatistikButtonClicked()
{
    // Without a current row there is no cell, and -1 is passed on as the id.
    const QTableWidgetItem *zelle = m_personalTable->item(m_personalTable->currentRow(), 0);
    const int id = zelle ? zelle->data(Qt::UserRole).toInt() : -1;
    oeffne(statistikWindow);
    // Drawn after the window is shown, because the chart is scaled to the size of the view at that
    // moment.
    statistikForm->updateStatistik(id);
}

void PersonalForm::onStatistikClosedClicked() { schliesse(statistikWindow); }

void PersonalForm::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The listed pop-ups move to the new centre whether hidden or open, giving up a position the
    // player dragged them to.
    for (DesktopWindow *w : {entlassenWindow, gehaltWindow, schulungWindow, statistikWindow})
        centerWidget(w, this);
}
