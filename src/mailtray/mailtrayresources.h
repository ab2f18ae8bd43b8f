#pragma once

// The mail tray window's compiled-in pictures and style live in the game
// library; a static library's resources must be registered by hand.
namespace MailtrayResources {
void init();
}
