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
    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) override;

private:
    QPointer<BrowserForm> m_browser;
};
