#pragma once

#include "ui_frachtboersestartform.h"

#include <QWidget>

class FrachtboerseForm;

// The exchange's welcome page: buy, sell and the way to the membership.
class FrachtboerseStartForm : public QWidget, public Ui::FrachtboerseStartForm
{
    Q_OBJECT

public:
    explicit FrachtboerseStartForm(FrachtboerseForm *parent);
};
