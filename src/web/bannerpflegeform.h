#pragma once

#include "ui_bannerpflegeform.h"

#include <QWidget>

// The company website's banner with the company's name.
class BannerPflegeForm : public QWidget, public Ui::BannerPflegeForm
{
    Q_OBJECT

public:
    explicit BannerPflegeForm(QWidget *parent = nullptr);
};
