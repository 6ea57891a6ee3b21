#include "autoplay.h"

#include <cstdio>

int RunAutoplay(const std::vector<std::string>& /*args*/) {
  std::fputs("autoplay is not built yet\n", stderr);
  return 2;
}
