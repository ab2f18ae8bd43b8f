// TelefonFrame: the window, its phone book, office hours and drawing. Its
// other files: telefongespraech.cpp (script playback, results),
// telefonausgehend.cpp (outgoing calls), telefoneingehend.cpp (ringing,
// missed calls, call backs); telefonframe_p.h holds what they share.

#include "organiser/telefonframe.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "office/desktopwindow.h"
#include "orders/simplemessagebox.h"
#include "organiser/telefonergebnisse.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QTimer>

// Q_INIT_RESOURCE has to be used outside any namespace, hence this free function that the
// constructor calls.
static void initTelefonArt()
{
    Q_INIT_RESOURCE(telefon_art);
}

TelefonFrame::TelefonFrame(QWidget *parent) : QFrame(parent, Qt::FramelessWindowHint)
{
    // The artwork is registered once for the whole program, and before the background pixmap is
    // loaded from it.
    static bool artGeladen = false;
    if (!artGeladen) {
        artGeladen = true;
        initTelefonArt();
    }
    setupUi(this);
    hide();

    m_background = QPixmap(QStringLiteral(":/telefon/telefon/background.png"));
    // The mask gives the window the outline of the picture, so its transparent parts neither show
    // nor take clicks.
    if (!m_background.isNull())
        setMask(m_background.mask());

    auto *arbeitsamt = new QListWidgetItem(QStringLiteral("     Arbeitsamt"), m_sonstigeListWidget);
    // The number tells the entries apart: onSonstigeDoubleClicked calls the job centre for 0 and
    // the agency otherwise.
    arbeitsamt->setData(Qt::UserRole, 0);
    auto *agentur = new QListWidgetItem(QStringLiteral("     Werbeagentur"), m_sonstigeListWidget);
    agentur->setData(Qt::UserRole, 1);

    m_infoBox = new SimpleMessageBox(this);
    m_infoBox->setWindowTitle(tr("Information"));
    m_infoWindow = new DesktopWindow(this, m_infoBox, DesktopWindowFlags::Closable);
    m_infoWindow->resize(300, 180);
    m_infoWindow->hide();

    fillTelefonliste();
    fillEntgangeneAnrufe();

    // The parent is known here as a plain QWidget, so its slots are connected by name. A renamed
    // slot is not noticed by the compiler, only by a warning at run time.
    if (parent)
        connect(this, SIGNAL(signalEntered()), parent, SLOT(onClearCollision()));
    connect(m_offButton, &QPushButton::clicked, this, &QWidget::close);
    if (parent)
        connect(m_pdaButton, SIGNAL(clicked()), parent, SLOT(onTogglePda()));
    connect(m_antwortListWidget, &QListWidget::itemClicked, this, &TelefonFrame::onAntwortClicked);
    connect(m_sonstigeListWidget, &QListWidget::itemDoubleClicked, this, &TelefonFrame::onSonstigeDoubleClicked);
    connect(m_fahrerTreeWidget, &QTreeWidget::itemDoubleClicked, this, &TelefonFrame::onFahrerDoubleClicked);
    connect(m_kundenTreeWidget, &QTreeWidget::itemDoubleClicked, this, &TelefonFrame::onKundenDoubleClicked);
    connect(m_entgangenTreeWidget, &QTreeWidget::itemDoubleClicked, this, &TelefonFrame::onEntgangenDoubleClicked);
    // The game's signals are connected once, here, so the Game must exist before this window is
    // built; without it no hour signal arrives and no customer rings.
    Game *g = Game::instance();
    if (g)
        connect(g, &Game::signalDayChanged, this, &TelefonFrame::onDayChanged);
    connect(m_abnehmenButton, &QPushButton::clicked, this, &TelefonFrame::onAbnehmenButtonClicked);
    connect(m_auflegenButton, &QPushButton::clicked, this, &TelefonFrame::onAuflegenButtonClicked);
    if (g)
        connect(g, &Game::signalHourChanged, this, &TelefonFrame::onHourChanged);
    // The button and the window's close box lead to the same slot, so either way of closing the
    // message enables the controls again.
    connect(m_infoBox->m_okButton, &QPushButton::clicked, this, &TelefonFrame::onWochenendeMessageBoxClicked);
    connect(m_infoWindow, &DesktopWindow::closeButtonClicked, this, &TelefonFrame::onWochenendeMessageBoxClicked);
    if (g)
        connect(&g->auftragsverwaltung, &Auftragsverwaltung::signalDataChanged, this, &TelefonFrame::onDataChanged);
    m_ringTimer = new QTimer(this);
    m_ringTimer->setInterval(1000);
    connect(m_ringTimer, &QTimer::timeout, this, &TelefonFrame::ringTelefon);
    connect(m_mainTabWidget, &QTabWidget::currentChanged, this, &TelefonFrame::onTelefonlisteTabChanged);
}

