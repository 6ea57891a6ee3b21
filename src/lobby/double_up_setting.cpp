/*
 * Decides once, at Awake, whether the setting is shown, and ties its toggle to the stored choice.
 * A change is stored before the event is raised, so a listener that reads the setting finds the
 * new value. Each enable shows the stored choice again.
 */
#include "lobby/double_up_setting.h"

#include "engine/scene_object.h"
#include "engine/toggle.h"
#include "lobby/settings_binding.h"
#include "poker/round/app_settings.h"
#include "services/gameserver/contest_controller.h"
#include "shell/app_constants.h"

void DoubleUpSetting::Awake() {
  Object().SetActive(AppConstants::FeatureEnabled::DoubleUp() && !ContestController::InContest());
  changed_ = settings_binding::BindToggle(doubleUpToggle, [](bool on) {
    AppSettings::SetDoubleUp(on);
    if (OnDoubleUpToggleChanged.HasSubscribers()) OnDoubleUpToggleChanged.Raise(on);
  });
}

void DoubleUpSetting::OnEnable() { settings_binding::Show(doubleUpToggle, AppSettings::DoubleUp()); }
