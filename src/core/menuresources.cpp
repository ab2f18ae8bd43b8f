/*
 * Registers the compiled-in menu pictures once per process, however often init() is called.
 */
#include "core/menuresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must not be used inside a namespace, hence this global function.
static void initMenuArt()
{
    Q_INIT_RESOURCE(menu_art);
}

namespace MenuResources {

void init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initMenuArt();
    }
}

} // namespace MenuResources
