#pragma once

#include "web/webpage.h"

// The company's website kept up to date by the advertising agency.
class SpeditionWebPage : public WebPage
{
    Q_OBJECT

public:
    SpeditionWebPage();

protected:
    QObject *createForm(const QString &classid) override;
};
