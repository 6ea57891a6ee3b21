/*
 * Pays coin awards that remote configuration lists for a player, and builds the links for the
 * support and share e-mails. One check pays at most one new award, records its key and shows a
 * dialog; closing that dialog queues the next check, so several awards are worked off one after
 * another. A check also runs when remote settings are applied. The support e-mail gathers app,
 * device, account and play details into one text, which is escaped whole into a mailto link.
 */
#include "lobby/support_manager.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/ad_manager.h"
#include "economy/credit_manager.h"
#include "economy/stored_string_array.h"
#include "economy/support_award_dialog.h"
#include "engine/event.h"
#include "engine/formats.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/json_number.h"
#include "engine/parse_number.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/persistence.h"
#include "shell/dialog_system.h"
#include "platform/device_info.h"
#include "platform/url_opener.h"
#include "services/telemetry/velkrin.h"
#include "services/web/user_data.h"
#include "services/web/federated_user_system.h"
#include "services/web/social_login_service.h"
#include "economy/vip_manager.h"
#include "economy/daily_bonus_system.h"
#include "economy/purchase_manager.h"
#include "shell/loading.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"
#include "shell/utility.h"
#include "engine/json_text.h"

namespace {

// Coins to grant: a whole number of 0 or more, or such a number as text; 0 when absent, nullopt
// when it is anything else (-5000, 0.5, 1e300), which would take coins or be a guess.
std::optional<std::int64_t> AwardAmount(const nlohmann::ordered_json& award) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  const auto amount = award.find("amount");
  // An absent amount is a valid award of 0: it is still recorded and its message still shown.
  if (amount == award.end()) return 0;
  // Text passes through the same bounds as a number, so "50" and 50 both give 50, while "-5" gives
  // nullopt.
  if (amount->is_string()) return engine::ParseNumberIn<std::int64_t>(amount->get<std::string>(), 0, kMost);
  return engine::JsonWholeNumber(*amount, 0, kMost);
}

// The stored list keeps each entry's length in one byte.
constexpr std::size_t MaxStoredKeyLength = 255;

// With the message "Thank you!" and 50 coins the player reads "Thank you! 50 Coins!". A message
// that is missing or not text gives "You've been awarded: 50 Coins!".
std::string AwardMessage(const nlohmann::ordered_json& award, std::int64_t amount) {
  const std::string coins = engine::Format::Number(amount) + " Coins!";
  const auto message = award.find("message");
  if (message != award.end() && message->is_string()) return message->get<std::string>() + " " + coins;
  return "You've been awarded: " + coins;
}

}  // namespace

// Expects an object keyed by player id, holding an object of awards keyed by award name, such as
// {"p1": {"gift": {"amount": 50}}}. The award name is what marks it as paid, so an award added
// later needs a new name to be paid to the same player.
void SupportManager::CheckSupportAwards() {
  const std::string playerId = engine::StoredSettings::GetString(Persistence::UserIdKey, "unknown");
  LogManager::Log("CheckSupportAwards for: " + playerId);
  const std::string text = RemoteConfigManager::GetJson(AwardsKey);
  if (text.empty()) return;
  // The ordered form keeps the awards in the order they were written, so they are paid in that
  // order and not by name.
  const nlohmann::ordered_json all = engine::JsonText::TryParseOrdered(text);
  // The contains test has to come before the lookup: on a const object, operator[] with a missing
  // key is undefined.
  if (!all.is_object() || !all.contains(playerId)) return;
  const nlohmann::ordered_json& awards = all[playerId];
  if (!awards.is_object()) {
    LogManager::Log("award array is null!");
    return;
  }
  LogManager::Log("award array length: " + std::to_string(awards.size()));
  std::vector<std::string> completed = StoredStringArray::Get(CompletedKey);
  for (const auto& [key, award] : awards.items()) {
    if (!award.is_object()) {
      LogManager::Log("awardData is null for key: " + key);
      return;
    }
    if (std::find(completed.begin(), completed.end(), key) != completed.end()) continue;
    // Checked before any payment: a key that cannot be recorded could be paid again on every
    // check. A key of exactly 255 bytes still fits.
    if (key.size() > MaxStoredKeyLength) {
      LogManager::Log("award key too long to record, skipped: " + key.substr(0, 32) + "...");
      continue;
    }
    const std::optional<std::int64_t> found = AwardAmount(award);
    // A skipped award is not added to the completed list, so it can still be paid once its amount
    // has been corrected. The at call finds its key, since an absent amount counts as 0 and does
    // not get here.
    if (!found) {
      LogManager::LogError("award amount is not a whole number of coins, skipped: " + key + " (" +
                           award.at("amount").dump().substr(0, 64) + ")");
      continue;
    }
    const std::int64_t amount = *found;
    completed.push_back(key);
    {
      // Paid and marked together when found: a dialog that a kill or a scene change removes
      // has nothing left to pay.
      const engine::StoredSettings::Transaction transaction;
      // The list is stored before the coins are added, so when storing it fails the method leaves
      // without paying.
      if (!StoredStringArray::Set(CompletedKey, completed)) return;
      CreditManager::AddCoins(amount);
    }
    LogManager::Log("new award found of " + engine::Format::Number(amount) + " Coins!");
    // Comes after the block above, so the transaction object is already gone when the dialog is
    // pushed.
    ShowSupportMessage(AwardMessage(award, amount));
    // The dialog shows one award at a time; the next is granted when this one closes.
    return;
  }
}

void SupportManager::CheckAwardsOnRemoteSettings() {
  // Static, so the subscription lasts beyond this call; a second call replaces it and does not add
  // another.
  static engine::Subscription settingsApplied;
  settingsApplied = AdManager::RemoteSettingsApplied().Subscribe([] { CheckSupportAwards(); });
}

