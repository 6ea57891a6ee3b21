#include "shell/addressable_utilities.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/time.h"
#include "shell/addressable_sprite_loader.h"

void AddressableUtilities::Initialise() {
  // Once per catalogue: a catalogue that was reset (a new test world) is read again.
  if (started_ && engine::Content::IsInitialized()) return;
  started_ = true;
  if (engine::Content::IsInitialized()) {
    // Already read (by the window, or a test): finish in a later frame, as a real start does.
    engine::Engine::Instance().StartRoutine([]() -> engine::Routine {
      co_await engine::NextFrame();
      OnContentReady();
    }());
    return;
  }
  engine::Content::Initialize([](bool) { OnContentReady(); });
}

void AddressableUtilities::OnContentReady() {
  initialised_ = true;
  AddressableSpriteLoadManager::OnInitialised();
  engine::Log::Info(fmt::format("Packaged content ready at {:.2f} s", engine::Time::RealtimeSinceStartup()));
}

void AddressableUtilities::ResetForTests() {
  initialised_ = false;
  started_ = false;
}
