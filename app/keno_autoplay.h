#pragma once

#include <string>
#include <vector>

// `tresmonte --keno-autoplay TABLE --spots K --games G --seed S`: args are the arguments after
// the flag, the table first. Answers the exit code (2 for bad input).
int RunKenoAutoplay(const std::vector<std::string>& args);
