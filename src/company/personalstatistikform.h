#pragma once

#include <QWidget>

#include "ui_personalstatistikform.h"

class PersonalForm;
class StatistikScene;

// Pop-up of the staff window: one employee's sick days, holidays and
// motivation week by week.
class PersonalStatistikForm : public QWidget, public Ui::PersonalStatistikForm
{
    Q_OBJECT

public:
    explicit PersonalStatistikForm(PersonalForm *parent);

    void updateStatistik(int mitarbeiterId);

    PersonalForm *personalForm;
    StatistikScene *scene;
};
