#pragma once

#include "finance/bankform.h"

class QLabel;

// The account statement of a bank site: the transactions, newest first,
// with the tint of the even months, and the balance line.
class BankUmsatzForm : public BankForm
{
    Q_OBJECT

protected:
    BankUmsatzForm(bool geschaeft, QWidget *parent);

    // After the designer layout: look, then the first fill.
    void einrichten(QTableWidget *tabelle, QLabel *kontostand);
    void fuelleUmsaetze();
    void fuelleKontostand();

private:
    QTableWidget *m_tabelle = nullptr;
    QLabel *m_kontostand = nullptr;
};
