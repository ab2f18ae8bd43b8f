// Showing one document and paging. The letters themselves are built beside
// this file, by family: ablagecontentauftraege.cpp (orders),
// ablagecontentpersonal.cpp (staff), ablagecontentbehoerden.cpp
// (authorities and chance), ablagecontentwerbung.cpp (travel, banks,
// dealers), ablagecontentfuhrpark.cpp (fleet and market);
// ablagecontentintern.h holds what they share.
#include "mailtray/ablagecontent.h"

#include "core/game.h"
#include "core/gamehost.h"
#include "mailtray/ablage.h"
#include "mailtray/ablagecontentintern.h"
#include "mailtray/ablageframe.h"
#include "mailtray/ablagekalkulation.h"
#include "mailtray/ablageuebersicht.h"
#include "mailtray/briefvorlage.h"
#include "office/gameform.h"
#include "organiser/telefonframe.h"

#include <QAction>
#include <QTextDocument>
#include <QUrl>

using namespace Briefvorlage;
using namespace AblageContentIntern;

namespace AblageContentIntern {

// Supplies the letter builders with the player's details and runs the page that shows one
// document. showDokument takes a kind and an index, finds the record in the game's tray, passes it
// to the matching renderer and marks it read, except for the player's own offers. Paging moves the
// overview table's current row first and then calls showDokument with the kind and index stored in
// that row. The two action buttons work from the remembered document instead of the table, and an
// application is found again by its identity.
const QString P80 = QStringLiteral("padding: 40px; padding-top: 80px;");
// The order inside the string matters: the shorthand sets all four sides, and padding-top then
// overrides the top one. Swapped, the top would fall back to 40px.
const QString P54 = QStringLiteral("padding: 40px; padding-top: 54px;");

Game *spiel() { return Game::instance(); }

QString spielerStadt()
{
    Game *g = spiel();
    // Without a game the city is empty text, so a caller needs no check of its own.
    return g ? stadt(g->standortId) : QString();
}

bool spielerin()
{
    Game *g = spiel();
    return g && g->weiblich != 0;
}

QString spielerVorname() { return spiel() ? spiel()->vorname : QString(); }
QString spielerNachname() { return spiel() ? spiel()->nachname : QString(); }

QString anrede()
{
    // Without a game spielerin() is false and the surname is empty, which leaves the masculine
    // form with no name after it.
    return (spielerin() ? QStringLiteral("Sehr geehrte Frau ") : QStringLiteral("Sehr geehrter Herr "))
        + spielerNachname();
}

} // namespace AblageContentIntern

namespace {

// Gives a pointer into the list itself, so that setting gelesen through it changes the stored
// record. An index below 0 or past the end gives null, which covers letters deleted in the
// meantime. The pointer must not be kept once the list is changed.
template<typename T>
T *eintrag(QList<T> &liste, int index)
{
    return index >= 0 && index < liste.size() ? &liste[index] : nullptr;
}

} // namespace

