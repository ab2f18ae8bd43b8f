/*
 * Joins the shared standing-order form with the designer layout, whose widgets become members
 * through the second base class.
 */
#pragma once

#include "finance/bankauftragform.h"

#include "ui_geschaeftsbankauftragform.h"

// The business bank site's standing orders.
class GeschaeftsbankAuftragForm : public BankAuftragForm, public Ui::GeschaeftsbankAuftragForm
{
    Q_OBJECT

public:
    explicit GeschaeftsbankAuftragForm(QWidget *parent = nullptr);

public slots:
    void updateDauerauftragAnzeige();
};
