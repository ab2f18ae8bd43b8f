/*
 * Sets the German default locale first, then registers the font substitutions.
 */
#include "platform/appsetup.h"

#include "platform/fonts.h"
#include "platform/locale.h"

namespace AppSetup {

void apply()
{
    GermanLocale::apply();
    Fonts::applySubstitutions();
}

} // namespace AppSetup
