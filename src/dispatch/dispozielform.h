#pragma once

#include "ui_dispozielform.h"

#include <QWidget>

class DispoForm;

// Asks where an edited stop pair shall go now and opens that entry dialog.
class DispoZielForm : public QWidget, public Ui::DispoZielForm
{
    Q_OBJECT

public:
    explicit DispoZielForm(QWidget *parent);

    void fill();

public slots:
    void onOkButtonClicked();
    void onCancelButtonClicked();
    void onKundeRadioButtonToggled(bool on);
    void onLagerRadioButtonToggled(bool on);
    void onCharterRadioButtonToggled(bool on);

private:
    void disconnectRadios();

    DispoForm *dispoForm;
};
