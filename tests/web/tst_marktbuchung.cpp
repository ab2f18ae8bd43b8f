// Every market site enables its buy button for the balance it sees; the
// click itself books whatever the balance did meanwhile (the clock runs
// while a page is open), and the account may go below zero.

#include "velkortest.h"

#include "core/tst_game_fixture.h"
#include "web/lkwhaendlerfixture.h"

#include "fleet/charterticket.h"
#include "web/admigskontingentform.h"
#include "web/autohaendlerform.h"
#include "web/immobilienform.h"
#include "web/immobilienuebersichtform.h"
#include "web/immodetailform.h"
#include "web/lkwdetailform.h"
#include "web/lkwhaendlerform.h"
#include "web/lkwuebersichtform.h"
#include "web/luftfrachtform.h"
#include "web/onlineshopform.h"
#include "web/reisebueroform.h"

#include <functional>
#include <memory>

namespace {

// One site: builds its form up to the enabled button and says what that
// button books and how to see it was booked.
struct Seite
{
    // Used as the message of each check, so a failure names the site.
    const char *name;
    bool privat;                                                   // private or business account
    // Puts the new form into the owner passed in and returns a button inside that form; the button
    // is valid only as long as the owner keeps the form.
    std::function<QAbstractButton *(std::unique_ptr<QWidget> &)> oeffnen;
    // Called only after the click, since some prices are read from what was booked, such as the
    // new ticket.
    std::function<qint64()> preis;                                 // what the click debited
    // Compares the game with values that oeffnen noted before the click.
    std::function<bool()> gebucht;
};

// In cents, and far below each price in the table: the online shop's 5000 leaves 100 - 5000 =
// -4900.
const int Restbetrag = 100; // what is left on the account when the button is clicked

} // namespace

// Runs one table of sites through the same steps, so a further market needs only a new entry. All
// entries share one game, and the loop sets the account anew for each, so what one site books does
// not change the balance the next one starts with.
class TestMarktbuchung : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

