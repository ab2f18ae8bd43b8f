#pragma once

#include "ui_exitform.h"

#include <QFrame>

class MenuForm;

// Leaving the program: save first, quit, or go back.
class ExitForm : public QFrame, public Ui::ExitForm
{
    Q_OBJECT

public:
    explicit ExitForm(MenuForm *menu);

    // Buttons that need a running game follow whether one exists.
    void updateButtons();

protected:
    void showEvent(QShowEvent *event) override;
};
