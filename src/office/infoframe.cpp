/*
 * Fills, moves and closes a framed notice that starts hidden. setInfo replaces title, text and
 * picture together but does not show the frame. The Escape action and the close button both lead
 * to onCloseButtonClicked, and the mouse handlers hand their events, with the frame itself, to
 * m_drag.
 */
#include "office/infoframe.h"

#include "office/gameform.h"
#include "office/officeresources.h"

#include <QAction>
#include <QStringList>

InfoFrame::InfoFrame(GameForm *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    m_escAction = new QAction(this);
    m_escAction->setShortcut(QKeySequence(QStringLiteral("Esc")));
    // This context lets Escape fire while the focus is in the frame or in one of its children,
    // such as the text field, but not while it is elsewhere in the window.
    m_escAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_escAction);
    connect(m_escAction, &QAction::triggered, this, &InfoFrame::onCloseButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &InfoFrame::onCloseButtonClicked);
    hide();
}

QString InfoFrame::pictureStyle(const QString &pictureKey)
{
    static const QStringList known{QStringLiteral("bank"),  QStringLiteral("erbschaft"),
                                   QStringLiteral("haft"),  QStringLiteral("lotto"),
                                   QStringLiteral("reise"), QStringLiteral("urlaub")};
    // The comparison is case-sensitive. An unknown key gives an empty sheet, which also removes
    // the picture of the notice before.
    if (!known.contains(pictureKey))
        return QString();
    return QStringLiteral("background-image: url(:/tutorial/tutorial/alert_") + pictureKey
           + QStringLiteral(".png); background-repeat: no-repeat; background-position: bottom right;");
}

void InfoFrame::setInfo(const QString &title, const QString &text, const QString &pictureKey,
                        Qt::TextFormat format)
{
    m_titleLabel->setText(title);
    if (format == Qt::RichText)
        m_textEdit->setHtml(text);
    else
        m_textEdit->setPlainText(text);
    m_pictureLabel->setStyleSheet(pictureStyle(pictureKey));
}

void InfoFrame::onCloseButtonClicked()
{
    // The signal goes out before close(), so directly connected slots run before the frame is
    // closed.
    emit signalClosed();
    close();
}

void InfoFrame::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void InfoFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}

void InfoFrame::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}
