#pragma once

#include "web/webpage.h"

// The car dealer's site.
class AutohaendlerWebPage : public WebPage
{
    Q_OBJECT

public:
    AutohaendlerWebPage();

protected:
    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) override;
};
