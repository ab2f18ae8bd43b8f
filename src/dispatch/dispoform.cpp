#include "dispatch/dispoform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "dispatch/dispocharterform.h"
#include "dispatch/dispokundeform.h"
#include "dispatch/dispolagerform.h"
#include "dispatch/dispozielform.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/officeresources.h"
#include "orders/simplemessagebox.h"
#include "platform/debuglog.h"
#include "routing/mapform.h"

#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>

namespace {

const QString zeitFormat = QStringLiteral("dd.MM.yyyy hh:mm");

QTableWidgetItem *zelle(const QString &text, bool mitte = false)
{
    auto *item = new QTableWidgetItem(text);
    if (mitte)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString kundenName(int kunde)
{
    Game *g = Game::instance();
    if (!g || !g->kunden.isValid(kunde))
        return QString();
    const Kunde &k = g->kunden.getKunde(kunde);
    return Datenbank::firma.value(k.firma).name + QLatin1Char(' ') + Datenbank::gewerbetyp.value(k.gewerbetyp).name
        + QLatin1Char(' ') + Datenbank::rechtsform.value(k.rechtsform).name + QStringLiteral(", ")
        + Datenbank::stadt.value(k.stadt).name;
}

QString fensterText(const QDateTime &start, int minuten, int kunde)
{
    return QLocale().toString(start.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + start.time().toString(QStringLiteral("hh:mm")) + QStringLiteral(" - ")
        + start.time().addSecs(minuten * 60).toString(QStringLiteral("hh:mm")) + QStringLiteral(" Uhr\n")
        + kundenName(kunde);
}

QString ausstattungText(int bits, bool mitKuehlung)
{
    QStringList l;
    if (bits & 1)
        l << DispoForm::tr("Gabelstapler");
    if (bits & 2)
        l << DispoForm::tr("Kran");
    if (mitKuehlung && (bits & 4))
        l << DispoForm::tr("Kühlung");
    return l.join(QStringLiteral(", "));
}

// Fixed width, so that prices sort as text.
QString preisText(int cents)
{
    QString euro = QString::asprintf("%09d", cents / 100);
    for (int i = 0; i < euro.size() - 1 && euro.at(i) == QLatin1Char('0'); ++i)
        euro[i] = QLatin1Char(' ');
    return euro + QString::asprintf(",%02d EUR", qAbs(cents % 100));
}

QString lkwName(int lkwId)
{
    Game *g = Game::instance();
    return g ? g->fuhrpark.lkws.value(lkwId).kennzeichen : QString();
}

QString mitarbeiterName(int id)
{
    Game *g = Game::instance();
    if (!g || !g->personal.mitarbeiter.contains(id))
        return QString();
    const Mitarbeiter &m = g->personal.mitarbeiter.value(id);
    return Datenbank::vorname.value(m.vorname).name + QLatin1Char(' ') + Datenbank::nachname.value(m.nachname).name;
}

// Table refills: clear with sorting off, and afterwards select the row that
// carries the remembered id (row 0 when none was remembered).
struct Neufuellung
{
    QTableWidget *t;
    int spalte;
    Qt::SortOrder ordnung;
    explicit Neufuellung(QTableWidget *table)
        : t(table), spalte(table->horizontalHeader()->sortIndicatorSection()),
          ordnung(table->horizontalHeader()->sortIndicatorOrder())
    {
        t->clearContents();
        t->setSortingEnabled(false);
    }
    // The selected row, -1 when the remembered id is not listed.
    int ende(int rows, int gemerkt)
    {
        t->setRowCount(rows);
        t->setSortingEnabled(true);
        t->sortItems(spalte, ordnung);
        t->resizeColumnsToContents();
        int waehle = -1;
        for (int r = 0; r < rows && waehle == -1; ++r)
            if (gemerkt == -1 || t->item(r, 0)->data(Qt::UserRole).toInt() == gemerkt)
                waehle = r;
        if (waehle != -1) {
            t->setCurrentCell(waehle, 0);
            t->selectRow(waehle);
        }
        return waehle;
    }
};

} // namespace

DispoForm::DispoForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_dispo_small.png")));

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

    const QString titel[6] = {tr("Fehler"), tr("Warnung"), tr("Warnung"), tr("Fehler"), tr("Fehler"), tr("Fehler")};
    const QString texte[6] = {
        QString(), QString(),
        tr("Der Tourplan für den LKW hat sich geändert.\nBearbeitung kann nicht fortgesetzt werden."),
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

void DispoForm::refresh()
{
    verbindeFuhrpark();
    planung.sendungId = planung.gespannId = planung.fahrtIndex = planung.stationIndex = -1;
    planung.fahrten.clear();
    planung.stationen.clear();
    updateGespannTable();
    updateSendungenTable();
    planung.checkKapazitaet();
    updateTourplanTable();
    updateTourplanButtons();
}

void DispoForm::onNeueSendung(int sendungId)
{
    Q_UNUSED(sendungId);
}

// --- commit and restore ---

void DispoForm::saveTourplan()
{
    if (!planung.saveTourplan()) {
        abbrechenGeaendert();
        return;
    }
    nachCommit();
}

void DispoForm::nachCommit()
{
    const int id = planung.gespannId;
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
    if (!messageWindows[KontingentMeldung]->isVisible())
        enableControls();
    emit signalTourplanChanged(id);
}

void DispoForm::restoreTourplan()
{
    planung.restoreTourplan();
    updateTourplanTable();
    updateSendungenTable();
    m_tourplanTable->setEnabled(true);
    m_sendungenTable->setEnabled(true);
    m_gespannTable->setEnabled(true);
}

void DispoForm::abbrechenGeaendert()
{
    restoreTourplan();
    disableControls();
    zeigeMeldung(TourplanMeldung);
}

void DispoForm::onTourplanChanged(int gespannId)
{
    Q_UNUSED(gespannId);
    if (!isVisible())
        return;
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
    if (!text.isEmpty())
        messageBoxes[m]->m_textLabel->setText(text);
    centerWidget(messageWindows[m], this);
    messageWindows[m]->show();
    messageWindows[m]->raise();
}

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
    if (!planung.kannBearbeiten() || isDialogOffen())
        return;
    zielForm->fill();
    oeffneDialog(zielForm, zielWindow);
}

void DispoForm::onTourplanTableItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !m_bearbeitenButton->isEnabled() || item->row() >= m_tourplanTable->rowCount())
        return;
    if (QTableWidgetItem *z = m_tourplanTable->item(item->row(), 1))
        planung.stationIndex = z->data(Qt::UserRole).toInt();
    onBearbeitenButtonClicked();
}

