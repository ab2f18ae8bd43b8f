#pragma once

#include "ui_lkwdetailform.h"

#include <QWidget>

class LkwHaendlerForm;

// One offer: pictures, description, price and quantity, the maintenance
// contract, and the three ways to buy it.
class LkwDetailForm : public QWidget, public Ui::LkwDetailForm
{
    Q_OBJECT

public:
    explicit LkwDetailForm(LkwHaendlerForm *haendler);

    void showDetail(int index);
    static QString beschreibung(int index);

private slots:
    void onAnzahlChanged(int anzahl);
    void onWartungCheckChanged(int state);
    void onBackButtonClicked();
    void onRateButtonClicked();
    void onLeasenButtonClicked();
    void onBuyButtonClicked();

private:
    void updateKaufButton(qint64 summe);

    LkwHaendlerForm *m_haendler;
    int m_titelPunkte = 17;   // the title's designer size
};
