#pragma once

#include <string>
#include <vector>

// `tresmonte --script FILE`: args are the arguments after the flag. Answers the exit code.
int RunScript(const std::vector<std::string>& args);
