#pragma once

#include <QWidget>

#include "ui_entlassenform.h"

// Pop-up of the staff window: asks before dismissing the selected employees.
class EntlassenForm : public QWidget, public Ui::EntlassenForm
{
    Q_OBJECT

public:
    explicit EntlassenForm(QWidget *parent = nullptr) : QWidget(parent) { setupUi(this); }
};
