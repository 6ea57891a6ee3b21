#include "lobby/xp_status_setting.h"

#include "engine/scene_object.h"
#include "engine/toggle.h"
#include "keno/engine/keno_game_interface.h"
#include "lobby/settings_binding.h"
#include "poker/round/app_settings.h"
#include "poker/round/game_interface.h"

void XPStatusSetting::Awake() {
  // The choice means something only where the open screen has a bar to show or hide.
  Object().SetActive(GameInterface::HasXpProgressBar() || KenoGameInterface::HasXpProgressBar());
  changed_ = settings_binding::BindToggle(xpProgressBarToggle, [](bool on) {
    AppSettings::SetGameScreenXpProgressBar(on);
    GameInterface::CheckXpProgressBarSettings();
    // The keno screen's bar follows the same choice.
    KenoGameInterface::CheckXpProgressBarSettings();
  });
}

void XPStatusSetting::OnEnable() { settings_binding::Show(xpProgressBarToggle, AppSettings::GameScreenXpProgressBar()); }
