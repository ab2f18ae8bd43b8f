#pragma once

#include <QFrame>

#include "ui_browserform.h"

// Application window "RaruRozez" of the office computer.
class BrowserForm : public QFrame, public Ui::BrowserForm
{
    Q_OBJECT

public:
    explicit BrowserForm(QWidget *parent = nullptr);

public slots:
    // Back to the home page.
    void onOpenSpedition();
};
