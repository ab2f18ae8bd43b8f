#pragma once

#include "ui_webstartseiteform.h"

#include <QWidget>

class BrowserForm;

// The start page's form: the page frame, a hint on the company's own web
// site and a button for every site, each opening it in the browser.
class WebstartseiteForm : public QWidget, public Ui::WebstartseiteForm
{
    Q_OBJECT

public:
    // browser: the browser that shows this page; without one the buttons
    // stay unconnected.
    explicit WebstartseiteForm(BrowserForm *browser = nullptr, QWidget *parent = nullptr);

public slots:
    // Page scripts call public slots by name and find this one before
    // QObject's: a script cannot delete the object under the code that uses
    // it. Code that disposes of it deletes it or calls QObject::deleteLater()
    // by its full name (the web engine does, through a base pointer).
    void deleteLater();
};
