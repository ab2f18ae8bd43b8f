/*
 * Declares a pop-up that lives inside the GameForm, takes its contents through setInfo() and
 * reports its closing by signalClosed().
 */
#pragma once

#include <QFrame>

#include "office/popupdrag.h"
#include "ui_praemieninfoframe.h"

class GameForm;
class QAction;

// Pop-up for awards: title, HTML text and the award's picture.
class PraemienInfoFrame : public QFrame, public Ui::PraemienInfoFrame
{
    Q_OBJECT

public:
    explicit PraemienInfoFrame(GameForm *parent);

    void setInfo(const QString &title, const QString &html, const QString &picture);
    // Needs no frame; returns an empty string for a name it rejects.
    static QString pictureStyle(const QString &picture);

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
    // Carries the drag from press to release; the mouse handlers only forward to it.
    PopupDrag m_drag;
    QAction *m_escAction;
};
