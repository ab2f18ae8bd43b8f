#include "office/officeresources.h"

#include <QtGlobal>

static void initOfficeArt()
{
    Q_INIT_RESOURCE(office_art);
}

namespace OfficeResources {

void init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initOfficeArt();
    }
}

} // namespace OfficeResources
