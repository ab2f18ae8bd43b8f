/*
 * Drives desktop windows with synthetic mouse events and checks how they move, resize, close and
 * take their title. Each test gets a fresh 800 by 600 area, puts a window of 200 by 150 at (100,
 * 100) into it, and sends press, move and release straight to the title bar or the frame. The
 * expected positions follow from those numbers. Clamping and edge detection are also called
 * directly with plain geometry, without a window.
 */
#include "velkortest.h"

#include "office/desktopwindow.h"
#include "office/titlebar.h"
#include "office/windowframe.h"

#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

class TestDesktopWindow : public QObject
{
    Q_OBJECT

    QWidget *area = nullptr;

    // The content's title is set before the window is built, because the window reads it only
    // then. Pass contentOut to get at the content afterwards; changing the geometry here changes
    // the expected values in the tests below.
    DesktopWindow *makeWindow(int flags, QWidget **contentOut = nullptr)
    {
        auto *content = new QLabel(QStringLiteral("Inhalt"));
        content->setWindowTitle(QStringLiteral("Routenanzeige"));
        auto *w = new DesktopWindow(area, content, flags);
        w->setGeometry(100, 100, 200, 150);
        w->show();
        if (contentOut)
            *contentOut = content;
        return w;
    }

    // Press on the title bar at its centre, then move by (dx, dy) with the given buttons.
    void drag(DesktopWindow *w, int dx, int dy, Qt::MouseButton press = Qt::LeftButton,
              Qt::MouseButtons held = Qt::LeftButton)
    {
        // No release is sent, so the title bar is left in the middle of its drag. Both points of
        // the move are shifted by the same distance, and the held buttons are given apart from the
        // pressed one.
        Titlebar *t = w->titlebar();
        const QPoint local = t->rect().center();
        const QPoint global = t->mapToGlobal(local);
        QMouseEvent p(QEvent::MouseButtonPress, local, global, press, press, Qt::NoModifier);
        QApplication::sendEvent(t, &p);
        QMouseEvent m(QEvent::MouseMove, local + QPoint(dx, dy), global + QPoint(dx, dy), Qt::NoButton,
                      held, Qt::NoModifier);
        QApplication::sendEvent(t, &m);
    }

private slots:
    void init()
    {
        // Qt Test calls this before each test function and again before each data row, so a
        // dragged window never affects the next row.
        area = new QWidget;
        area->resize(800, 600);
        area->show();
    }
    void cleanup()
    {
        // The tests do not delete the windows they make; they rely on this delete of the area
        // passed to them.
        delete area;
        area = nullptr;
    }

