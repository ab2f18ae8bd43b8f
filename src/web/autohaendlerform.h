#pragma once

#include "ui_autohaendlerform.h"

#include <QIcon>
#include <QWidget>

// The car dealer's embedded form: the stock of one category and the purchase
// with the trade-in of the player's car.
class AutohaendlerForm : public QWidget, public Ui::AutohaendlerForm
{
    Q_OBJECT

public:
    explicit AutohaendlerForm(QWidget *parent = nullptr);

    static QString autoText(int index);
    static QIcon autoIcon(int index);

    int kategorie = 0;

public slots:
    void onSmallButtonClicked();
    void onMiddleButtonClicked();
    void onSportButtonClicked();
    void onLuxusButtonClicked();
    void updateAutos(int kategorie);
    void onItemClicked(QListWidgetItem *itemNow, QListWidgetItem *itemOld);
    void updateKontostand();

private slots:
    // Not reachable from the page's scripts: the purchase goes through the model.
    void onBuyButtonClicked();

private:
    void zeige(int kategorie, QPushButton *aktiv);
};
