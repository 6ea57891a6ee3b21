#include "script_mode.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/script_runner.h"
#include "engine/stored_settings.h"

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
  // setting KEY INT: a stored player setting, for the scripts of optional features.
  engine::ScriptRunner::RegisterCommand("setting", [](const std::vector<std::string>& words, std::string& error) {
    int value = 0;
    if (words.size() != 3 ||
        std::from_chars(words[2].data(), words[2].data() + words[2].size(), value).ec != std::errc()) {
      error = "setting wants KEY INT";
      return false;
    }
    engine::StoredSettings::SetInt(words[1], value);
    return true;
  });
  engine::ScriptRunner runner(std::cout, std::cerr);
  const engine::ScriptRunner::Result result = runner.Run(*in);
  if (!result.ok) {
    std::fprintf(stderr, "tresmonte: script failed at %s\n", result.message.c_str());
    return 1;
  }
  return 0;
}
