#include "script_mode.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/parse_number.h"
#include "engine/script_runner.h"
#include "engine/stored_settings.h"

int RunScript(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fputs("tresmonte: --script wants one FILE (or - for standard input)\n", stderr);
    return 2;
  }
  const std::string& name = args.front();
  const auto refuse = [&name](const std::string& why) {
    std::fprintf(stderr, "tresmonte: cannot read script '%s': %s\n", name.c_str(), why.c_str());
    return 2;
  };
  std::ifstream file;
  std::istream* in = &std::cin;
  if (name != "-") {
    // A pipe is read as it comes; devices and folders are not scripts.
    std::error_code error;
    const auto type = std::filesystem::status(name, error).type();
    if (type == std::filesystem::file_type::directory) return refuse("it is a folder");
    if (!error && type != std::filesystem::file_type::regular && type != std::filesystem::file_type::fifo)
      return refuse("not a regular file");
    file.open(name);
    if (!file) return refuse(error ? error.message() : "it cannot be opened");
    in = &file;
  }
  // setting KEY INT: a stored player setting, for the scripts of optional features.
  engine::ScriptRunner::RegisterCommand("setting", [](const std::vector<std::string>& words, std::string& error) {
    const auto value = words.size() == 3 ? engine::ParseNumber<int>(words[2]) : std::nullopt;
    if (!value) {
      error = "setting wants KEY INT (a whole number)";
      return false;
    }
    if (words[1].empty()) {
      error = "setting wants a KEY that is not empty";
      return false;
    }
    engine::StoredSettings::SetInt(words[1], *value);
    return true;
  });
  // stored KEY INT: fails unless the stored player setting KEY holds INT (the launch count).
  engine::ScriptRunner::RegisterCommand("stored", [](const std::vector<std::string>& words, std::string& error) {
    const auto expected = words.size() == 3 ? engine::ParseNumber<int>(words[2]) : std::nullopt;
    if (!expected) {
      error = "stored wants KEY INT (a whole number)";
      return false;
    }
    if (!engine::StoredSettings::HasKey(words[1])) {
      error = "no stored setting " + words[1];
      return false;
    }
    const int actual = engine::StoredSettings::GetInt(words[1], 0);
    if (actual == *expected) return true;
    error = words[1] + " is " + std::to_string(actual) + ", not " + words[2];
    return false;
  });
  engine::ScriptRunner runner(std::cout, std::cerr);
  const engine::ScriptRunner::Result result = runner.Run(*in);
  if (result.unreadable) return refuse(result.message);
  if (!result.ok) {
    std::fprintf(stderr, "tresmonte: script failed at %s\n", result.message.c_str());
    return 1;
  }
  return 0;
}
