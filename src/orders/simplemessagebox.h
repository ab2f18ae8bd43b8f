#pragma once

#include "ui_simplemessagebox.h"

#include <QWidget>

// The in-game message box: a text and one OK button. Its owner creates it as
// a child, wraps it in a DesktopWindow, writes m_textLabel, connects
// m_okButton and the window's close button to one slot, and shows and hides
// the window.
class SimpleMessageBox : public QWidget, public Ui::SimpleMessageBox
{
    Q_OBJECT

public:
    explicit SimpleMessageBox(QWidget *parent = nullptr);
};
