#pragma once

#include "finance/bankueberweisungform.h"

#include "ui_privatbankueberweisungform.h"

// The private bank site's transfer to the business account.
class PrivatbankUeberweisungForm : public BankUeberweisungForm, public Ui::PrivatbankUeberweisungForm
{
    Q_OBJECT

public:
    explicit PrivatbankUeberweisungForm(QWidget *parent = nullptr);
};
