// DispoForm: building the window, leaving and refreshing it, the tables'
// selections and the enable rules. Its other files: dispoaktionen.cpp (the
// buttons, the entry dialogs and message windows they open, commit and
// restore) and dispotabellen.cpp (filling the three tables).

#include "dispatch/dispoform.h"

#include "core/game.h"
#include "core/guihelpers.h"
#include "dispatch/dispocharterform.h"
#include "dispatch/dispokundeform.h"
#include "dispatch/dispolagerform.h"
#include "dispatch/dispozielform.h"
#include "office/desktopwindow.h"
#include "office/officeresources.h"
#include "orders/simplemessagebox.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>

DispoForm::DispoForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_dispo_small.png")));
    // The vehicle pictures at the size the fleet window shows them.
    m_gespannTable->setIconSize(QSize(32, 16));
    // The remarks take what the tour plan's columns leave of the width.
    m_tourplanTable->horizontalHeader()->setStretchLastSection(true);
    // The lower half is shared when its splitter is first laid out.
    splitter->installEventFilter(this);

    // The dialogs get this window as their parent because the shared constructor of the three
    // entry dialogs casts the parent to DispoForm and reads planung from it. The frames around
    // them are therefore created in a second step.
    kundeForm = new DispoKundeForm(this);
    lagerForm = new DispoLagerForm(this);
    charterForm = new DispoCharterForm(this);
    zielForm = new DispoZielForm(this);
    kundeWindow = new DesktopWindow(this, kundeForm, DesktopWindowFlags::Movable);
    kundeWindow->resize(320, 260);
    lagerWindow = new DesktopWindow(this, lagerForm, DesktopWindowFlags::Movable);
    lagerWindow->resize(320, 260);
    charterWindow = new DesktopWindow(this, charterForm, DesktopWindowFlags::Movable);
    charterWindow->resize(360, 320);
    zielWindow = new DesktopWindow(this, zielForm, DesktopWindowFlags::Movable);
    zielWindow->resize(280, 200);
    for (DesktopWindow *w : {kundeWindow, lagerWindow, charterWindow, zielWindow})
        w->hide();

    // Titles, texts and slots are matched by index and follow the order of the Meldung enum: index
    // 2 is TourplanMeldung and gets the second "Warnung", the plan-change text and
    // onTourplanMessageBoxOkClicked. A new message needs an entry in all three arrays, in the enum
    // and in the two member arrays.
    const QString titel[6] = {tr("Fehler"), tr("Warnung"), tr("Warnung"), tr("Fehler"), tr("Fehler"), tr("Fehler")};
    const QString texte[6] = {
        QString(), QString(),
        tourplanGeaendertText(),
        tr("Kein geeignetes Lager vorhanden."), tr("Kein geeigneter Charterauftrag vorhanden."),
        tr("Die Ware hat Überbreite.\nDas ausgewählte Fahrzeug muss mit einem Schwerlastauflieger ausgestattet sein.")};
    void (DispoForm::*okSlots[6])() = {&DispoForm::onKuehlungMessageBoxOkClicked, &DispoForm::onKontingentMessageBoxOkClicked,
                                     &DispoForm::onTourplanMessageBoxOkClicked, &DispoForm::onLagerWarningMessageBoxOkClicked,
                                     &DispoForm::onCharterWarningMessageBoxOkClicked, &DispoForm::onSchwerlastMessageBoxOkClicked};
    for (int i = 0; i < 6; ++i) {
        messageBoxes[i] = new SimpleMessageBox(this);
        messageBoxes[i]->setWindowTitle(titel[i]);
        messageBoxes[i]->m_textLabel->setText(texte[i]);
        messageWindows[i] = new DesktopWindow(this, messageBoxes[i],
                                              DesktopWindowFlags::Movable | DesktopWindowFlags::Closable);
        messageWindows[i]->resize(320, 200);
        messageWindows[i]->hide();
        connect(messageBoxes[i]->m_okButton, &QPushButton::clicked, this, okSlots[i]);
        // Closing the window runs the same slot as OK, so whatever that slot does to end the
        // message also happens when the player uses the close button.
        connect(messageWindows[i], &DesktopWindow::closeButtonClicked, this, okSlots[i]);
    }

    connect(m_tourplanTable, &QTableWidget::itemSelectionChanged, this, &DispoForm::onTourplanTableSelectionChanged);
    connect(m_sendungenTable, &QTableWidget::itemSelectionChanged, this, &DispoForm::onSendungenTableSelectionChanged);
    connect(m_gespannTable, &QTableWidget::itemSelectionChanged, this, &DispoForm::onGespannTableSelectionChanged);
    connect(m_tourplanTable, &QTableWidget::itemDoubleClicked, this, &DispoForm::onTourplanTableItemDoubleClicked);
    connect(m_zuweisenButton, &QPushButton::clicked, this, &DispoForm::onZuweisenButtonClicked);
    connect(m_lagernButton, &QPushButton::clicked, this, &DispoForm::onLagernButtonClicked);
    connect(m_charterButton, &QPushButton::clicked, this, &DispoForm::onCharterButtonClicked);
    connect(m_bearbeitenButton, &QPushButton::clicked, this, &DispoForm::onBearbeitenButtonClicked);
    connect(m_loeschenButton, &QPushButton::clicked, this, &DispoForm::onLoeschenButtonClicked);
    for (QRadioButton *r : {m_alleAnzeigenRadioButton, m_stationenAnzeigenRadioButton, m_fahrtenAnzeigenRadioButton})
        connect(r, &QRadioButton::toggled, this, &DispoForm::onAnzeigeRadioButtonToggled);
    for (QCheckBox *c : {m_kuehlungCheckBox, m_staplerCheckBox, m_kranCheckBox})
        connect(c, &QCheckBox::stateChanged, this, &DispoForm::onGespannCheckBoxStateChanged);
    connect(m_tourKarteButton, &QPushButton::clicked, this, &DispoForm::onTourKarteButtonClicked);
    connect(m_gespannKarteButton, &QPushButton::clicked, this, &DispoForm::onGespannKarteButtonClicked);
    m_gespannKarteButton->hide();
    verbindeFuhrpark();
}

