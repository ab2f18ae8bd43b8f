/*
 * Runs the bank forms of both sites as real widgets against a game object and compares what they
 * show with what the banks then hold. Tests put a state directly into the game, build a form,
 * drive it with clicks or keys, and read both the widgets and the bank data. Money is held as
 * whole cents, so 1250 is shown as 12,50. Test methods share the game in g, which init() builds
 * and cleanup() tears down, so a form has to be gone before its test method returns. The last two
 * tests look at the forms from outside, through their meta-objects and through JavaScript in a
 * loaded page.
 */
#include "financefixture.h"
#include "velkortest.h"

#include "core/fixkostenart.h"
#include "finance/geschaeftsbankauftragform.h"
#include "finance/geschaeftsbankkreditconfirmform.h"
#include "finance/geschaeftsbankkreditform.h"
#include "finance/geschaeftsbankueberweisungform.h"
#include "finance/geschaeftsbankumsatzform.h"
#include "finance/geschaeftsbankwebpage.h"
#include "finance/privatbankauftragform.h"
#include "finance/privatbankkreditform.h"
#include "finance/privatbankueberweisungform.h"
#include "finance/privatbankumsatzform.h"
#include "finance/privatbankwebpage.h"
#include "office/desktopwindow.h"
#include "office/titlebar.h"
#include "orders/simplemessagebox.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebElement>

namespace {

// The using-declaration makes createForm public in this subclass, so plugins() can ask for a form
// by class name without loading a page.
class OffeneGeschaeftsbank : public GeschaeftsbankWebPage
{
public:
    using GeschaeftsbankWebPage::createForm;
};
class OffenePrivatbank : public PrivatbankWebPage
{
public:
    using PrivatbankWebPage::createForm;
};

} // namespace

// The forms of both bank sites: statement, standing orders, credits and
// transfers, and what page scripts can reach of them.
class TestBankFormen : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

