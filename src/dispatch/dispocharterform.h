#pragma once

#include "dispatch/dispoeintragform.h"
#include "ui_dispocharterform.h"

// Entry dialog of a hand-over to a booked charter ticket.
class DispoCharterForm : public DispoEintragForm, public Ui::DispoCharterForm
{
    Q_OBJECT

public:
    explicit DispoCharterForm(QWidget *parent);

protected:
    void zeigeTexte() override;
};
