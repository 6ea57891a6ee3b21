/*
 * Puts one in-memory holder in front of two stores: plain settings for the player record and
 * device values, and a replaceable secure store for the token and credentials. The first read of
 * the record salvages the stored text or makes a guest. If fields are unreadable, recovery sets
 * the raw text aside, restores a lost balance from the account's or the device's copy, and writes
 * the repaired record back. Recovery checks for a login token, so the secure store must be
 * installed before that first read.
 */
#include "services/web/persistence.h"

#include <algorithm>
#include <charconv>
#include <vector>
#include <cstdio>
#include <random>

#include "shell/log_manager.h"
#include "engine/stored_settings.h"
#include "shell/app_constants.h"

using engine::StoredSettings;

namespace {

// Empty optionals, and an empty vkey, mean not loaded yet. The secure pointer is never null: it
// starts with an in-memory store, and SetSecureStorage turns null into another one.
struct Held {
  std::optional<LoginCredentials> credentials;
  std::optional<UserData> record;
  std::string vkey;
  std::optional<bool> notificationGranted;
  std::shared_ptr<SecureStorage> secure = std::make_shared<InMemorySecureStorage>();
};

Held& State() {
  static Held held;
  return held;
}

// The record itself is not stored here, only the ids. One key check guards all three writes, so a
// guest made after ClearUserDetails keeps the installation's id.
UserData NewGuestRecord() {
  UserData record;
  record.credits = AppConstants::AppStartingCurrency();
  record.level = 1;
  record.xp = 0;
  if (!StoredSettings::HasKey(Persistence::UserIdKey)) {
    const std::string id = Persistence::NewGuid();
    StoredSettings::SetString(Persistence::UserIdKey, id);
    StoredSettings::SetString(Persistence::UserSupportIdKey, id);
    StoredSettings::SetInt(Persistence::SessionKey, 0);
  }
  return record;
}

struct SignedInCredits {
  std::int32_t kwid = 0;
  std::int64_t credits = 0;
};

// A strict parse: "42:25000" gives account 42 with 25000, while "42:25000x", ":5", "0:5" and
// "42:-1" give nullopt.
std::optional<SignedInCredits> StoredSignedInCredits() {
  const std::string text = StoredSettings::GetString(Persistence::SignedInCreditsKey);
  const auto colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  SignedInCredits copy;
  const char* end = text.data() + text.size();
  const auto kwid = std::from_chars(text.data(), text.data() + colon, copy.kwid);
  const auto credits = std::from_chars(text.data() + colon + 1, end, copy.credits);
  // from_chars stops at the first character it cannot use without reporting an error, so the end
  // pointers are checked as well as the error codes.
  if (kwid.ec != std::errc{} || kwid.ptr != text.data() + colon || credits.ec != std::errc{} || credits.ptr != end ||
      copy.kwid == 0 || copy.credits < 0) {
    return std::nullopt;
  }
  return copy;
}

void Store(const UserData& record) {
  StoredSettings::Transaction transaction;
  StoredSettings::SetString(Persistence::UserStateKey, record.SerializeToJson());
  // A guest record leaves the account copy as it was, so the copy outlives a return to guest play.
  if (record.kwid != 0) {
    StoredSettings::SetString(Persistence::SignedInCreditsKey,
                              std::to_string(record.kwid) + ":" + std::to_string(record.credits));
  }
}

bool Lists(const std::vector<std::string>& fields, const char* field) {
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// The copy of the balance that belongs to the damaged record's player: the account's own copy
// for a signed-in player (whose kwid, when unreadable, the copy supplies while a login token is
// held), else the device's guest copy. Sets the record's credits and says where they came from.
std::string RecoverBalance(UserData& record, bool kwidUnread) {
  const auto account = StoredSignedInCredits();
  // A kwid of 0 means a guest only if it was readable. For "{broken" with a token held, the copy
  // "42:25000" makes this account 42; without a token the guest branch runs. This happens inside
  // the first UserDetails call, before the record is held, so calling UserDetails here would
  // recurse.
  const bool signedIn = record.kwid != 0 || (kwidUnread && account && Persistence::IsLoggedIn());
  std::optional<std::int64_t> coins;
  const char* source = Persistence::DeviceCreditsKey;
  if (signedIn) {
    // A copy for account 42 must not pay account 43; on a mismatch coins stays empty and the
    // starting balance is used.
    if (account && (record.kwid == 0 || account->kwid == record.kwid)) {
      record.kwid = account->kwid;
      coins = account->credits;
    }
    source = Persistence::SignedInCreditsKey;
  } else {
    coins = StoredSettings::TryGetInt64(Persistence::DeviceCreditsKey);
    if (coins && *coins < 0) coins.reset();  // no more a balance than the record's own
  }
  if (!coins) {
    record.credits = AppConstants::AppStartingCurrency();
    return "no other copy of the balance exists, so it starts at " + std::to_string(record.credits);
  }
  record.credits = *coins;
  return "the balance of " + std::to_string(*coins) + " came from " + source;
}

// A damaged record is kept aside, never overwritten: its readable fields stay, and a balance
// that cannot be read comes back from its player's copy, which every change of it also writes.
UserData RecoverRecord(const std::string& text, const std::vector<std::string>& unread) {
  StoredSettings::Transaction transaction;
  // Saves the exact raw text, because Store below replaces it under UserStateKey.
  StoredSettings::SetString(Persistence::UnreadableUserStateKey, text);
  std::vector<std::string> ignored;
  UserData record = UserData::Salvage(text, ignored);
  std::string recovery = "the other fields were kept";
  // Readable credits stand even when another field is damaged: credits 900 beside level 4000000000
  // stays 900.
  if (Lists(unread, "credits")) recovery = RecoverBalance(record, Lists(unread, "kwid"));
  std::string fields;
  for (const std::string& key : unread) fields += (fields.empty() ? "" : ", ") + key;
  LogManager::LogError("The stored player record could not be read (" + fields + "); it is kept as " +
                       Persistence::UnreadableUserStateKey + " and " + recovery);
  // Writing back lets the next start read the repaired record without another recovery. It also
  // renews the account copy: account 43 restarted at 5000 leaves "43:5000".
  Store(record);
  return record;
}

UserData ReadStoredRecord() {
  const std::string text = StoredSettings::GetString(Persistence::UserStateKey);
  std::vector<std::string> unread;
  UserData record = UserData::Salvage(text, unread);
  return unread.empty() ? record : RecoverRecord(text, unread);
}

}  // namespace

std::string Persistence::LoginToken() {
  return State().secure->Get(LoginTokenKey).value_or(std::string{});
}

void Persistence::SetLoginToken(const std::optional<std::string>& token) {
  auto& secure = *State().secure;
  if (!token) {
    secure.Delete(LoginTokenKey);
    return;
  }
  secure.Set(LoginTokenKey, *token);
  secure.Flush();
}

bool Persistence::IsLoggedIn() { return !LoginToken().empty(); }

LoginCredentials Persistence::GetLoginCredentials() {
  // Only credentials that were set are held; those read from the secure store are parsed again on
  // each call.
  if (State().credentials) return *State().credentials;
  const auto stored = State().secure->Get(LoginCredentialsKey);
  if (!stored) return LoginCredentials{};
  // An unreadable stored value counts as none.
  return LoginCredentials::Build(*stored).value_or(LoginCredentials{});
}

// Validity is checked while the password is still present. Setting back what GetLoginCredentials
// returned, with its blank password, therefore deletes the stored entry.
void Persistence::SetLoginCredentials(const std::optional<LoginCredentials>& credentials) {
  auto& held = State();
  if (credentials && credentials->IsValid()) {
    // The password lives only in the sign-in exchange that used it; nothing keeps it after.
    LoginCredentials stored = *credentials;
    stored.password.clear();
    held.credentials = stored;
    held.secure->Set(LoginCredentialsKey, stored.SerializeToJSON());
    held.secure->Flush();
    return;
  }
  held.credentials.reset();
  held.secure->Delete(LoginCredentialsKey);
  held.secure->Flush();
}

// Assigning a field through the returned reference stores nothing by itself; SetUserDetails does
// that.
UserData& Persistence::UserDetails() {
  auto& held = State();
  if (!held.record) held.record = StoredSettings::HasKey(UserStateKey) ? ReadStoredRecord() : NewGuestRecord();
  return *held.record;
}

void Persistence::SetUserDetails(const UserData& record) {
  auto& held = State();
  // Callers may pass the held record itself, which needs storing but no copy onto itself.
  if (!held.record || &*held.record != &record) held.record = record;
  Store(*held.record);
}

void Persistence::ClearUserDetails() {
  State().record.reset();
  StoredSettings::DeleteKey(UserStateKey);
}

std::int64_t Persistence::AnonDeviceCredits() {
  // Only a guest's balance is the device's own; a signed-in record holds the account's coins.
  if (!StoredSettings::HasKey(DeviceCreditsKey)) {
    // Runs on the first read only: a guest holding 777 seeds the copy with 777, a signed-in player
    // with the starting currency.
    const UserData& record = UserDetails();
    SetAnonDeviceCredits(record.kwid == 0 ? record.credits : AppConstants::AppStartingCurrency());
  }
  if (const auto coins = StoredSettings::TryGetInt64(DeviceCreditsKey)) return *coins;
  LogManager::LogError("Stored device credits are not a number");
  return 0;
}

void Persistence::SetAnonDeviceCredits(std::int64_t coins) {
  StoredSettings::SetInt64(DeviceCreditsKey, coins);
}

std::string Persistence::VKey() {
  auto& held = State();
  if (!held.vkey.empty()) return held.vkey;
  std::string stored = StoredSettings::GetString(VKeyKey);
  if (stored.empty()) {
    stored = NewGuid();
    StoredSettings::SetString(VKeyKey, stored);
  }
  held.vkey = stored;
  return held.vkey;
}

bool Persistence::NotificationPermissionGranted() {
  auto& held = State();
  if (!held.notificationGranted)
    held.notificationGranted = StoredSettings::GetInt(NotificationPermissionKey, 0) == 1;
  return *held.notificationGranted;
}

void Persistence::SetNotificationPermissionGranted(bool granted) {
  State().notificationGranted = granted;
  StoredSettings::SetInt(NotificationPermissionKey, granted ? 1 : 0);
}

std::string Persistence::NewGuid() {
  static std::mt19937_64 generator{std::random_device{}()};
  const std::uint64_t high = generator();
  const std::uint64_t low = generator();
  // Version 4 (random), variant 10xx.
  const std::uint64_t versioned = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
  const std::uint64_t varianted = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  // 32 hex digits, 4 hyphens and the terminating null make 37.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx",
                static_cast<unsigned>(versioned >> 32),
                static_cast<unsigned>((versioned >> 16) & 0xFFFF),
                static_cast<unsigned>(versioned & 0xFFFF),
                static_cast<unsigned>(varianted >> 48),
                static_cast<unsigned long long>(varianted & 0xFFFFFFFFFFFFull));
  return text;
}

SecureStorage& Persistence::Secrets() { return *State().secure; }

// Secrets are not moved to the new store, and a reference obtained from Secrets must be fetched
// again after the swap.
void Persistence::SetSecureStorage(std::shared_ptr<SecureStorage> storage) {
  State().secure = storage ? std::move(storage) : std::make_shared<InMemorySecureStorage>();
}

// Stored settings are left alone, which lets a test imitate a restart.
void Persistence::ResetForTests() { State() = Held{}; }
