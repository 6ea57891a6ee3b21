#pragma once

#include <string>
#include <vector>

// `tresmonte --headless --script FILE`: args are the arguments after the flag. With profile, the
// CPU time of each frame is printed on exit. Answers the exit code.
int RunScript(const std::vector<std::string>& args, bool profile = false);

