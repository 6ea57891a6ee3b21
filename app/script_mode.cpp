#include "script_mode.h"

#include <cstdio>

int RunScript(const std::vector<std::string>& /*args*/) {
  std::fputs("script mode is not built yet\n", stderr);
  return 2;
}
