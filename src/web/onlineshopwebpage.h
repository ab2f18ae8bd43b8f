#pragma once

#include "web/webpage.h"

// The online shop's site.
class OnlineshopWebPage : public WebPage
{
    Q_OBJECT

public:
    OnlineshopWebPage();

protected:
    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) override;
};
