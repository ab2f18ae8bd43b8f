#pragma once

#include "ui_yesnomessagebox.h"

#include <QWidget>

// The in-game question box: a text, "Ok" and "Abbrechen". Its owner creates
// it as a child, wraps it in a DesktopWindow, writes m_textLabel, connects
// m_okButton to its yes reaction and both m_cancelButton and the window's
// close button to its no reaction, and shows and hides the window.
class YesNoMessageBox : public QWidget, public Ui::YesNoMessageBox
{
    Q_OBJECT

public:
    explicit YesNoMessageBox(QWidget *parent = nullptr);
};