void DispoForm::onLoeschenButtonClicked()
{
    planung.loeschen();
    updateSendungenTable();
    planung.checkKapazitaet();
    updateTourplanTable();
}

void DispoForm::onTourKarteButtonClicked()
{
    for (QWidget *p = parentWidget(); p; p = p->parentWidget()) {
        if (auto *d = qobject_cast<DesktopFrame *>(p)) {
            // Shown first, so that the tour is centred in the laid-out view.
            d->showKartePage();
            d->mapForm->showTour(planung.fahrten);
            return;
        }
    }
}

void DispoForm::onGespannKarteButtonClicked()
{
    for (QWidget *p = parentWidget(); p; p = p->parentWidget()) {
        if (auto *d = qobject_cast<DesktopFrame *>(p)) {
            d->mapForm->centerOnGespann(planung.gespannId);
            d->showKartePage();
            return;
        }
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
    enableControls();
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
    for (Meldung m : {KuehlungMeldung, KontingentMeldung, TourplanMeldung})
        centerWidget(messageWindows[m], this);
}

// --- selection and enable rules ---

void DispoForm::onGespannTableSelectionChanged()
{
    int id = -1;
    const QList<QTableWidgetItem *> sel = m_gespannTable->selectedItems();
    if (m_gespannTable->rowCount() > 0 && !sel.isEmpty())
        if (QTableWidgetItem *z = m_gespannTable->item(sel.first()->row(), 0))
            id = z->data(Qt::UserRole).toInt();
    planung.selectGespann(id);
    updateGespannButtons();
    updateTourplanTable();
    updateSendungButtons();
}

void DispoForm::onSendungenTableSelectionChanged()
{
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
    m_tourKarteButton->setEnabled(!planung.stationen.isEmpty());
    const bool an = !isDialogOffen() && !isMeldungOffen() && m_tourplanTable->rowCount() > 0 && planung.kannBearbeiten();
    m_bearbeitenButton->setEnabled(an);
    m_loeschenButton->setEnabled(an);
}

void DispoForm::updateSendungButtons()
{
    Game *g = Game::instance();
    const Gespann *gs = planung.gespann();
    bool basis = !isDialogOffen() && !isMeldungOffen() && g && m_sendungenTable->rowCount() > 0 && planung.sendungId != -1 && gs
                 && gs->disponentId == -1;
    bool zuweisen = false;
    if (basis) {
        const auto s = g->auftragsverwaltung.sendungen.constFind(planung.sendungId);
        basis = s != g->auftragsverwaltung.sendungen.constEnd();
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

void DispoForm::disableControls()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_tourplanTable, m_sendungenTable, m_gespannTable,
                                                       m_loeschenButton, m_bearbeitenButton, m_zuweisenButton,
                                                       m_lagernButton, m_charterButton, m_alleAnzeigenRadioButton,
                                                       m_stationenAnzeigenRadioButton, m_fahrtenAnzeigenRadioButton})
        w->setEnabled(false);
}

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

