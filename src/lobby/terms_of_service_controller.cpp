/*
 * Keeps the record of which terms version the player accepted, opens the legal texts as dialogs or
 * browser pages, and fetches and cleans the texts themselves. One remote switch chooses the kind
 * of terms dialog and whether a legal text opens in the app. The openers are routines that may
 * wait for the dialog system before they push; the fetchers wait for the reply and hand the
 * callback either cleaned text or the request's error. Whether an acceptance is current rests on
 * the stored version alone, not on its date.
 */
#include "lobby/terms_of_service_controller.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/stored_settings.h"
#include "lobby/legal_text_dialog.h"
#include "lobby/responsible_play_dialog.h"
#include "lobby/terms_of_service_dialog.h"
#include "platform/url_opener.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/api_endpoints.h"
#include "services/web/network_request.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

using Keys = AppConstants::SettingsKeys::TermsOfService;

std::string Key(std::string_view key) { return std::string(key); }
const std::string kTosVersion(AppConstants::TosVersion);

// The callbacks are taken by value because the routine can still be waiting after its caller has
// returned. When the dialogs are already loaded there is no wait and stalled is not called.
template <typename T>
engine::Routine PushWhenDialogsLoaded(TermsOfServiceController::Callback stalled,
                                      TermsOfServiceController::Callback complete) {
  if (!DialogSystem::dialogsInitialised) {
    if (stalled) stalled();
    // Named: GCC 12 frees a capturing temporary awaited in place too early.
    engine::Until loaded([] { return DialogSystem::dialogsInitialised.load(); });
    co_await loaded;
  }
  DialogSystem::Push<T>(DialogSystem::OpenMethod::Stack, [complete](T&) {
    if (complete) complete();
  });
}

// With the switch off the page opens in the browser and the routine ends.
template <typename T>
engine::Routine OpenLegalText(std::string page, TermsOfServiceController::Callback stalled,
                              TermsOfServiceController::Callback complete) {
  if (!TermsOfServiceController::AlternativeTermsOfServiceDialog()) {
    platform::UrlOpener::Current().Open(page);
    co_return;
  }
  engine::Routine push = PushWhenDialogsLoaded<T>(std::move(stalled), std::move(complete));
  co_await std::move(push);
}

int& Opened() {
  // Held in a function so that ResetForTests can set it back to zero through the returned
  // reference.
  static int count = 0;
  return count;
}

// The reply's JSON wrapper and markup, removed in this order after the escapes are resolved.
const std::vector<std::pair<std::string, std::string>>& ReplacementText() {
  // The wrapper patterns are matched wherever they occur, not just at the two ends of the text.
  static const std::vector<std::pair<std::string, std::string>> table{
      {"{\"text\":\"", ""}, {"\"}", ""},        {"&rdquo;", "\""}, {"&ldquo;", "\""},
      {"&rsquo;", "'"},      {"<h2>", ""},         {"</h2>", ""},   {"<indent>", ""},
      {"</indent>", ""}};
  return table;
}

void ReplaceAll(std::string& text, const std::string& pattern, const std::string& replacement) {
  // The search resumes after the inserted text, so a replacement is not itself searched. An empty
  // pattern would match at every position and the loop would not end, so the table must hold none.
  for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
    text.replace(at, pattern.size(), replacement);
}

// Uses one to four bytes depending on the size of the code point, with six bits in each byte after
// the first. For example, 0x20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The value of `digits` hex digits at text[at], or none when they are not all there.
std::optional<char32_t> Hex(const std::string& text, std::size_t at, std::size_t digits) {
  // Checked before reading, so an escape cut off by the end of the text gives none instead of a
  // partial value.
  if (at + digits > text.size()) return std::nullopt;
  char32_t value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<char32_t>(digit);
  }
  return value;
}