DispoForm::~DispoForm() = default;

// Runs from the constructor and on every refresh, so the check for the game already connected is
// what keeps the signals from being connected repeatedly. The QPointer becomes null when its Game
// is destroyed; a new game is therefore connected even if it happens to get the same address.
void DispoForm::verbindeFuhrpark()
{
    // A loaded game replaces the running one: follow its fleet.
    Game *g = Game::instance();
    if (!g || m_verbundenesSpiel == g)
        return;
    m_verbundenesSpiel = g;
    connect(&g->fuhrpark, &Fuhrpark::signalTourplanChanged, this, &DispoForm::onTourplanChanged);
    connect(this, &DispoForm::signalTourplanChanged, &g->fuhrpark, &Fuhrpark::onTourplanChanged);
}

bool DispoForm::isMeldungOffen() const
{
    for (const DesktopWindow *w : messageWindows)
        if (w->isVisible())
            return true;
    return false;
}

bool DispoForm::isDialogOffen() const
{
    return kundeWindow->isVisible() || lagerWindow->isVisible() || charterWindow->isVisible() || zielWindow->isVisible();
}

// --- page ---

void DispoForm::leaveDispo()
{
    if (zielWindow->isVisible()) {
        zielForm->onCancelButtonClicked();
    } else if (kundeWindow->isVisible()) {
        kundeForm->onCancelButtonClicked();
    } else if (lagerWindow->isVisible()) {
        lagerForm->onCancelButtonClicked();
    } else if (charterWindow->isVisible()) {
        charterForm->onCancelButtonClicked();
    }
}

QString DispoForm::tourplanGeaendertText()
{
    return tr("Der Tourplan für den LKW hat sich geändert.\nBearbeitung kann nicht fortgesetzt werden.");
}

void DispoForm::leaveDispoVorspulen()
{
    // Has to be read before leaveDispo: cancelling an entry dialog hides its window, and
    // isDialogOffen would then no longer report it.
    const bool offen = isDialogOffen();
    leaveDispo();
    if (offen) {
        disableControls();
        zeigeMeldung(TourplanMeldung, tr("Die Zeit wurde vorgespult.\nDie begonnene Zuweisung wurde nicht übernommen."));
    }
}

void DispoForm::refresh()
{
    verbindeFuhrpark();
    // With nothing remembered, the refills below choose their first row. For the vehicles that
    // row's id differs from -1, so updateGespannTable runs the selection handler and planung gets
    // a vehicle before checkKapazitaet and the tour plan are reached.
    planung.sendungId = planung.gespannId = planung.fahrtIndex = planung.stationIndex = -1;
    planung.fahrten.clear();
    planung.stationen.clear();
    updateGespannTable();
    updateSendungenTable();
    planung.checkKapazitaet();
    updateTourplanTable();
    updateTourplanButtons();
}