// --- tables ---

void DispoForm::updateGespannTable()
{
    Game *g = Game::instance();
    const int gemerkt = planung.gespannId;
    const QSignalBlocker block(m_gespannTable);
    Neufuellung neu(m_gespannTable);
    const int filter = (m_kuehlungCheckBox->isChecked() ? 4 : 0) | (m_staplerCheckBox->isChecked() ? 1 : 0)
                       | (m_kranCheckBox->isChecked() ? 2 : 0);
    int row = 0;
    if (g) {
        m_gespannTable->setRowCount(g->fuhrpark.gespanne.size());
        for (const Gespann &gs : qAsConst(g->fuhrpark.gespanne)) {
            if (gs.fahrerId == -1 || (filter != 0 && filter != gs.ausstattung) || gs.isOhneAuflieger())
                continue;
            const QColor farbe = gs.disponentId != -1 ? QColor(85, 85, 85) : QColor(0, 0, 0);
            const Lkw zug = g->fuhrpark.lkws.value(gs.zugmaschineId);
            QTableWidgetItem *items[7] = {
                zelle(zug.kennzeichen + QStringLiteral("\n(") + Datenbank::stadt.value(gs.getFilialStadt()).name
                      + QLatin1Char(')')),
                zelle(gs.anhaengerId != -1 ? lkwName(gs.anhaengerId) : QString()),
                zelle(mitarbeiterName(gs.fahrerId), true),
                zelle(QString::number(gs.stellplaetze), true),
                zelle(QString::number(gs.kuehlStellplaetze), true),
                zelle(ausstattungText(gs.ausstattung, false), true),
                zelle(gs.disponentId == -1 ? g->nachname + QLatin1Char(' ') + g->vorname : mitarbeiterName(gs.disponentId),
                      true)};
            items[0]->setData(Qt::UserRole, gs.id);
            for (int c = 0; c < 7; ++c) {
                items[c]->setForeground(farbe);
                m_gespannTable->setItem(row, c, items[c]);
            }
            ++row;
        }
    }
    m_gespannTable->resizeRowsToContents();
    const int waehle = neu.ende(row, gemerkt);
    const bool anders = waehle == -1 || m_gespannTable->item(waehle, 0)->data(Qt::UserRole).toInt() != gemerkt;
    if (row == 0 || anders)
        onGespannTableSelectionChanged();
}

