#pragma once

#include "ui_lkwversicherungform.h"

#include <QWidget>

class FuhrparkForm;

// The insurance dialog of the fleet window: the market's vehicle offers and
// the choice of cover. The fleet window connects its buttons.
class LkwVersicherungForm : public QWidget, public Ui::LkwVersicherungForm
{
    Q_OBJECT

public:
    explicit LkwVersicherungForm(FuhrparkForm *fuhrparkForm, QWidget *parent = nullptr);

    // One row per vehicle offer, in market order, keeping the player's sort;
    // the first row becomes current. OK is usable only with a current row.
    void fillVersicherungTable();
    // Index of the offer of the current row; -1 without one.
    int angebot() const;
    bool teilkasko() const { return m_teilkaskoRadio->isChecked(); }

    FuhrparkForm *fuhrparkForm;
};
