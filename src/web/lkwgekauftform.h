/*
 * Declares a page that is filled with a name and a quantity and hands control back to
 * LkwHaendlerForm.
 */
#pragma once

#include "ui_lkwgekauftform.h"

#include <QWidget>

class LkwHaendlerForm;

// The thank-you page after a purchase.
class LkwGekauftForm : public QWidget, public Ui::LkwGekauftForm
{
    Q_OBJECT

public:
    explicit LkwGekauftForm(LkwHaendlerForm *haendler);

    void setText(const QString &name, int anzahl);

private slots:
    void onOkButtonClicked();

private:
    LkwHaendlerForm *m_haendler;
};
