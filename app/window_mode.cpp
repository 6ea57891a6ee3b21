/*
 * Runs the game in a window, either playing one scene until the window's loop ends or driving it
 * from a script. The window flags are first split off the command line into a WindowArguments, and
 * the words left over can then serve as the script's arguments. Both ways of running open the
 * window before they register or load scenes, and print the frame profile after the run. In script
 * mode the window adds its own commands to the shared script runner; these refer to locals of the
 * running function, so they have to be cleared before it returns.
 */
#include "window_mode.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/script_runner.h"
#include "engine/sdl/demo_scene.h"
#include "script_mode.h"
#include "tutorials/screen_tutorial.h"

namespace {

// Also the exit code when no window opens; the same value RunScript returns for bad arguments.
constexpr int kUsageError = 2;
// The start-up scene: the numbered steps behind the loading screen, then the default game.
constexpr const char* kStartScene = "Mother";

// Splits at the first 'x': "800x600" gives 800 from the characters before index 3 and 600 from
// those after it. Width and height may already be overwritten when this returns false, so a caller
// must drop them then.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const auto [wEnd, wError] = std::from_chars(begin, begin + x, width);
  const auto [hEnd, hError] = std::from_chars(begin + x + 1, begin + text.size(), height);
  // The end pointers must reach the split and the end of the text, which refuses "800x600px" and
  // "800x600x2", where the number itself parses but characters are left over.
  return wError == std::errc() && hError == std::errc() && wEnd == begin + x && hEnd == begin + text.size() &&
         width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

// The scene the window opens, or empty after saying why.
std::string ChooseScene(const std::string& game) {
  engine::SceneManager& scenes = engine::Engine::Instance().Scenes();
  // Registered before the lookup, so that --game can name the demo and the fallback below has a
  // builder.
  scenes.RegisterBuilder(engine::sdl::kDemoSceneName, engine::sdl::BuildDemoScene);
  if (!game.empty()) {
    if (scenes.HasBuilder(game)) return game;
    std::string known;
    for (const std::string& name : scenes.BuilderNames()) known += (known.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "tresmonte: no screen named '%s'; --game takes one of: %s\n", game.c_str(), known.c_str());
    return {};
  }
  return scenes.HasBuilder(kStartScene) ? kStartScene : engine::sdl::kDemoSceneName;
}

void PrintProfile(const engine::sdl::Window& window, const WindowArguments& arguments) {
  if (!arguments.options.profile) return;
  std::printf("profile: main thread %s\n", window.Profile().Summary().c_str());
  std::printf("profile: whole process %s\n", window.ProcessProfile().Summary().c_str());
  std::printf("profile: whole process, drawn frames %s\n", window.DrawnProcessProfile().Summary().c_str());
  std::printf("profile: whole process, unchanged frames %s\n", window.UnchangedProcessProfile().Summary().c_str());
  for (const auto& [label, frames] : window.LabelledProfiles())
    std::printf("profile: main thread, %s: %s\n", label.c_str(), frames.Summary().c_str());
}

// profile LABEL: the frames that follow count under LABEL too, until profile end; profile last
// LABEL: the frame just run does (after an until, the frame in which its expectation came true).
bool ProfileCommand(engine::sdl::Window& window, bool profiling, const std::vector<std::string>& args,
                    std::string& error) {
  // args[0] is the command's own name, so "profile last deal" has three words. "profile last" has
  // two and counts the following frames under the label "last".
  const bool last = args.size() == 3 && args[1] == "last";
  if (!last && args.size() != 2) {
    error = "profile wants LABEL, end or last LABEL";
    return false;
  }
  if (!profiling) {
    error = "profile needs --profile";
    return false;
  }
  if (last) window.CountLastFrameAs(args[2]);
  else window.CountFramesAs(args[1] == "end" ? std::string() : args[1]);
  return true;
}

}  // namespace

// Flags are read from left to right and a later one wins: --tablet after --size replaces the size.
// Unknown words keep their order in args, for the caller to judge.
std::optional<WindowArguments> TakeWindowArguments(std::vector<std::string>& args) {
  WindowArguments window;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--size" || arg == "--game") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "tresmonte: %s needs a value\n", arg.c_str());
        return std::nullopt;
      }
      // Steps past the value, so it is not read as a flag itself: "--game --tutorial" asks for a
      // screen named "--tutorial".
      const std::string& value = args[++i];
      if (arg == "--game") {
        window.game = value;
      } else if (!ParseSize(value, window.options.width, window.options.height)) {
        std::fprintf(stderr, "tresmonte: --size wants WIDTHxHEIGHT (64 to 8192 each), not '%s'\n", value.c_str());
        return std::nullopt;
      }
    } else if (arg == "--tablet") {
      window.options.width = kTabletWidth;
      window.options.height = kTabletHeight;
    } else if (arg == "--profile") {
      window.options.profile = true;
    } else if (arg == "--tutorial") {
      window.tutorial = true;
    } else {
      rest.push_back(arg);
    }
  }
  // Replaced only after the loop, because arg and value refer into args. A bad --size or a missing
  // value therefore returns with args untouched.
  args = std::move(rest);
  if (window.tutorial && window.game.empty()) {
    std::fputs("tresmonte: --tutorial needs --game NAME\n", stderr);
    return std::nullopt;
  }
  return window;
}

