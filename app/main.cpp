#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "script_mode.h"

namespace {

constexpr int kUsageError = 2;
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

struct Options {
  bool headless = false;
  std::int64_t frames = 0;
  std::optional<std::uint64_t> seed;
};

void PrintUsage() {
  std::fputs(
      "usage: tresmonte [--headless] [--frames N] [--seed S]\n"
      "       tresmonte --autoplay ...\n"
      "       tresmonte --script FILE\n",
      stderr);
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Answers the options, or nullopt after printing what was wrong.
std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--frames" || arg == "--seed";
    if (takesValue && i + 1 >= args.size()) {
      std::fprintf(stderr, "tresmonte: %s needs a value\n", arg.c_str());
      return std::nullopt;
    }
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      const auto frames = ParseNumber<std::int64_t>(args[++i]);
      if (!frames || *frames < 0) {
        std::fprintf(stderr, "tresmonte: --frames wants a whole number of 0 or more, not '%s'\n",
                     args[i].c_str());
        return std::nullopt;
      }
      options.frames = *frames;
    } else if (arg == "--seed") {
      const auto seed = ParseNumber<std::uint64_t>(args[++i]);
      if (!seed) {
        std::fprintf(stderr, "tresmonte: --seed wants a whole number of 0 or more, not '%s'\n",
                     args[i].c_str());
        return std::nullopt;
      }
      options.seed = *seed;
    } else {
      std::fprintf(stderr, "tresmonte: unknown argument '%s'\n", arg.c_str());
      return std::nullopt;
    }
  }
  return options;
}

int RunHeadless(const Options& options) {
  engine::Engine& engine = engine::Engine::Instance();
  engine::SceneManager& scenes = engine.Scenes();
  scenes.RegisterBuilder("Boot", [](engine::Scene&) {});
  scenes.Load("Boot");
  for (std::int64_t frame = 0; frame < options.frames; ++frame) engine.Step(kHeadlessFrameSeconds);
  return 0;
}

// The arguments without "--headless" and without the mode flag, the flag's value first.
std::vector<std::string> ModeArguments(const std::vector<std::string>& args, std::size_t flagAt) {
  std::vector<std::string> rest;
  if (flagAt + 1 < args.size()) rest.push_back(args[flagAt + 1]);
  for (std::size_t i = 0; i < args.size(); ++i)
    if (i != flagAt && i != flagAt + 1 && args[i] != "--headless") rest.push_back(args[i]);
  return rest;
}

std::optional<std::size_t> FindFlag(const std::vector<std::string>& args, std::string_view flag) {
  for (std::size_t i = 0; i < args.size(); ++i)
    if (args[i] == flag) return i;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto at = FindFlag(args, "--autoplay")) return RunAutoplay(ModeArguments(args, *at));
  if (const auto at = FindFlag(args, "--script")) {
    if (*at + 1 >= args.size()) {
      std::fputs("tresmonte: --script needs a file\n", stderr);
      PrintUsage();
      return kUsageError;
    }
    return RunScript(ModeArguments(args, *at));
  }

  const std::optional<Options> options = ParseOptions(args);
  if (!options) {
    PrintUsage();
    return kUsageError;
  }
  if (options->seed) engine::Random::InitState(*options->seed);
  if (!options->headless) {
    std::fputs("tresmonte: the desktop window is not built yet; use --headless\n", stderr);
    return 1;
  }
  return RunHeadless(*options);
}
