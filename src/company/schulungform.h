#pragma once

#include <QFrame>

#include "ui_schulungform.h"

class PersonalForm;
class QCheckBox;

// Pop-up of the staff window: courses for the selected employees.
class SchulungForm : public QFrame, public Ui::SchulungForm
{
    Q_OBJECT

public:
    explicit SchulungForm(PersonalForm *parent);

    // Unticks every course and enables the columns of the selected professions.
    void updateAnzeige(PersonalForm *personalForm);
    // Qualifikation bits of the ticked courses.
    int kurse() const;

    PersonalForm *personalForm;
    qint64 gesamtkosten = 0;      // cents

private slots:
    void onCheckBoxStateChanged();

private:
    // The nine boxes with their Qualifikation bit.
    QList<QPair<QCheckBox *, int>> boxen() const;
};
