#pragma once

#include "ui_standortform.h"

#include <QWidget>

// A text page of the maintained company website, filled once when the site opens.
class StandortForm : public QWidget, public Ui::StandortForm
{
    Q_OBJECT

public:
    explicit StandortForm(QWidget *parent = nullptr);

    void buildSeite();
};
