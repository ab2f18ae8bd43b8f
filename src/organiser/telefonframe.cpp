#include "organiser/telefonframe.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "core/settings.h"
#include "office/desktopwindow.h"
#include "office/sfxplayer.h"
#include "orders/simplemessagebox.h"
#include "organiser/dialogplatzhalter.h"
#include "organiser/telefonergebnisse.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <phonon/AudioOutput>

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

static void initTelefonArt()
{
    Q_INIT_RESOURCE(telefon_art);
}

namespace {

const QString Dialoge = QStringLiteral("./dialogs/");

QListWidgetItem *zeile(QListWidget *liste, const QString &text)
{
    auto *item = new QListWidgetItem(text, liste);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

void unerwartet(int code)
{
    DebugLog::line(QStringLiteral("Telefongespraech liefert unerwartetes Resultat: ") + QString::number(code));
}

} // namespace

TelefonFrame::TelefonFrame(QWidget *parent) : QFrame(parent, Qt::FramelessWindowHint)
{
    static bool artGeladen = false;
    if (!artGeladen) {
        artGeladen = true;
        initTelefonArt();
    }
    setupUi(this);
    hide();

    m_background = QPixmap(QStringLiteral(":/telefon/telefon/background.png"));
    if (!m_background.isNull())
        setMask(m_background.mask());

    auto *arbeitsamt = new QListWidgetItem(QStringLiteral("     Arbeitsamt"), m_sonstigeListWidget);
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
    Game *g = Game::instance();
    if (g)
        connect(g, &Game::signalDayChanged, this, &TelefonFrame::onDayChanged);
    connect(m_abnehmenButton, &QPushButton::clicked, this, &TelefonFrame::onAbnehmenButtonClicked);
    connect(m_auflegenButton, &QPushButton::clicked, this, &TelefonFrame::onAuflegenButtonClicked);
    if (g)
        connect(g, &Game::signalHourChanged, this, &TelefonFrame::onHourChanged);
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

void TelefonFrame::fillTelefonliste()
{
    m_fahrerTreeWidget->clear();
    m_kundenTreeWidget->clear();
    Game *g = Game::instance();
    if (!g)
        return;
    for (const Mitarbeiter &m : qAsConst(g->personal.mitarbeiter)) {
        // Every employee draws, listed or not, so the numbers change at
        // every refill.
        const int r1 = WinRand::rand();
        const int r2 = WinRand::rand();
        if (m.beruf != 0 || m.status != Mitarbeiter::Aktiv)
            continue;
        auto *item = new QTreeWidgetItem(m_fahrerTreeWidget);
        item->setText(0, Datenbank::nachname.value(m.nachname).name + QStringLiteral(", ")
                             + Datenbank::vorname.value(m.vorname).name);
        item->setText(1, QStringLiteral("0170-%1%2").arg(r1 % 9000 + 1000).arg(r2 % 900 + 100));
        item->setData(0, Qt::UserRole, m.id);
    }
    for (const Auftrag &a : qAsConst(g->auftragsverwaltung.auftraege)) {
        if (a.status == Auftragsstatus::Abgeschlossen && !Telefonergebnisse::hatRechnung(*g, a.nummer))
            continue;
        auto *item = new QTreeWidgetItem(m_kundenTreeWidget);
        item->setText(0, kundenText(a.frachtdaten.sender));
        item->setText(1, kundenTelefon(a.frachtdaten.sender));
        item->setText(2, QString::asprintf("Auftrag %06d", a.nummer));
        item->setData(0, Qt::UserRole, a.nummer);
    }
    m_fahrerTreeWidget->sortItems(0, Qt::AscendingOrder);
    m_kundenTreeWidget->sortItems(0, Qt::AscendingOrder);
    m_fahrerTreeWidget->resizeColumnToContents(0);
    for (int c = 0; c < 3; ++c)
        m_kundenTreeWidget->resizeColumnToContents(c);
}

void TelefonFrame::showTelefon()
{
    if (isHidden()) {
        centerWidget(this, parentWidget());
        show();
    }
    raise();
}

bool TelefonFrame::isAusserhalbBetriebszeit() const
{
    Game *g = Game::instance();
    if (!g)
        return true;
    return g->datum.dayOfWeek() > 5 || g->uhrzeit.hour() > 16 || g->uhrzeit.hour() < 9;
}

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
    fillTelefonliste();
}

void TelefonFrame::onDataChanged()
{
    fillTelefonliste();
}

void TelefonFrame::onTelefonlisteTabChanged(int)
{
    fillTelefonliste();
}

void TelefonFrame::onSonstigeDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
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
    const int id = item->data(0, Qt::UserRole).toInt();
    const auto m = g->personal.mitarbeiter.constFind(id);
    if (m == g->personal.mitarbeiter.constEnd())
        return;
    const auto gespann = g->fuhrpark.gespanne.constFind(m->zugewiesen);
    if (m->zugewiesen != -1 && gespann != g->fuhrpark.gespanne.constEnd() && gespann->status != 0)
        callFahrer(id);
    else
        callFahrerZuhause(id);
}

