#pragma once

#include "web/webpage.h"

// The business bank's site: statement, standing orders, credits and the
// transfer as forms embedded in its pages.
class GeschaeftsbankWebPage : public WebPage
{
    Q_OBJECT

public:
    GeschaeftsbankWebPage();

protected:
    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) override;
};
