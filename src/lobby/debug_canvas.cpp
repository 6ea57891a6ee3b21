/*
 * Fills in the version label, then lets a routine blink the warning and a game-menu subscription
 * restart or stop that blinking, both begun in Start.
 */
#include "lobby/debug_canvas.h"

#include <string>

#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/game_menu.h"
#include "shell/app_constants.h"

void DebugCanvas::Start() {
  Object().DontDestroyOnLoad();
  // The desktop build labels itself as the phone builds other than Android do.
  if (versionNumber) versionNumber->text = "iOS V" + std::string(ApplicationInfo::VersionNumber());
  flashRoutine = StartRoutine(Flash());
  gameMenu_ = GameMenu::OnStateChanged().Subscribe([this](bool open) { OnGameMenuStateChanged(open); });
  Object().Destroy();
}

// The callback captures this, so it must not stay subscribed once the component is disabled.
void DebugCanvas::OnDisable() { gameMenu_.Reset(); }

engine::Routine DebugCanvas::Flash() {
  for (int toggle = 1; toggle <= FlashToggles; ++toggle) {
    co_await engine::Seconds(waitForOneSecond);
    if (developmentBuildWarning) developmentBuildWarning->SetActive(!developmentBuildWarning->ActiveSelf());
  }
  // Five toggles from hidden end on visible, so the last state is forced instead of left to the
  // count.
  if (developmentBuildWarning) developmentBuildWarning->SetActive(false);
}

void DebugCanvas::OnGameMenuStateChanged(bool open) {
  // Stopping first keeps two routines from toggling the same object; a stopped one never reaches
  // its final hide, hence the branch below.
  StopFlash();
  if (open) {
    flashRoutine = StartRoutine(Flash());
  } else if (developmentBuildWarning) {
    developmentBuildWarning->SetActive(false);
  }
}

void DebugCanvas::StopFlash() {
  StopRoutine(flashRoutine);
  flashRoutine = {};
}
