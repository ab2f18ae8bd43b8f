#pragma once

#include "office/deskpaneldrag.h"
#include <QFrame>

#include "ui_ablageframe.h"

// The mail tray window: overview, letter viewer and offer calculation.
class AblageFrame : public QFrame, public Ui::AblageFrame
{
    Q_OBJECT

public:
    explicit AblageFrame(QWidget *parent);

    // 0 overview, 1 letter viewer, 2 offer calculation.
    void setCurrentPage(int page);

signals:
    // The pointer entered the panel; the in-game screen clears its hover.
    void signalEntered();

protected:
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    DeskPanelDrag m_drag;
};
