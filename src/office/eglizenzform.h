#pragma once

#include <QWidget>

#include "ui_eglizenzform.h"

class GameForm;

// The company's EU transport licence, shown once at the first start.
class EGLizenzForm : public QWidget, public Ui::EGLizenzForm
{
    Q_OBJECT

public:
    explicit EGLizenzForm(GameForm *parent);
    // Writes the player's data of the running game onto the document.
    void fill();

signals:
    void closed();

public slots:
    void onCloseButtonClicked();
};
