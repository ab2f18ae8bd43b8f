#pragma once

#include "finance/bankkreditconfirmform.h"

#include "ui_geschaeftsbankkreditconfirmform.h"

// The business bank's credit offers, shown by its credit form.
class GeschaeftsbankKreditConfirmForm : public BankKreditConfirmForm, public Ui::GeschaeftsbankKreditConfirmForm
{
    Q_OBJECT

public:
    explicit GeschaeftsbankKreditConfirmForm(QWidget *parent = nullptr);

    void updateAngebotAnzeige();
};
