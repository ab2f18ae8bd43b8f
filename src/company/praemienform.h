#pragma once

#include "office/deskpaneldrag.h"
#include <QFrame>

#include "ui_praemienform.h"

// Trophies and certificates: tab 0 truck trophies, 1 house trophies, 2 certificates.
class PraemienForm : public QFrame, public Ui::PraemienForm
{
    Q_OBJECT

public:
    explicit PraemienForm(QWidget *parent);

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
