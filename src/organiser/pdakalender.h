#pragma once

#include <QDate>
#include <QWidget>

#include "ui_pdakalender.h"

class PdaFrame;

// The organiser's week: 24 hour rows by 7 day columns, an entry editor and
// an alarm button; also receives the staff's sick and holiday days.
class PdaKalender : public QWidget, public Ui::PdaKalender
{
    Q_OBJECT

public:
    explicit PdaKalender(PdaFrame *frame);

    // Fills the grid from the model; cells without an entry stay as they are.
    void updateKalender();

    QDate wochenBeginn; // Monday of the shown week
    QDate wochenEnde;

public slots:
    void eintragKrank(int mitarbeiter, QDate datum, int anzahlTage);
    void eintragMitarbeiterUrlaub(int mitarbeiter, QDate datum, int anzahlTage);
    void onSelectionChanged();
    void onCellDoubleClicked(int row, int column);
    void onTextChanged();
    void onAlarmButtonClicked();
    void clear();

private:
    void eintragPersonal(int mitarbeiter, const QDate &datum, int anzahlTage, const QString &was);
};
