/*
 * Registers the map's compiled-in icons on the first call only.
 */
#include "routing/mapresources.h"

#include <QtGlobal>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used within one.
static void initMapArt()
{
    Q_INIT_RESOURCE(map_art);
}

namespace MapResources {

void init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initMapArt();
    }
}

} // namespace MapResources
