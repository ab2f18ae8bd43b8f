// Every kind of letter as the player reads it in the tray, kept as a
// screenshot and checked like every other screen, and beyond that for what a
// letter alone can get wrong (briefcheck.h).

#include "briefcheck.h"
#include "layoutcheck.h"
#include "mailtraywindow.h"
#include "velkortest.h"

using namespace MailtrayWindow;
using BriefCheck::briefFehler;

class TestBriefScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillLetterData(); }
    void cleanupTestCase()
    {
        Game::setInstance(nullptr);
        Datenbank::clear();
    }

    // All 31 kinds, one screenshot each (brief_art_<kind>), and every defect
    // of all of them in one report.
    void jedeArt()
    {
        auto g = letterGame();
        fuelleJedeArt(*g);
        AblageFrame fenster(nullptr);
        fenster.resize(553, 763);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QStringList fehler;
        // Named after the kind, in the tray's words.
        const char *namen[DokumentTyp::Anzahl] = {
            "auftragsanfrage", "auftragsangebot", "auftragsbestaetigung", "auftragsabsage", "bewerbung",
            "bussgeld_bag", "bussgeld_polizei", "erbschaft", "steuerrueckzahlung", "steuernachzahlung",
            "lottogewinn", "reisegewinn", "steuerpruefung", "stromabschaltung", "haftbefehl", "werbung_reisebuero",
            "beitragserhoehung", "versicherungskuendigung", "werbung_geschaeftsbank", "werbung_privatbank",
            "werbung_onlineshop", "werbung_lkwhaendler", "werbung_autohaendler", "werbung_immobilien",
            "krankmeldung", "kuendigung", "rechnung", "dieselpreis", "mahnung", "buchungsbestaetigung",
            "genehmigung" };
        for (int typ = 0; typ < DokumentTyp::Anzahl; ++typ) {
            fenster.m_stackedWidget->setCurrentWidget(fenster.content);
            fenster.content->showDokument(typ, 0);
            QCOMPARE(fenster.content->dokumentTyp, typ);
            const QString name = QStringLiteral("brief_art_") + QLatin1String(namen[typ]);
            LayoutCheck::shot(&fenster, name);
            fehler << briefFehler(fenster.content, name);
        }
        for (const QString &f : fehler)
            qWarning("%s", qPrintable(f));
        QVERIFY2(fehler.isEmpty(), "letter defects (listed above)");
    }
};

VELKOR_TEST_MAIN(TestBriefScreens)
#include "tst_briefscreens.moc"
