/*
 * Declares a WebPage that supplies the freight exchange's native form itself.
 */
#pragma once

#include "web/webpage.h"

// The freight exchange's site.
class FrachtboerseWebPage : public WebPage
{
    Q_OBJECT

public:
    FrachtboerseWebPage();

protected:
    QObject *createForm(const QString &classid) override;
};
