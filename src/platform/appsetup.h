#pragma once

// The set-up every process of the game applies right after its application
// object exists: German locale and font substitutions.
namespace AppSetup {
void apply();
}
