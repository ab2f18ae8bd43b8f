/*
 * Declares the business account's statement form, whose table and balance can be refreshed
 * independently through two slots.
 */
#pragma once

#include "finance/bankumsatzform.h"

#include "ui_geschaeftsbankumsatzform.h"

// The business bank site's account statement.
class GeschaeftsbankUmsatzForm : public BankUmsatzForm, public Ui::GeschaeftsbankUmsatzForm
{
    Q_OBJECT

public:
    explicit GeschaeftsbankUmsatzForm(QWidget *parent = nullptr);

public slots:
    void updateUmsatzAnzeige();
    void updateKontostandAnzeige();
};