AblageContent::AblageContent(AblageFrame *owner) : QFrame(owner), owner(owner)
{
    // Creates the child widgets, so it has to come before every line that touches an m_ member.
    setupUi(this);
    m_angebotButton->hide();
    m_bewerbungButton->hide();
    // Both buttons share one position, so only one may be visible at a time; showDokument hides
    // both before it builds a letter.
    m_angebotButton->move(23, 713);
    m_bewerbungButton->move(23, 713);
    m_hintLabel->hide();
    // Relative image paths in a letter's HTML are resolved against this folder.
    m_textEdit->document()->setBaseUrl(QUrl::fromLocalFile(ordner()));
    // A shortcut works only once its action belongs to a widget, hence addAction. The parent given
    // to the constructor deletes the action together with this page.
    auto aktion = [this](const char *taste) {
        auto *a = new QAction(this);
        a->setShortcut(QKeySequence(QString::fromLatin1(taste)));
        addAction(a);
        return a;
    };
    backspaceAction = aktion("Backspace");
    pgUpAction = aktion("PgUp");
    pgDownAction = aktion("PgDown");
    // -1 means that no document has been shown yet; both button handlers then return at their
    // first check.
    dokumentTyp = -1;
    dokumentIndex = -1;

    connect(m_backButton, &QPushButton::clicked, owner, &AblageFrame::onBackButtonClicked);
    connect(backspaceAction, &QAction::triggered, owner, &AblageFrame::onBackButtonClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &AblageContent::onNextButtonClicked);
    connect(pgDownAction, &QAction::triggered, this, &AblageContent::onNextButtonClicked);
    connect(m_prevButton, &QPushButton::clicked, this, &AblageContent::onPrevButtonClicked);
    connect(pgUpAction, &QAction::triggered, this, &AblageContent::onPrevButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, owner, &AblageFrame::updateClose);
    connect(m_angebotButton, &QPushButton::clicked, this, &AblageContent::onAngebotButtonClicked);
    connect(m_bewerbungButton, &QPushButton::clicked, this, &AblageContent::onBewerbungButtonClicked);
}