// --- Window, phone book, office hours -----------------------------------

QString TelefonFrame::kundenText(int kunde) const
{
    // The customer holds numbers that are resolved through the Datenbank tables into company,
    // trade and legal form, then surname and first name. An index outside the list gives an empty
    // text.
    Game *g = Game::instance();
    if (!g || kunde < 0 || kunde >= g->kunden.kunden.size())
        return QString();
    const Kunde &k = g->kunden.kunden.at(kunde);
    return Datenbank::firma.value(k.firma).name + QLatin1Char(' ') + Datenbank::gewerbetyp.value(k.gewerbetyp).name
        + QLatin1Char(' ') + Datenbank::rechtsform.value(k.rechtsform).name + QStringLiteral(" - ")
        + Datenbank::nachname.value(k.nachname).name + QStringLiteral(", ") + Datenbank::vorname.value(k.vorname).name;
}

QString TelefonFrame::kundenTelefon(int kunde) const
{
    Game *g = Game::instance();
    if (!g || kunde < 0 || kunde >= g->kunden.kunden.size())
        return QString();
    const Kunde &k = g->kunden.kunden.at(kunde);
    return Datenbank::stadt.value(k.stadt).vorwahlen + QLatin1Char('-') + k.telefon;
}

// Keeps the active drivers together with two random numbers each, from which fillListen forms the
// phone number. Drawing is separate from filling, so a hidden window can draw now and build its
// rows later from the same numbers.
void TelefonFrame::drawFahrerNummern()
{
    m_fahrer.clear();
    Game *g = Game::instance();
    if (!g)
        return;
    for (const Mitarbeiter &m : qAsConst(g->personal.mitarbeiter)) {
        // Every employee draws, listed or not, so the numbers change at
        // every refill.
        const int r1 = WinRand::rand();
        const int r2 = WinRand::rand();
        // beruf 0 is a driver, as in the script table of callBewerber.
        if (m.beruf != 0 || m.status != Mitarbeiter::Aktiv)
            continue;
        m_fahrer.append({m.id, m.nachname, m.vorname, r1, r2});
    }
}

