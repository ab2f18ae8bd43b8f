#pragma once

#include "ui_confirmnewgameform.h"

#include <QFrame>

class MenuForm;

// Asked before a new or loaded game replaces the running one: save first?
class ConfirmNewGameForm : public QFrame, public Ui::ConfirmNewGameForm
{
    Q_OBJECT

public:
    explicit ConfirmNewGameForm(MenuForm *menu);
};
