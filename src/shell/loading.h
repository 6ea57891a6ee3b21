#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

// The one scene-loading coordinator: the app's first load behind the start-up screen and every
// later game load behind the loading screen. Main thread only.
class Loading : public engine::Component {
public:
  using Callback = std::function<void()>;

  static Loading* Instance();
  // The first load has completed and no daily bonus is showing.
  static bool IsAppInitialised();
  static bool IsLoading();
  // Raised with the new value each time the loading flag is set, just before it takes it.
  static engine::Event<bool>& OnLoadStateChange();

  // Loads the default game's scene behind the start-up screen (the first load).
  static void LoadDefaultGame();
  // Ends once the lobby's game menu exists and no packaged picture is loading.
  static engine::Routine WaitForGameLoad();
  // Forwards start-up progress to the loading screen's bar; nothing without a loading screen.
  static void ShowLoadingState(const std::string& message, int currStep, int numSteps);

  static void ResetForTests();
};