void TelefonFrame::onAbnehmenButtonClicked()
{
    if (zustand != Klingeln) {
        DebugLog::line(QStringLiteral("m_main") + QString::number(m_mainTabWidget->currentIndex()));
        DebugLog::line(QStringLiteral("m_telefonliste") + QString::number(m_telefonListeTabWidget->currentIndex()));
        return;
    }
    zustand = Gespraech;
    klingelt = false;
    m_ringTimer->stop();
    repaintOffice();
    answerAnruf(ringAuftragNr, ringAnliegen);
}

void TelefonFrame::onAuflegenButtonClicked()
{
    if (zustand != Gespraech)
        return;
    node = -1;
    gespraechsart = Gespraechsart::Keins;
    zustand = Frei;
    finishCall(Telefonergebnis::Abgebrochen);
}

// --- Script playback ----------------------------------------------------

bool TelefonFrame::loadDialog(const QString &path)
{
    QVector<int> kaputt;
    if (!DialogLine::readFile(path, dialog, &kaputt)) {
        DebugLog::line(QStringLiteral("Dialog nicht lesbar: ") + path);
        return false;
    }
    for (int n : qAsConst(kaputt))
        DebugLog::line(QStringLiteral("Achtung! Zeile ") + QString::number(n) + QStringLiteral(" ist kaputt"));
    return true;
}

int TelefonFrame::findDialogLine(int n) const
{
    return DialogLine::find(dialog, n);
}

void TelefonFrame::beginConversation()
{
    if (gespraechsart != Gespraechsart::KundeBetreff)
        zustand = Gespraech;
    node = 0;
    m_gespraechListWidget->clear();
    m_antwortListWidget->clear();
    startDialog();
}

void TelefonFrame::startDialog()
{
    const int i = findDialogLine(node);
    if (i < 0) {
        // A broken script names a node it does not have: end the call
        // rather than wait for an answer that cannot come.
        DebugLog::line(QStringLiteral("Dialogknoten fehlt: ") + QString::number(node));
        finishCall(Telefonergebnis::Nichts);
        return;
    }
    zeile(m_gespraechListWidget, QStringLiteral("> ") + dialog.at(i).text);
    m_gespraechListWidget->scrollToBottom();
    node = dialog.at(i).next;
    if (node < 0) {
        finishCall(node);
    } else if (findDialogLine(node) < 0) {
        DebugLog::line(QStringLiteral("Dialogknoten fehlt: ") + QString::number(node));
        finishCall(Telefonergebnis::Nichts);
    } else {
        showAntworten();
    }
}

void TelefonFrame::showAntworten()
{
    m_antwortListWidget->clear();
    const int start = findDialogLine(node);
    if (start < 0)
        return;
    for (int i = start; i < dialog.size() && dialog.at(i).id == node; ++i) {
        QListWidgetItem *item = zeile(m_antwortListWidget, dialog.at(i).text);
        item->setData(Qt::UserRole, i - start);
        m_antwortListWidget->scrollToBottom();
    }
}

