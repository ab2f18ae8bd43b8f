#pragma once

#include "ui_lkwratenform.h"

#include <QWidget>

class LkwHaendlerForm;

// Instalment offers for the offer shown: a down payment and five terms.
class LkwRatenForm : public QWidget, public Ui::LkwRatenForm
{
    Q_OBJECT

public:
    explicit LkwRatenForm(LkwHaendlerForm *haendler);

    void init();
    void lkwRatenTabelle();

    int ratenZeile = 0;

private slots:
    void onAnzahlungSpinBoxValueChanged(int newValue);
    void onItemSelectionChanged();
    void onRatenButtonClicked();
    void onBackButtonClicked();

private:
    LkwHaendlerForm *m_haendler;
};
