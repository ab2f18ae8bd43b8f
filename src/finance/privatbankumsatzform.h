/*
 * Declares the private account's statement form, whose table and balance are refreshed by two
 * separate public methods.
 */
#pragma once

#include "finance/bankumsatzform.h"

#include "ui_privatbankumsatzform.h"

// The private bank site's account statement.
class PrivatbankUmsatzForm : public BankUmsatzForm, public Ui::PrivatbankUmsatzForm
{
    Q_OBJECT

public:
    explicit PrivatbankUmsatzForm(QWidget *parent = nullptr);

public:
    void updateUmsatzAnzeige();
    void updateKontostandAnzeige();
};
