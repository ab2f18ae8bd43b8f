#pragma once

#include "finance/bankform.h"

// The standing orders of a bank site, in id order.
class BankAuftragForm : public BankForm
{
    Q_OBJECT

public:
    // "monatliche Abbuchung" for any interval but 3, 6 and 12.
    static QString intervallText(int intervall);

protected:
    BankAuftragForm(bool geschaeft, QWidget *parent);

    void einrichten(QTableWidget *tabelle);
    void fuelleDauerauftraege();

private:
    QTableWidget *m_tabelle = nullptr;
};
