#pragma once

#include "ui_helpform.h"

#include <QFrame>

class MenuForm;

// The manual, a local HTML page below the data folder.
class HelpForm : public QFrame, public Ui::HelpForm
{
    Q_OBJECT

public:
    explicit HelpForm(MenuForm *menu);

    // "file:help/velkor4_handbuch.html", resolved against the data folder.
    static QUrl manualUrl();
};
