#pragma once

#include "web/webpage.h"

// The freight exchange's site.
class FrachtboerseWebPage : public WebPage
{
    Q_OBJECT

public:
    FrachtboerseWebPage();

protected:
    QObject *createPlugin(const QString &classid, const QUrl &url, const QStringList &paramNames,
                          const QStringList &paramValues) override;
};
