#pragma once

// Compiles in the company windows' pictures (":/desktop/...", ":/praemien/...")
// once; every company window calls it before it builds its layout.
namespace CompanyResources {
void init();
}
