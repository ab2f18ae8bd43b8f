#pragma once

#include "web/webpage.h"

// Stands in for a site that is not part of this build: a local page saying
// the site is being built. site is the key the page names it by
// ("admigs", "charter", ...).
class BaustelleWebPage : public WebPage
{
    Q_OBJECT

public:
    explicit BaustelleWebPage(const QString &site);
};
