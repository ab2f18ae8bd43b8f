#pragma once

// The browser's compiled-in pictures live in the game library; a static
// library's resources must be registered by hand.
namespace WebResources {
void init();
}
