#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/web/login_credentials.h"
#include "services/web/secure_storage.h"
#include "services/web/user_data.h"

// The one facade over the stored player record and the sign-in secrets. Values read once are
// held in memory for the life of the process. Main thread only.
class Persistence {
public:
  static constexpr const char* LoginTokenKey = "logintoken";
  static constexpr const char* LoginCredentialsKey = "logincredentials";
  static constexpr const char* UserStateKey = "user_state";
  // Where a stored record that could not be read is kept.
  static constexpr const char* UnreadableUserStateKey = "user_state_unreadable";
  // The signed-in player's last good balance, "kwid:credits", written with every stored record of
  // an account, so a damaged record of that account gets its own coins back, not the guest's.
  static constexpr const char* SignedInCreditsKey = "signed_in_credits";
  static constexpr const char* UserIdKey = "user_id";
  static constexpr const char* UserSupportIdKey = "user_support_id";
  static constexpr const char* SessionKey = "session";
  static constexpr const char* PlayerCreationTimeKey = "player_creation_time";
  static constexpr const char* DeviceCreditsKey = "device_credits";
  static constexpr const char* VKeyKey = "vkey";
  static constexpr const char* NotificationPermissionKey = "notification_permission_granted";

  // "" when none is stored.
  static std::string LoginToken();
  // Nullopt deletes the token; any text, the empty one included, is stored and flushed at once.
  static void SetLoginToken(const std::optional<std::string>& token);
  static bool IsLoggedIn();

  static LoginCredentials GetLoginCredentials();
  // Credentials that are missing or not valid delete the stored ones.
  static void SetLoginCredentials(const std::optional<LoginCredentials>& credentials);

  // The held record; made from "user_state", or as a new guest record, on first use. A damaged
  // record is kept aside and recovered (the balance from "device_credits"), logged.
  // The reference stays valid until the record is replaced or cleared.
  static UserData& UserDetails();
  static void SetUserDetails(const UserData& record);
  // Drops the record and its stored copy; the next read makes a guest record.
  static void ClearUserDetails();

  static std::int64_t AnonDeviceCredits();
  static void SetAnonDeviceCredits(std::int64_t coins);

  static std::string VKey();

  static bool NotificationPermissionGranted();
  static void SetNotificationPermissionGranted(bool granted);

  // A new random GUID in its 36-character lower-case form.
  static std::string NewGuid();

  // Where every secret of the app lives: this record's and the game services' tokens and ids.
  static SecureStorage& Secrets();
  // Replaces where the secrets are kept (the platform's secure store at start-up).
  static void SetSecureStorage(std::shared_ptr<SecureStorage> storage);
  // Forgets everything held in memory and goes back to an empty in-memory secure store.
  static void ResetForTests();
};
