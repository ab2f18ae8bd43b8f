#pragma once

#include "ui_autohaendlerform.h"
#include "web/pkw.h"

#include <QIcon>
#include <QWidget>

// The car dealer's embedded form: the stock of one category and the purchase
// with the trade-in of the player's car.
class AutohaendlerForm : public QWidget, public Ui::AutohaendlerForm
{
    Q_OBJECT

public:
    explicit AutohaendlerForm(QWidget *parent = nullptr);

    static QString autoText(const Pkw &fahrzeug);
    static QIcon autoIcon(const Pkw &fahrzeug);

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
    // The car of the selected row; false when no row is selected.
    bool gewaehlt(Pkw *fahrzeug) const;

    // The cars the list shows, row by row: the stock shifts under the page.
    QVector<Pkw> m_gezeigt;
};
