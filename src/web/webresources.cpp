/*
 * Registers the compiled-in web pictures once, however often init() is called.
 */
#include "web/webresources.h"

#include <QtGlobal>

// Stands outside the namespace because Q_INIT_RESOURCE declares a function that must be global.
static void initWebArt()
{
    Q_INIT_RESOURCE(web_art);
}

namespace WebResources {

void init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initWebArt();
    }
}

} // namespace WebResources