// When the window is first laid out, the lower half's splitter gives the
// vehicles the width their columns need with every text on one line and the
// shipments the rest; where the window is too narrow for both, each gives up
// width in proportion to what its columns can give by wrapping their texts.
// From then on the split is the player's: refreshes and reopening keep it.
bool DispoForm::eventFilter(QObject *o, QEvent *e)
{
    // m_untenGeteilt stays false as long as the splitter has no usable width, so a later resize
    // tries again. The event itself is passed on in either case.
    if (o == splitter && e->type() == QEvent::Resize && !m_untenGeteilt)
        teileUntenAuf();
    return QFrame::eventFilter(o, e);
}

void DispoForm::teileUntenAuf()
{
    const int gesamt = splitter->width() - splitter->handleWidth();
    if (gesamt <= 0)
        return;
    m_untenGeteilt = true;
    // The column widths cover only the viewport. The difference between table and viewport, taken
    // up by frame and any scroll bar or row header, is added to both the wide and the narrow need.
    auto bedarf = [](QTableWidget *t) {
        const QPair<int, int> w = compactColumnWidths(t);
        const int rand = t->width() - t->viewport()->width();
        return qMakePair(w.first + rand, w.second + rand);
    };
    const QPair<int, int> s = bedarf(m_sendungenTable);
    const QPair<int, int> f = bedarf(m_gespannTable);
    int fahrzeuge = f.first;
    // Example with 1000 pixels to share: the shipments need 800 or at least 500, the vehicles 500
    // or at least 400. 300 are missing, and the tables can give 300 and 100. The vehicles give 300
    // * 100 / 400 = 75 and get 425; the shipments keep 575.
    const int fehlt = s.first + f.first - gesamt;
    if (fehlt > 0) {
        const int kannS = s.first - s.second;
        const int kannF = f.first - f.second;
        // qMin stops the vehicles at their narrow width: if 500 were missing in the example, they
        // would still give just 100, and the shipments would bear the rest. The test for a
        // positive sum avoids a division by zero when neither table can shrink.
        fahrzeuge = kannS + kannF > 0 ? f.first - qMin(fehlt, kannS + kannF) * kannF / (kannS + kannF) : f.second;
    }
    splitter->setSizes({gesamt - fahrzeuge, fahrzeuge});
}

void DispoForm::onNeueSendung(int sendungId)
{
    Q_UNUSED(sendungId);
}

// --- selection and enable rules ---

void DispoForm::onGespannTableSelectionChanged()
{
    // The id is stored in column 0, so the selected cell's row is looked up there. -1 stands for
    // no vehicle and is passed on to selectGespann like any other id.
    int id = -1;
    const QList<QTableWidgetItem *> sel = m_gespannTable->selectedItems();
    if (m_gespannTable->rowCount() > 0 && !sel.isEmpty())
        if (QTableWidgetItem *z = m_gespannTable->item(sel.first()->row(), 0))
            id = z->data(Qt::UserRole).toInt();
    // Must come first, because the three updates after it read the vehicle and its plan from
    // planung.
    planung.selectGespann(id);
    updateGespannButtons();
    updateTourplanTable();
    updateSendungButtons();
}

void DispoForm::onSendungenTableSelectionChanged()
{
    // Reset before the selection is read, so that an empty selection leaves no old consignment
    // behind and updateSendungButtons switches its buttons off.
    planung.sendungId = -1;
    const QList<QTableWidgetItem *> sel = m_sendungenTable->selectedItems();
    if (!sel.isEmpty() && sel.first()->row() < m_sendungenTable->rowCount())
        if (QTableWidgetItem *z = m_sendungenTable->item(sel.first()->row(), 0))
            planung.sendungId = z->data(Qt::UserRole).toInt();
    updateSendungButtons();
}

