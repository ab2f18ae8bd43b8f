/*
 * Checks the message box first as built, by name, button and label settings, and then in a shown
 * window with a long text that contains markup.
 */
#include "orders/simplemessagebox.h"
#include "velkortest.h"

#include <QLabel>
#include <QPushButton>

class TestSimpleMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void formAsTheOwnersUseIt()
    {
        // Declared before box and so destroyed after it: a Qt parent that died first would try to
        // delete its child, which lives on the stack here.
        QWidget owner;
        SimpleMessageBox box(&owner);
        QCOMPARE(box.objectName(), QStringLiteral("SimpleMessageBox"));
        QCOMPARE(box.m_okButton->text(), QStringLiteral("Ok"));
        QCOMPARE(box.m_okButton->focusPolicy(), Qt::NoFocus);
        QVERIFY(box.m_textLabel->wordWrap());
        QVERIFY(box.m_textLabel->minimumHeight() >= 71);
    }

    void longTextWrapsAndStaysText()
    {
        SimpleMessageBox box;
        box.resize(300, 200);
        // A player-typed name with markup must show as typed.
        box.m_textLabel->setText(QStringLiteral("<b>Müller & Söhne</b> konnte nicht versichert werden, "
                                                "weil die Abholung bereits begonnen hat."));
        box.show();
        // The label gets its real width from the laid-out window, and the wrapping check below
        // depends on that width.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.m_textLabel->textFormat(), Qt::PlainText);
        const QFontMetrics fm(box.m_textLabel->font());
        // Wrapped onto more than one line within the label's width.
        QVERIFY(box.m_textLabel->heightForWidth(box.m_textLabel->width()) > fm.height());
        QVERIFY(box.m_textLabel->width() <= box.width());
    }
};

VELKOR_TEST_MAIN(TestSimpleMessageBox)
#include "tst_simplemessagebox.moc"
