#pragma once

#include "finance/bankkreditform.h"

#include "ui_privatbankkreditform.h"

// The private bank site's credits and credit applications.
class PrivatbankKreditForm : public BankKreditForm, public Ui::PrivatbankKreditForm
{
    Q_OBJECT

public:
    explicit PrivatbankKreditForm(QWidget *parent = nullptr);
};
