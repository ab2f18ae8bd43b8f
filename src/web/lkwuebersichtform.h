#pragma once

#include "ui_lkwuebersichtform.h"

#include <QWidget>

class LkwHaendlerForm;
class QListWidgetItem;

// The dealer's catalogue: offers by category, new or used, sorted by price
// or year of manufacture, the business balance, and the links to an
// offer's details and to the selling page.
class LkwUebersichtForm : public QWidget, public Ui::LkwUebersichtForm
{
    Q_OBJECT

public:
    explicit LkwUebersichtForm(LkwHaendlerForm *haendler);

    // List text and icon of the offer at that position.
    static QString listenText(int index);
    static QString lkwIcon(int index);

    // Rebuilt and refreshed as on every return to the catalogue.
    void zeigen();

public slots:
    void updateFahrzeuge();
    void updateKontostandAnzeige();

private slots:
    void onIndexChanged(int index);
    void onItemDoubleClicked(QListWidgetItem *item);
    void onShowButtonClicked();
    void onSellButtonClicked();
    void onKategorieChanged(int index);

private:
    LkwHaendlerForm *m_haendler;
};
