/*
 * Checks the HTML fragments that SpeditionVorlage builds from the branches, applicants and awards
 * of the current game, and the forms of the company's site. The static tables get two more
 * countries with a city each, once for the class. init() then starts a new game for each test and
 * makes it the global instance, which is how functions without parameters reach it. A test changes
 * the game first and compares the fragment afterwards.
 */
#include "velkortest.h"

#include "core/tst_game_fixture.h"

#include "web/bannerpflegeform.h"
#include "web/newsform.h"
#include "web/speditionvorlage.h"
#include "web/unternehmenform.h"

#include <memory>

// The company's own website: locations by country, the news page's
// fragments, and the company name shown as text.
class TestSpeditionsseite : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

private slots:
    void initTestCase()
    {
        registerLogMessageType();
        fillGameStore();
        // Country 4 becomes the highest id in the table, which locationsByCountry() relies on.
        Datenbank::land.insert(3, QStringLiteral("Österreich"));
        Datenbank::land.insert(4, QStringLiteral("Schweiz"));
        StadtInfo wien;
        wien.land = 3;
        wien.name = QStringLiteral("Wien");
        Datenbank::stadt.insert(300, wien);
        StadtInfo bern;
        bern.land = 4;
        bern.name = QStringLiteral("Bern");
        Datenbank::stadt.insert(400, bern);
    }
    void init()
    {
        g = std::make_unique<Game>();
        Game::setInstance(g.get());
        // Switched off before the game starts, so a test run writes no automatic save.
        g->autosaveEnabled = false;
        g->newGame(testParams());
    }
    void cleanup()
    {
        Game::setInstance(nullptr);
        g.reset();
    }

    void locationsByCountry()
    {
        // The head office in Kassel (country 1), Posen (2) and Wien (3);
        // Bern's country is the table's last id and is not examined.
        const int posen = g->filialen.addFiliale(200);
        const int wien = g->filialen.addFiliale(300);
        g->filialen.addFiliale(400);
        g->filialen.addFiliale(101);
        // addFiliale() returns the key of the new branch; a negative one would mean that it was
        // not founded.
        QVERIFY(posen >= 0 && wien >= 0);
        // Fulda is added last and yet stands beside Kassel: branches are grouped by country, and
        // only within a country does the order of founding show.
        QCOMPARE(SpeditionVorlage::standorte(),
                 QStringLiteral("<dt>Deutschland</dt><dd>Kassel</dd><dd>Fulda</dd><dt>Polen</dt><dd>Posen</dd>"
                                "<dt>Österreich</dt><dd>Wien</dd>"));
    }

    void newsFragments()
    {
        QCOMPARE(SpeditionVorlage::jobs(), QStringLiteral("<ul></ul>"));
        g->arbeitsamt.setBewerberFahrer(3);
        g->arbeitsamt.setBewerberBuchhalter(1);
        QCOMPARE(SpeditionVorlage::jobs(), QStringLiteral("<ul><li>3 Fahrer</li><li>1 Buchhalter</li></ul>"));

        // Founded exactly a month ago: not new; a day later: new.
        const int alt = g->filialen.addFiliale(101);
        const int neu = g->filialen.addFiliale(102);
        g->filialen.filialen[alt].gegruendet = g->datum.addMonths(-1);
        g->filialen.filialen[neu].gegruendet = g->datum.addMonths(-1).addDays(1);
        // The branches the new game brought along are put a year back. They could otherwise count
        // as new and join the list.
        for (auto it = g->filialen.filialen.begin(); it != g->filialen.filialen.end(); ++it)
            if (it.key() != alt && it.key() != neu)
                it->gegruendet = g->datum.addYears(-1);
        QCOMPARE(SpeditionVorlage::neueFilialen(), QStringLiteral("<ul><li>Gießen, Deutschland</li></ul>"));

        // Certificates in the order they were granted, not by their ids.
        QCOMPARE(SpeditionVorlage::auszeichnungen(), QStringLiteral("<ul></ul>"));
        // Granted as 5, then 2, so that sorting by id would give the opposite order and fail.
        g->praemien.grantAuszeichnung(5);
        g->praemien.grantAuszeichnung(2);
        QCOMPARE(SpeditionVorlage::auszeichnungen(),
                 QStringLiteral("<ul><li>%1</li><li>%2</li></ul>")
                     .arg(SpeditionVorlage::text(Praemien::auszeichnungText(5)),
                          SpeditionVorlage::text(Praemien::auszeichnungText(2))));
    }

    void companyNameIsText()
    {
        // Holds a tag, an ampersand and a word in the form of a template placeholder. All three
        // must come out as typed, neither read as markup nor replaced.
        g->firmenName = QStringLiteral("<b>Fracht</b> & #FILIALEN");
        BannerPflegeForm banner;
        QCOMPARE(banner.m_firmaLabel->textFormat(), Qt::PlainText);
        QCOMPARE(banner.m_firmaLabel->text(), g->firmenName);
        UnternehmenForm seite;
        const QString html = seite.m_textEdit->toHtml();
        // The HTML source must not contain the tag as markup, while the plain text below must give
        // the name back unchanged.
        QVERIFY(!html.contains(QStringLiteral("<b>Fracht</b>")));
        QVERIFY(seite.m_textEdit->toPlainText().contains(QStringLiteral("<b>Fracht</b> & #FILIALEN")));
        NewsForm news;
        QVERIFY(news.m_textEdit->toPlainText().contains(QStringLiteral("Wir stellen ein")));
    }
};

VELKOR_TEST_MAIN(TestSpeditionsseite)
#include "tst_speditionsseite.moc"
