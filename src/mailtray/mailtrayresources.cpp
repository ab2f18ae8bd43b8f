/*
 * Registers the mail tray's resources on the first init() call; later calls do nothing.
 */
#include "mailtray/mailtrayresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must not expand inside a namespace, hence this global helper.
static void initMailtrayArt()
{
    Q_INIT_RESOURCE(mailtray_art);
}

namespace MailtrayResources {

void init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initMailtrayArt();
    }
}

} // namespace MailtrayResources
