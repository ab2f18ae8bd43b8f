#pragma once

#include "ui_frachtboerseverkaufenform.h"

#include <QWidget>

class FrachtboerseForm;

// The exchange's sell page: the player's unplanned orders not yet picked
// up; selling hands one back.
class FrachtboerseVerkaufenForm : public QWidget, public Ui::FrachtboerseVerkaufenForm
{
    Q_OBJECT

public:
    explicit FrachtboerseVerkaufenForm(FrachtboerseForm *parent);

    void updateTable();

public slots:
    void onDataChanged();
    void onSellButtonClicked();
    void onItemSelectionChanged();
};
