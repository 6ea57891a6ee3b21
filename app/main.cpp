#include <cstdio>

int main() {
  std::puts("tresmonte: not built yet");
  return 1;
}