void DispoForm::updateSendungenTable()
{
    Game *g = Game::instance();
    const int gemerkt = planung.sendungId;
    const QSignalBlocker block(m_sendungenTable);
    Neufuellung neu(m_sendungenTable);
    int row = 0;
    if (g) {
        m_sendungenTable->setRowCount(g->auftragsverwaltung.sendungen.size());
        for (const Sendung &s : qAsConst(g->auftragsverwaltung.sendungen)) {
            if (s.status != Sendungsstatus::Wartet)
                continue;
            const auto a = g->auftragsverwaltung.auftraege.constFind(s.auftragNr);
            if (a == g->auftragsverwaltung.auftraege.constEnd())
                continue;
            const Frachtdaten &f = a->frachtdaten;
            const WareInfo w = Datenbank::waren.value(f.ware);
            QTableWidgetItem *items[7] = {
                zelle(QString::asprintf("%06d", a->nummer), true),
                zelle(preisText(a->preis)),
                zelle(dispoOrtText(s.standortArt, s.standort)),
                zelle(QString::number(s.menge) + (w.stueckgut ? tr(" Stk. ") : tr(" EPAL ")) + w.name),
                zelle(fensterText(a->getAbholungStart(), f.abholFenster, f.sender)),
                zelle(fensterText(a->getLieferungStart(), f.lieferFenster, f.empfaenger)),
                zelle(ausstattungText(f.ausstattung, true), true)};
            items[0]->setData(Qt::UserRole, s.nummer);
            items[0]->setToolTip(a->toString());
            for (int c = 0; c < 7; ++c)
                m_sendungenTable->setItem(row, c, items[c]);
            ++row;
        }
    }
    neu.ende(row, gemerkt);
    onSendungenTableSelectionChanged();
}

