#pragma once

#include "office/deskpaneldrag.h"
#include <QFrame>

#include "ui_telefonframe.h"

class QTimer;

// The telephone: conversations and the phone book.
class TelefonFrame : public QFrame, public Ui::TelefonFrame
{
    Q_OBJECT

public:
    explicit TelefonFrame(QWidget *parent);

    // On during the ringing half of each ring tick; the office draws the bell.
    bool klingelt = false;
    int ringTicks = 0;
    QTimer *ringTimer() const { return m_ringTimer; }

signals:
    // The pointer entered the panel; the in-game screen clears its hover.
    void signalEntered();

public slots:
    void onHourChanged();
    // Ring timer: counts the ring ticks down and toggles the bell.
    void ringTelefon();

protected:
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    DeskPanelDrag m_drag;
    QTimer *m_ringTimer;
};
