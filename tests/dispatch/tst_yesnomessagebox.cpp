/*
 * Checks the message box on its own and inside a closable DesktopWindow. The first case reads
 * captions, focus policy and size limits from the freshly built widget. The second connects the
 * signals itself, counts the yes and no answers and hides the window after each one, so it has to
 * be shown again before the next click.
 */
#include "dispatch/yesnomessagebox.h"
#include "office/desktopwindow.h"
#include "office/titlebar.h"
#include "velkortest.h"

#include <QLabel>
#include <QPushButton>

class TestYesNoMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void formAsTheOwnersUseIt()
    {
        QWidget owner;
        YesNoMessageBox box(&owner);
        QCOMPARE(box.objectName(), QStringLiteral("YesNoMessageBox"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Message"));
        QCOMPARE(box.m_okButton->text(), QStringLiteral("Ok"));
        QCOMPARE(box.m_cancelButton->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(box.m_okButton->focusPolicy(), Qt::NoFocus);
        QCOMPARE(box.m_cancelButton->focusPolicy(), Qt::NoFocus);
        // The widths and the height are checked as lower bounds, so larger minimums pass too.
        QVERIFY(box.m_okButton->minimumWidth() >= 75);
        QVERIFY(box.m_cancelButton->minimumWidth() >= 75);
        QVERIFY(box.m_textLabel->wordWrap());
        QVERIFY(box.m_textLabel->minimumHeight() >= 71);
        // Plain text makes Qt show markup in a message literally.
        QCOMPARE(box.m_textLabel->textFormat(), Qt::PlainText);
    }

    // The owner's wiring: Ok is yes, Abbrechen and the close button are no.
    void closeButtonCountsAsCancel()
    {
        QWidget owner;
        owner.resize(600, 400);
        auto *box = new YesNoMessageBox(&owner);
        auto *win = new DesktopWindow(&owner, box, DesktopWindowFlags::Movable | DesktopWindowFlags::Closable);
        int yes = 0, no = 0;
        // The handlers capture the local counters by reference, so they may run only while this
        // method does.
        connect(box->m_okButton, &QPushButton::clicked, [&] { ++yes; win->hide(); });
        connect(box->m_cancelButton, &QPushButton::clicked, [&] { ++no; win->hide(); });
        connect(win, &DesktopWindow::closeButtonClicked, [&] { ++no; win->hide(); });
        owner.show();
        win->show();
        QTest::mouseClick(box->m_cancelButton, Qt::LeftButton);
        QCOMPARE(no, 1);
        QVERIFY(!win->isVisible());
        win->show();
        QTest::mouseClick(box->m_okButton, Qt::LeftButton);
        QCOMPARE(yes, 1);
        // Shown again so that the final hidden check depends on the close button's handler.
        win->show();
        win->titlebar()->closeButton()->click();
        QCOMPARE(no, 2);
        QCOMPARE(yes, 1);
        QVERIFY(!win->isVisible());
    }
};

VELKOR_TEST_MAIN(TestYesNoMessageBox)
#include "tst_yesnomessagebox.moc"
