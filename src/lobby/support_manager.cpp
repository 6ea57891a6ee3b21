#include "lobby/support_manager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/stored_string_array.h"
#include "economy/support_award_dialog.h"
#include "engine/event.h"
#include "engine/formats.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/parse_number.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/persistence.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

namespace {

// A number or a numeric text; 0 when absent or unreadable.
std::int64_t AwardAmount(const nlohmann::ordered_json& award) {
  const auto amount = award.find("amount");
  if (amount == award.end()) return 0;
  if (amount->is_number_integer()) return amount->get<std::int64_t>();
  if (amount->is_string()) return engine::ParseNumber<std::int64_t>(amount->get<std::string>()).value_or(0);
  return 0;
}

std::string AwardMessage(const nlohmann::ordered_json& award, std::int64_t amount) {
  const std::string coins = engine::Format::Number(amount) + " Coins!";
  const auto message = award.find("message");
  if (message != award.end() && message->is_string()) return message->get<std::string>() + " " + coins;
  return "You've been awarded: " + coins;
}

}  // namespace

void SupportManager::CheckSupportAwards() {
  const std::string playerId = engine::StoredSettings::GetString(Persistence::UserIdKey, "unknown");
  LogManager::Log("CheckSupportAwards for: " + playerId);
  const std::string text = RemoteConfigManager::GetJson(AwardsKey);
  if (text.empty()) return;
  const nlohmann::ordered_json all = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!all.is_object() || !all.contains(playerId)) return;
  const nlohmann::ordered_json& awards = all[playerId];
  if (!awards.is_object()) {
    LogManager::Log("award array is null!");
    return;
  }
  std::vector<std::string> completed = StoredStringArray::Get(CompletedKey);
  for (const auto& [key, award] : awards.items()) {
    if (!award.is_object()) {
      LogManager::Log("awardData is null for key: " + key);
      return;
    }
    if (std::find(completed.begin(), completed.end(), key) != completed.end()) continue;
    completed.push_back(key);
    // Recorded before the dialog shows: a key that cannot be stored is never granted.
    if (!StoredStringArray::Set(CompletedKey, completed)) return;
    const std::int64_t amount = AwardAmount(award);
    ShowSupportMessage(AwardMessage(award, amount), amount);
    // The dialog shows one award at a time; the next is granted when this one closes.
    return;
  }
}

void SupportManager::ShowSupportMessage(const std::string& message, std::int64_t amount) {
  DialogSystem::Push<SupportAwardDialog>(DialogSystem::OpenMethod::Stack, [message, amount](SupportAwardDialog& dialog) {
    dialog.Initialise(amount, message, "Support Message");
    static engine::Subscription nextAward;
    // Next frame: until its clean-up ends, the closing dialog would make a new push a duplicate.
    nextAward = dialog.OnClose.Subscribe(
        [] { engine::MainThreadDispatcher::Instance().Enqueue([] { CheckSupportAwards(); }); });
  });
}
