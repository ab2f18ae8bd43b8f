/*
 * Clicks the calculator's buttons, or sends it key events, and compares its display with the
 * expected text. A fresh PdaFrame is built before each test and each table row, so no pending sum
 * or stored memory carries over. The table in keys_data covers the key logic: a row is a list of
 * button labels split by blanks, which keys looks up and clicks in turn.
 */
#include "velkortest.h"

#include "core/game.h"
#include "organiser/pdaframe.h"
#include "organiser/pdarechner.h"

#include <memory>

// The organiser's calculator, driven through its keys.
class TestPdaRechner : public QObject
{
    Q_OBJECT

    std::unique_ptr<PdaFrame> frame;
    // Not owned: it points into frame and is valid only between init and cleanup.
    PdaRechner *r = nullptr;

    void tippe(const QString &folge)
    {
        for (const QString &k : folge.split(' ', Qt::SkipEmptyParts)) {
            QPushButton *taste = nullptr;
            // Keys are found by their label, the last match being clicked. m_kalenderButton is
            // left out, so it is not taken for a key even if its label equals one.
            for (QPushButton *b : r->findChildren<QPushButton *>())
                if (b->text() == k && b->objectName() != QLatin1String("m_kalenderButton"))
                    taste = b;
            QVERIFY2(taste, qPrintable(k));
            taste->click();
        }
    }
    QString anzeige() const { return r->m_calcLineEdit->text(); }

private slots:
    void init()
    {
        frame = std::make_unique<PdaFrame>(nullptr);
        r = frame->rechner;
    }
    void cleanup() { frame.reset(); }

    void keys_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("ergebnis");
        // 3 * 4 = 12 is worked out first, then 2 is added; plain left to right would show 20.
        QTest::newRow("precedence") << "2 + 3 * 4 =" << "14";
        QTest::newRow("product first") << "2 * 3 + 4 =" << "10";
        QTest::newRow("chained sums") << "1 0 - 4 + 1 =" << "7";
        QTest::newRow("six digits") << "1 / 3 =" << "0.333333";
        QTest::newRow("division by zero") << "5 / 0 =" << "####";
        QTest::newRow("reciprocal of empty") << "1/x" << "####";
        QTest::newRow("root") << "1 6 sqrt" << "4";
        QTest::newRow("root error") << "4 +/- sqrt" << "####";
        QTest::newRow("square") << "1 2 x^2" << "144";
        QTest::newRow("zero on zero") << "0 0 0" << "0";
        QTest::newRow("two points") << ". . 5" << "0.5";
        QTest::newRow("digit after error") << "1/x 7" << "7";
        QTest::newRow("backspace") << "1 2 3 Rücktaste" << "12";
        QTest::newRow("backspace to zero") << "5 Rücktaste" << "0";
        // CE drops only the 5, so 8 + 2 gives 10. In the next row C drops the pending 8 + as well.
        QTest::newRow("CE keeps the pending sum") << "8 + 5 CE 2 =" << "10";
        QTest::newRow("C clears") << "8 + 5 C 2 =" << "2";
        // MS comes without a =, so it has to finish 6 * 7 before storing, and C has to leave the
        // memory alone.
        QTest::newRow("memory") << "6 * 7 MS C MR" << "42";
        QTest::newRow("memory plus") << "2 MS 3 M+ MR" << "5";
        QTest::newRow("MR then digit") << "9 MS MR 1" << "1";
    }
    void keys()
    {
        QFETCH(QString, folge);
        QFETCH(QString, ergebnis);
        // "+/-" stands for the sign key in the table.
        folge.replace(QStringLiteral("+/-"), QStringLiteral("+_-"));
        for (QString k : folge.split(' ', Qt::SkipEmptyParts)) {
            // The button's label contains a blank that the split would cut in two, so the blank is
            // put in only after splitting.
            if (k == QLatin1String("+_-"))
                k = QStringLiteral("+ -");
            QPushButton *taste = nullptr;
            for (QPushButton *b : r->findChildren<QPushButton *>())
                if (b->text() == k)
                    taste = b;
            QVERIFY2(taste, qPrintable(k));
            taste->click();
        }
        QCOMPARE(anzeige(), ergebnis);
    }

    void changeSign()
    {
        tippe("0");
        r->m_changeSignButton->click();
        QCOMPARE(anzeige(), QStringLiteral("0"));
        tippe("C 5");
        r->m_changeSignButton->click();
        QCOMPARE(anzeige(), QStringLiteral("-5"));
        r->m_changeSignButton->click();
        QCOMPARE(anzeige(), QStringLiteral("5"));
    }

    void keyboard()
    {
        QTest::keyClicks(r, QStringLiteral("1,5*2"));
        QTest::keyClick(r, Qt::Key_Return);
        QCOMPARE(anzeige(), QStringLiteral("3"));
        QTest::keyClick(r, Qt::Key_Escape);
        QCOMPARE(anzeige(), QStringLiteral("3"));
        // Typing after a result starts a new number: 7 - 2 = 5, while appending to the shown 3
        // would give 37 - 2 = 35.
        QTest::keyClicks(r, QStringLiteral("7-2"));
        QTest::keyClick(r, Qt::Key_Enter);
        QCOMPARE(anzeige(), QStringLiteral("5"));
    }
};

VELKOR_TEST_MAIN(TestPdaRechner)
#include "tst_pdarechner.moc"
