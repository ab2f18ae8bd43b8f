#pragma once

#include <QWidget>

#include "ui_pdamainmenu.h"

class PdaFrame;

// The organiser's start page: one button per application.
class PdaMainmenu : public QWidget, public Ui::PdaMainmenu
{
    Q_OBJECT

public:
    explicit PdaMainmenu(PdaFrame *frame);
};
