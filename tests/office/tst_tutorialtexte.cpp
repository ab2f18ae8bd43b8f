/*
 * Compares the tutorial's pages with the sources and texts they speak of. Names are picked from a
 * page's HTML by a regular expression and searched in the designer files below VELKOR_SOURCE_DIR,
 * so the test needs the source tree and not only the built program. The trophies page is held
 * against the strings that Praemien returns. Pages and sources are both read with lies(), which
 * gives an empty string when a file cannot be opened.
 */
#include "velkortest.h"

#include "company/praemien.h"
#include "office/tutorialframe.h"

#include <QFile>
#include <QRegularExpression>

// The tutorial pages name buttons, tabs and windows in „…“ and quote trophy
// texts; when a form or a trophy is renamed the page must follow, or it tells
// the player of a button that is not there.
class TestTutorialTexte : public QObject
{
    Q_OBJECT

    static QString lies(const QString &pfad)
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll());
    }

    // A name is on a form when its designer file holds it as a text or its
    // source sets it as a literal.
    static bool stehtIn(const QString &name, const QStringList &quellen)
    {
        for (const QString &q : quellen) {
            const QString text = lies(QStringLiteral(VELKOR_SOURCE_DIR "/src/") + q);
            // Only a warning, as another file of the list may still hold the name; if none does,
            // the caller fails.
            if (text.isEmpty())
                qWarning("Quelle fehlt: %s", qPrintable(q));
            // Designer files are XML, so "A & B" stands there as "A &amp; B". The enclosing tags
            // and quotes demand the whole text: "Uhr" is not found in "Uhrzeit".
            if (text.contains(QStringLiteral("<string>") + name.toHtmlEscaped() + QStringLiteral("</string>"))
                || text.contains(QLatin1Char('"') + name + QLatin1Char('"')))
                return true;
        }
        return false;
    }

private slots:
    void quotedNamesExistOnTheirForms_data()
    {
        // seite is the number given to tutorialPage(). A page added here must also go into the
        // list geprueft below, or its quotes fail that test.
        QTest::addColumn<int>("seite");
        QTest::addColumn<QStringList>("quellen");
        QTest::newRow("Telefon") << 2 << QStringList{"organiser/telefonframe.ui"};
        QTest::newRow("Uhr") << 5 << QStringList{"office/clockframe.ui"};
        QTest::newRow("Bewerbung") << 6 << QStringList{"mailtray/ablagecontent.ui"};
        QTest::newRow("Kundenanfrage") << 7 << QStringList{"mailtray/ablagecontent.ui"};
        QTest::newRow("Angebot") << 8 << QStringList{"mailtray/ablagekalkulation.ui"};
        QTest::newRow("Browser") << 9 << QStringList{"web/browserform.ui"};
        QTest::newRow("Disposition") << 11 << QStringList{"dispatch/dispoform.ui", "dispatch/dispokundeform.ui"};
        QTest::newRow("Fuhrpark") << 12 << QStringList{"fleet/fuhrparkform.ui"};
        QTest::newRow("Auftraege") << 13 << QStringList{"orders/auftragform.ui"};
        QTest::newRow("Rechnungswesen") << 14 << QStringList{"finance/reweform.ui"};
        QTest::newRow("Verwaltung") << 15 << QStringList{"company/verwaltungform.ui"};
    }

    void quotedNamesExistOnTheirForms()
    {
        QFETCH(int, seite);
        QFETCH(QStringList, quellen);
        const QString html = lies(tutorialPage(seite));
        QVERIFY2(!html.isEmpty(), qPrintable(tutorialPage(seite)));
        // Stops at the first closing quote, so two names in one sentence give two matches.
        static const QRegularExpression zitat(QStringLiteral("„([^“]+)“"));
        auto it = zitat.globalMatch(html);
        // Without a match the loop would not run and the test would pass having compared nothing.
        QVERIFY(it.hasNext());
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            QVERIFY2(stehtIn(name, quellen), qPrintable(name));
        }
    }

    void everyPageThatQuotesANameIsChecked()
    {
        // A page not in the table above must not name controls in „…“.
        const QList<int> geprueft{2, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};
        for (int i = 0; i < 20; ++i) {
            if (geprueft.contains(i))
                continue;
            QVERIFY2(!lies(tutorialPage(i)).contains(QStringLiteral("„")), qPrintable(tutorialPage(i)));
        }
    }

    void trophiesPageQuotesTrophiesTheGameGrants()
    {
        // The check goes one way: what the page lists must be in here, but the page need not list
        // every text.
        QStringList texte;
        for (int i = 0; i < Praemien::LkwPraemien; ++i)
            texte << Praemien::lkwPraemieText(i);
        for (int i = 0; i < Praemien::HausTrophaeen; ++i)
            texte << Praemien::hausPraemieText(i);
        for (int i = 0; i < Praemien::Auszeichnungen; ++i)
            texte << Praemien::auszeichnungText(i);

        const QString html = lies(tutorialPage(18));
        // Matches only list items of plain text; one with a tag inside is passed over.
        static const QRegularExpression punkt(QStringLiteral("<li>([^<]+)</li>"));
        auto it = punkt.globalMatch(html);
        QVERIFY(it.hasNext());
        while (it.hasNext()) {
            // Blanks and line breaks around the text in the HTML do not count.
            const QString text = it.next().captured(1).trimmed();
            QVERIFY2(texte.contains(text), qPrintable(text));
        }
    }
};

VELKOR_TEST_MAIN(TestTutorialTexte)
#include "tst_tutorialtexte.moc"
