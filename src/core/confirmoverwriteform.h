#pragma once

#include "ui_confirmoverwriteform.h"

#include <QFrame>

// The save page's question before an existing savegame is overwritten.
class ConfirmOverwriteForm : public QFrame, public Ui::ConfirmOverwriteForm
{
    Q_OBJECT

public:
    explicit ConfirmOverwriteForm(QWidget *parent);
};
