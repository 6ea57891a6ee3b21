/*
 * Connects the seasonal card back toggle to its stored setting: Awake binds the changes, and
 * OnEnable shows the current value each time the object is enabled.
 */
#include "lobby/seasonal_card_back_setting.h"

#include <string>

#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/toggle.h"
#include "lobby/settings_binding.h"
#include "poker/round/app_settings.h"
#include "poker/round/settings_events.h"
#include "shell/app_constants.h"

void SeasonalCardBackSetting::Awake() {
  // The keno apps deal no cards.
  Object().SetActive(!AppConstants::IsKenoApp());
  changed_ = settings_binding::BindToggle(seasonalCardBackToggle, [](bool on) {
    engine::StoredSettings::SetInt(std::string(AppConstants::SettingsKeys::SeasonalCardBackEnabled), on ? 1 : 0);
    // The setting is stored first, so it is kept even when there is no SettingsEvents or nobody
    // listens.
    SettingsEvents* events = SettingsEvents::Instance();
    if (events && events->OnSeasonalCardBackChanged.HasSubscribers()) events->OnSeasonalCardBackChanged.Raise(on);
  });
}

void SeasonalCardBackSetting::OnEnable() { settings_binding::Show(seasonalCardBackToggle, AppSettings::SeasonalCardBack()); }