    void flagsChooseCloseButtonDraggingAndResizing_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("closable");
        QTest::addColumn<bool>("movable");
        QTest::addColumn<bool>("resizable");
        // The values add up from bits: 1 allows dragging and 4 shows the close button, so 5 gives
        // both. Resizing is expected only for 7, which adds bit 2.
        QTest::newRow("none") << 0 << false << false << false;
        QTest::newRow("movable") << 1 << false << true << false;
        QTest::newRow("closable") << 4 << true << false << false;
        QTest::newRow("dialog") << 5 << true << true << false;
        QTest::newRow("all") << 7 << true << true << true;
    }
    void flagsChooseCloseButtonDraggingAndResizing()
    {
        QFETCH(int, flags);
        QFETCH(bool, closable);
        QFETCH(bool, movable);
        QFETCH(bool, resizable);
        DesktopWindow *w = makeWindow(flags);
        QCOMPARE(w->titlebar()->closeButton()->isVisibleTo(w), closable);
        QCOMPARE(w->titlebar()->isMovable(), movable);
        QCOMPARE(w->windowFrame()->isResizable(), resizable);
        // The same drag runs for each row: from (100, 100) by (30, 20) to (130, 120) if movable,
        // otherwise the window must not shift at all.
        drag(w, 30, 20);
        QCOMPARE(w->pos(), movable ? QPoint(130, 120) : QPoint(100, 100));
    }

    void titleAndIconAreTakenOnce()
    {
        QWidget *content = nullptr;
        DesktopWindow *w = makeWindow(4, &content);
        QCOMPARE(w->titlebar()->m_titleLabel->text(), QStringLiteral("Routenanzeige"));
        // A later title change on the content must not reach the title bar, which keeps the text
        // from construction.
        content->setWindowTitle(QStringLiteral("Anders"));
        QCOMPARE(w->titlebar()->m_titleLabel->text(), QStringLiteral("Routenanzeige"));
        QCOMPARE(content->parentWidget(), w->windowFrame());
    }

    void clampingKeepsWindowInsideItsParent_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("expected");
        const QSize small(200, 150);
        // The upper limit is parent size minus window size: 800 - 200 = 600 and 600 - 150 = 450.
        // For the oversized window it becomes 800 - 1000 = -200 and 600 - 700 = -100, which is
        // below the lower limit of 0.
        QTest::newRow("inside") << QPoint(100, 100) << QPoint(10, -20) << small << QPoint(110, 80);
        QTest::newRow("past left and top") << QPoint(10, 10) << QPoint(-50, -50) << small << QPoint(0, 0);
        QTest::newRow("past right and bottom") << QPoint(500, 400) << QPoint(500, 500) << small << QPoint(600, 450);
        // The second clamp wins: a window larger than its parent ends at a negative place.
        QTest::newRow("larger than parent") << QPoint(0, 0) << QPoint(5, 5) << QSize(1000, 700) << QPoint(-200, -100);
    }
    void clampingKeepsWindowInsideItsParent()
    {
        QFETCH(QPoint, pos);
        QFETCH(QPoint, delta);
        QFETCH(QSize, window);
        QFETCH(QPoint, expected);
        QCOMPARE(Titlebar::clampedPosition(pos, delta, window, QSize(800, 600)), expected);
    }

    // Movement is measured from the previous pointer position, not from the press. The window
    // starts at x = 100 and the pointer goes 300 left, so it stops at 0. Ten pixels back to the
    // right then give x = 10; measured from the press, 100 - 290 would still be clamped to 0. The
    // local point is the same in all events, so only the global one can cause the movement.
    void pinnedWindowFollowsAsSoonAsPointerTurns()
    {
        DesktopWindow *w = makeWindow(5);
        Titlebar *t = w->titlebar();
        const QPoint local = t->rect().center();
        const QPoint g = t->mapToGlobal(local);
        QMouseEvent p(QEvent::MouseButtonPress, local, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t, &p);
        QMouseEvent far(QEvent::MouseMove, local, g + QPoint(-300, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t, &far);
        QCOMPARE(w->x(), 0);
        QMouseEvent back(QEvent::MouseMove, local, g + QPoint(-290, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t, &back);
        QCOMPARE(w->x(), 10);
        QMouseEvent r(QEvent::MouseButtonRelease, local, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(t, &r);
        QVERIFY(!t->isDragging());
    }

    void rightButtonDoesNotDrag()
    {
        DesktopWindow *w = makeWindow(5);
        // Flags 5 make the window movable, so the button alone is what prevents the drag.
        drag(w, 40, 40, Qt::RightButton, Qt::RightButton);
        QCOMPARE(w->pos(), QPoint(100, 100));
    }

    void closeButtonHidesFirstThenSignals()
    {
        DesktopWindow *w = makeWindow(5);
        bool hiddenWhenSignalled = false;
        // The state is recorded inside the handler, since checking after the click could not tell
        // whether hiding came before the signal.
        connect(w, &DesktopWindow::closeButtonClicked, this, [&] { hiddenWhenSignalled = w->isHidden(); });
        QSignalSpy spy(w, &DesktopWindow::closeButtonClicked);
        w->titlebar()->closeButton()->click();
        QCOMPARE(spy.count(), 1);
        QVERIFY(hiddenWhenSignalled);
        // Closing or hiding from code must not emit the signal; it belongs to the button, so the
        // count stays at 1.
        w->show();
        w->close();
        w->show();
        w->hide();
        QCOMPARE(spy.count(), 1);
    }

    void edgesAndCursorsOfTheFrame_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<int>("cursor");
        // The frame is 200 by 100 and its border is 4 pixels wide: x = 3 is on the left edge and x
        // = 4 is not, while x = 196 is on the right one. The top has no result of its own. Two
        // edges together choose a diagonal cursor.
        QTest::newRow("middle") << QPoint(100, 50) << false << false << false << int(Qt::ArrowCursor);
        QTest::newRow("left") << QPoint(3, 50) << true << false << false << int(Qt::SizeHorCursor);
        QTest::newRow("just off left") << QPoint(4, 50) << false << false << false << int(Qt::ArrowCursor);
        QTest::newRow("right") << QPoint(196, 50) << false << true << false << int(Qt::SizeHorCursor);
        QTest::newRow("bottom") << QPoint(100, 97) << false << false << true << int(Qt::SizeVerCursor);
        QTest::newRow("bottom left") << QPoint(0, 99) << true << false << true << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom right") << QPoint(199, 99) << false << true << true << int(Qt::SizeFDiagCursor);
    }
    void edgesAndCursorsOfTheFrame()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(bool, bottom);
        QFETCH(int, cursor);
        bool l, r, b;
        WindowFrame::edgesAt(pos, QSize(200, 100), &l, &r, &b);
        QCOMPARE(l, left);
        QCOMPARE(r, right);
        QCOMPARE(b, bottom);
        QCOMPARE(int(WindowFrame::cursorFor(l, r, b)), cursor);
    }

    void resizingMovesTheEdgesFound()
    {
        DesktopWindow *w = makeWindow(7);
        WindowFrame *f = w->windowFrame();
        // The last pixel inside the frame is at width - 1 and height - 1, which lies on both the
        // right and the bottom edge.
        const QPoint edge(f->width() - 1, f->height() - 1);
        const QPoint g = f->mapToGlobal(edge);
        // A move without a held button makes the frame look for edges; the press and drag that
        // follow use this corner.
        QMouseEvent hover(QEvent::MouseMove, edge, g, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f, &hover);
        QVERIFY(f->nearRight() && f->nearBottom() && !f->nearLeft());
        QMouseEvent p(QEvent::MouseButtonPress, edge, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f, &p);
        QMouseEvent m(QEvent::MouseMove, edge, g + QPoint(25, 15), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f, &m);
        // Only the right and bottom edges move: 200 + 25 = 225 wide and 150 + 15 = 165 high, with
        // the top left corner still at (100, 100).
        QCOMPARE(w->geometry(), QRect(100, 100, 225, 165));
        QMouseEvent r(QEvent::MouseButtonRelease, edge, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f, &r);
        QVERIFY(!f->isResizing() && !f->nearRight() && !f->nearBottom());
    }
};

VELKOR_TEST_MAIN(TestDesktopWindow)
#include "tst_desktopwindow.moc"
