#pragma once

#include "web/webpage.h"

// The permits office's site with its permit and quota forms.
class AdmigsWebPage : public WebPage
{
    Q_OBJECT

public:
    AdmigsWebPage();

protected:
    QObject *createForm(const QString &classid) override;
};
