#pragma once

#include <QFrame>

#include "ui_statusframe.h"

// Top-right status display: well-being, reputation, business balance.
class StatusFrame : public QFrame, public Ui::StatusFrame
{
    Q_OBJECT

public:
    explicit StatusFrame(QWidget *parent);

    // "%d,%02d", with a leading "-" for negative balances, no separators.
    static QString balanceText(qint64 cents);

public slots:
    void updateStatus();
};
