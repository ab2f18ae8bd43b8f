#pragma once

#include "ui_frachtversicherungform.h"

#include <QWidget>

// The cargo-insurance dialog of the orders window: the insurers' offers and
// the sum of the chosen one.
class FrachtVersicherungForm : public QWidget, public Ui::FrachtVersicherungForm
{
    Q_OBJECT

public:
    explicit FrachtVersicherungForm(QWidget *parent = nullptr);

    // One row per offer of the running game, in list order, sorted as the
    // player last sorted; the first row becomes current.
    void fillTable();
    // Index of the offer in the current row, -1 none.
    int currentOffer() const;

public slots:
    void onItemSelectionChanged();
};
