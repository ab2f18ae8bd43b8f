#pragma once

#include "dispatch/dispoeintragform.h"
#include "ui_dispolagerform.h"

// Entry dialog of a drive into an own branch's warehouse.
class DispoLagerForm : public DispoEintragForm, public Ui::DispoLagerForm
{
    Q_OBJECT

public:
    explicit DispoLagerForm(QWidget *parent);

protected:
    void zeigeTexte() override;
};
