/*
 * Fills and closes a pop-up that starts hidden. The caller passes the contents to setInfo() and
 * then shows the frame; the close button and Esc share one slot. Dragging is left to the PopupDrag
 * member, fed by the three mouse handlers.
 */
#include "office/praemieninfoframe.h"

#include "office/gameform.h"
#include "office/officeresources.h"

#include <QAction>
#include <QRegularExpression>

PraemienInfoFrame::PraemienInfoFrame(GameForm *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    m_escAction = new QAction(this);
    m_escAction->setShortcut(QKeySequence(QStringLiteral("Esc")));
    // Esc works only while the frame or one of its children has the focus, so it does not take the
    // key from other windows.
    m_escAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_escAction);
    connect(m_escAction, &QAction::triggered, this, &PraemienInfoFrame::onCloseButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &PraemienInfoFrame::onCloseButtonClicked);
    hide();
}

QString PraemienInfoFrame::pictureStyle(const QString &picture)
{
    // Only a plain file name of the awards' resource folder reaches the sheet.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+\\.png$"));
    // A name such as "../x.png" fails on its first character, and the empty result makes setInfo()
    // clear the picture left by an earlier award.
    if (!plain.match(picture).hasMatch())
        return QString();
    return QStringLiteral("background-image: url(:/praemien/praemien/") + picture
           + QStringLiteral("); background-repeat: no-repeat;");
}

void PraemienInfoFrame::setInfo(const QString &title, const QString &html, const QString &picture)
{
    m_titleLabel->setText(title);
    m_textEdit->setHtml(html);
    m_iconLabel->setStyleSheet(pictureStyle(picture));
}

void PraemienInfoFrame::onCloseButtonClicked()
{
    // Emitted before close(), so directly connected slots run before the frame gets its close
    // event.
    emit signalClosed();
    close();
}

void PraemienInfoFrame::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void PraemienInfoFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}

void PraemienInfoFrame::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}
