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
    QObject *createForm(const QString &classid) override;
};
