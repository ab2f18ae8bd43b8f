#pragma once

#include "web/webpage.h"

// The company's simple website: a banner with its name.
class SpeditionSchlechtWebPage : public WebPage
{
    Q_OBJECT

public:
    SpeditionSchlechtWebPage();

protected:
    QObject *createForm(const QString &classid) override;
};
