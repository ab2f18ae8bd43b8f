#pragma once

#include "web/webpage.h"

// The truck dealer's site.
class LkwHaendlerWebPage : public WebPage
{
    Q_OBJECT

public:
    LkwHaendlerWebPage();

protected:
    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) override;
};
