#pragma once

#include "ui_unternehmenform.h"

#include <QWidget>

// A text page of the maintained company website, filled once when the site opens.
class UnternehmenForm : public QWidget, public Ui::UnternehmenForm
{
    Q_OBJECT

public:
    explicit UnternehmenForm(QWidget *parent = nullptr);

    void buildSeite();
};
