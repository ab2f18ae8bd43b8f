#pragma once

#include <QFrame>

#include "ui_verwaltungform.h"

// Application window "Verwaltung" of the office computer.
class VerwaltungForm : public QFrame, public Ui::VerwaltungForm
{
    Q_OBJECT

public:
    explicit VerwaltungForm(QWidget *parent = nullptr);

public:
    // Refills every tab.
    void updateAnzeige();
};