// A \uXXXX escape at text[at] (a surrogate pair counts as one), decoded; its length in `length`.
std::optional<char32_t> UnicodeEscape(const std::string& text, std::size_t at, std::size_t& length) {
  const std::optional<char32_t> unit = Hex(text, at + 2, 4);
  // The second half of a surrogate pair means nothing without the first, so on its own it is
  // refused and stays as written.
  if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return std::nullopt;
  length = 6;
  if (*unit < 0xD800 || *unit > 0xDBFF) return unit;
  // The four digits were found, so at + 6 is at most the text's size and compare cannot throw; at
  // the very end it compares an empty piece and reports a difference.
  if (text.compare(at + 6, 2, "\\u") != 0) return std::nullopt;
  const std::optional<char32_t> low = Hex(text, at + 8, 4);
  if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
  length = 12;
  return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
}

// Backslash escapes as a text of the web pages writes them; one that does not parse stays.
std::string UnescapeBackslashes(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    // A backslash that ends the text has nothing to escape and is copied like any other character.
    if (text[at] != '\\' || at + 1 == text.size()) {
      out += text[at++];
      continue;
    }
    const char next = text[at + 1];
    std::size_t length = 2;
    std::optional<char32_t> code;
    switch (next) {
      case 'n': code = U'\n'; break;
      case 'r': code = U'\r'; break;
      case 't': code = U'\t'; break;
      case 'f': code = U'\f'; break;
      case 'v': code = U'\v'; break;
      case '"': case '\'': case '\\': case '/': code = static_cast<char32_t>(next); break;
      case 'u': code = UnicodeEscape(text, at, length); break;
      case 'x':
        // The two digits are a code point, not a raw byte: \xE9 is written as the UTF-8 pair C3
        // A9.
        code = Hex(text, at + 2, 2);
        length = 4;
        break;
      default: break;
    }
    // Only the backslash is copied and the characters after it are read again as plain text. So \q
    // stays \q, and an escape that follows a malformed one is still resolved.
    if (!code) {
      out += text[at++];
      continue;
    }
    AppendUtf8(out, *code);
    // Stepping over the whole escape keeps its characters from being read twice: two backslashes
    // and an "n" give one backslash and an "n", not a line break.
    at += length;
  }
  return out;
}

}  // namespace

bool TermsOfServiceController::AlternativeTermsOfServiceDialog() {
  return RemoteConfigManager::GetBool("alternative_terms_of_service", false);
}

void TermsOfServiceController::OpenTermsOfServiceDialog(bool enableAcceptButton) {
  if (AcceptedVersionIsCurrent()) return;
  ++Opened();
  if (AlternativeTermsOfServiceDialog()) {
    // The leading :: names the dialog class; inside this class the bare name is the method that
    // reads the switch.
    DialogSystem::Push<::AlternativeTermsOfServiceDialog>(
        DialogSystem::OpenMethod::Stack,
        [enableAcceptButton](::AlternativeTermsOfServiceDialog& dialog) { dialog.InitialiseDisplay(enableAcceptButton); });
    return;
  }
  DialogSystem::Push<TermsOfServiceDialog>(DialogSystem::OpenMethod::Stack);
}

void TermsOfServiceController::OpenDialog() {
  if (AlternativeTermsOfServiceDialog())
    DialogSystem::Push<::AlternativeTermsOfServiceDialog>(DialogSystem::OpenMethod::Stack);
  else
    DialogSystem::Push<TermsOfServiceDialog>(DialogSystem::OpenMethod::Stack);
}

void TermsOfServiceController::AcceptTOS() {
  const engine::DateTime today = engine::DateTime::UtcNow();
  // An acceptance on 4 March 2026 is stored as the version, a plus sign and 03-04-2026.
  const std::string accepted = kTosVersion + "+" + engine::Format::DateTimeText(today, "MM-dd-yyyy");
  {
    // The three keys land together.
    const engine::StoredSettings::Transaction transaction;
    // The first acceptance is written once and survives later ones, while the two current keys are
    // overwritten each time.
    if (!engine::StoredSettings::HasKey(Key(Keys::FirstDate)))
      engine::StoredSettings::SetString(Key(Keys::FirstDate), accepted);
    engine::StoredSettings::SetString(Key(Keys::CurrentDate), accepted);
    engine::StoredSettings::SetString(Key(Keys::CurrentVersion), kTosVersion);
  }
  Velkrin::LogTosAccepted(kTosVersion);
}