void TelefonFrame::onAntwortClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const int start = findDialogLine(node);
    const int k = item->data(Qt::UserRole).toInt();
    // Only an answer of the current node is followed (a message item has
    // no node to answer).
    if (node < 0 || start < 0)
        return;
    const int index = start + k;
    if (index >= dialog.size() || dialog.at(index).id != node)
        return;
    chooseAntwort(index);
}

void TelefonFrame::chooseAntwort(int index)
{
    if (index < 0 || index >= dialog.size())
        return;
    zeile(m_gespraechListWidget, QStringLiteral("> ") + dialog.at(index).text);
    m_gespraechListWidget->scrollToBottom();
    node = dialog.at(index).next;
    if (node < 0)
        finishCall(node);
    else
        startDialog();
}

void TelefonFrame::finishCall(int code)
{
    zeile(m_gespraechListWidget, code == Telefonergebnis::Abgebrochen ? tr(">Gespräch abgebrochen.")
                                                                      : tr("> Gespräch beendet."));
    m_gespraechListWidget->scrollToBottom();
    m_antwortListWidget->clear();
    // A customer may ring during the subject menu, which keeps the line
    // free; that call keeps ringing.
    if (zustand != Klingeln)
        zustand = Frei;
    handleResult(code);
}

void TelefonFrame::starte(int art, const QString &skript, const Dialogplatzhalter &werte)
{
    gespraechsart = art;
    if (loadDialog(skript)) {
        werte.apply(dialog);
        beginConversation();
    }
    m_mainTabWidget->setCurrentIndex(0);
    showTelefon();
}

void TelefonFrame::showMeldung(const QString &text)
{
    m_antwortListWidget->clear();
    zeile(m_antwortListWidget, text);
    m_antwortListWidget->scrollToBottom();
    m_gespraechListWidget->clear();
}

// --- Results ------------------------------------------------------------

void TelefonFrame::handleResult(int code)
{
    Game *g = Game::instance();
    if (!g)
        return;
    switch (gespraechsart) {
    case Gespraechsart::Bewerbung:
        Telefonergebnisse::bewerbung(*g, bewerbungIndex, code);
        bewerbungIndex = -1;
        break;
    case Gespraechsart::Arbeitsamt:
        Telefonergebnisse::arbeitsamt(*g, code);
        break;
    case Gespraechsart::Werbeagentur:
        if (code == -6)
            callWerbeanzeige();
        else if (code == -7)
            callTvRadio();
        else if (code == -8)
            callHomepage();
        else if (code != -1)
            unerwartet(code);
        break;
    case Gespraechsart::Werbeanzeige:
        Telefonergebnisse::werbeanzeige(*g, code);
        break;
    case Gespraechsart::TvRadio:
        Telefonergebnisse::tvRadio(*g, code);
        break;
    case Gespraechsart::Homepage:
        Telefonergebnisse::homepage(*g, code);
        break;
    case Gespraechsart::Fahrer:
        Telefonergebnisse::fahrer(*g, fahrerId, code);
        break;
    case Gespraechsart::KundeBetreff:
        handleKundeBetreffResult(code);
        break;
    case Gespraechsart::KundeVerspaetung:
    case Gespraechsart::KundeDiebstahl:
    case Gespraechsart::KundeAnruf:
    case Gespraechsart::Rueckruf:
        Telefonergebnisse::zufriedenheit(*g, auftragNr, code);
        break;
    case Gespraechsart::KundeBezahlung:
        Telefonergebnisse::bezahlungAngefragt(*g, auftragNr);
        break;
    default:
        break;
    }
}

