#pragma once

#include "ui_frachtboersekaufenform.h"

#include <QWidget>

class FrachtboerseForm;
struct FrachtboerseAuftrag;

// The exchange's buy page: the market's offers with land and equipment
// filters; buying turns the chosen offer into an order.
class FrachtboerseKaufenForm : public QWidget, public Ui::FrachtboerseKaufenForm
{
    Q_OBJECT

public:
    explicit FrachtboerseKaufenForm(FrachtboerseForm *parent);

    void updateTable();

    int von = -1;          // land of the sender, -1 all
    int nach = -1;         // land of the receiver, -1 all
    int ausstattung = 0;   // 0 all, 1 without special equipment, 2 only with

public slots:
    void onDataChanged();
    void onBuyButtonClicked();
    void onItemSelectionChanged();
    void onVonLandComboBoxIndexChanged(int index);
    void onNachLandComboBoxIndexChanged(int index);
    void onAusstattungComboBoxIndexChanged(int index);
};
