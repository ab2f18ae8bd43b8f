#pragma once

#include <QFrame>

#include "ui_zuweisenform.h"

class PersonalForm;

// Pop-up of the staff window: the branch the selected employees move to.
class ZuweisenForm : public QFrame, public Ui::ZuweisenForm
{
    Q_OBJECT

public:
    explicit ZuweisenForm(PersonalForm *parent);

    // Every branch in id order; the first becomes the choice.
    void fillFilialen();

    PersonalForm *personalForm;
    int filialeId = -1;

private slots:
    void onZuweisenComboBoxChanged(int index);
};