// Rebuilds both lists from the stored drivers and the current orders. It draws no random numbers,
// so showEvent can call it without changing the phone numbers.
void TelefonFrame::fillListen()
{
    m_listeVeraltet = false;
    m_fahrerTreeWidget->clear();
    m_kundenTreeWidget->clear();
    Game *g = Game::instance();
    if (!g)
        return;
    for (const FahrerEintrag &e : qAsConst(m_fahrer)) {
        auto *item = new QTreeWidgetItem(m_fahrerTreeWidget);
        item->setText(0, Datenbank::nachname.value(e.nachname).name + QStringLiteral(", ")
                             + Datenbank::vorname.value(e.vorname).name);
        // The remainders keep the digits constant: four from 1000 to 9999 and three from 100 to
        // 999. Draws of 12345 and 1000 give 0170-4345200.
        item->setText(1, QStringLiteral("0170-%1%2").arg(e.r1 % 9000 + 1000).arg(e.r2 % 900 + 100));
        item->setData(0, Qt::UserRole, e.id);
    }
    // Finished orders stay listed while they have an invoice.
    QSet<int> mitRechnung;
    // Collected once in a set, so the loop over the orders need not search all invoices for each
    // finished order.
    for (const Rechnung &r : qAsConst(g->rechnungswesen.rechnungen))
        mitRechnung.insert(r.auftrag);
    for (const Auftrag &a : qAsConst(g->auftragsverwaltung.auftraege)) {
        if (a.status == Auftragsstatus::Abgeschlossen && !mitRechnung.contains(a.nummer))
            continue;
        auto *item = new QTreeWidgetItem(m_kundenTreeWidget);
        item->setText(0, kundenText(a.frachtdaten.sender));
        item->setText(1, kundenTelefon(a.frachtdaten.sender));
        // Padded to six digits: order 42 reads Auftrag 000042.
        item->setText(2, QString::asprintf("Auftrag %06d", a.nummer));
        item->setData(0, Qt::UserRole, a.nummer);
    }
    // Sorting moves whole rows, and the ids stored in them move along, so a double click still
    // finds the right driver or order.
    m_fahrerTreeWidget->sortItems(0, Qt::AscendingOrder);
    m_kundenTreeWidget->sortItems(0, Qt::AscendingOrder);
    m_fahrerTreeWidget->resizeColumnToContents(0);
    for (int spalte = 0; spalte < 3; ++spalte)
        m_kundenTreeWidget->resizeColumnToContents(spalte);
}

void TelefonFrame::fillTelefonliste()
{
    drawFahrerNummern();
    fillListen();
}

// Draws new numbers at once but rebuilds the rows only while the window is visible; otherwise
// m_listeVeraltet leaves that work to showEvent. Orders can change often, and a hidden list need
// not follow each change.
void TelefonFrame::telefonlisteGeaendert()
{
    drawFahrerNummern();
    if (isVisible())
        fillListen();
    else
        m_listeVeraltet = true;
}

void TelefonFrame::showEvent(QShowEvent *event)
{
    // Done before the window appears, so outdated rows are not seen.
    if (m_listeVeraltet)
        fillListen();
    QFrame::showEvent(event);
}

void TelefonFrame::showTelefon()
{
    // Centred just when it was hidden; an open window stays where the player dragged it and is
    // only raised.
    if (isHidden()) {
        centerWidget(this, parentWidget());
        show();
    }
    raise();
}

// Open Monday to Friday from 9:00 to 16:59: at 17:00 the hour is 17 and the call is refused.
// Without a game the lines count as closed.
bool TelefonFrame::isAusserhalbBetriebszeit() const
{
    Game *g = Game::instance();
    if (!g)
        return true;
    return g->datum.dayOfWeek() > 5 || g->uhrzeit.hour() > 16 || g->uhrzeit.hour() < 9;
}

// Locks the phone while a message is shown. The list of widgets must match the one in
// onWochenendeMessageBoxClicked, or a control stays locked after the message is closed.
void TelefonFrame::disableControls()
{
    for (QWidget *w : std::initializer_list<QWidget *>{ m_mainTabWidget, m_offButton, m_abnehmenButton,
                                                        m_auflegenButton, m_pdaButton })
        w->setEnabled(false);
}

void TelefonFrame::showInfo(const QString &text)
{
    disableControls();
    m_infoBox->m_textLabel->setText(text);
    // Centred again for each message, since the player may have moved it.
    centerWidget(m_infoWindow, this);
    m_infoWindow->show();
    m_infoWindow->raise();
}

void TelefonFrame::onWochenendeMessageBoxClicked()
{
    m_infoWindow->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{ m_mainTabWidget, m_offButton, m_abnehmenButton,
                                                        m_auflegenButton, m_pdaButton })
        w->setEnabled(true);
}

void TelefonFrame::onDayChanged()
{
    telefonlisteGeaendert();
}

void TelefonFrame::onDataChanged()
{
    telefonlisteGeaendert();
}

