/*
 * Turns the opening of a notification into a session origin and an analytics click.
 * OnNotificationOpened leaves the opening in a single slot; CheckNotificationOpen empties that
 * slot, or asks the notification library when it is empty, then parses the payload and reports it.
 */
#include "services/telemetry/local_notification_controller.h"

#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/telemetry/velkrin.h"
#include "shell/engine_config.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

namespace {

// Taken by the first check after it arrived, so a second check reports nothing.
std::optional<platform::OpenedNotification>& Pending() {
  // Room for one opening: a newer one replaces an older one that no check has taken yet.
  static std::optional<platform::OpenedNotification> opened;
  return opened;
}

// A member as text: a number keeps its digits; absent or null reads as empty.
std::string MemberText(const nlohmann::json& record, const char* name) {
  const auto found = record.find(name);
  if (found == record.end() || found->is_null()) return {};
  if (found->is_string()) return found->get<std::string>();
  // A numeric identifier such as 86000 becomes the text "86000", the same as when it was sent in
  // quotes.
  return found->dump();
}

}  // namespace

void LocalNotificationController::OnColdStart() { CheckNotificationOpen(true); }

void LocalNotificationController::OnWarmStart() { CheckNotificationOpen(false); }

void LocalNotificationController::OnNotificationOpened(const platform::OpenedNotification& notification, bool warm) {
  Pending() = notification;
  if (warm) CheckNotificationOpen(false);
}

void LocalNotificationController::CheckNotificationOpen(bool coldStartup) {
  // Emptied before anything else, so the next check cannot find the same opening again.
  const std::optional<platform::OpenedNotification> handedOver = std::exchange(Pending(), std::nullopt);
  const auto found = handedOver ? handedOver : platform::LocalNotifications::Current().LastOpeningNotification();
  if (!found) return;
  const platform::OpenedNotification& opened = *found;
  // Set before the payload is looked at, so an opening with an empty or unreadable payload still
  // marks the session.
  EngineConfig::SetSessionOrigin(EngineConfig::SessionOriginType::LocalNotification);
  LogManager::Log(fmt::format("LocalNotif notif received. ColdStartup: {0}. Data: {1} Title: {2}",
                              coldStartup ? "True" : "False", opened.intentData, opened.title));
  if (opened.intentData.empty()) {
    LogManager::Log("No intent data retrieved");
    return;
  }
  LogManager::Log(std::string(coldStartup ? "App Cold Startup From LocalNotification "
                                          : "App Warm Startup From LocalNotification ") +
                  opened.intentData);
  const nlohmann::json record = engine::JsonText::TryParse(opened.intentData);
  // Also stops valid JSON of another shape, such as [1], in which no member could be looked up.
  if (!record.is_object()) {
    LogManager::Log("Data Dict is null");
    return;
  }
  LogManager::Log("Data Dict Not Null");
  Velkrin::LogLocalNotificationClick(MemberText(record, "identifier"), MemberText(record, "type"), coldStartup);
}

void LocalNotificationController::ResetForTests() { Pending().reset(); }
