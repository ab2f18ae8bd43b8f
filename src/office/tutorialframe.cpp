/*
 * Shows one HTML page from disk in a small frame that can be dragged and closed. tutorialPage()
 * turns an index into a path, which a caller can pass to showPage(); the frame starts hidden and
 * showPage() does not show it. The drag state is kept in the frame's own members from press to
 * release.
 */
#include "office/tutorialframe.h"

#include "office/gameform.h"
#include "office/officeresources.h"
#include "platform/paths.h"
#include "platform/textio.h"

#include <QAction>
#include <QMouseEvent>

QString tutorialPage(int i)
{
    static const char *const pages[20] = {
        "./tutorial/tutorial_0001_intro.htm",
        "./tutorial/tutorial_0002_ablage.htm",
        "./tutorial/tutorial_0003_telefon.htm",
        "./tutorial/tutorial_0004_desktop.htm",
        "./tutorial/tutorial_0005_pda.htm",
        "./tutorial/tutorial_0006_uhr.htm",
        "./tutorial/tutorial_0007_ablage_bewerbung.htm",
        "./tutorial/tutorial_0008_ablage_auftragsanfrage.htm",
        "./tutorial/tutorial_0009_ablage_auftragsangebot.htm",
        "./tutorial/tutorial_0010_browser.htm",
        "./tutorial/tutorial_0011_karte.htm",
        "./tutorial/tutorial_0012_disposition.htm",
        "./tutorial/tutorial_0013_fuhrpark.htm",
        "./tutorial/tutorial_0014_auftraege.htm",
        "./tutorial/tutorial_0015_rewe.htm",
        "./tutorial/tutorial_0016_verwaltung.htm",
        "./tutorial/tutorial_0017_personal.htm",
        "./tutorial/tutorial_0018_statistiken.htm",
        "./tutorial/tutorial_0019_praemien.htm",
        "./tutorial/tutorial_0020_buero.html",
    };
    // The table has 20 entries, so 0 and 19 are the last valid indices at either end; others give
    // an empty string.
    if (i < 0 || i >= 20)
        return QString();
    return QString::fromLatin1(pages[i]);
}

TutorialFrame::TutorialFrame(GameForm *parent) : QFrame(parent), m_gameForm(parent)
{
    OfficeResources::init();
    setupUi(this);
    m_escAction = new QAction(this);
    m_escAction->setShortcut(QKeySequence(QStringLiteral("Esc")));
    // Limits Esc to when the focus is in this frame, leaving the key to the rest of the office
    // otherwise.
    m_escAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_escAction);
    connect(m_escAction, &QAction::triggered, this, &TutorialFrame::onCloseButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &TutorialFrame::onCloseButtonClicked);
    hide();
}

bool TutorialFrame::showPage(const QString &path)
{
    QString text;
    // Reads into a local string first, so a failed read leaves the page already on display
    // untouched.
    if (!TextIO::readUtf8(Paths::data(path), &text))
        return false;
    // Pages are ours and may refer to pictures beside them.
    m_textBrowser->setSearchPaths({Paths::data(QStringLiteral("./tutorial"))});
    // Must follow setSearchPaths(), since the browser uses those paths to find the page's relative
    // pictures.
    m_textBrowser->setHtml(text);
    return true;
}

void TutorialFrame::onCloseButtonClicked()
{
    // Directly connected slots run here, before close() takes effect.
    emit signalClosed();
    close();
}

void TutorialFrame::mousePressEvent(QMouseEvent *event)
{
    // buttons() holds all buttons now down, so a second button pressed during a left drag starts
    // it anew from the current position.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_pressX = event->globalX();
    m_pressY = event->globalY();
    m_startX = x();
    m_startY = y();
    m_dragging = true;
    raise();
}

void TutorialFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    // Pressed at (500, 300) with the frame at (100, 80), a pointer at (530, 290) moves the frame
    // to (130, 70).
    move(m_startX + event->globalX() - m_pressX, m_startY + event->globalY() - m_pressY);
}

void TutorialFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