void AblageContent::showDokument(int typ, int index)
{
    // Remembered before any lookup, because the button handlers read these fields later.
    // bewerbungId goes back to 0 so that an earlier application's identity can't survive into
    // another kind of letter; only the application case sets it again.
    dokumentTyp = typ;
    dokumentIndex = index;
    bewerbungId = 0;
    QTableWidget *t = owner->uebersicht->m_tableWidget;
    // The paging buttons follow the table's current row, not the index argument, so a caller must
    // select the row before calling. With five rows, row 0 disables the back button and row 4 the
    // forward one.
    const int row = t->currentRow();
    m_prevButton->setEnabled(row > 0);
    m_nextButton->setEnabled(row < t->rowCount() - 1);
    m_hintLabel->hide();
    m_bewerbungButton->hide();
    m_angebotButton->hide();

    Game *g = spiel();
    if (!g)
        return;
    if (typ == DokumentTyp::Auftragsanfrage && g->host)
        g->host->showTutorial(7);
    if (typ == DokumentTyp::Bewerbung && g->host)
        g->host->showTutorial(6);

    Ablage &a = g->ablage;
    // Emptied first, so that no text of the previous letter is left here if the record isn't
    // found.
    briefHtml.clear();
    briefStil.clear();
    // Renders the record and marks it read; a stale reference shows nothing.
    auto zeigeListe = [&](auto &liste, auto renderer, bool lesen = true) {
        // The renderer runs before the flag is set, so it still sees whether the letter was
        // unread.
        auto *r = eintrag(liste, index);
        if (!r)
            return;
        (this->*renderer)(*r);
        if (lesen)
            r->gelesen = true;
    };
    switch (typ) {
    case DokumentTyp::Auftragsanfrage: {
        // Requests are looked up by their number as a key, not by a position in a list, so eintrag
        // doesn't fit here.
        auto it = a.anfragen.find(index);
        if (it == a.anfragen.end())
            return;
        showAuftragsanfrage(*it);
        it->gelesen = true;
        break;
    }
    case DokumentTyp::Auftragsangebot: {
        // The player's own offer is never marked read.
        if (Angebot *r = eintrag(a.auftragsangebote, index))
            showAngebot(*r);
        break;
    }
    case DokumentTyp::Auftragsbestaetigung:
        zeigeListe(a.auftragsbestaetigungen, &AblageContent::showAuftragsbestaetigung);
        break;
    case DokumentTyp::Auftragsabsage: zeigeListe(a.auftragsabsagen, &AblageContent::showAuftragsabsage); break;
    case DokumentTyp::Bewerbung: {
        Bewerbung *r = eintrag(a.bewerbungen, index);
        if (!r)
            return;
        // The position is turned into a lasting identity while it is still valid; the call button
        // uses that, since the list may shift while the letter is open.
        bewerbungId = a.bewerbungId(index);
        // Profession 0, the driver, has no case of its own and shares the default with unknown
        // values.
        switch (r->beruf) {
        case 1: showBewerbungDisponent(*r); break;
        case 2: showBewerbungBuchhalter(*r); break;
        case 3: showBewerbungMechaniker(*r); break;
        default: showBewerbungFahrer(*r); break;
        }
        r->gelesen = true;
        break;
    }
    case DokumentTyp::BescheidBAG: zeigeListe(a.bescheideBAG, &AblageContent::showBescheidBAG); break;
    case DokumentTyp::BescheidPolizei: zeigeListe(a.bescheidePolizei, &AblageContent::showBescheidPolizei); break;
    case DokumentTyp::Erbschaft: zeigeListe(a.erbschaften, &AblageContent::showErbschaft); break;
    case DokumentTyp::Steuerrueckzahlung:
        zeigeListe(a.steuerrueckzahlungen, &AblageContent::showSteuerrueckzahlung);
        break;
    case DokumentTyp::Steuernachzahlung: zeigeListe(a.steuernachzahlungen, &AblageContent::showSteuernachzahlung); break;
    case DokumentTyp::Lottogewinn: zeigeListe(a.lottogewinne, &AblageContent::showLottogewinn); break;
    case DokumentTyp::Reisegewinn: zeigeListe(a.reisegewinne, &AblageContent::showReisegewinn); break;
    case DokumentTyp::Steuerpruefung: zeigeListe(a.steuerpruefungen, &AblageContent::showSteuerpruefung); break;
    case DokumentTyp::Stromabschaltung: zeigeListe(a.stromabschaltungen, &AblageContent::showStromabschaltung); break;
    case DokumentTyp::Verhaftung: zeigeListe(a.verhaftungen, &AblageContent::showVerhaftung); break;
    case DokumentTyp::Reisebuerowerbung:
        zeigeListe(a.reisebuerowerbungen, &AblageContent::showReisebuerowerbung);
        break;
    case DokumentTyp::Beitragserhoehung: zeigeListe(a.erhoehungen, &AblageContent::showBeitragserhoehung); break;
    case DokumentTyp::Versicherungskuendigung:
        zeigeListe(a.versicherungskuendigungen, &AblageContent::showVersicherungskuendigung);
        break;
    case DokumentTyp::GeschaeftsbankWerbung:
        zeigeListe(a.geschaeftsbankWerbungen, &AblageContent::showGeschaeftsbankWerbung);
        break;
    case DokumentTyp::PrivatbankWerbung: zeigeListe(a.privatbankWerbungen, &AblageContent::showPrivatbankWerbung); break;
    case DokumentTyp::OnlineshopWerbung: zeigeListe(a.onlineshopWerbungen, &AblageContent::showOnlineshopWerbung); break;
    case DokumentTyp::LkwHaendlerWerbung:
        zeigeListe(a.lkwHaendlerWerbungen, &AblageContent::showLkwHaendlerWerbung);
        break;
    case DokumentTyp::AutohaendlerWerbung:
        zeigeListe(a.autohaendlerWerbungen, &AblageContent::showAutohaendlerWerbung);
        break;
    case DokumentTyp::ImmobilienWerbung: zeigeListe(a.immobilienWerbungen, &AblageContent::showImmobilienWerbung); break;
    case DokumentTyp::Krankmeldung: zeigeListe(a.krankmeldungen, &AblageContent::showKrankmeldung); break;
    case DokumentTyp::Kuendigung: zeigeListe(a.kuendigungen, &AblageContent::showKuendigung); break;
    case DokumentTyp::KundenRechnung: zeigeListe(a.kundenRechnungen, &AblageContent::showKundenRechnung); break;
    case DokumentTyp::TankstellenBrief: zeigeListe(a.tankstellenBriefe, &AblageContent::showTankstellenBrief); break;
    case DokumentTyp::MahnungForderung: zeigeListe(a.mahnungForderungen, &AblageContent::showMahnungForderung); break;
    case DokumentTyp::Buchungsticket: zeigeListe(a.buchungtickets, &AblageContent::showBuchungsticket); break;
    case DokumentTyp::Genehmigungsbrief: zeigeListe(a.genehmigungbriefe, &AblageContent::showGenehmigungsbrief); break;
    default: break;
    }
}

