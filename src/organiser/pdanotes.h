#pragma once

#include <QWidget>

#include "ui_pdanotes.h"

class PdaFrame;

// The notes page; every change is stored in the model at once.
class PdaNotes : public QWidget, public Ui::PdaNotes
{
    Q_OBJECT

public:
    explicit PdaNotes(PdaFrame *frame);

public slots:
    void onNotizTextChanged();
};
