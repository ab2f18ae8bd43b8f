#pragma once

#include "finance/bankkreditform.h"

#include "ui_geschaeftsbankkreditform.h"

// The business bank site's credits and credit applications.
class GeschaeftsbankKreditForm : public BankKreditForm, public Ui::GeschaeftsbankKreditForm
{
    Q_OBJECT

public:
    explicit GeschaeftsbankKreditForm(QWidget *parent = nullptr);
};