void AblageContent::setBetreff(const QString &zeile1, const QString &zeile2)
{
    // An empty second line adds no line break, so a one-line subject stays on one line.
    m_betreffLabel->setText(zeile2.isEmpty() ? zeile1 : zeile1 + QLatin1Char('\n') + zeile2);
}

void AblageContent::zeige(const QString &html, const QString &stil)
{
    // The HTML is kept separately because the text view rewrites what it is given and would return
    // different markup.
    briefHtml = html;
    briefStil = stil;
    m_textEdit->setHtml(html);
    m_textEdit->setStyleSheet(stil);
}

// --- paging and the two buttons ----------------------------------------------

void AblageContent::blaettern(int schritt)
{
    QTableWidget *t = owner->uebersicht->m_tableWidget;
    const int row = t->currentRow();
    const int neu = row + schritt;
    // Paging stops at both ends instead of wrapping: with five rows, a step of 1 from row 4 gives
    // 5 and returns. A current row of -1, meaning nothing is selected, returns as well.
    if (row < 0 || neu < 0 || neu >= t->rowCount())
        return;
    // The row must move before showDokument runs, since that reads the current row to enable the
    // paging buttons.
    t->setCurrentCell(neu, 0);
    t->selectRow(neu);
    // Column 0 carries the document kind and column 1 its index or request number, both under
    // Qt::UserRole. Whatever fills the table must put an item in both columns of every row, as the
    // pointers are used unchecked.
    showDokument(t->item(neu, 0)->data(Qt::UserRole).toInt(), t->item(neu, 1)->data(Qt::UserRole).toInt());
}

void AblageContent::onNextButtonClicked() { blaettern(1); }
void AblageContent::onPrevButtonClicked() { blaettern(-1); }

// Both buttons act on the document shown, whatever the overview's current
// row became after a refill or a deletion: a request by its number, an
// application by its identity.
void AblageContent::onAngebotButtonClicked()
{
    if (dokumentTyp != DokumentTyp::Auftragsanfrage)
        return;
    // For a request dokumentIndex holds its number, which is what the calculation page is filled
    // from. It is filled before the page is switched.
    owner->kalkulation->fillKalkulation(dokumentIndex);
    owner->setCurrentPage(2);
    if (Game *g = spiel())
        if (g->host)
            g->host->showTutorial(8);
}

void AblageContent::onBewerbungButtonClicked()
{
    if (dokumentTyp != DokumentTyp::Bewerbung)
        return;
    Game *g = spiel();
    if (!g)
        return;
    // Converts the identity back to the current position. If two applications ahead of this one
    // were deleted, the index is now two lower than when the letter was opened.
    const int index = g->ablage.bewerbungIndex(bewerbungId);
    // A negative index means the application is gone. The button is hidden and the hint shown
    // until showDokument resets both for the next letter.
    if (index < 0) {
        m_bewerbungButton->hide();
        m_hintLabel->setText(tr("Diese Bewerbung liegt nicht mehr in der Ablage."));
        m_hintLabel->show();
        return;
    }
    // The office's telephone calls the applicant; the tray stays on the letter.
    if (owner->gameForm && owner->gameForm->telefonFrame)
        owner->gameForm->telefonFrame->callBewerber(index);
    // Sent even if there is no telephone to ring. It carries the identity, while callBewerber gets
    // the position looked up just before.
    emit owner->signalBewerberAnrufen(bewerbungId);
}