void TelefonFrame::handleKundeBetreffResult(int code)
{
    Game *g = Game::instance();
    if (!g || code == -1)
        return;
    const auto a = g->auftragsverwaltung.auftraege.constFind(auftragNr);
    if (a == g->auftragsverwaltung.auftraege.constEnd())
        return;
    const int status = a->status;
    const bool geplant = status == Auftragsstatus::Geplant || status == Auftragsstatus::TeilweiseGeplant;
    if (code != -2 && code != -3 && code != -4) {
        unerwartet(code);
        return;
    }
    const bool passt = code == -4 ? status == Auftragsstatus::Abgeschlossen : geplant;
    if (!passt) {
        if (code == -4)
            showMeldung(tr("Der Auftrag ist noch nicht abgeschlossen."));
        else if (status == Auftragsstatus::Abgeschlossen)
            showMeldung(tr("Dieser Auftrag ist bereits abgeschlossen."));
        else
            showMeldung(tr("Dieser Auftrag hat noch nicht begonnen."));
        return;
    }
    // The subject menu runs with the line free, so a customer may have
    // started ringing meanwhile; that call is missed now, or its ring timer
    // would later end the follow-up conversation.
    if (zustand == Klingeln)
        stopRinging(true);
    zustand = Gespraech;
    if (code == -2)
        startVerspaetung();
    else if (code == -3)
        startDiebstahl();
    else
        startFrageBezahlung();
}

// --- Outgoing calls -----------------------------------------------------

void TelefonFrame::callBewerber(int index)
{
    Game *g = Game::instance();
    if (!g || index < 0 || index >= g->ablage.bewerbungen.size())
        return;
    // An applicant call does not wait for office hours, but it does not cut
    // into a conversation either; a ringing call is missed instead.
    if (zustand == Gespraech) {
        showTelefon();
        showInfo(tr("Sie führen bereits ein Telefongespräch."));
        return;
    }
    if (zustand == Klingeln)
        stopRinging(true);
    bewerbungIndex = index;
    const Bewerbung &b = g->ablage.bewerbungen.at(index);
    QString skript;
    if (b.status == Bewerbung::Offen) {
        static const char *const beruf[4] = { "fahrer_", "disponent_", "buchhalter_", "mechaniker_" };
        static const char *const qualitaet[3] = { "schlecht_01", "mittel_01", "gut_01" };
        static const char *const buchstabe[3] = { "a", "b", "c" };
        const int brief = WinRand::rand() % 3;
        skript = Dialoge + QStringLiteral("bewerbung_") + QLatin1String(beruf[qBound(0, b.beruf, 3)])
            + QLatin1String(qualitaet[qBound(0, b.qualitaet, 2)]) + QLatin1String(buchstabe[brief])
            + QStringLiteral(".txt");
    } else if (b.status == Bewerbung::Eingestellt) {
        skript = Dialoge + QStringLiteral("bewerbung_eingestellt.txt");
    } else {
        skript = Dialoge + QStringLiteral("bewerbung_abgelehnt.txt");
    }
    Dialogplatzhalter w;
    w.addBewerber(b);
    w.addSpieler(*g);
    starte(Gespraechsart::Bewerbung, skript, w);
}

void TelefonFrame::callArbeitsamt()
{
    Game *g = Game::instance();
    if (!g)
        return;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    starte(Gespraechsart::Arbeitsamt, Dialoge + QStringLiteral("arbeitsamt.txt"), w);
}

void TelefonFrame::callWerbeagentur()
{
    starte(Gespraechsart::Werbeagentur, Dialoge + QStringLiteral("werbeagentur.txt"), Dialogplatzhalter());
}

void TelefonFrame::callWerbeanzeige()
{
    Game *g = Game::instance();
    if (!g)
        return;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    w.add(QStringLiteral("#PREIS1"), Dialogplatzhalter::geld(g->werbeagentur.printwerbung.preis));
    starte(Gespraechsart::Werbeanzeige, Dialoge + QStringLiteral("werbeagentur_werbeanzeige.txt"), w);
}

void TelefonFrame::callTvRadio()
{
    Game *g = Game::instance();
    if (!g)
        return;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    w.add(QStringLiteral("#PREIS1"), Dialogplatzhalter::geld(g->werbeagentur.tvWerbung.preis));
    w.add(QStringLiteral("#PREIS2"), Dialogplatzhalter::geld(g->werbeagentur.radiowerbung.preis));
    starte(Gespraechsart::TvRadio, Dialoge + QStringLiteral("werbeagentur_TVundRadio.txt"), w);
}

