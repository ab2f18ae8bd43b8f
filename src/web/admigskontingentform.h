#pragma once

#include "ui_admigskontingentform.h"

#include <QWidget>

// The permits office's form for Saturday and Sunday trip quotas.
class AdmigsKontingentForm : public QWidget, public Ui::AdmigsKontingentForm
{
    Q_OBJECT

public:
    explicit AdmigsKontingentForm(QWidget *parent = nullptr);

public slots:
    void onSpinBoxValueChanged(int);

private slots:
    // Not reachable from the page's scripts: the purchase goes through the office's model.
    void onKaufenButtonClicked();

private:
    void updateLabels();
    void updateKontostand();
};
