#pragma once

#include "ui_lkwverkaufenform.h"

#include <QWidget>

class LkwHaendlerForm;
class QListWidgetItem;

// The dealer's buying page: the player's vehicles with the price the
// dealer pays; sells one, or hands a leased one back.
class LkwVerkaufenForm : public QWidget, public Ui::LkwVerkaufenForm
{
    Q_OBJECT

public:
    explicit LkwVerkaufenForm(LkwHaendlerForm *haendler);

    void init();
    void updateFahrzeuge();
    // The list text of a vehicle of the fleet.
    static QString verkaufsText(int lkwId);

    int kategorieFilter = -1;

private slots:
    void onKategorieChanged(int index);
    void onItemClicked(QListWidgetItem *itemNow, QListWidgetItem *itemOld);
    void onSellButtonClicked();
    void onBackButtonClicked();

private:
    void zeigeHinweis(const QString &hinweis);

    LkwHaendlerForm *m_haendler;
};