void TelefonFrame::callHomepage()
{
    Game *g = Game::instance();
    if (!g)
        return;
    const Werbeagentur &a = g->werbeagentur;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    QString skript;
    if (a.homepageStatus == KeineHomepage || a.homepageStatus == EinfacheHomepage) {
        skript = a.homepageStatus == KeineHomepage ? QStringLiteral("werbeagentur_homepage1.txt")
                                                   : QStringLiteral("werbeagentur_homepage2.txt");
        w.add(QStringLiteral("#PREIS1"), Dialogplatzhalter::geld(a.homepagePreis));
        w.add(QStringLiteral("#PREIS2"), Dialogplatzhalter::geld(a.pflegeGebuehr));
    } else if (a.homepageStatus == HomepageMitPflege) {
        skript = QStringLiteral("werbeagentur_kuendigung.txt");
    } else {
        return;
    }
    starte(Gespraechsart::Homepage, Dialoge + skript, w);
}

void TelefonFrame::callFahrer(int id)
{
    Game *g = Game::instance();
    if (!g)
        return;
    fahrerId = id;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    w.addFahrer(g->personal.mitarbeiter.value(id));
    w.add(QStringLiteral("#FAHRER_STANDORT"), tr("bin im LKW"));
    starte(Gespraechsart::Fahrer, Dialoge + QStringLiteral("firma_fahrer.txt"), w);
}

void TelefonFrame::callFahrerZuhause(int id)
{
    Game *g = Game::instance();
    if (!g)
        return;
    fahrerId = id;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    w.addFahrer(g->personal.mitarbeiter.value(id));
    w.add(QStringLiteral("#FAHRER_STANDORT"), tr("bin zuhause"));
    starte(Gespraechsart::Fahrer, Dialoge + QStringLiteral("firma_fahrer_2.txt"), w);
}

void TelefonFrame::callKunde(int nr)
{
    if (isAusserhalbBetriebszeit()) {
        showMeldung(tr("Sie rufen ausserhalb der Betriebszeiten an."));
        m_mainTabWidget->setCurrentIndex(0);
        showTelefon();
        return;
    }
    auftragNr = nr;
    starte(Gespraechsart::KundeBetreff, Dialoge + QStringLiteral("firma_kunde_betreff.txt"), Dialogplatzhalter());
}

void TelefonFrame::startVerspaetung()
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto a = g->auftragsverwaltung.auftraege.constFind(auftragNr);
    int zufriedenheit = 50;
    if (a != g->auftragsverwaltung.auftraege.constEnd() && a->frachtdaten.sender >= 0
        && a->frachtdaten.sender < g->kunden.kunden.size())
        zufriedenheit = g->kunden.kunden.at(a->frachtdaten.sender).zufriedenheit;
    const QString skript = zufriedenheit >= 66 ? QStringLiteral("firma_kunde_verspaetung_gut.txt")
        : zufriedenheit >= 33                  ? QStringLiteral("firma_kunde_verspaetung_mittel.txt")
                                               : QStringLiteral("firma_kunde_verspaetung_schlecht.txt");
    Dialogplatzhalter w;
    w.addKunde(*g, auftragNr);
    starte(Gespraechsart::KundeVerspaetung, Dialoge + skript, w);
}

void TelefonFrame::startDiebstahl()
{
    Game *g = Game::instance();
    if (!g)
        return;
    Dialogplatzhalter w;
    w.addKunde(*g, auftragNr);
    starte(Gespraechsart::KundeDiebstahl, Dialoge + QStringLiteral("firma_kunde_diebstahl.txt"), w);
}

void TelefonFrame::startFrageBezahlung()
{
    Game *g = Game::instance();
    if (!g)
        return;
    Dialogplatzhalter w;
    w.addSpieler(*g);
    w.addKunde(*g, auftragNr);
    starte(Gespraechsart::KundeBezahlung, Dialoge + QStringLiteral("firma_kunde_frage_bezahlung.txt"), w);
}

// --- Incoming calls -----------------------------------------------------

