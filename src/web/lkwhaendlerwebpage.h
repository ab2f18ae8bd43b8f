/*
 * Declares the web page that supplies the dealer's embedded form object.
 */
#pragma once

#include "web/webpage.h"

// The truck dealer's site.
class LkwHaendlerWebPage : public WebPage
{
    Q_OBJECT

public:
    LkwHaendlerWebPage();

protected:
    QObject *createForm(const QString &classid) override;
};
