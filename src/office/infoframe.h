#pragma once

#include <QFrame>

#include "office/popupdrag.h"
#include "ui_infoframe.h"

class GameForm;
class QAction;

// Pop-up for notices of the simulation: title, text and an alert picture.
class InfoFrame : public QFrame, public Ui::InfoFrame
{
    Q_OBJECT

public:
    explicit InfoFrame(GameForm *parent);

    // The text is shown as plain text (line breaks kept) unless the caller
    // says it is rich text; only the known alert keys show a picture.
    void setInfo(const QString &title, const QString &text, const QString &pictureKey,
                 Qt::TextFormat format = Qt::PlainText);
    static QString pictureStyle(const QString &pictureKey);

    QAction *escAction() const { return m_escAction; }
    bool isDragging() const { return m_drag.dragging; }

signals:
    void signalClosed();

public slots:
    void onCloseButtonClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    PopupDrag m_drag;
    QAction *m_escAction;
};