QString TelefonFrame::anliegenSkript(int anliegen, bool rueckruf)
{
    static const char *const name[7] = {
        "kunde_firma_frage_ware_noch_nicht_angekommen.txt",
        "kunde_firma_frage_ware_unvollstaendig.txt",
        "kunde_firma_ware_nicht_angekommen.txt",
        "kunde_firma_ware_verdorben.txt",
        "kunde_firma_ware_zu_spaet_angekommen.txt",
        "kunden_firma_ware_unvollstaendig_angekommen.txt",
        "kunde_lobt_lieferung.txt",
    };
    if (anliegen < 0 || anliegen > 6)
        return QString();
    return Dialoge + (rueckruf ? QStringLiteral("rr_") : QString()) + QLatin1String(name[anliegen]);
}

void TelefonFrame::onHourChanged()
{
    checkAnrufe();
}

void TelefonFrame::checkAnrufe()
{
    Game *g = Game::instance();
    if (!g || g->vorspulen)
        return;
    if (g->datum.dayOfWeek() > 5 || g->uhrzeit.hour() > 16 || g->uhrzeit.hour() < 9)
        return;
    const QDateTime jetzt = g->currentDateTime();
    const QList<int> nummern = g->auftragsverwaltung.auftraege.keys();
    for (int nr : nummern) {
        const auto a = g->auftragsverwaltung.auftraege.constFind(nr);
        if (a == g->auftragsverwaltung.auftraege.constEnd() || a->anrufAnliegen != Anliegen::Keins
            || (a->status != Auftragsstatus::Geplant && a->status != Auftragsstatus::TeilweiseGeplant))
            continue;
        const QDateTime liefer(a->frachtdaten.lieferDatum, a->frachtdaten.lieferZeit, Qt::UTC);
        const qint64 h = liefer.secsTo(jetzt) / 3600;
        if (h >= 2 && h <= 4 && WinRand::rand() % 4 == 1)
            startRinging(nr, Anliegen::WareZuSpaetAngekommen);
        if (h > 48)
            startRinging(nr, Anliegen::WareNichtAngekommen);
    }
}

bool TelefonFrame::startRinging(int nr, int anliegen)
{
    if (zustand != Frei)
        return false;
    zustand = Klingeln;
    ringAuftragNr = nr;
    ringAnliegen = anliegen;
    ringTicks = RingPhasen;
    m_ringTimer->start(1000);
    if (Game *g = Game::instance()) {
        const auto a = g->auftragsverwaltung.auftraege.find(nr);
        if (a != g->auftragsverwaltung.auftraege.end())
            a->anrufAnliegen = anliegen;
    }
    return true;
}

void TelefonFrame::repaintOffice()
{
    if (parentWidget())
        parentWidget()->repaint();
}

void TelefonFrame::ringTelefon()
{
    // A late tick after the ringing ended must not free a conversation.
    if (zustand != Klingeln) {
        m_ringTimer->stop();
        return;
    }
    if (ringTicks > 0) {
        --ringTicks;
        klingelt = !klingelt;
        if (klingelt && Settings::instance()->SfxEnabled) {
            SfxPlayer::instance()->audioOutput->setVolume(Settings::instance()->SfxVolume);
            SfxPlayer::instance()->play(0);
        }
        repaintOffice();
        DebugLog::line(QStringLiteral("Telefon klingelt =") + QString::number(klingelt ? 1 : 0));
        return;
    }
    stopRinging(true);
}

void TelefonFrame::stopRinging(bool verpasst)
{
    klingelt = false;
    repaintOffice();
    zustand = Frei;
    m_ringTimer->stop();
    ringTicks = 0;
    if (!verpasst)
        return;
    DebugLog::line(QStringLiteral("Anruf verpasst!"));
    if (Game *g = Game::instance()) {
        const auto a = g->auftragsverwaltung.auftraege.find(ringAuftragNr);
        if (a != g->auftragsverwaltung.auftraege.end()) {
            a->anrufVerpasst = 1;
            a->anrufAnliegen = ringAnliegen;
        }
    }
    fillEntgangeneAnrufe();
}