void SupportManager::ShowSupportMessage(const std::string& message) {
  // The text is captured by value, so the callback does not depend on the caller's string still
  // being there.
  DialogSystem::Push<SupportAwardDialog>(DialogSystem::OpenMethod::Stack, [message](SupportAwardDialog& dialog) {
    dialog.Initialise(message, "Support Message");
    // One slot is enough because a new award dialog is pushed after the previous one has closed.
    static engine::Subscription nextAward;
    // Next frame: until its clean-up ends, the closing dialog would make a new push a duplicate.
    nextAward = dialog.OnClose.Subscribe(
        [] { engine::MainThreadDispatcher::Instance().Enqueue([] { CheckSupportAwards(); }); });
  });
}

std::string SupportManager::MyEscapeURL(const std::string& text) { return Utility::PercentEncode(text); }

namespace {

std::string StoredOr(const std::string& key, const std::string& fallback) {
  return engine::StoredSettings::GetString(key, fallback);
}

// With several services logged in, the first in the list is the one reported.
std::string FirstLoginType() {
  const std::vector<SocialLoginService*> services = FederatedUserSystem::GetAllLoggedInServices();
  if (services.empty()) return "None";
  return FederatedUserSystem::ProviderName(services.front()->ProviderType());
}

// Counts back from now, so the day is derived and the time is that of the e-mail: 3 days since
// install gives the date three days ago at the current time.
std::string InstallDate() {
  const engine::DateTime now = engine::DateTime::UtcNow().ToLocalTime();
  return engine::Format::DateTimeText(now.AddDays(-UserData::GetDaysSinceInstall()), "G");
}

std::string VipText() {
  return VIPManager::Enabled() ? std::to_string(VIPManager::Points()) : std::string("Disabled");
}

}  // namespace

// The caller's report comes first, then labelled lines. Stored values that are missing show a
// fallback such as "Unknown" or "error", so a gap is visible to the reader.
std::string SupportManager::SupportEmailBody(const std::string& report) {
  using Terms = AppConstants::SettingsKeys::TermsOfService;
  const UserData& user = Persistence::UserDetails();
  std::string body = report;
  body += "\r\n\nBundle: " + AppConstants::AppName();
  body += "\nVersion: " + std::string(ApplicationInfo::VersionNumber()) + "." + Utility::buildNumber + "\n";
  body += "Platform: " + std::string("desktop") + "\n";
  body += "Store: Google";
  body += "\nDevice Model: " + platform::DeviceInfo::DeviceModel();
  body += "\nOperating System: " + platform::DeviceInfo::OperatingSystem();
  body += "\nVendor ID: " + platform::DeviceInfo::UniqueDeviceIdentifier() + "\n";
  body += "Install Date: " + InstallDate() + "\n";
  // The dashes divide the app and device details above from the player's account and play details
  // below.
  body += std::string(64, '-') + "\nUser ID: " + StoredOr(Persistence::UserIdKey, "");
  body += "\nLogin Type: " + FirstLoginType() + "\n";
  // A kwid of 0 means the player has no account number and is shown as "Guest".
  body += "KWID: " + (user.kwid != 0 ? std::to_string(user.kwid) : std::string("Guest")) + "\n";
  body += "Session: " + std::to_string(UserData::GetSessionCount()) + "\n";
  body += "Last Wheel Win: " + engine::Format::Number(engine::StoredSettings::GetInt("lastWheelWin", 0)) + "\n";
  body += "Daily Streak: " + std::to_string(DailyBonusSystem::DailyStreak()) + "\n";
  body += "VIP: " + VipText() + "\n";
  body += "XP: " + std::to_string(user.xp) + "\n";
  body += "Loaded Game: " + Loading::LastLoadedGameString() + "\n";
  body += "Denom: " + std::to_string(CreditManager::Denom()) + "\n";
  body += "Last Purchase: " + StoredOr(PurchaseManager::LastPurchaseKey, "Unknown") + "\n";
  body += std::string("Is Payer: ") + (user.IsPayer() ? "True" : "False") + "\n";
  body += "T: " + StoredOr(std::string(Terms::FirstDate), "error") + " " +
          StoredOr(std::string(Terms::CurrentDate), "error");
  return body;
}

// Title and body are escaped separately before they are joined; a raw ampersand or line break in
// either would otherwise cut the link's query short.
std::string SupportManager::SupportEmailLink(const std::string& report, const std::string& title) {
  return "mailto:" + AppConstants::SupportEmail() + "?subject=" + MyEscapeURL(title) +
         "&body=" + MyEscapeURL(SupportEmailBody(report));
}

// The request is logged to telemetry before the link is opened, so it is counted whatever the mail
// app then does.
void SupportManager::SendSupportEmail(const std::string& report, const std::string& title) {
  Velkrin::LogSupportRequest();
  platform::UrlOpener::Current().Open(SupportEmailLink(report, title));
  LogManager::Log("send support email");
}

// No address follows "mailto:", so the player picks the recipient. The attribution link is joined
// to the message before escaping, so its own question mark and ampersands stay part of the body.
std::string SupportManager::ShareEmailLink() {
  return "mailto:?subject=" + MyEscapeURL(AppConstants::ShareEmailTitle()) + "&body=" +
         MyEscapeURL(AppConstants::ShareEmailMessage() + " " + AppConstants::AttributionLinkURL());
}

void SupportManager::SendShareEmail() { platform::UrlOpener::Current().Open(ShareEmailLink()); }