int RunWindow(const WindowArguments& arguments) {
  engine::sdl::Window window;
  if (!window.Open(arguments.options)) {
    std::fputs("tresmonte: cannot open a window (no display?)\n", stderr);
    return kUsageError;
  }
  const std::string scene = ChooseScene(arguments.game);
  if (scene.empty()) return kUsageError;
  engine::SceneManager& scenes = engine::Engine::Instance().Scenes();
  // Declared outside the if, so that the subscription is held while the window runs.
  engine::Subscription tutorialOnLoad;
  if (arguments.tutorial) {
    // Subscribed before the load below, so that the first load is not missed. The tutorial is
    // started again whenever this scene is loaded again; a failed start is only reported and the
    // window runs on.
    tutorialOnLoad = scenes.sceneLoaded.Subscribe([scene](const std::string& loaded, int) {
      if (loaded != scene) return;
      std::string error;
      if (!ScreenTutorial::Start(error)) std::fprintf(stderr, "tresmonte: --tutorial: %s\n", error.c_str());
    });
  }
  scenes.Load(scene);
  const int code = window.Run();
  PrintProfile(window, arguments);
  return code;
}

// Takes the arguments by value because it changes them: vsync goes off so that a script's frames
// do not wait for the display's refresh.
int RunScriptInWindow(WindowArguments arguments, const std::vector<std::string>& scriptArgs) {
  if (!arguments.game.empty() || arguments.tutorial) {
    std::fputs("tresmonte: --game does not go with --script: the script loads its screens\n", stderr);
    return kUsageError;
  }
  arguments.options.vsync = false;
  engine::sdl::Window window;
  if (!window.Open(arguments.options)) {
    std::fputs("tresmonte: cannot open a window (no display?)\n", stderr);
    return kUsageError;
  }
  // The script loads its own screens; the demo is among them.
  engine::Engine::Instance().Scenes().RegisterBuilder(engine::sdl::kDemoSceneName, engine::sdl::BuildDemoScene);
  engine::ScriptRunner::RegisterCommand("screenshot", [&window](const std::vector<std::string>& args, std::string& error) {
    // The picture is always a PNG; another name would only hide what the file holds.
    const auto isPng = [](const std::string& name) {
      // A bare ".png" is refused for want of a name, and so is "A.PNG", as the comparison is
      // case-sensitive.
      return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    };
    if (args.size() != 2 || !isPng(args[1])) {
      error = "screenshot wants FILE.png";
      return false;
    }
    return window.Screenshot(args[1], error);
  });
  // checktexts [LABEL]: fails when a text of the frame leaves its box or prints over another.
  // TRESMONTE_CHECKTEXTS_ART=off leaves out the pictures drawn over texts, for screens not yet mended.
  const char* art = std::getenv("TRESMONTE_CHECKTEXTS_ART");
  // Only the exact value "off" counts; unset or anything else keeps the pictures in the check.
  const bool artOverText = !(art && std::string(art) == "off");
  // The label only marks the message, as in "texts lobby at 1280x720:", with one fault on each
  // line after it.
  engine::ScriptRunner::RegisterCommand("checktexts", [&window, artOverText](const std::vector<std::string>& args, std::string& error) {
    const std::vector<std::string> faults = window.TextFaults(artOverText);
    if (faults.empty()) return true;
    error = "texts " + (args.size() > 1 ? args[1] + " " : std::string()) + "at " + std::to_string(engine::Screen::Width()) +
            "x" + std::to_string(engine::Screen::Height()) + ":";
    for (const std::string& fault : faults) error += "\n  " + fault;
    return false;
  });
  // checkart [PATH]: fails where a picture that holds detail (a card, a ball, a figure) shows as one
  // flat colour; with PATH only the pictures inside that object (a dialog over a game) count.
  engine::ScriptRunner::RegisterCommand("checkart", [&window](const std::vector<std::string>& args, std::string& error) {
    if (args.size() > 2) {
      error = "checkart wants at most a PATH";
      return false;
    }
    // Null stands for the whole frame when no PATH was given, but for a failed lookup when one
    // was, hence the second test of the word count.
    const engine::SceneObject* within = args.size() == 2 ? engine::ScriptRunner::Resolve(args[1], error) : nullptr;
    if (args.size() == 2 && !within) return false;
    const auto faults = window.ArtFaults(within, error);
    // No value means the check itself failed; an empty list means it ran and found nothing.
    if (!faults) return false;
    if (faults->empty()) return true;
    error = "pictures " + (args.size() > 1 ? args[1] + " " : std::string()) + "at " +
            std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()) + ":";
    for (const std::string& fault : *faults) error += "\n  " + fault;
    return false;
  });
  engine::ScriptRunner::RegisterCommand("profile", [&window, &arguments](const std::vector<std::string>& args, std::string& error) {
    return ProfileCommand(window, arguments.options.profile, args, error);
  });
  // The profile parameter stays false even under --profile: with true, RunScript would put its own
  // timer in the engine's present pass and clear that pass afterwards. The window's figures are
  // printed below instead, also after a failed script.
  const int code = RunScript(scriptArgs);
  // The commands above hold references to window and arguments, which end with this function.
  engine::ScriptRunner::ClearCommands();
  PrintProfile(window, arguments);
  return code;
}
