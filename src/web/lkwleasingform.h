#pragma once

#include "ui_lkwleasingform.h"

#include <QWidget>

class LkwHaendlerForm;

// Leasing offers for the offer shown: five down payments and their rates.
class LkwLeasingForm : public QWidget, public Ui::LkwLeasingForm
{
    Q_OBJECT

public:
    explicit LkwLeasingForm(LkwHaendlerForm *haendler);

    void init();
    void lkwLeasingTabelle();

private slots:
    void onItemSelectionChanged();
    void onLeasenButtonClicked();
    void onBackButtonClicked();

private:
    LkwHaendlerForm *m_haendler;
    int m_namePunkte = 14;   // the name's layout size
};
