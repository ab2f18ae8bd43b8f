#pragma once

#include <QWidget>

#include "ui_versicherungform.h"

class GameForm;

// The company's insurance policy, shown once after the licence.
class VersicherungForm : public QWidget, public Ui::VersicherungForm
{
    Q_OBJECT

public:
    explicit VersicherungForm(GameForm *parent);
    // Writes the player's data of the running game onto the document.
    void fill();

signals:
    void closed();

public slots:
    void onCloseButtonClicked();
};
