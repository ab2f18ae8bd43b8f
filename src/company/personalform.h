#pragma once

#include <QFrame>

#include "ui_personalform.h"

// Application window "Personal" of the office computer.
class PersonalForm : public QFrame, public Ui::PersonalForm
{
    Q_OBJECT

public:
    explicit PersonalForm(QWidget *parent = nullptr);

public:
    // Rebuilds the staff table.
    void updateAnzeige();
};
