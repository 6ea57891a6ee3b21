/*
 * Turns text typed into input fields into calls on the experience, daily bonus, settings and
 * logging code. Awake ties the field's end of edit to the virtual OnSetInputValue, so a subclass
 * supplies just its own parsing and effect. The numeric handlers drop text that does not parse and
 * leave the state as it was. The two daily bonus handlers store first and then redraw their label
 * from storage.
 */
#include "economy/input_field_tests.h"

#include <cstdint>

#include <fmt/format.h>

#include "economy/app_investigator_bridge.h"
#include "economy/daily_bonus_system.h"
#include "economy/xp_manager.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/input_field.h"
#include "engine/parse_number.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "shell/log_manager.h"

void InputFieldTest::Awake() {
  if (input) endEdit_ = input->onEndEdit.Subscribe([this](const std::string& text) { OnSetInputValue(text); });
  Object().Destroy();
}

void AddExperienceTest::OnSetInputValue(const std::string& text) {
  if (text.empty()) {
    XPManager::AddXP(0);
    return;
  }
  if (const auto amount = engine::ParseNumber<int>(text)) XPManager::AddXP(*amount);
}

void DailyBonusStreakTest::OnSetInputValue(const std::string& text) {
  const auto streak = engine::ParseNumber<int>(text);
  if (!streak) return;
  DailyBonusSystem::SetDailyStreak(*streak);
  // ShowCurrent reads the saved streak, so the save has to come before the redraw.
  DailyBonusSystem::SaveDailyStreak();
  ShowCurrent();
}

void DailyBonusStreakTest::ShowCurrent() {
  if (currentSetting) currentSetting->text = fmt::format("Set Daily Bonus Streak ({0})", DailyBonusSystem::GetSavedDailyStreak());
}

void DailyBonusTicksTest::OnSetInputValue(const std::string& text) {
  const auto ticks = engine::ParseNumber<std::int64_t>(text);
  if (!ticks) return;
  // Written as decimal text; ShowCurrent reads the same key back through GetInt64.
  engine::StoredSettings::SetString(LastRewardKey(), std::to_string(*ticks));
  ShowCurrent();
}

void DailyBonusTicksTest::ShowCurrent() {
  if (!currentSetting) return;
  // With no stored value the label shows tick 0, the start of the tick scale.
  const std::int64_t stored = engine::StoredSettings::GetInt64(LastRewardKey(), 0);
  const engine::DateTime last = engine::DateTime::FromTicks(stored, engine::DateTimeKind::Utc);
  const engine::DateTime now = engine::DateTime::UtcNow();
  currentSetting->text = fmt::format("Set Daily Bonus Ticks:\nLast: {0}\nNow: {1}",
                                     engine::Format::DateTimeText(last, "G"),
                                     engine::Format::DateTimeText(now, "G"));
}

void RecallAssetarioTest::Start() { button = GetComponent<engine::Button>(); }

void AppInvestigatorTest::OnSetInputValue(const std::string& text) {
  LogManager::Log(AppInvestigatorBridge::IsPackageInstalled(text) ? "Test Found" : "Test not found");
}
