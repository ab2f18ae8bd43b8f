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
};
