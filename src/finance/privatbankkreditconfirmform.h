#pragma once

#include "finance/bankkreditconfirmform.h"

#include "ui_privatbankkreditconfirmform.h"

// The private bank's credit offers, shown by its credit form.
class PrivatbankKreditConfirmForm : public BankKreditConfirmForm, public Ui::PrivatbankKreditConfirmForm
{
    Q_OBJECT

public:
    explicit PrivatbankKreditConfirmForm(QWidget *parent = nullptr);

    void updateAngebotAnzeige();
};
