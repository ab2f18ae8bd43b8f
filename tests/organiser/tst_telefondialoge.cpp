/*
 * Checks the script files in ./dialogs against a table of rules, without opening the telephone.
 * regeln maps a file name to the result codes and placeholders allowed in it and says who speaks
 * first. everyFileIsThere compares the table with the directory in both directions, and
 * scriptIsSound runs once for each file name, walking the script from node 0 as a graph of
 * alternating partner lines and answers. A new script therefore needs its entry in regeln before
 * these tests accept it.
 */
#include "velkortest.h"

#include "organiser/dialogline.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

// Every shipped telephone script: all expected files are there, every line
// has a text and is reached by the playback, every ending is a result code
// its conversation knows, and only the placeholders its starter fills occur.
class TestTelefonDialoge : public QObject
{
    Q_OBJECT

    struct Regel
    {
        // The negative next values the script may end with; any other ending fails the test.
        QSet<int> codes;
        QSet<QString> platzhalter;
        // True where the player picks up a customer's call and speaks first, so node 0 is a set of
        // answers and not a partner line.
        bool antwortZuerst = false;
    };

    static QSet<QString> set(std::initializer_list<const char *> l)
    {
        QSet<QString> s;
        for (const char *p : l)
            s.insert(QString::fromLatin1(p));
        return s;
    }

    static QSet<QString> kundenSatz()
    {
        // Shared by the delay, payment and customer call scripts. A name added here is accepted in
        // all of them, so the code that starts those calls must be able to fill it.
        return set({ "#SPIELER_NACHNAME", "#AUFTRAGGEBER_NACHNAME", "#AUFTRAGGEBER_FIRMA", "#AUFTRAGGEBER_STADT", "#WARE",
                     "#MENGE", "#SPIELER_ANREDE", "#AUFTRAGGEBER_ANREDE", "#NACH_DATUM", "#NACH_UHRZEIT", "#NACH_FIRMA",
                     "#NACH_STADT" });
    }

    // The file names the telephone opens, with what each conversation
    // knows. Customer conversations know -2, -3, -4 and -99; the payment
    // question takes any code (it always marks the invoices).
    static QMap<QString, Regel> regeln()
    {
        QMap<QString, Regel> r;
        const QSet<QString> bewerber = set({ "#ANREDE", "#VORNAME", "#NACHNAME", "#GEHALT1", "#GEHALT2", "#GEHALT3",
                                             "#SPIELER_ANREDE", "#SPIELER_VORNAME", "#SPIELER_NACHNAME" });
        // Four professions, three qualities and three letters make 36 names, for example
        // bewerbung_fahrer_schlecht_01a.txt.
        for (const char *beruf : { "fahrer_", "disponent_", "buchhalter_", "mechaniker_" })
            for (const char *q : { "schlecht_01", "mittel_01", "gut_01" })
                for (const char *b : { "a", "b", "c" })
                    r.insert(QStringLiteral("bewerbung_%1%2%3.txt").arg(beruf, q, b), { { -1, -2, -3, -4, -5 }, bewerber });
        // A hired or refused applicant can only be talked to.
        r.insert(QStringLiteral("bewerbung_eingestellt.txt"), { { -1 }, bewerber });
        r.insert(QStringLiteral("bewerbung_abgelehnt.txt"), { { -1 }, bewerber });
        QSet<int> amt{ -1 };
        // Together with -1 this allows the thirteen codes from -1 down to -13.
        for (int c = -2; c >= -13; --c)
            amt.insert(c);
        r.insert(QStringLiteral("arbeitsamt.txt"), { amt, set({ "#SPIELER_NACHNAME" }) });
        r.insert(QStringLiteral("werbeagentur.txt"), { { -1, -6, -7, -8 }, {} });
        r.insert(QStringLiteral("werbeagentur_werbeanzeige.txt"), { { -1, -2 }, set({ "#SPIELER_NACHNAME", "#PREIS1" }) });
        r.insert(QStringLiteral("werbeagentur_TVundRadio.txt"),
                 { { -1, -2, -3, -4 }, set({ "#SPIELER_NACHNAME", "#PREIS1", "#PREIS2" }) });
        // Each homepage script offers only what fits its homepage state.
        r.insert(QStringLiteral("werbeagentur_homepage1.txt"), { { -1, -2 }, set({ "#SPIELER_NACHNAME", "#PREIS1", "#PREIS2" }) });
        r.insert(QStringLiteral("werbeagentur_homepage2.txt"), { { -1, -3 }, set({ "#SPIELER_NACHNAME", "#PREIS1", "#PREIS2" }) });
        r.insert(QStringLiteral("werbeagentur_kuendigung.txt"), { { -1, -4 }, set({ "#SPIELER_NACHNAME" }) });
        const QSet<QString> fahrer = set({ "#SPIELER_NACHNAME", "#SPIELER_ANREDE", "#ANREDE", "#NACHNAME", "#FAHRER_STANDORT" });
        r.insert(QStringLiteral("firma_fahrer.txt"), { { -1, -2 }, fahrer });
        r.insert(QStringLiteral("firma_fahrer_2.txt"), { { -1, -2 }, fahrer });
        r.insert(QStringLiteral("firma_kunde_betreff.txt"), { { -1, -2, -3, -4 }, {} });
        const QSet<int> kunde{ -1, -2, -3, -4, -99 };
        for (const char *l : { "gut", "mittel", "schlecht" })
            r.insert(QStringLiteral("firma_kunde_verspaetung_%1.txt").arg(QLatin1String(l)), { kunde, kundenSatz() });
        // A narrower set than kundenSatz: goods, quantity and destination placeholders are not
        // allowed in the theft script.
        r.insert(QStringLiteral("firma_kunde_diebstahl.txt"),
                 { kunde, set({ "#SPIELER_NACHNAME", "#AUFTRAGGEBER_NACHNAME", "#AUFTRAGGEBER_FIRMA", "#AUFTRAGGEBER_STADT",
                                "#SPIELER_ANREDE", "#AUFTRAGGEBER_ANREDE" }) });
        QSet<QString> bezahlung = kundenSatz();
        bezahlung.insert(QStringLiteral("#SPIELER_VORNAME"));
        r.insert(QStringLiteral("firma_kunde_frage_bezahlung.txt"), { kunde, bezahlung });
        QSet<QString> rueckruf = kundenSatz();
        rueckruf.insert(QStringLiteral("#AUFTRAGGEBER_VORNAME"));
        for (const char *a : { "kunde_firma_frage_ware_noch_nicht_angekommen", "kunde_firma_frage_ware_unvollstaendig",
                               "kunde_firma_ware_nicht_angekommen", "kunde_firma_ware_verdorben",
                               "kunde_firma_ware_zu_spaet_angekommen", "kunden_firma_ware_unvollstaendig_angekommen",
                               "kunde_lobt_lieferung" }) {
            // Each of these subjects has two scripts. In the plain one the customer rings and the
            // player speaks first; in the rr_ one the player calls back, the customer speaks first
            // and the first name may occur too.
            r.insert(QLatin1String(a) + QStringLiteral(".txt"), { kunde, kundenSatz(), true });
            r.insert(QStringLiteral("rr_") + QLatin1String(a) + QStringLiteral(".txt"), { kunde, rueckruf });
        }
        return r;
    }

private slots:
    void everyFileIsThere()
    {
        const QMap<QString, Regel> r = regeln();
        // 36 letters and 2 short applicant scripts, 1 for the job centre, 6 for the agency, 2 for
        // drivers, 6 for calls to customers and 7 pairs of customer calls: 67. The number guards
        // against two insertions sharing a name, since the map would silently keep one.
        QCOMPARE(r.size(), 67);
        // The path is relative, so the test has to run in the directory that holds dialogs.
        const QStringList vorhanden = QDir(QStringLiteral("./dialogs")).entryList({ QStringLiteral("*.txt") }, QDir::Files);
        for (const QString &name : r.keys())
            QVERIFY2(vorhanden.contains(name), qPrintable(name));
        for (const QString &name : vorhanden)
            QVERIFY2(r.contains(name), qPrintable(QStringLiteral("not opened by the telephone: ") + name));
    }

