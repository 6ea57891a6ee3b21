#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/window.h"

// The shape --tablet gives, with or without a window.
inline constexpr int kTabletWidth = 1536;
inline constexpr int kTabletHeight = 2048;

struct WindowArguments {
  engine::sdl::WindowOptions options;
  std::string game;  // the scene to open; empty: the poker screen, else the demo
  bool tutorial = false;  // start that screen's tutorial once it is loaded
};

// Takes the window's flags out of args: --size WxH, --tablet, --profile, --game NAME, --tutorial.
// nullopt after printing what was wrong.
std::optional<WindowArguments> TakeWindowArguments(std::vector<std::string>& args);

// Opens the window on the chosen screen and runs until it is closed. Answers the exit code.
int RunWindow(const WindowArguments& window);
// Runs a script (the arguments RunScript takes) against the window, with a screenshot command.
int RunScriptInWindow(WindowArguments window, const std::vector<std::string>& scriptArgs);
