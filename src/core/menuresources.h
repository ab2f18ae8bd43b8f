#pragma once

// The menu's compiled-in pictures and style sheet live in the static game
// library; this pulls them into every program that shows the menu.
namespace MenuResources {
void init();
}
