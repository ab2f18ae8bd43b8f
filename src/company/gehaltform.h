#pragma once

#include <QList>
#include <QWidget>

#include "ui_gehaltform.h"

class PersonalForm;

// Pop-up of the staff window: changes the selected employees' salaries by a
// percentage and shows the monthly staff costs before and after.
class GehaltForm : public QWidget, public Ui::GehaltForm
{
    Q_OBJECT

public:
    explicit GehaltForm(QWidget *parent = nullptr);

    // Takes the staff window's selection and shows its costs.
    void updateAnzeige(PersonalForm *personalForm);
    void updateKosten();

    qint64 kostenAlt = 0;         // cents
    qint64 kostenNeu = 0;         // cents
    QList<int> mitarbeiterIds;

private slots:
    void onProzentSpinBoxValueChanged(double);
};
