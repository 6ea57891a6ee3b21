#include "lobby/support_manager.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/credit_manager.h"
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
#include "platform/device_info.h"
#include "platform/url_opener.h"
#include "services/telemetry/velkrin.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"
#include "shell/utility.h"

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
    const std::int64_t amount = AwardAmount(award);
    {
      // Paid and marked together when found: a dialog that a kill or a scene change removes
      // has nothing left to pay. A key that cannot be stored is never granted.
      const engine::StoredSettings::Transaction transaction;
      if (!StoredStringArray::Set(CompletedKey, completed)) return;
      CreditManager::AddCoins(amount);
    }
    LogManager::Log("new award found of " + engine::Format::Number(amount) + " Coins!");
    ShowSupportMessage(AwardMessage(award, amount));
    // The dialog shows one award at a time; the next is granted when this one closes.
    return;
  }
}

void SupportManager::ShowSupportMessage(const std::string& message) {
  DialogSystem::Push<SupportAwardDialog>(DialogSystem::OpenMethod::Stack, [message](SupportAwardDialog& dialog) {
    dialog.Initialise(message, "Support Message");
    static engine::Subscription nextAward;
    // Next frame: until its clean-up ends, the closing dialog would make a new push a duplicate.
    nextAward = dialog.OnClose.Subscribe(
        [] { engine::MainThreadDispatcher::Instance().Enqueue([] { CheckSupportAwards(); }); });
  });
}

std::string SupportManager::EscapeForLink(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped.push_back(c);
    } else {
      escaped.push_back('%');
      escaped.push_back(kHex[byte >> 4]);
      escaped.push_back(kHex[byte & 0x0F]);
    }
  }
  return escaped;
}

namespace {

std::string Stored(std::string_view key) { return engine::StoredSettings::GetString(std::string(key), "none"); }

// What support needs to find the player and the build.
std::string Diagnostics() {
  using Terms = AppConstants::SettingsKeys::TermsOfService;
  const UserData& user = Persistence::UserDetails();
  std::string block = "\n\n----------\n";
  block += "App: " + AppConstants::AppName() + "\n";
  block += "Version: " + std::string(ApplicationInfo::VersionNumber()) + " (" + Utility::buildNumber + ")\n";
  block += "Platform: " + std::string("desktop") + "\n";
  block += "Device ID: " + platform::DeviceInfo::UniqueDeviceIdentifier() + "\n";
  block += "User ID: " + UserData::GetUserId() + "\n";
  block += "Account ID: " + (user.kwid != 0 ? std::to_string(user.kwid) : std::string("Guest")) + "\n";
  block += "Sessions: " + std::to_string(UserData::GetSessionCount()) + "\n";
  block += "Terms first accepted: " + Stored(Terms::FirstDate) + "\n";
  block += "Terms last accepted: " + Stored(Terms::CurrentDate) + "\n";
  return block;
}

}  // namespace

std::string SupportManager::SupportEmailLink(const std::string& report, const std::string& title) {
  return "mailto:" + AppConstants::SupportEmail() + "?subject=" + EscapeForLink(title) +
         "&body=" + EscapeForLink(report + Diagnostics());
}

void SupportManager::SendSupportEmail(const std::string& report, const std::string& title) {
  Velkrin::LogSupportRequest();
  platform::UrlOpener::Current().Open(SupportEmailLink(report, title));
}
