#include "script_mode.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/script_runner.h"

int RunScript(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fputs("tresmonte: --script wants one FILE (or - for standard input)\n", stderr);
    return 2;
  }
  std::ifstream file;
  std::istream* in = &std::cin;
  if (args.front() != "-") {
    file.open(args.front());
    if (!file) {
      std::fprintf(stderr, "tresmonte: cannot read script '%s'\n", args.front().c_str());
      return 2;
    }
    in = &file;
  }
  engine::ScriptRunner runner(std::cout, std::cerr);
  const engine::ScriptRunner::Result result = runner.Run(*in);
  if (!result.ok) {
    std::fprintf(stderr, "tresmonte: script failed at %s\n", result.message.c_str());
    return 1;
  }
  return 0;
}
