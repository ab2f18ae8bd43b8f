/*
 * Declares the private account's standing orders form, whose slot refreshes the table through the
 * shared base.
 */
#pragma once

#include "finance/bankauftragform.h"

#include "ui_privatbankauftragform.h"

// The private bank site's standing orders.
class PrivatbankAuftragForm : public BankAuftragForm, public Ui::PrivatbankAuftragForm
{
    Q_OBJECT

public:
    explicit PrivatbankAuftragForm(QWidget *parent = nullptr);

public slots:
    void updateDauerauftragAnzeige();
};
