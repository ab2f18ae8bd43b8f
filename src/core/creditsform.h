#pragma once

#include "ui_creditsform.h"

#include <QFrame>

class MenuForm;

// Who made the game: a fixed rich-text page held in the program.
class CreditsForm : public QFrame, public Ui::CreditsForm
{
    Q_OBJECT

public:
    explicit CreditsForm(MenuForm *menu);

    static QString creditsHtml();
};