private slots:
    // Qt Test calls this before each test function and before each data row, so bookings, credits
    // and balances don't carry over from one row to the next. The fixed costs are zeroed because
    // kreditForm() compares absolute sums such as 7000 and 167716.
    void init()
    {
        g = financeGame(QDate(2027, 3, 1));
        g->rechnungswesen.fixkosten.fill(0);
    }
    void cleanup()
    {
        // The global instance pointer is cleared while the game still exists; the other way round
        // it would point to a destroyed object for a moment.
        Game::setInstance(nullptr);
        g.reset();
    }

    // Each page builds the four forms of its own site from the exact class name. A name of the
    // other site, a form that is not meant for embedding and a name in the wrong case must all
    // give null.
    void plugins()
    {
        OffeneGeschaeftsbank gb;
        OffenePrivatbank pb;
        const char *formen[] = {"UmsatzForm", "AuftragForm", "KreditForm", "UeberweisungForm"};
        for (const char *f : formen) {
            // The test owns what createForm returns, so both forms are deleted at the end of each
            // pass.
            std::unique_ptr<QObject> a(gb.createForm(QStringLiteral("Geschaeftsbank") + QLatin1String(f)));
            std::unique_ptr<QObject> b(pb.createForm(QStringLiteral("Privatbank") + QLatin1String(f)));
            QVERIFY(a && b);
            QCOMPARE(QString::fromLatin1(a->metaObject()->className()), QStringLiteral("Geschaeftsbank") + QLatin1String(f));
            QCOMPARE(QString::fromLatin1(b->metaObject()->className()), QStringLiteral("Privatbank") + QLatin1String(f));
        }
        QVERIFY(!gb.createForm(QStringLiteral("PrivatbankUmsatzForm")));
        QVERIFY(!gb.createForm(QStringLiteral("GeschaeftsbankKreditConfirmForm")));
        QVERIFY(!pb.createForm(QStringLiteral("privatbankumsatzform")));
    }

    // Newest first, even months tinted, amounts with and without " EUR".
    void kontoauszug()
    {
        // The bookings take their date from the game clock, so the clock is set back for the two
        // debits and forward again for the rest. That gives one February row and two March rows.
        g->datum = QDate(2027, 2, 10);
        g->geschaeftsbank.debit("Tanken", 1250);
        g->privatbank.debit("Tanken", 1250);
        g->datum = QDate(2027, 3, 1);
        g->geschaeftsbank.credit("Kunde", 99);
        // Appended directly with zero in both amounts, to show that a zero leaves its cell empty
        // instead of reading 0,00.
        g->geschaeftsbank.umsaetze.append(Umsatz{g->datum, "Null", 0, 0});
        // Overwrites the balance without a booking: the headline comes from kontostand, not from
        // the sum of the rows.
        g->geschaeftsbank.kontostand = -12345;
        GeschaeftsbankUmsatzForm gf;
        QVERIFY(gf.isHidden());
        QCOMPARE(gf.m_tableWidget->rowCount(), 3);
        QCOMPARE(gf.m_tableWidget->item(0, 1)->text(), QStringLiteral("Null"));
        QCOMPARE(gf.m_tableWidget->item(0, 2)->text(), QString());
        QCOMPARE(gf.m_tableWidget->item(0, 3)->text(), QString());
        QCOMPARE(gf.m_tableWidget->item(1, 3)->text(), QStringLiteral("+ 0,99 EUR"));
        QCOMPARE(gf.m_tableWidget->item(2, 0)->text(), QStringLiteral("10.02.2027"));
        QCOMPARE(gf.m_tableWidget->item(2, 2)->text(), QStringLiteral("- 12,50 EUR"));
        // February is month 2 and gets the faint tint; the March row above it, month 3, stays
        // fully transparent.
        QCOMPARE(gf.m_tableWidget->item(2, 0)->background().color(), QColor(255, 255, 255, 17));
        QCOMPARE(gf.m_tableWidget->item(1, 0)->background().color().alpha(), 0);
        QCOMPARE(gf.m_kontostandLabel->text(), QStringLiteral("Ihr Kontostand am 01.03.2027: -123,45 EUR"));
        QCOMPARE(gf.m_tableWidget->horizontalHeaderItem(3)->text(), QStringLiteral("Haben"));

        // The private statement has a single signed amount column in place of separate debit and
        // credit columns, and leaves out the currency. It lists just the one debit made on the
        // private account.
        PrivatbankUmsatzForm pf;
        QCOMPARE(pf.m_tableWidget->rowCount(), 1);
        QCOMPARE(pf.m_tableWidget->item(0, 2)->text(), QStringLiteral("- 12,50"));
        QCOMPARE(pf.m_tableWidget->item(0, 0)->background().color(), QColor(163, 158, 121, 34));
        QCOMPARE(pf.m_tableWidget->horizontalHeaderItem(2)->text(), QStringLiteral("Betrag"));

        g->privatbank.umsaetze.clear();
        // An explicit refresh must also remove rows that were shown before, down to an empty
        // table.
        pf.updateUmsatzAnzeige();
        QCOMPARE(pf.m_tableWidget->rowCount(), 0);
    }

    // Building the private statement is what awards bit 10, and the balance must be above
    // 1,000,000.00 EUR: 100000000 cents is not enough, 100000001 is. The business balance doesn't
    // count, even at twice that sum.
    void millionaerImAuszug()
    {
        g->privatbank.kontostand = 100000000;
        { PrivatbankUmsatzForm f; }
        QVERIFY(!g->praemien.hausPraemien.testBit(10));
        g->geschaeftsbank.kontostand = 200000000;
        { GeschaeftsbankUmsatzForm f; }
        QVERIFY(!g->praemien.hausPraemien.testBit(10));
        g->privatbank.kontostand = 100000001;
        { PrivatbankUmsatzForm f; }
        QVERIFY(g->praemien.hausPraemien.testBit(10));
    }

    void dauerauftraege()
    {
        Bank &b = g->geschaeftsbank;
        b.addDauerauftrag("Eris AG", "Rechtsschutzversicherung", 2199, 1);
        b.addDauerauftrag("Vermieter", "Miete", 100000, 6);
        b.addDauerauftrag("BG", "Beitrag", 49992, 12);
        b.addDauerauftrag("X", "Quartal", 5, 3);
        // An interval of 7 months has no wording of its own and falls back to the monthly text, as
        // the last entry of intervalle expects.
        b.addDauerauftrag("Y", "Seltsam", 5, 7);
        GeschaeftsbankAuftragForm f;
        QCOMPARE(f.m_tableWidget->rowCount(), 5);
        QCOMPARE(f.m_tableWidget->item(0, 0)->text(), QStringLiteral("Rechtsschutzversicherung"));
        QCOMPARE(f.m_tableWidget->item(0, 1)->text(), QStringLiteral("Eris AG"));
        QCOMPARE(f.m_tableWidget->item(0, 2)->text(), QStringLiteral("21,99 EUR"));
        const QStringList intervalle{"monatliche Abbuchung", "halbjährliche Abbuchung", "jährliche Abbuchung",
                                     "vierteljährliche Abbuchung", "monatliche Abbuchung"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.m_tableWidget->item(i, 3)->text(), intervalle.at(i));
        // The five orders belong to the business bank, so the private form must stay empty.
        PrivatbankAuftragForm p;
        QCOMPARE(p.m_tableWidget->rowCount(), 0);
    }

    // Warning at a balance of 0, the offer table at the current rates, and
    // choosing an offer books the credit.
    void kreditForm()
    {
        Geschaeftsbank &b = g->geschaeftsbank;
        b.kontostand = 0;
        {
            GeschaeftsbankKreditForm f;
            QVERIFY(!f.m_kreditLabel->isHidden());
            QVERIFY(!f.m_antragButton->isEnabled());
        }
        // One cent is enough to lift the warning and enable the application button; the limit lies
        // between 0 and 1.
        b.kontostand = 1;
        Lkw lkw;
        // The credit comes first because the truck stores its id. That link is why the rate of
        // 7000 is counted under LkwKredite and not under Kredite.
        lkw.kreditId = b.addKredit("LKW Händler", "Kredit für KS-JA 1", 10, 4.5, 7000);
        g->fuhrpark.addLkw(lkw);
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::LkwKredite], 7000);
        GeschaeftsbankKreditForm f;
        f.resize(730, 360);
        QVERIFY(f.m_kreditLabel->isHidden());
        QVERIFY(f.m_antragButton->isEnabled());
        QCOMPARE(f.m_tableWidget->rowCount(), 1);
        QCOMPARE(f.m_tableWidget->item(0, 0)->text(), QStringLiteral("Kredit für KS-JA 1"));
        // The remaining debt is the months left times the monthly rate: 10 x 7000 = 70000 cents.
        QCOMPARE(f.m_tableWidget->item(0, 1)->text(), QStringLiteral("700,00 EUR"));
        QCOMPARE(f.m_tableWidget->item(0, 2)->text(), QStringLiteral("10 Monate"));
        QCOMPARE(f.m_tableWidget->item(0, 3)->text(), QStringLiteral("4.5000%"));

        f.m_antragButton->click();
        // While the offers are open, the button and the credit table are locked, so a second
        // application can't be started on top of the first.
        QVERIFY(!f.m_confirmWindow->isHidden());
        QVERIFY(!f.m_antragButton->isEnabled());
        QVERIFY(!f.m_tableWidget->isEnabled());
        // The confirm form is held through a more general pointer type; the cast is unchecked and
        // relies on the business credit form having created the business variant.
        auto *angebote = static_cast<GeschaeftsbankKreditConfirmForm *>(f.m_confirmForm);
        QCOMPARE(angebote->m_tableWidget->item(0, 0)->text(), QStringLiteral("10000,00 EUR"));
        QCOMPARE(angebote->m_tableWidget->item(0, 1)->text(), QStringLiteral("6 Monate"));
        QCOMPARE(angebote->m_tableWidget->item(0, 2)->text(), QStringLiteral("2.16 %"));
        QCOMPARE(angebote->m_tableWidget->item(0, 3)->text(), QStringLiteral("1677,16 EUR"));
        QCOMPARE(angebote->m_tableWidget->item(4, 1)->text(), QStringLiteral("36 Monate"));

        // OK without a chosen row books nothing.
        angebote->m_okButton->click();
        QVERIFY(f.m_confirmWindow->isHidden());
        QVERIFY(f.m_tableWidget->isEnabled());
        QCOMPARE(b.kredite.size(), 1);

        f.m_antragButton->click();
        angebote->m_tableWidget->setCurrentCell(0, 0);
        // The rates change while the window is open (a new day's offer):
        // the row is booked as shown.
        b.updateZinssaetze(1.3);
        angebote->m_okButton->click();
        QCOMPARE(b.kredite.size(), 2);
        QCOMPARE(b.kredite.last().empfaenger, QStringLiteral("PARC_Bank"));
        QCOMPARE(b.kredite.last().zinssatz, 2.16);
        QCOMPARE(b.kredite.last().monatsrate, 167716);
        QCOMPARE(b.kredite.last().restlaufzeit, 6);
        // The balance was 1 cent and the first offer pays out 10000,00 EUR, so 1 + 1000000.
        QCOMPARE(b.kontostand, 1000001);
        QCOMPARE(f.m_tableWidget->rowCount(), 2);
        QCOMPARE(f.m_tableWidget->item(1, 1)->text(), QStringLiteral("10062,96 EUR"));     // 6 x 167716
        // This credit belongs to no truck, so its rate goes under Kredite, and the truck's 7000 is
        // not part of the sum.
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::Kredite], 167716);
        QVERIFY(f.m_antragButton->isEnabled());

        // A granted application does not test the balance: it fell below
        // zero while the window was open, and OK still books the row.
        f.m_antragButton->click();
        angebote->m_tableWidget->setCurrentCell(1, 0);
        b.kontostand = -500;
        angebote->m_okButton->click();
        QCOMPARE(b.kredite.size(), 3);
        QCOMPARE(b.kredite.last().restlaufzeit, 12);
        // Row 1 pays out 2000000 cents over 12 months, added to the -500 set just before the
        // click.
        QCOMPARE(b.kontostand, 2000000 - 500);
        QVERIFY(f.m_abgelehntWindow->isHidden());

        // A resize keeps the pop-ups centred.
        f.show();
        f.resize(900, 500);
        QCoreApplication::processEvents();
        QVERIFY(qAbs(f.m_confirmWindow->geometry().center().x() - 450) <= 1);
        QVERIFY(qAbs(f.m_abgelehntWindow->geometry().center().y() - 250) <= 1);
    }

    // With two credits running at schwierigkeit 2, the application opens the refusal window
    // instead of the offers. The balance of 100 is positive, so the button can be clicked at all.
    // Closing the message frees the button again and leaves the credits as they were.
    void kreditAbgelehnt()
    {
        g->schwierigkeit = 2;
        Privatbank &p = g->privatbank;
        p.kontostand = 100;
        p.addKredit("Ihre Bank", "Kreditrate", 3, 2.0, 100);
        p.addKredit("Ihre Bank", "Kreditrate", 3, 2.0, 100);
        PrivatbankKreditForm f;
        f.m_antragButton->click();
        QVERIFY(f.m_confirmWindow->isHidden());
        QVERIFY(!f.m_abgelehntWindow->isHidden());
        QCOMPARE(f.m_abgelehntWindow->windowTitle(), QStringLiteral("Kredit abgelehnt"));
        // The title the player sees is the frame's title bar.
        QCOMPARE(f.m_abgelehntWindow->titlebar()->m_titleLabel->text(), QStringLiteral("Kredit abgelehnt"));
        QCOMPARE(f.m_abgelehntBox->m_textLabel->text(),
                 QStringLiteral("Ihr Kreditantrag wurde abgelehnt.\nEs müssen erst vorhandene Kredite abbezahlt werden."));
        f.m_abgelehntBox->m_okButton->click();
        QVERIFY(f.m_abgelehntWindow->isHidden());
        QVERIFY(f.m_antragButton->isEnabled());
        QCOMPARE(p.kredite.size(), 2);
    }

    // What the field lets through, whether the button takes it at the
    // source balance of the keystroke, and what a click then books: the same
    // on both sites. What is typed so far counts ("1" is 1,00 EUR).
    void ueberweisung_data()
    {
        // tasten is what gets typed, feld is what the field keeps of it, and kontostand is the
        // source balance in cents, set before the first key.
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("kontostand");
        QTest::addColumn<int>("cent");        // booked by a click; 0: the button stays disabled
        QTest::newRow("empty") << "" << "" << 25000 << 0;
        QTest::newRow("single digit 1") << "1" << "1" << 100 << 100;
        QTest::newRow("single digit, 99 cents") << "1" << "1" << 99 << 0;
        QTest::newRow("comma kept") << "1,00" << "1,00" << 100 << 100;
        QTest::newRow("one decimal") << "12,5" << "12,5" << 5000 << 1250;
        QTest::newRow("comma only") << "12," << "12," << 5000 << 1200;
        QTest::newRow("German decimals") << "10,03" << "10,03" << 5000 << 1003;
        QTest::newRow("equal to the balance") << "250,00" << "250,00" << 25000 << 25000;
        QTest::newRow("one cent more") << "250,01" << "250,01" << 25000 << 0;
        QTest::newRow("negative balance") << "1" << "1" << -1 << 0;
        QTest::newRow("leading 0") << "0" << "" << 25000 << 0;
        // The dot is swallowed but the 0 after it is kept, so "25.0" turns into 250 EUR, or 25000
        // cents, which just matches the balance.
        QTest::newRow("dot") << "25.0" << "250" << 25000 << 25000;
        // The field stops at seven digits before the comma; the 1234567 EUR left in it is far
        // above the balance, so the button stays off.
        QTest::newRow("eighth digit") << "12345678" << "1234567" << 25000 << 0;
        QTest::newRow("third decimal") << "1,001" << "1,00" << 25000 << 100;
    }
    void ueberweisung()
    {
        QFETCH(QString, tasten);
        QFETCH(QString, feld);
        QFETCH(int, kontostand);
        QFETCH(int, cent);
        for (const bool geschaeft : {true, false}) {
            // The two banks are different types, so one branch is cast to Bank to give the
            // conditional a common type. The result is a reference to the game's own account, not
            // a copy.
            Bank &quelle = geschaeft ? static_cast<Bank &>(g->geschaeftsbank) : g->privatbank;
            Bank &ziel = geschaeft ? static_cast<Bank &>(g->privatbank) : g->geschaeftsbank;
            // Has to be set before typing, since the keystroke decides whether the button is
            // enabled.
            quelle.kontostand = kontostand;
            ziel.kontostand = 0;
            // Both passes share one game; without clearing, the entry from the business pass would
            // still be there when the private pass expects none.
            g->rechnungswesen.variableKosten.clear();
            // The base pointer owns the form and deletes it at the end of the pass, also after the
            // early continue. The widgets are fetched through the concrete type inside each
            // branch.
            std::unique_ptr<BankUeberweisungForm> form;
            QLineEdit *zeile;
            QPushButton *knopf;
            QLabel *status;
            if (geschaeft) {
                auto *f = new GeschaeftsbankUeberweisungForm;
                form.reset(f);
                zeile = f->m_lineEdit;
                knopf = f->m_ueberweisungButton;
                status = f->m_statusLabel;
            } else {
                auto *f = new PrivatbankUeberweisungForm;
                form.reset(f);
                zeile = f->m_lineEdit;
                knopf = f->m_ueberweisungButton;
                status = f->m_statusLabel;
            }
            QVERIFY(status->isHidden());
            QVERIFY(!knopf->isEnabled());
            QTest::keyClicks(zeile, tasten);
            QCOMPARE(zeile->text(), feld);
            QCOMPARE(knopf->isEnabled(), cent > 0);
            if (cent == 0)
                continue;
            knopf->click();
            QCOMPARE(quelle.kontostand, kontostand - cent);
            QCOMPARE(ziel.kontostand, cent);
            QCOMPARE(quelle.umsaetze.last().soll, cent);
            QCOMPARE(ziel.umsaetze.last().haben, cent);
            QVERIFY(!status->isHidden());
            // The message repeats the text as typed, not a formatted amount: "12," gives "12, EUR
            // wurden ...".
            QCOMPARE(status->text(), feld + QStringLiteral(" EUR wurden erfolgreich transferiert."));
            // A booked transfer empties the field and disables the button, so a second click can't
            // send the same amount again.
            QCOMPARE(zeile->text(), QString());
            QVERIFY(!knopf->isEnabled());
            // Only the business transfer is a withdrawal in accounting.
            QCOMPARE(g->rechnungswesen.variableKosten.size(), geschaeft ? 1 : 0);
        }
    }

    // The balance fell after the last keystroke: the click books anyway and
    // the source account goes below zero.
    void ueberweisungOhneZweitePruefung()
    {
        g->privatbank.kontostand = 25000;
        g->geschaeftsbank.kontostand = 0;
        PrivatbankUeberweisungForm p;
        QTest::keyClicks(p.m_lineEdit, QStringLiteral("100,00"));
        QVERIFY(p.m_ueberweisungButton->isEnabled());
        // The debit leaves 5000 cents, less than the 10000 already typed. The button stays enabled
        // because no key is pressed afterwards, and the click takes the account to -5000.
        g->privatbank.debit("Miete", 20000);
        QVERIFY(p.m_ueberweisungButton->isEnabled());
        p.m_ueberweisungButton->click();
        QCOMPARE(g->privatbank.kontostand, 25000 - 20000 - 10000);
        QCOMPARE(g->geschaeftsbank.kontostand, 10000);
        QCOMPARE(p.m_statusLabel->text(), QStringLiteral("100,00 EUR wurden erfolgreich transferiert."));
        QVERIFY(!p.m_ueberweisungButton->isEnabled());
    }

    // Page scripts reach the forms' public slots by name: the money actions
    // are not among them.
    void aktionenNichtOeffentlich()
    {
        const QMetaObject *typen[] = {&BankKreditForm::staticMetaObject, &BankUeberweisungForm::staticMetaObject,
                                      &GeschaeftsbankKreditForm::staticMetaObject,
                                      &PrivatbankUeberweisungForm::staticMetaObject};
        for (const QMetaObject *m : typen) {
            // methodCount() includes inherited methods, so the subclasses in the list are checked
            // together with what they get from their base forms.
            for (int i = 0; i < m->methodCount(); ++i) {
                const QMetaMethod mm = m->method(i);
                const QByteArray name = mm.name();
                if (name.startsWith("onKredit") || name == "onUeberweisungClicked")
                    QVERIFY2(mm.access() == QMetaMethod::Private, name.constData());
            }
        }
    }

    // The same through a real page: the script sees nothing of the form
    // and cannot delete it.
    void seitenSkript()
    {
        g->geschaeftsbank.kontostand = 500000;
        GeschaeftsbankWebPage page;
        // The spy is connected before load() so that an early signal is recorded. wait() reports
        // just signals that arrive during the wait, which is why the count is checked as well.
        QSignalSpy geladen(&page, &QWebPage::loadFinished);
        page.mainFrame()->load(WebPage::localUrl(QStringLiteral("./websites/geschaeftsbank/ueberweisung.htm")));
        QVERIFY(geladen.wait(10000) || geladen.count() > 0);
        QWebFrame *frame = page.mainFrame();
        // Gives the JavaScript type of a member of the first object element, where the page embeds
        // the transfer form. A member the script can't see yields the string "undefined".
        auto typ = [frame](const char *ausdruck) {
            return frame->evaluateJavaScript(QStringLiteral("typeof document.getElementsByTagName('object')[0].")
                                             + QLatin1String(ausdruck))
                .toString();
        };
        QCOMPARE(typ("onTextChanged"), QStringLiteral("undefined"));
        QCOMPARE(typ("onUeberweisungClicked"), QStringLiteral("undefined"));
        // Calling a missing member throws in JavaScript. The try block catches that for
        // deleteLater, so the script still goes on to attempt onTextChanged.
        frame->evaluateJavaScript(QStringLiteral("var o = document.getElementsByTagName('object')[0];"
                                                 "try { o.deleteLater(); } catch (e) {} o.onTextChanged('99999');"));
        QCOMPARE(g->geschaeftsbank.kontostand, 500000);
    }
};

// The moc include below has to come after the class, because the Q_OBJECT class is defined in this
// source file and the generated code needs its full definition.
VELKOR_TEST_MAIN(TestBankFormen)
#include "tst_bankformen.moc"
