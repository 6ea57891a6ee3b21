#pragma once

#include <string>
#include <vector>

// `tresmonte --headless --script FILE`: args are the arguments after the flag. With profile, the
// CPU time of each frame is printed on exit. Answers the exit code.
int RunScript(const std::vector<std::string>& args, bool profile = false);

// Starts the first-play tutorial of the screen on show: the keno tutorial on a keno screen, the
// poker screen's own on a poker screen. False, with why, on a screen that has none.
bool StartScreenTutorial(std::string& error);
