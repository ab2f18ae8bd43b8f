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
    QObject *createForm(const QString &classid) override;
};
