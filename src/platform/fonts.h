#pragma once

// The Windows fonts the screens name map to fonts Debian has: fontconfig maps
// Arial, Helvetica, Times New Roman and Courier New to Liberation; the rest
// are substituted here.
namespace Fonts {
void applySubstitutions();
}