// Also runs when an incoming or refused call switches m_mainTabWidget to its first tab, so the
// drivers get new numbers then too.
void TelefonFrame::onTelefonlisteTabChanged(int)
{
    fillTelefonliste();
}

void TelefonFrame::onSonstigeDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // The running talk is checked before the hours, so a player who is already talking gets that
    // message even after closing time.
    if (zustand != Frei) {
        showInfo(tr("Sie führen bereits ein Telefongespräch."));
        return;
    }
    if (isAusserhalbBetriebszeit()) {
        showInfo(tr("Bitte beachten Sie die Öffnungszeiten:\nMontag-Freitag 9:00 - 17:00 Uhr"));
        return;
    }
    if (item->data(Qt::UserRole).toInt() == 0)
        callArbeitsamt();
    else
        callWerbeagentur();
}

void TelefonFrame::onKundenDoubleClicked(QTreeWidgetItem *item)
{
    if (!item)
        return;
    if (zustand != Frei) {
        showInfo(tr("Sie führen bereits ein Telefongespräch."));
        return;
    }
    // Office hours are not checked here; callKunde does it and shows its own message.
    callKunde(item->data(0, Qt::UserRole).toInt());
}

void TelefonFrame::onFahrerDoubleClicked(QTreeWidgetItem *item)
{
    Game *g = Game::instance();
    if (!item || !g)
        return;
    if (zustand != Frei) {
        showInfo(tr("Sie führen bereits ein Telefongespräch."));
        return;
    }
    // A driver who left since the last refill is still called, at home; his
    // result then changes nothing.
    const int id = item->data(0, Qt::UserRole).toInt();
    const int zugewiesen = g->personal.mitarbeiter.value(id).zugewiesen;
    const auto gespann = g->fuhrpark.gespanne.constFind(zugewiesen);
    // The driver answers from the truck only if his road train exists and its status is not 0; in
    // every other case he is called at home. Drivers can be reached at any hour.
    if (zugewiesen != -1 && gespann != g->fuhrpark.gespanne.constEnd() && gespann->status != 0)
        callFahrer(id);
    else
        callFahrerZuhause(id);
}

void TelefonFrame::onAbnehmenButtonClicked()
{
    // With nothing ringing, the button just logs the open tabs.
    if (zustand != Klingeln) {
        DebugLog::line(QStringLiteral("m_main") + QString::number(m_mainTabWidget->currentIndex()));
        DebugLog::line(QStringLiteral("m_telefonliste") + QString::number(m_telefonListeTabWidget->currentIndex()));
        return;
    }
    // stopRinging is not used here because it would set the state back to Frei. The state changes
    // before the timer stops, so ringTelefon can no longer count the call as missed.
    zustand = Gespraech;
    klingelt = false;
    m_ringTimer->stop();
    repaintOffice();
    answerAnruf(ringAuftragNr, ringAnliegen);
}

void TelefonFrame::onAuflegenButtonClicked()
{
    // Hanging up works only during a talk; a ringing phone is not silenced by it.
    if (zustand != Gespraech)
        return;
    node = -1;
    gespraechsart = Gespraechsart::Keins;
    zustand = Frei;
    // The state is already Frei and the node reset when the call is finished as Abgebrochen, so
    // what runs there finds the line free.
    finishCall(Telefonergebnis::Abgebrochen);
}

// --- Drawing and dragging -----------------------------------------------

void TelefonFrame::paintEvent(QPaintEvent *event)
{
    if (!m_background.isNull()) {
        QPainter p(this);
        // Drawn before the base class paints, so the frame lies on top of the picture.
        p.drawPixmap(0, 0, m_background);
    }
    QFrame::paintEvent(event);
}

void TelefonFrame::enterEvent(QEvent *event)
{
    emit signalEntered();
    QFrame::enterEvent(event);
}

void TelefonFrame::mousePressEvent(QMouseEvent *event)
{
    // The window is frameless and has no title bar to hold, so the three mouse handlers pass their
    // events to m_drag, which moves it.
    m_drag.press(this, event);
}

void TelefonFrame::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void TelefonFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}