void DispoForm::updateTourplanTable()
{
    Game *g = Game::instance();
    const int fahrtGemerkt = planung.fahrtIndex;
    const int stationGemerkt = planung.stationIndex;
    const int hs = m_tourplanTable->horizontalScrollBar()->isVisible() ? m_tourplanTable->horizontalScrollBar()->value() : 0;
    const int vs = m_tourplanTable->verticalScrollBar()->isVisible() ? m_tourplanTable->verticalScrollBar()->value() : 0;
    const QSignalBlocker block(m_tourplanTable);
    m_tourplanTable->clearContents();
    m_tourplanTable->setRowCount(0);
    const Gespann *gs = planung.gespann();
    const bool alle = m_alleAnzeigenRadioButton->isChecked();
    const bool nurFahrten = m_fahrtenAnzeigenRadioButton->isChecked();
    const bool zeigeFahrten = alle || nurFahrten;
    const bool zeigeStationen = alle || m_stationenAnzeigenRadioButton->isChecked();
    QStringList kopf;
    if (alle)
        kopf << tr("Aktion") << tr("Auftrag") << tr("gepl. Zeit") << tr("Kapazität") << tr("Ware") << tr("Von")
             << tr("Nach") << tr("Ab") << tr("An") << tr("Bemerkungen");
    else if (nurFahrten)
        kopf << tr("Kapazität") << tr("Ware") << tr("Von") << tr("Nach") << tr("Ab") << tr("An") << tr("Bemerkungen");
    else
        kopf << tr("Aktion") << tr("Auftrag") << tr("gepl. Zeit") << tr("Ware") << tr("Von") << tr("Nach")
             << tr("Bemerkungen");
    m_tourplanTable->setColumnCount(kopf.size());
    m_tourplanTable->setHorizontalHeaderLabels(kopf);
    m_tourplanTable->setAlternatingRowColors(nurFahrten);
    if (!gs) {
        m_tourplanLabel->setText(tr("Tourplan"));
    } else {
        m_tourplanLabel->setText(tr("Tourplan für ") + g->fuhrpark.lkws.value(gs->zugmaschineId).kennzeichen);
    }
    const int n = planung.stationen.size();
    if (gs && n > 0 && planung.fahrten.size() == n + 1) {
        const QDateTime jetzt = g->currentDateTime();
        const int zeilen = (zeigeFahrten ? n + 1 : 0) + (zeigeStationen ? n : 0);
        m_tourplanTable->setRowCount(zeilen);
        int row = 0;
        auto fahrtZeile = [&](int i) {
            const TourplanFahrt &f = planung.fahrten.at(i);
            int c = 0;
            if (alle) {
                auto *a = zelle(tr("Fahrt"));
                a->setData(Qt::UserRole, 0);
                a->setToolTip(f.getToolTip());
                auto *b = zelle(QString());
                b->setData(Qt::UserRole, i);
                m_tourplanTable->setItem(row, c++, a);
                m_tourplanTable->setItem(row, c++, b);
                m_tourplanTable->setItem(row, c++, zelle(QString()));
            }
            QString kap;
            if (gs->kuehlStellplaetze == 0)
                kap = QStringLiteral("%1").arg(f.freieStellplaetze);
            else if (gs->kuehlStellplaetze == gs->stellplaetze)
                kap = tr("%1 Kühl.").arg(f.freieKuehlStellplaetze);
            else
                kap = tr("%1, %2 Kühl.").arg(f.freieStellplaetze).arg(f.freieKuehlStellplaetze);
            auto *k = zelle(kap);
            if (f.freieStellplaetze < 0 || f.freieKuehlStellplaetze < 0)
                k->setForeground(Qt::red);
            auto *w = zelle(f.getLadungText(2));
            w->setToolTip(f.getLadungText(-1));
            if (nurFahrten) {
                k->setData(Qt::UserRole, 0);
                w->setData(Qt::UserRole, i);
            }
            m_tourplanTable->setItem(row, c++, k);
            m_tourplanTable->setItem(row, c++, w);
            const QString tip = f.getToolTip();
            for (const QString &t : {Datenbank::stadt.value(f.vonStadt).name, Datenbank::stadt.value(f.nachStadt).name,
                                     f.ab.toString(zeitFormat), f.an.toString(zeitFormat)}) {
                auto *z = zelle(t);
                z->setToolTip(tip);
                m_tourplanTable->setItem(row, c++, z);
            }
            QTableWidgetItem *bem = zelle(QString());
            if (i == 0) {
                bem->setText(tr("Tour Start"));
            } else if (i == n) {
                bem->setText(tr("Tour Ende"));
            } else {
                const TourStation &st = planung.stationen.at(i);
                bool spaet = false;
                if (st.erledigt == 0 && st.ort == Standortart::Kunde)
                    spaet = st.geplant < f.an;
                else if (st.erledigt == 0 && st.ort >= Standortart::Flughafen && st.ort <= Standortart::Bahnhof)
                    spaet = st.geplant < jetzt || st.geplant < f.an;
                if (spaet) {
                    bem->setText(tr("LKW zu spät."));
                    bem->setForeground(Qt::red);
                }
            }
            m_tourplanTable->setItem(row, c++, bem);
            ++row;
        };
        auto stationZeile = [&](int j) {
            const TourStation &st = planung.stationen.at(j);
            const Sendung s = planung.sendungen.value(st.sendungId);
            const Auftrag &a = s.getAuftrag();
            const WareInfo w = Datenbank::waren.value(a.frachtdaten.ware);
            const QColor hinten = st.art == TourStation::Einladen ? QColor(255, 138, 0, 124)
                                  : st.art == TourStation::Ausladen ? QColor(204, 255, 0, 124) : QColor(Qt::red);
            const QColor vorn = st.erledigt == 0 ? QColor(0, 0, 0) : QColor(85, 85, 85);
            QList<QTableWidgetItem *> items;
            auto *akt = zelle(st.art == TourStation::Einladen ? tr("Einladen")
                              : st.art == TourStation::Ausladen ? tr("Ausladen") : QString());
            akt->setData(Qt::UserRole, st.art == TourStation::Einladen || st.art == TourStation::Ausladen ? st.art : -1);
            auto *nr = zelle(QString::asprintf("%06d", a.nummer));
            nr->setData(Qt::UserRole, j);
            nr->setToolTip(a.toString());
            auto *zeit = zelle(st.geplant.toString(zeitFormat));
            items << akt << nr << zeit;
            if (alle)
                items << zelle(QString());
            auto *ware = zelle(QString::number(st.menge) + (w.stueckgut ? tr(" Stk ") : tr(" EPAL ")) + w.name);
            auto *von = zelle(dispoOrtText(s.standortArt, s.standort));
            von->setToolTip(a.toString());
            auto *nach = zelle(dispoOrtText(s.zielArt, s.ziel));
            nach->setToolTip(a.toString());
            items << ware << von << nach;
            if (alle)
                items << zelle(QString()) << zelle(QString());
            const int m = st.menge * 3;
            items << zelle(tr("Ladezeit ") + QString::asprintf("%02d:%02d h", m / 60, m % 60));
            for (int c = 0; c < items.size(); ++c) {
                items[c]->setBackground(hinten);
                items[c]->setForeground(vorn);
                m_tourplanTable->setItem(row, c, items[c]);
            }
            if (st.erledigt == 0 && st.ort == Standortart::Kunde) {
                const bool laden = st.art == TourStation::Einladen;
                const QDateTime von = laden ? a.getAbholungStart() : a.getLieferungStart();
                const QDateTime bis = laden ? a.getAbholungEnde() : a.getLieferungEnde();
                if (st.geplant < von || st.geplant > bis)
                    zeit->setForeground(Qt::red);
            }
            if (st.art == TourStation::Einladen) {
                const TourplanFahrt &f = planung.fahrten.at(j);
                if ((gs->kuehlStellplaetze == 0 && f.freieStellplaetze < st.menge)
                    || (gs->kuehlStellplaetze == gs->stellplaetze && f.freieKuehlStellplaetze < st.menge))
                    ware->setForeground(Qt::red);
            }
            ++row;
        };
        for (int i = 0; i <= n; ++i) {
            if (zeigeFahrten)
                fahrtZeile(i);
            if (zeigeStationen && i < n)
                stationZeile(i);
        }
        m_tourplanTable->resizeColumnsToContents();
        m_tourplanTable->resizeRowsToContents();
        int waehle = -1;
        for (int r = 0; r < zeilen && waehle == -1; ++r) {
            if (fahrtGemerkt == -1 && stationGemerkt == -1) {
                waehle = 0;
                break;
            }
            QTableWidgetItem *a = m_tourplanTable->item(r, 0);
            QTableWidgetItem *b = m_tourplanTable->item(r, 1);
            if (!a || !b)
                continue;
            const int art = a->data(Qt::UserRole).toInt();
            const int idx = b->data(Qt::UserRole).toInt();
            if ((art == 0 && idx == fahrtGemerkt) || ((art == 1 || art == 2) && idx == stationGemerkt))
                waehle = r;
        }
        if (waehle != -1)
            m_tourplanTable->selectRow(waehle);
        m_tourplanTable->horizontalScrollBar()->setValue(hs);
        m_tourplanTable->verticalScrollBar()->setValue(vs);
    }
    onTourplanTableSelectionChanged();
}
