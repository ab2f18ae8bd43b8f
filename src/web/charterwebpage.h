#pragma once

#include "web/webpage.h"

// The charter broker's site with its air, rail and sea forms.
class CharterWebPage : public WebPage
{
    Q_OBJECT

public:
    CharterWebPage();

protected:
    QObject *createForm(const QString &classid) override;
};
