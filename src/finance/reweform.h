#pragma once

#include <QFrame>

#include "ui_reweform.h"

class PieView;
class QStandardItemModel;
class QTableWidget;

// Application window "Rechnungswesen" of the office computer: the monthly
// fixed costs with their pie chart, the variable costs, the open customer
// invoices with reminder and collection, and the player's open bills.
class ReweForm : public QFrame, public Ui::ReweForm
{
    Q_OBJECT

public:
    explicit ReweForm(QWidget *parent = nullptr);

    // "%09d,%02d EUR" with the leading zeros of the euros blanked, keeping
    // the digit before the comma.
    static QString gepolstert(qint64 cent);
    // "%d,%02d EUR".
    static QString einfach(qint64 cent);
    // The slice colour of fixed-cost category i (0..15).
    static QColor farbe(int i);

    void updateFixkosten();
    void updateVarKosten();
    void updateRechnungen();
    void updateVerbindlichkeiten();

    PieView *m_pieView;
    QStandardItemModel *m_pieModel;

public slots:
    // Refills the tab shown.
    void onDataChanged();

private slots:
    void onTabChanged(int index);
    void onMahnungButtonClicked();
    void onInkassoButtonClicked();
    void onBezahlenButtonClicked();
    void onRechnungSelectionChanged();
    void onForderungSelectionChanged();
    void onVarKostenSelectionChanged();

private:
    // Fills a table between switching sorting off and restoring the
    // player's sort column and order.
    void fuelle(QTableWidget *table, const std::function<void()> &fill);
    // Invoice number of the current row of the invoice table, 0 for none.
    int aktuelleRechnung() const;
};
