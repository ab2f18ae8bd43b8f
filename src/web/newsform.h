#pragma once

#include "ui_newsform.h"

#include <QWidget>

// A text page of the maintained company website, filled once when the site opens.
class NewsForm : public QWidget, public Ui::NewsForm
{
    Q_OBJECT

public:
    explicit NewsForm(QWidget *parent = nullptr);

    void buildSeite();
};
