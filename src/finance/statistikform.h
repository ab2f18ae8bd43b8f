#pragma once

#include <QFrame>

#include "ui_statistikform.h"

class StatistikScene;

// Application window "Statistiken" of the office computer: ten buttons,
// each drawing one weekly chart from its owner's samples, and the zoom.
class StatistikForm : public QFrame, public Ui::StatistikForm
{
    Q_OBJECT

public:
    explicit StatistikForm(QWidget *parent = nullptr);
    ~StatistikForm() override;

    // "7.KW 2010": the ISO week and the calendar year of the date.
    static QString wochenText(const QDate &datum);

    StatistikScene *statistikScene;

public slots:
    void onZoomInButtonClicked();
    void onZoomOutButtonClicked();
    void onGeschaeftUmsaetzeButtonClicked();
    void onPrivatUmsaetzeButtonClicked();
    void onPersonalkostenButtonClicked();
    void onDieselpreisButtonClicked();
    void onReparaturkostenButtonClicked();
    void onAuftraegeButtonClicked();
    void onFahrzeugeButtonClicked();
    void onMitarbeiterButtonClicked();
    void onKilometerButtonClicked();
    void onStatusButtonClicked();
};
