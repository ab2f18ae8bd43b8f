/*
 * A static flag keeps repeated init() calls from registering the resource twice.
 */
#include "organiser/organiserresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be expanded outside any namespace, so this wrapper stays at file scope.
static void initOrganiserArt()
{
    Q_INIT_RESOURCE(organiser_art);
}

namespace OrganiserResources {

void init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initOrganiserArt();
    }
}

} // namespace OrganiserResources
