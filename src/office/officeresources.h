#pragma once

// The office screen's compiled-in pictures and style live in the game
// library; a static library's resources must be registered by hand.
namespace OfficeResources {
void init();
// Decodes the pictures the office's style sheets name and the office
// pictures of every size in idle time (while the main menu shows), a few
// milliseconds per pass of the event loop.
void warmPictures();
}
