/*
 * Registers the company_art Qt resource on the first init() call only.
 */
#include "company/companyresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be expanded outside any namespace, hence this global wrapper.
static void initCompanyArt()
{
    Q_INIT_RESOURCE(company_art);
}

namespace CompanyResources {

void init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initCompanyArt();
    }
}

} // namespace CompanyResources
