#pragma once

#include <QWidget>

#include "ui_filialenupgradeform.h"

class VerwaltungForm;

// Pop-up "Filiale ausbauen": a larger size or more warehouses for the branch
// selected in the administration window.
class FilialenUpgradeForm : public QWidget, public Ui::FilialenUpgradeForm
{
    Q_OBJECT

public:
    explicit FilialenUpgradeForm(VerwaltungForm *parent);

    // Offers the branch's own size and step and the larger ones.
    void updateAnzeige();

    int klasse = 0;
    int stufe = 0;
    VerwaltungForm *verwaltungForm;

private slots:
    void onRadioButtonClicked();
};