void TelefonFrame::answerAnruf(int nr, int anliegen)
{
    Game *g = Game::instance();
    if (!g)
        return;
    gespraechsart = Gespraechsart::KundeAnruf;
    auftragNr = nr;
    DebugLog::line(QStringLiteral("auftraege size") + QString::number(g->auftragsverwaltung.auftraege.size()));
    const auto a = g->auftragsverwaltung.auftraege.constFind(nr);
    DebugLog::line(QStringLiteral("auftrag.auftragsdaten.vonkunde =")
                   + QString::number(a != g->auftragsverwaltung.auftraege.constEnd() ? a->frachtdaten.sender : -1));
    const QString skript = anliegenSkript(anliegen, false);
    if (skript.isEmpty())
        DebugLog::line(QStringLiteral("filename existiert nicht!"));
    else if (loadDialog(skript)) {
        Dialogplatzhalter w;
        w.addKunde(*g, nr);
        w.apply(dialog);
        node = 0;
        m_gespraechListWidget->clear();
        m_antwortListWidget->clear();
        showAntworten();
    }
    m_mainTabWidget->setCurrentIndex(0);
    showTelefon();
}

void TelefonFrame::fillEntgangeneAnrufe()
{
    m_entgangenTreeWidget->clear();
    Game *g = Game::instance();
    if (!g)
        return;
    for (const Auftrag &a : qAsConst(g->auftragsverwaltung.auftraege)) {
        if (a.anrufVerpasst <= 0)
            continue;
        auto *item = new QTreeWidgetItem(m_entgangenTreeWidget);
        item->setText(0, kundenText(a.frachtdaten.sender));
        item->setText(1, kundenTelefon(a.frachtdaten.sender));
        item->setData(0, Qt::UserRole, a.nummer);
    }
    m_entgangenTreeWidget->resizeColumnToContents(0);
}

void TelefonFrame::onEntgangenDoubleClicked(QTreeWidgetItem *item)
{
    Game *g = Game::instance();
    if (!item || !g)
        return;
    const int nr = item->data(0, Qt::UserRole).toInt();
    const auto a = g->auftragsverwaltung.auftraege.find(nr);
    if (a == g->auftragsverwaltung.auftraege.end())
        return;
    const int anliegen = a->anrufAnliegen;
    DebugLog::line(QStringLiteral("auftragId: ") + QString::number(nr) + QStringLiteral(", Anliegen:")
                   + QString::number(anliegen));
    if (zustand != Frei)
        return;
    callBack(nr, anliegen);
    const auto b = g->auftragsverwaltung.auftraege.find(nr);
    if (b != g->auftragsverwaltung.auftraege.end())
        b->anrufVerpasst = 0;
    fillEntgangeneAnrufe();
}

void TelefonFrame::callBack(int nr, int anliegen)
{
    Game *g = Game::instance();
    if (!g)
        return;
    if (isAusserhalbBetriebszeit()) {
        showMeldung(tr("Sie rufen ausserhalb der Betriebszeiten an."));
        m_mainTabWidget->setCurrentIndex(0);
        showTelefon();
        return;
    }
    gespraechsart = Gespraechsart::Rueckruf;
    auftragNr = nr;
    DebugLog::line(QStringLiteral("auftraege size") + QString::number(g->auftragsverwaltung.auftraege.size()));
    const auto a = g->auftragsverwaltung.auftraege.constFind(nr);
    DebugLog::line(QStringLiteral("auftrag.auftragsdaten.vonkunde =")
                   + QString::number(a != g->auftragsverwaltung.auftraege.constEnd() ? a->frachtdaten.sender : -1));
    const QString skript = anliegenSkript(anliegen, true);
    if (skript.isEmpty()) {
        DebugLog::line(QStringLiteral("filename existiert nicht!"));
    } else if (loadDialog(skript)) {
        Dialogplatzhalter w;
        w.addKunde(*g, nr, true);
        w.apply(dialog);
        beginConversation();
    }
    m_mainTabWidget->setCurrentIndex(0);
    showTelefon();
}

// --- Drawing and dragging -----------------------------------------------

void TelefonFrame::paintEvent(QPaintEvent *event)
{
    if (!m_background.isNull()) {
        QPainter p(this);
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
