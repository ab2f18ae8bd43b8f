#pragma once

#include "ui_mainmenuform.h"

#include <QFrame>

class MenuForm;

// The main menu: eight buttons in one column.
class MainMenuForm : public QFrame, public Ui::MainMenuForm
{
    Q_OBJECT

public:
    explicit MainMenuForm(MenuForm *menu);

    // Buttons that need a running game follow whether one exists.
    void updateButtons();

protected:
    void showEvent(QShowEvent *event) override;
};
