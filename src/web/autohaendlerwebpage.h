/*
 * Declares the page type that supplies the dealer's form on request.
 */
#pragma once

#include "web/webpage.h"

// The car dealer's site.
class AutohaendlerWebPage : public WebPage
{
    Q_OBJECT

public:
    AutohaendlerWebPage();

protected:
    QObject *createForm(const QString &classid) override;
};
