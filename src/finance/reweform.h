#pragma once

#include <QFrame>

#include "ui_reweform.h"

// Application window "Rechnungswesen" of the office computer.
class ReweForm : public QFrame, public Ui::ReweForm
{
    Q_OBJECT

public:
    explicit ReweForm(QWidget *parent = nullptr);

public slots:
    // Rebuilds the current tab's table.
    void onDataChanged();
};
