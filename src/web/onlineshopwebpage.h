/*
 * Ties the shop's local site to the form embedded in it.
 */
#pragma once

#include "web/webpage.h"

// The online shop's site.
class OnlineshopWebPage : public WebPage
{
    Q_OBJECT

public:
    OnlineshopWebPage();

protected:
    QObject *createForm(const QString &classid) override;
};
