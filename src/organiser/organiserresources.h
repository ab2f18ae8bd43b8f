#pragma once

// Registers the organiser's compiled-in pictures (the library is static).
namespace OrganiserResources {
void init();
}