void DispoForm::onTourplanTableSelectionChanged()
{
    planung.fahrtIndex = planung.stationIndex = -1;
    const QList<QTableWidgetItem *> sel = m_tourplanTable->selectedItems();
    if (m_tourplanTable->rowCount() > 0 && !sel.isEmpty()) {
        const int row = sel.first()->row();
        QTableWidgetItem *a = m_tourplanTable->item(row, 0);
        QTableWidgetItem *b = m_tourplanTable->item(row, 1);
        if (a && b) {
            // updateTourplanTable leaves the row's kind in column 0 and its index in column 1: 1
            // or 2 marks a stop, with an index into stationen, and 0 a drive, with an index into
            // fahrten. Since both indexes were reset above, no more than one of them is set
            // afterwards.
            const int art = a->data(Qt::UserRole).toInt();
            if (art == 1 || art == 2)
                planung.stationIndex = b->data(Qt::UserRole).toInt();
            else
                planung.fahrtIndex = b->data(Qt::UserRole).toInt();
        }
    }
    updateTourplanButtons();
}

void DispoForm::onAnzeigeRadioButtonToggled(bool on)
{
    Q_UNUSED(on);
    // toggled also fires for the button that goes off. An index may belong to a row the new view
    // does not show, so both are dropped and the refill selects the first row.
    planung.fahrtIndex = planung.stationIndex = -1;
    updateTourplanTable();
}

void DispoForm::onGespannCheckBoxStateChanged(int state)
{
    Q_UNUSED(state);
    planung.fahrtIndex = planung.stationIndex = -1;
    updateGespannTable();
}

void DispoForm::updateTourplanButtons()
{
    // The map button depends on the stops alone. Editing and deleting also wait until no dialog
    // and no message is open, and planung must allow them for the selected row.
    m_tourKarteButton->setEnabled(!planung.stationen.isEmpty());
    const bool an = !isDialogOffen() && !isMeldungOffen() && m_tourplanTable->rowCount() > 0 && planung.kannBearbeiten();
    m_bearbeitenButton->setEnabled(an);
    m_loeschenButton->setEnabled(an);
}

void DispoForm::updateSendungButtons()
{
    Game *g = Game::instance();
    const Gespann *gs = planung.gespann();
    // Shipments can be planned only for a vehicle with disponentId -1, which the vehicle table
    // lists under the player's own name. Vehicles of an employed dispatcher can be viewed, but
    // leave all three buttons off.
    bool basis = !isDialogOffen() && !isMeldungOffen() && g && m_sendungenTable->rowCount() > 0 && planung.sendungId != -1 && gs
                 && gs->disponentId == -1;
    bool zuweisen = false;
    if (basis) {
        // The remembered number may have left the game's list since it was selected, so it is
        // looked up again before it is used.
        const auto s = g->auftragsverwaltung.sendungen.constFind(planung.sendungId);
        basis = s != g->auftragsverwaltung.sendungen.constEnd();
        // Direct delivery asks for more than storing or chartering: the consignment's target must
        // be a customer, and the recipient's city number must lie between 0 and 9999.
        zuweisen = basis && s->zielArt == Standortart::Kunde && empfaengerStadt(*s) >= 0 && empfaengerStadt(*s) < 10000;
    }
    m_zuweisenButton->setEnabled(zuweisen);
    m_lagernButton->setEnabled(basis);
    m_charterButton->setEnabled(basis);
}

void DispoForm::updateGespannButtons()
{
    m_gespannKarteButton->setEnabled(!isDialogOffen() && !isMeldungOffen() && m_gespannTable->rowCount() > 0 && planung.gespannId != -1);
}

// Locks the window while a dialog or message has the word. The tour map button is not in the list,
// as its own rule depends on the stops alone.
void DispoForm::disableControls()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_tourplanTable, m_sendungenTable, m_gespannTable,
                                                       m_loeschenButton, m_bearbeitenButton, m_zuweisenButton,
                                                       m_lagernButton, m_charterButton, m_alleAnzeigenRadioButton,
                                                       m_stationenAnzeigenRadioButton, m_fahrtenAnzeigenRadioButton})
        w->setEnabled(false);
}

// Assign, store, charter, edit and delete are deliberately not switched on here. The refills below
// end in the selection handlers, and these apply the enable rules to the rows then selected.
void DispoForm::enableControls()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_tourplanTable, m_sendungenTable, m_gespannTable,
                                                       m_alleAnzeigenRadioButton, m_stationenAnzeigenRadioButton,
                                                       m_fahrtenAnzeigenRadioButton})
        w->setEnabled(true);
    updateGespannTable();
    updateSendungenTable();
    updateTourplanTable();
    updateSendungButtons();
}