private slots:
    void initTestCase()
    {
        registerLogMessageType();
        fillGameStore();
        // An airport overseas for the air freight offers.
        StadtInfo uebersee;
        uebersee.land = 10001;
        uebersee.flags = 1;
        uebersee.name = QStringLiteral("Halifax");
        Datenbank::stadt.insert(30001, uebersee);
        // The car that the dealer's entry below offers, at the same price of 3000000.
        Datenbank::pkw.insert(20, PkwInfo{0, QStringLiteral("Kleinwagen"), 3000000, QStringLiteral("klein")});
    }
    void cleanupTestCase() { Datenbank::clear(); }
    void init()
    {
        g = startTestGame();
    }
    void cleanup()
    {
        // The instance pointer is cleared before the game is deleted, so it never points to a dead
        // object.
        Game::setInstance(nullptr);
        g.reset();
    }

    void clickBooksWhateverTheBalanceDid()
    {
        // Captured by reference: oeffnen writes them before the click, and preis and gebucht read
        // them afterwards.
        int fahrten = 0, tickets = 0, heim = 0;
        const Seite seiten[] = {
            {"Kontingente (ADMIGS)", false,
             [&](std::unique_ptr<QWidget> &w) {
                 auto *f = new AdmigsKontingentForm;
                 w.reset(f);
                 fahrten = g->fuhrpark.samstagGenehmigungen;
                 // Two Saturday permits and one Sunday permit together make the 31000 expected
                 // below.
                 f->m_samstagSpinBox->setValue(2);
                 f->m_sonntagSpinBox->setValue(1);
                 return f->m_buyButton;
             },
             [] { return qint64(31000); },
             [&] { return g->fuhrpark.samstagGenehmigungen == fahrten + 2; }},
            {"LKW-Händler, Direktkauf", false,
             [&](std::unique_ptr<QWidget> &w) {
                 // Replaces the whole stock, so row 0 of the list can only be this offer and its
                 // price is known.
                 g->lkwHaendler.angebote = {testAngebot(11, 0, 9000000, g->datum)};
                 auto *f = new LkwHaendlerForm;
                 w.reset(f);
                 f->uebersichtForm->m_lkwListWidget->setCurrentRow(0);
                 f->uebersichtForm->m_showButton->click();
                 return f->detailForm->m_buyButton;
             },
             [] { return qint64(9000000); },
             [&] { return g->fuhrpark.lkws.size() == 1; }},
            {"Charterbörse, Luftfracht", false,
             [&](std::unique_ptr<QWidget> &w) {
                 auto *f = new LuftfrachtForm;
                 w.reset(f);
                 // Counted before the booking; the price is later taken from the last ticket,
                 // which is the new one.
                 tickets = g->fuhrpark.tickets.size();
                 // The offers have to be calculated first, as there is no row to select before
                 // that.
                 f->m_berechnenButton->click();
                 f->m_table->selectRow(0);
                 return f->m_buchenButton;
             },
             [&] { return qint64(g->fuhrpark.tickets.last().preis); },
             [&] { return g->fuhrpark.tickets.size() == tickets + 1; }},
            {"Autohändler", true,
             [&](std::unique_ptr<QWidget> &w) {
                 g->autohaendler.fahrzeuge = {Pkw{20, g->datum.year(), 0, 0, 1, 3000000, 0}};
                 // The player's old car is set because its value is taken off the price. Seven
                 // years is the first age worth nothing; at six it would still bring 3000 EUR and
                 // the debit would fall short of 3000000.
                 g->pkwId = 14;
                 g->pkwBaujahr = g->datum.year() - 7; // worth nothing: the whole price is paid
                 auto *f = new AutohaendlerForm;
                 w.reset(f);
                 f->m_autoListWidget->setCurrentRow(0);
                 return f->m_buyButton;
             },
             [] { return qint64(3000000); },
             [&] { return g->pkwId == 20; }},
            {"Immobilienmakler", true,
             [&](std::unique_ptr<QWidget> &w) {
                 auto *f = new ImmobilienForm(0);
                 w.reset(f);
                 // A home other than the one the player lives in.
                 QListWidget *liste = f->uebersicht()->m_immoListWidget;
                 // There is no break, so the last home that is not the player's own stays
                 // selected.
                 for (int i = 0; i < liste->count(); ++i)
                     if (liste->item(i)->data(Qt::UserRole).toInt() != g->immobilieIndex)
                         liste->setCurrentRow(i);
                 // The id comes from the row's data, not from its position; price and result are
                 // looked up by it.
                 heim = liste->currentItem()->data(Qt::UserRole).toInt();
                 f->uebersicht()->m_showButton->click();
                 return f->detail()->m_buyButton;
             },
             [&] { return qint64(g->makler.immobilie(heim)->preis); },
             [&] { return g->immobilieIndex == heim; }},
            {"Onlineshop", true,
             [&](std::unique_ptr<QWidget> &w) {
                 // Puts each article on offer, so the choice does not hang on the month's random
                 // draw.
                 for (int i = 0; i < g->onlineshop.artikel.size(); ++i)
                     g->onlineshop.setStatus(i, ShopArtikel::ImAngebot);
                 auto *f = new OnlineshopForm;
                 w.reset(f);
                 f->m_technikButton->click();
                 f->m_onlineshopListWidget->setCurrentRow(0);
                 return f->m_buyButton;
             },
             [] { return qint64(5000); },
             [&] { return g->onlineshop.artikelMitId(1)->status == ShopArtikel::Gekauft; }},
            {"Reisebüro", true,
             [&](std::unique_ptr<QWidget> &w) {
                 // No date is chosen: the booking uses the one the form starts with, which must be
                 // the earliest possible start.
                 auto *f = new ReisebueroForm(40);
                 w.reset(f);
                 return f->m_buchenButton;
             },
             [] { return qint64(150000); },
             [&] { return g->reisebuero.beginn == Reisebuero::fruehesterStart(); }},
        };
        for (const Seite &s : seiten) {
            // The two accounts have different types, so both are cast to their common base to fit
            // one expression. The reference makes the changes below reach the real account.
            Bank &konto = s.privat ? static_cast<Bank &>(g->privatbank) : static_cast<Bank &>(g->geschaeftsbank);
            konto.kontostand = 100000000;
            // Declared inside the loop, so each page is deleted before the next site is opened.
            std::unique_ptr<QWidget> form;
            QAbstractButton *knopf = s.oeffnen(form);
            QVERIFY2(knopf->isEnabled(), s.name);
            // The balance falls while the page is open; the button stays as it was.
            konto.kontostand = Restbetrag;
            // click() does nothing on a disabled button, so this check makes sure that the click
            // really reaches the page.
            QVERIFY2(knopf->isEnabled(), s.name);
            const int buchungen = konto.umsaetze.size();
            knopf->click();
            QVERIFY2(s.gebucht(), s.name);
            // Exactly one entry may be added: a click that books twice fails here, as does one
            // that changes the game without a debit.
            QVERIFY2(konto.umsaetze.size() == buchungen + 1, s.name);
            const qint64 preis = s.preis();
            QVERIFY2(konto.umsaetze.last().soll == preis, s.name);
            // For the permits: 100 - 31000 = -30900. The full price is taken, not just what the
            // account still held.
            QVERIFY2(konto.kontostand == Restbetrag - preis, s.name);
            QVERIFY2(konto.kontostand < 0, s.name);
        }
    }
};

VELKOR_TEST_MAIN(TestMarktbuchung)
#include "tst_marktbuchung.moc"
