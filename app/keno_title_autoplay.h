#pragma once

#include <string>
#include <vector>

// `tresmonte --keno-title-autoplay SCREEN --spots K --games G --seed S`: plays G games of a keno
// screen as a player would, through its own buttons, and prints the return with its standard
// error. args are the arguments after the flag, the screen first. Answers the exit code (2 for
// bad input, 1 when the screen stops playing).
int RunKenoTitleAutoplay(const std::vector<std::string>& args);
