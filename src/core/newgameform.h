#pragma once

#include "ui_newgameform.h"

#include <QFrame>

class MenuForm;

// Setting up a new game: the player's names and sex, the company name, the
// home city (every city of the home country), difficulty and tutorial.
class NewGameForm : public QFrame, public Ui::NewGameForm
{
    Q_OBJECT

public:
    explicit NewGameForm(MenuForm *menu);

    // Empty name fields (the company name stays), "männlich", the first
    // city, "einfach", hints on, "Start" disabled, focus on the first name.
    void reset();

    // "[A-Za-zäöüÄÖÜ^\s].{1,31}" for the two name fields.
    static QString namePattern();

public slots:
    void onNameChanged(const QString &text);

private:
    void fillStandorte();
};
