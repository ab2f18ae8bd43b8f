#pragma once

#include "web/webpage.h"

// The private bank's site: statement, standing orders, credits and the
// transfer as forms embedded in its pages.
class PrivatbankWebPage : public WebPage
{
    Q_OBJECT

public:
    PrivatbankWebPage();

protected:
    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) override;
};
