#pragma once

#include "ui_progressform.h"

#include <QFrame>

class MenuForm;

// The menu screen's progress page: a bar from 0 to 100 and a line of text,
// on which a new or loaded game reports its construction.
class ProgressForm : public QFrame, public Ui::ProgressForm
{
    Q_OBJECT

public:
    explicit ProgressForm(MenuForm *menu);

    void setValue(int value);
    void setText(const QString &text);
};
