/*
 * Checks the two letters that are filled from templates, the sick note and the insolvency notice.
 * Values replace placeholders one after another and are escaped on the way in, so text typed by
 * the player can neither add markup nor be taken for a later placeholder. Some tests use short
 * inline templates to pin exact output, others read the shipped ones through the data root. The
 * last builds the notice form itself and looks at its stamp.
 */
#include "velkortest.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "office/documenttext.h"
#include "office/insolvenzform.h"
#include "office/krankmeldungform.h"
#include "platform/paths.h"
#include "platform/textio.h"

#include <QRegularExpression>
#include <QTemporaryDir>

class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    void playerTextIsEscapedIncludingTheHash()
    {
        QCOMPARE(DocumentText::escaped(QStringLiteral("<a href=\"x\">Tom & Co</a>")),
                 QStringLiteral("&lt;a href=&quot;x&quot;&gt;Tom &amp; Co&lt;/a&gt;"));
        // A name that reads like a placeholder stays text when later passes run.
        QString html = QStringLiteral("#SPIELER_VORNAME #SPIELER_NACHNAME");
        // The inserted value becomes &#35;SPIELER_NACHNAME, which the second pass does not match,
        // so only the original placeholder turns into Sommer.
        DocumentText::substitute(html, QStringLiteral("#SPIELER_VORNAME"), QStringLiteral("#SPIELER_NACHNAME"));
        DocumentText::substitute(html, QStringLiteral("#SPIELER_NACHNAME"), QStringLiteral("Sommer"));
        QCOMPARE(html, QStringLiteral("&#35;SPIELER_NACHNAME Sommer"));
    }

    void sickNoteFillsEveryPlaceholderAndKeepsNamesText()
    {
        // The end date is derived: three days after the start, so 3 May gives 6 May. The start
        // date occurs twice to show that each occurrence is replaced. First name comes before last
        // name in the call, but after it in the template. An apostrophe passes through unescaped.
        const QString templ = QStringLiteral("#DATUM_SEIT-#DATUM_BIS|#SPIELER_NACHNAME,#SPIELER_VORNAME|#SPIELER_STADT|#DATUM_SEIT");
        const QString out = KrankmeldungForm::render(templ, QDate(2009, 5, 3), QStringLiteral("<img src=x>"),
                                                     QStringLiteral("O'Neil"), QStringLiteral("Kassel"));
        QCOMPARE(out, QStringLiteral("03.05.2009-06.05.2009|O'Neil,&lt;img src=x&gt;|Kassel|03.05.2009"));
    }

    void insolvencyNoticeUsesGermanLongDates()
    {
        // The reporting date is 14 days after the notice date, so Tuesday 12 May leads to Tuesday
        // 26 May. Replacing #DATUM cannot damage #MELDEDATUM, because the hash is part of the
        // match.
        const QString templ = QStringLiteral("#DATUM / #MELDEDATUM / #SPIELER_STADT / #SPIELER_FIRMA / #SPIELER_NAME");
        const QString out = InsolvenzForm::render(templ, QDate(2009, 5, 12), QStringLiteral("Kassel"),
                                                  QStringLiteral("Müller & Söhne"), QStringLiteral("Greta Sommer"));
        QCOMPARE(out, QStringLiteral("Dienstag, 12. Mai 2009 / Dienstag, 26. Mai 2009 / Kassel / "
                                     "Müller &amp; Söhne / Greta Sommer"));
    }

    // The shipped notice names the owner and the home city; a name that reads
    // like a placeholder stays the name.
    void insolvencyNoticeNamesTheOwner_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("name") << QStringLiteral("Greta Schwerlast")
                              << QStringLiteral("vertreten durch Greta Schwerlast, Kassel");
        QTest::newRow("name with placeholder") << QStringLiteral("#MELDEDATUM")
                                               << QStringLiteral("vertreten durch &#35;MELDEDATUM, Kassel");
    }
    // The final pattern wants a capital letter or underscore after the hash. An escaped hash is
    // followed by the digit 3, so it does not count as an unfilled placeholder.
    void insolvencyNoticeNamesTheOwner()
    {
        QFETCH(QString, name);
        QFETCH(QString, zeile);
        QString court;
        QVERIFY(TextIO::readUtf8(Paths::data(QString::fromLatin1(InsolvenzForm::TemplatePath)), &court));
        const QString out = InsolvenzForm::render(court, QDate(2009, 5, 12), QStringLiteral("Kassel"),
                                                  QStringLiteral("Schwerlast Logistik"), name);
        QVERIFY2(out.contains(zeile), qPrintable(out));
        // Every placeholder is filled; what the name brought stays escaped.
        QVERIFY2(!out.contains(QRegularExpression(QStringLiteral("#[A-Z_]"))), qPrintable(out));
    }

    void shippedTemplatesCarryTheirPlaceholders()
    {
        QString sick, court;
        QVERIFY(TextIO::readUtf8(Paths::data(QString::fromLatin1(KrankmeldungForm::TemplatePath)), &sick));
        QVERIFY(TextIO::readUtf8(Paths::data(QString::fromLatin1(InsolvenzForm::TemplatePath)), &court));
        for (const char *p : {"#DATUM_SEIT", "#DATUM_BIS", "#SPIELER_NACHNAME", "#SPIELER_VORNAME", "#SPIELER_STADT"})
            QVERIFY2(sick.contains(QLatin1String(p)), p);
        for (const char *p : {"#DATUM", "#MELDEDATUM", "#SPIELER_STADT", "#SPIELER_FIRMA", "#SPIELER_NAME"})
            QVERIFY2(court.contains(QLatin1String(p)), p);
        // The sample values contain no hash, so a leftover prefix can only come from the template.
        // The two prefixes cover all five placeholders.
        const QString filled = KrankmeldungForm::render(sick, QDate(2009, 5, 3), QStringLiteral("A"),
                                                        QStringLiteral("B"), QStringLiteral("C"));
        QVERIFY(!filled.contains(QStringLiteral("#SPIELER")));
        QVERIFY(!filled.contains(QStringLiteral("#DATUM")));
    }

    void stampPathIsQuotedInItsStyleSheet()
    {
        // The folder name has spaces and parentheses on purpose: without quotes, the closing
        // parenthesis in the path would end the url() early.
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/daten (alt) XXXXXX"));
        QVERIFY(dir.isValid());
        const QString before = Paths::dataRoot();
        Paths::setDataRoot(dir.path());
        Game g;
        g.datum = QDate(2009, 5, 12);
        g.firmenName = QStringLiteral("<b>Fett</b>");
        InsolvenzForm form(nullptr);
        form.fill(); // no template here: the notice stays empty
        QVERIFY(form.m_contentTextEdit->toPlainText().isEmpty());
        // The stamp's style is set even though the template could not be read.
        QCOMPARE(form.m_stempelLabel->styleSheet(),
                 QStringLiteral("background-image: url(\"") + dir.path()
                     + QStringLiteral("/templates/insolvent_stempel_quer.png\"); background-repeat: no-repeat;"));
        Paths::setDataRoot(before);
        // The shared game pointer is cleared while g still exists, so it cannot outlive this local
        // object.
        Game::setInstance(nullptr);
    }
};

// The class uses Q_OBJECT inside a source file, so the moc file has to be included here, after the
// class definition.
VELKOR_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
