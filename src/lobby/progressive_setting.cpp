/*
 * Ties the jackpot toggle to the stored setting: Awake settles the visibility and listens for
 * changes, and OnEnable shows the stored value again.
 */
#include "lobby/progressive_setting.h"

#include "engine/scene_object.h"
#include "engine/toggle.h"
#include "lobby/settings_binding.h"
#include "poker/round/app_settings.h"
#include "services/gameserver/contest_controller.h"
#include "shell/app_constants.h"

void ProgressiveSetting::Awake() {
  Object().SetActive(AppConstants::FeatureEnabled::Progressives() && !ContestController::InContest());
  changed_ = settings_binding::BindToggle(progressiveJackpotsToggle, [](bool on) {
    // Stored before the event is raised, so subscribers that read AppSettings see the new value.
    AppSettings::SetProgressiveJackpots(on);
    if (AppSettings::OnProgressiveJackpotsChanged.HasSubscribers()) AppSettings::OnProgressiveJackpotsChanged.Raise(on);
  });
}

void ProgressiveSetting::OnEnable() { settings_binding::Show(progressiveJackpotsToggle, AppSettings::ProgressiveJackpots()); }
