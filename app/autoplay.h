#pragma once

#include <string>
#include <vector>

// `tresmonte --autoplay ...`: args are the arguments after the flag. Answers the exit code.
int RunAutoplay(const std::vector<std::string>& args);
