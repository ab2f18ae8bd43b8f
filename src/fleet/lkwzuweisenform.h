#pragma once

#include "ui_lkwzuweisenform.h"

#include <QFrame>

// The branch dialog of the fleet window: one combo box of the branches.
class LkwZuweisenForm : public QFrame, public Ui::LkwZuweisenForm
{
    Q_OBJECT

public:
    explicit LkwZuweisenForm(QWidget *parent = nullptr);

    // Lists every branch by its city, in ascending id order; the first is
    // chosen. OK is usable only while a branch is chosen.
    void fill();

    int filialeId = -1;

private slots:
    void onZuweisenComboBoxChanged(int index);
};
