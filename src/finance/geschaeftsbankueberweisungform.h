#pragma once

#include "finance/bankueberweisungform.h"

#include "ui_geschaeftsbankueberweisungform.h"

// The business bank site's transfer to the private account.
class GeschaeftsbankUeberweisungForm : public BankUeberweisungForm, public Ui::GeschaeftsbankUeberweisungForm
{
    Q_OBJECT

public:
    explicit GeschaeftsbankUeberweisungForm(QWidget *parent = nullptr);
};
