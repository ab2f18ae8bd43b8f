#pragma once

#include <QWidget>

#include "ui_filialenneuform.h"

// Pop-up "Filiale gründen": the city, size and warehouses of a new branch
// with its figures and monthly costs.
class FilialenNeuForm : public QWidget, public Ui::FilialenNeuForm
{
    Q_OBJECT

public:
    explicit FilialenNeuForm(QWidget *parent = nullptr);

    // The free cities; "klein" with one warehouse. OK stays disabled while
    // no city is left to found a branch in.
    void updateAnzeige();
    // The city chosen, or -1.
    int stadtId() const;

    int klasse = 0;
    int stufe = 0;

private slots:
    void onRadioButtonClicked();
};

// Fills the four figure labels of a branch pop-up.
template<typename Form>
void zeigeFilialZahlen(Form *f, int klasse, int stufe);
