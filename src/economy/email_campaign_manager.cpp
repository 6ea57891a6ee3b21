/*
 * Turns the encoded record of a campaign link into a one-time coin reward. ProcessEmailCampaign
 * decodes and parses the text through ReadCampaign, then Award checks in turn that the campaign is
 * live, that the address belongs to the player and that no reward was claimed before. An
 * unreadable record or a campaign that is not live is only logged, while the later refusals show
 * the player a dialog. The claim is kept in StoredSettings and is written in the same transaction
 * as the coins.
 */
#include "economy/email_campaign_manager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "economy/award_messages.h"
#include "economy/credit_manager.h"
#include "engine/json_text.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "services/web/social_login_service.h"
#include "shell/app_constants.h"
#include "shell/log_manager.h"

using engine::StoredSettings;

namespace {

// The one message for all unreadable records; it carries none of the record's text, so no address
// reaches the log.
constexpr const char* kInvalid = "Invalid Email Campaign Json";

// The value from 0 to 63, or -1 for anything outside the standard alphabet. That includes '=', so
// padding in the middle of a text is refused.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Strict check: refuses stray or missing continuation bytes, overlong forms, surrogates and points
// above U+10FFFF. An empty text passes.
bool IsUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The lead byte gives the length and the top bits of the point. C3 A9 has length 2 and starts
    // with 3; the next byte makes it (3 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) length = 2, point = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, point = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, point = lead & 0x07;
    else return false;
    // Without this, a sequence cut off at the end would be read past the text.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    // Indexed by sequence length: the smallest point that needs that many bytes. C0 80 decodes to
    // 0, below 0x80, and is refused as overlong.
    static constexpr std::array<std::uint32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string Normalised(const std::string& address) {
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  auto begin = std::find_if(address.begin(), address.end(), notSpace);
  auto end = std::find_if(address.rbegin(), address.rend(), notSpace).base();
  // For a text of nothing but spaces, begin is at the end and end at the start, so the comparison
  // keeps a reversed range out of the string constructor.
  std::string text = begin < end ? std::string(begin, end) : std::string();
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Expects user to be normalised already; the stored addresses are normalised here. One match is
// enough, from the sign-up, a logged-in service or the saved credentials.
bool AddressMatches(const std::string& user) {
  // An absent sign-up address also reads as empty, so without this a record with no UserID would
  // match it.
  if (user.empty()) return false;
  const std::string signup =
      StoredSettings::GetString(std::string(AppConstants::SettingsKeys::EmailSignup::EmailSignupResponse), "");
  if (Normalised(signup) == user) return true;
  for (SocialLoginService* service : FederatedUserSystem::GetAllLoggedInServices())
    if (const auto email = service->GetEmail(); email && Normalised(*email) == user) return true;
  const LoginCredentials credentials = Persistence::GetLoginCredentials();
  return !credentials.username.empty() && Normalised(credentials.username) == user;
}

// Campaign links carry no signature, so only campaigns remote configuration names as live pay.
bool CampaignIsLive(const std::string& campaignId) {
  const std::string& key = AppConstants::Config().emailCampaignsRemoteKey;
  // Until remote configuration is ready, no campaign counts as live.
  if (campaignId.empty() || key.empty() || !RemoteConfigManager::IsInitialised()) return false;
  const nlohmann::json record = engine::JsonText::TryParse(RemoteConfigManager::GetJson(key));
  if (!record.is_object()) return false;
  const auto campaigns = record.find("campaigns");
  if (campaigns == record.end() || !campaigns->is_array()) return false;
  // The type is tested first because get would throw on an entry that is not a string. The
  // comparison is exact, including case.
  return std::any_of(campaigns->begin(), campaigns->end(),
                     [&](const nlohmann::json& entry) { return entry.is_string() && entry.get<std::string>() == campaignId; });
}

}  // namespace

// Gathers six bits per character and emits a byte whenever eight are waiting. "aGk=" gives 18
// bits, hence the two bytes of "hi" and two bits left over. In "aGl=" those two bits are 01, so it
// is refused.
std::optional<std::string> EmailCampaignManager::DecodeBase64(const std::string& text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    const int value = Base64Value(text[i]);
    if (value < 0) return std::nullopt;
    // At most 12 bits are still unread here; older ones may shift out of the top without harm.
    buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  // The bits under the padding must be zero, so each byte string has one encoding.
  if ((buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
  return bytes;
}

std::optional<EmailCampaignManager::EmailCampaign> EmailCampaignManager::ReadCampaign(const std::string& encodedId) {
  // Bounds the work before decoding: (4096 + 2) / 3 * 4 = 5464 characters. That many can still
  // hold 4098 bytes, so the decoded size is tested again below.
  if (encodedId.size() > (MaxCampaignJsonBytes + 2) / 3 * 4) return std::nullopt;
  const std::optional<std::string> text = DecodeBase64(encodedId);
  if (!text || text->size() > MaxCampaignJsonBytes || !IsUtf8(*text)) return std::nullopt;
  const nlohmann::json record = engine::JsonText::TryParse(*text);
  if (!record.is_object()) return std::nullopt;
  EmailCampaign campaign;
  for (auto [name, field] : {std::pair{"UserID", &campaign.UserID}, std::pair{"CampaignID", &campaign.CampaignID}}) {
    const auto found = record.find(name);
    // A missing or null field stays empty, and Award turns an empty CampaignID or UserID away. A
    // field of another type makes the whole record unreadable.
    if (found == record.end() || found->is_null()) continue;
    if (!found->is_string()) return std::nullopt;
    *field = found->get<std::string>();
  }
  return campaign;
}

namespace {

void Award(const EmailCampaignManager::EmailCampaign& campaign) {
  if (!CampaignIsLive(campaign.CampaignID)) return LogManager::LogError("Email campaign is not live; nothing awarded");
  if (!AddressMatches(Normalised(campaign.UserID))) {
    return AwardMessages::Show("Offer Not Valid!", FederatedUserSystem::IsSignedIn()
                                                       ? "Your account does not qualify for this reward"
                                                       : "You need to be logged-in to claim this reward");
  }
  // One key for all campaigns, so a claim made for one blocks the others on this device.
  const std::string claimKey(AppConstants::SettingsKeys::EmailSignup::EmailSignupBonusID);
  if (!StoredSettings::GetString(claimKey, "").empty())
    return AwardMessages::Show("Offer Not Valid!", "Email reward already claimed");
  {
    // The coins and the claim commit together, so a kill cannot pay twice or lose the coins.
    StoredSettings::Transaction transaction;
    CreditManager::AddCoins(EmailCampaignManager::RewardCoins);
    StoredSettings::SetString(claimKey, campaign.CampaignID);
  }
  // Shown after the block has closed the transaction, so the dialog is not part of the commit.
  AwardMessages::Show("Email Bonus Awarded!", fmt::format("You\u2019ve got {0} coins", EmailCampaignManager::RewardCoins));
}

}  // namespace

// Errors thrown while reading or awarding end here as a log line, so a bad link does not throw
// into the caller.
void EmailCampaignManager::ProcessEmailCampaign(const std::string& encodedId) {
  try {
    const std::optional<EmailCampaign> campaign = ReadCampaign(encodedId);
    if (!campaign) return LogManager::LogError(kInvalid);
    Award(*campaign);
  } catch (const std::exception&) {
    LogManager::LogError(kInvalid);
  }
}
