#pragma once

#include "web/webpage.h"

#include <QPointer>

class BrowserForm;

// The browser's start page with a button for every site.
class RarurozezWebPage : public WebPage
{
    Q_OBJECT

public:
    // browser: the browser whose slots the start page's buttons drive.
    explicit RarurozezWebPage(BrowserForm *browser = nullptr);

protected:
    QObject *createForm(const QString &classid) override;

private:
    QPointer<BrowserForm> m_browser;
};