    void scriptIsSound_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : regeln().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    void scriptIsSound()
    {
        QFETCH(QString, name);
        const Regel regel = regeln().value(name);
        QVector<DialogLine> d;
        QVector<int> kaputt;
        QVERIFY(DialogLine::readFile(QStringLiteral("./dialogs/") + name, d, &kaputt));
        QVERIFY(!d.isEmpty());
        // kaputt holds the indexes, counted from 0, of lines that yielded no text.
        QVERIFY2(kaputt.isEmpty(), qPrintable(QStringLiteral("line without text: %1").arg(kaputt.value(0))));

        // Walk the playback: a partner line is the first entry of its node,
        // the answers the run starting there.
        QSet<int> erreicht;
        // The key is the pair of speaker and node, because the same id is read differently as a
        // partner line and as answers. Remembering visited pairs also ends the walk in scripts
        // that loop back.
        QSet<QPair<bool, int>> besucht;
        QVector<QPair<bool, int>> offen{ { regel.antwortZuerst, 0 } };
        QSet<int> codes;
        while (!offen.isEmpty()) {
            const QPair<bool, int> p = offen.takeLast();
            if (besucht.contains(p))
                continue;
            besucht.insert(p);
            const int start = DialogLine::find(d, p.second);
            QVERIFY2(start >= 0, qPrintable(QStringLiteral("node %1 missing").arg(p.second)));
            int i = start;
            // A partner node takes one entry, an answer node the unbroken run with its id. With
            // the ids 0, 1, 1, 2 the answers of node 1 are the entries 1 and 2.
            do {
                erreicht.insert(i);
                const int next = d.at(i).next;
                // A negative next ends the call with that code. Otherwise it names the next node,
                // where the other side speaks, hence the flipped flag.
                if (next < 0)
                    codes.insert(next);
                else
                    offen.append({ !p.first, next });
                ++i;
            } while (p.first && i < d.size() && d.at(i).id == p.second);
        }
        // This also catches an answer cut off from its run by a line with another id, and a second
        // partner line under one id.
        for (int i = 0; i < d.size(); ++i)
            QVERIFY2(erreicht.contains(i), qPrintable(QStringLiteral("line %1 is never reached").arg(i)));
        for (int c : qAsConst(codes))
            QVERIFY2(regel.codes.contains(c), qPrintable(QStringLiteral("result code %1 not known here").arg(c)));
        QVERIFY2(!codes.isEmpty(), "the call never ends");

        // The match is greedy, so #SPIELER_NACHNAME is taken as one name and not as a shorter one
        // with text behind it.
        const QRegularExpression platzhalter(QStringLiteral("#[A-Z][A-Z0-9_]*"));
        for (const DialogLine &l : qAsConst(d)) {
            auto it = platzhalter.globalMatch(l.text);
            while (it.hasNext()) {
                const QString p = it.next().captured();
                QVERIFY2(regel.platzhalter.contains(p), qPrintable(QStringLiteral("unknown placeholder ") + p));
            }
        }
    }
};

VELKOR_TEST_MAIN(TestTelefonDialoge)
#include "tst_telefondialoge.moc"
