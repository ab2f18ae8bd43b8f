#pragma once

#include "dispatch/dispoeintragform.h"
#include "ui_dispokundeform.h"

// Entry dialog of a direct delivery to the customer.
class DispoKundeForm : public DispoEintragForm, public Ui::DispoKundeForm
{
    Q_OBJECT

public:
    explicit DispoKundeForm(QWidget *parent);
};
