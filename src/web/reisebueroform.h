#pragma once

#include "ui_reisebueroform.h"

#include <QDate>
#include <QWidget>

// The travel agency's booking form for one trip.
class ReisebueroForm : public QWidget, public Ui::ReisebueroForm
{
    Q_OBJECT

public:
    explicit ReisebueroForm(int reiseNummer, QWidget *parent = nullptr);

    void showReise(int reiseNummer);
    void updateKontostand();

    int reiseNummer = -1;

public slots:
    void onDateChanged(const QDate &datum);

private slots:
    // Not reachable from the page's scripts: the booking goes through the model.
    void onBuchenButtonClicked();

private:
    void updateZeitraum(const QDate &start);
};
