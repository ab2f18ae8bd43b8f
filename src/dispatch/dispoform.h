#pragma once

#include <QFrame>

#include "ui_dispoform.h"

// Application window "Disposition" of the office computer.
class DispoForm : public QFrame, public Ui::DispoForm
{
    Q_OBJECT

public:
    explicit DispoForm(QWidget *parent = nullptr);

    // Cancels an open entry dialog, if one is visible.
    void leaveDispo();
    // Clears the selections and refills the tables.
    void refresh();

public slots:
    // Does nothing.
    void onNeueSendung(int sendungId);
};