bool TermsOfServiceController::AcceptedVersionIsCurrent() {
  return engine::StoredSettings::HasKey(Key(Keys::CurrentVersion)) &&
         engine::StoredSettings::GetString(Key(Keys::CurrentVersion)) == kTosVersion;
}

bool TermsOfServiceController::IsTOSCurrent() {
  // A player who never accepted counts as current here, although AcceptedVersionIsCurrent is false
  // for them. False from this method therefore means that an acceptance exists and is of another
  // version.
  if (!engine::StoredSettings::HasKey(Key(Keys::CurrentDate))) return true;
  return AcceptedVersionIsCurrent();
}

engine::Routine TermsOfServiceController::OpenTermsAndConditionsDialog(Callback stalled, Callback complete) {
  return OpenLegalText<TermsAndConditionsDialog>(AppConstants::Urls::TermsOfService(), std::move(stalled),
                                                 std::move(complete));
}

engine::Routine TermsOfServiceController::OpenPrivacyPolicyDialog(Callback stalled, Callback complete) {
  return OpenLegalText<PrivacyPolicyDialog>(AppConstants::Urls::PrivacyPolicy(), std::move(stalled), std::move(complete));
}

engine::Routine TermsOfServiceController::OpenCCPADialog(Callback stalled, Callback complete) {
  return OpenLegalText<CCPADialog>(AppConstants::Urls::CCPA(), std::move(stalled), std::move(complete));
}

engine::Routine TermsOfServiceController::OpenResponsiblePlayDialog(Callback stalled, Callback complete) {
  return PushWhenDialogsLoaded<ResponsiblePlayDialog>(std::move(stalled), std::move(complete));
}

engine::Routine TermsOfServiceController::GetTermsAndConditionsText(TextCallback callback) {
  return GetTextFromURL(TextSource(AppConstants::TermsAndConditionsURL()), std::move(callback));
}

engine::Routine TermsOfServiceController::GetPrivacyPolicyText(TextCallback callback) {
  return GetTextFromURL(TextSource(AppConstants::PrivacyPolicyURL()), std::move(callback));
}

engine::Routine TermsOfServiceController::GetCCPAText(TextCallback callback) {
  return GetTextFromURL(TextSource(AppConstants::CaliforniaConsumerProtectionActURL()), std::move(callback));
}

std::string TermsOfServiceController::TextSource(const std::string& configured) {
  return configured.starts_with('/') ? APIEndpoints::GetUrl(configured) : configured;
}

engine::Routine TermsOfServiceController::GetTextFromURL(std::string url, TextCallback callback) {
  // The reply may come after the caller is gone: it owns nothing the routine holds.
  auto answered = std::make_shared<bool>(false);
  // The flag is shared by this handler and the waiting routine, so it lasts as long as either
  // needs it. It is set even when the callback is empty, so the routine still ends.
  NetworkRequest::SendGetRequest(url, [answered, callback](const std::optional<std::string>& body, const std::string& error) {
    *answered = true;
    // A failure shows why it failed, as the request tells it.
    if (callback) callback(body ? BuildText(*body) : error, body.has_value());
  });
  engine::Until replied([answered] { return *answered; });
  co_await replied;
}

std::string TermsOfServiceController::BuildText(const std::string& text) {
  // Escapes go first because the markup may itself be escaped: <\/h2> has to become </h2> before
  // the table can match it. A reply of {"text":"<h2>Terms<\/h2>\nHi"} ends as "Terms", a line
  // break and "Hi".
  std::string built = UnescapeBackslashes(text);
  for (const auto& [pattern, replacement] : ReplacementText()) ReplaceAll(built, pattern, replacement);
  return built;
}

int TermsOfServiceController::OpenCount() { return Opened(); }

void TermsOfServiceController::ResetForTests() {
  Opened() = 0;
  TermsOfServiceDialog::ResetForTests();
  TermsAndConditionsDialog::ResetForTests();
  PrivacyPolicyDialog::ResetForTests();
  CCPADialog::ResetForTests();
}
