#pragma once

#include <QFrame>

#include "ui_statistikform.h"

// Application window "Statistiken" of the office computer.
class StatistikForm : public QFrame, public Ui::StatistikForm
{
    Q_OBJECT

public:
    explicit StatistikForm(QWidget *parent = nullptr);

};
