#pragma once

#include "ui_onlineshopform.h"

#include <QIcon>
#include <QWidget>

// The online shop's embedded form: the month's offer of one category and
// the buy button.
class OnlineshopForm : public QWidget, public Ui::OnlineshopForm
{
    Q_OBJECT

public:
    explicit OnlineshopForm(QWidget *parent = nullptr);

    // List text and picture of the item with that id.
    static QString listenText(int id);
    static QIcon artikelIcon(int id);

    int kategorie = 0;

public slots:
    void onGartenButtonClicked();
    void onHighlightsButtonClicked();
    void onTechnikButtonClicked();
    void onWohnenButtonClicked();
    void updateOnlineshop(int kategorie);
    void onItemClicked(QListWidgetItem *itemNow, QListWidgetItem *itemOld);
    void updateKontostand();

private slots:
    // Not reachable from the page's scripts: the purchase goes through the model.
    void onBuyButtonClicked();
};
