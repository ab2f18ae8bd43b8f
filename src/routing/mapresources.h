#pragma once

// The map window's compiled-in icons live in the static game library; this
// pulls them into every program that builds a map window.
namespace MapResources {
void init();
}
