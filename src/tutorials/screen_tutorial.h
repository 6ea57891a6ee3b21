#pragma once

#include <string>

// The first-play tutorial of the game screen on show, whichever kind of screen it is. The
// tutorial offer, the help dialog and the test entries all start it here. Main thread only.
namespace ScreenTutorial {

// The screen on show has a tutorial that is not running and its round is at rest.
bool CanStart();
// Starts it; false with the reason when the screen has none.
bool Start(std::string& error);
// Lets the help and the tutorial offer start it.
void Install();

}  // namespace ScreenTutorial
