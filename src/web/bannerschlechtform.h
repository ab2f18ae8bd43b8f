#pragma once

#include "ui_bannerschlechtform.h"

#include <QWidget>

// The company website's banner with the company's name.
class BannerSchlechtForm : public QWidget, public Ui::BannerSchlechtForm
{
    Q_OBJECT

public:
    explicit BannerSchlechtForm(QWidget *parent = nullptr);
};
