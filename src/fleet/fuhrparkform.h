#pragma once

#include <QFrame>

#include "ui_fuhrparkform.h"

// Application window "Fuhrpark" of the office computer.
class FuhrparkForm : public QFrame, public Ui::FuhrparkForm
{
    Q_OBJECT

public:
    explicit FuhrparkForm(QWidget *parent = nullptr);

public:
    // Refills the fleet tables.
    void refresh();
};
