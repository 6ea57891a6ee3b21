/*
 * Drives two tester buttons that change the daily or hourly bonus time and then schedule the local
 * notifications. Start sets the label and subscribes the button on the same object to OnPressed. A
 * press changes the bonus state first, logs what the bonus system now reports, turns the button
 * off and schedules last, so the scheduling runs against the new state.
 */
#include "economy/bonus_set_valid_tests.h"

#include <fmt/format.h>

#include "economy/daily_bonus_system.h"
#include "economy/hourly_bonus_system.h"
#include "engine/button.h"
#include "engine/formats.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "services/telemetry/kx_notification_manager.h"
#include "shell/log_manager.h"

namespace {

// Capitalised by hand, because fmt would print a bool as true or false.
const char* ReadyText(bool ready) { return ready ? "True" : "False"; }

// Binds the button on the tool's own object; the tool's button is off once pressed.
template <typename Tool>
engine::Subscription BindOwnButton(Tool& tool) {
  // The handler refers to the tool itself, so the subscription is kept in the tool's click_.
  // Without a button the result is an empty subscription and Start still succeeds.
  auto* button = tool.template GetComponent<engine::Button>();
  return button ? button->onClick.Subscribe([&tool] { tool.OnPressed(); }) : engine::Subscription{};
}

void DisableOwnButton(const engine::Component& tool) {
  if (auto* button = tool.GetComponent<engine::Button>()) button->interactable = false;
}

}  // namespace

void DailyBonusSetValidTest::Start() {
  if (label) label->text = "Set Daily Bonus Valid In 20 seconds.";
  click_ = BindOwnButton(*this);
}

void DailyBonusSetValidTest::OnPressed() {
  DailyBonusSystem::SaveCurrentTime();
  LogManager::Log(fmt::format("Set Valid Now. Bonus Ready: {0}", ReadyText(DailyBonusSystem::IsBonusReady())));
  LogManager::Log(fmt::format("Time Remaining is {0} Start is {1}",
                              engine::Format::TimeSpanText(engine::TimeSpan::FromSeconds(DailyBonusSystem::TimeRemaining().count())),
                              engine::Format::DateTimeText(
                                  engine::DateTime::FromSystemTime(DailyBonusSystem::BonusValidStartTime()), "G")));
  DisableOwnButton(*this);
  if (label) label->text = "Daily Bonus scheduled. Close the app now.";
  KxNotificationManager::ScheduleLocalNotifications();
}

void HourlyBonusSetValidTest::Start() {
  if (label) label->text = "Set Hourly Bonus Valid in 20 seconds";
  click_ = BindOwnButton(*this);
}

void HourlyBonusSetValidTest::OnPressed() {
  HourlyBonusSystem::SetValidNow();
  LogManager::Log(fmt::format("Set Valid Now. Bonus Ready: {0}", ReadyText(HourlyBonusSystem::IsBonusReady())));
  DisableOwnButton(*this);
  if (label) label->text = "Hourly Bonus scheduled. Close the app now.";
  KxNotificationManager::ScheduleLocalNotifications();
}
