#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/event.h"
#include "services/web/user_data.h"
#include "services/web/user_details_uploader.h"

// Who the player is. Only the reads the economy and the player record need so far: the
// sign-in flows come with the sign-in work. Main thread only.
class FederatedUserSystem {
public:
  enum class SocialLoginProvider { None = 0, Apple = 1, Google = 2, Facebook = 3 };

  // The current record, never missing.
  static UserData& GetUser();
  // A stored record with an account id and a login token.
  static bool IsSignedIn();
  // No social sign-in service exists yet, so this answers false unless a provider was marked
  // signed in.
  static bool IsSignedInto(SocialLoginProvider provider);
  static void SetSignedInto(SocialLoginProvider provider, bool signedIn);
  // One line per social provider: its name, a colon and "True" or "False".
  static std::string GetSignedInProvidersString();
  // The stored "user_display_name", else "Guest".
  static std::string GetDisplayName();
  // True at start, until a connection test reaches the web service.
  static bool IsOffline();
  static void SetOffline(bool offline);
  // The stored-settings key of the coins changed while signed in and offline.
  static std::string GetOfflineCreditTrackerId();
  // Starts the upload of the player's record; onDone runs when it ends, or at once when there
  // is nothing to upload through.
  static void UpdateUserDetails(std::function<void()> onDone = {});

  // Runs the action once sign-in has initialised: at once, as a guest needs no sign-in yet.
  static void CallWhenInitialised(std::function<void()> action);
  // Raised when the player signs in or out.
  static engine::Event<>& OnLoginStateChange();

  static void SetUserDetailsUploader(std::shared_ptr<UserDetailsUploader> uploader);
  // A completed coin purchase: the record becomes a payer's; the report goes to the web
  // service's purchase reporter, which nothing sets until the service's purchase call exists.
  using PurchaseReporter = std::function<void(double price, std::int64_t coins, const std::string& transactionID)>;
  static void PurchaseCoins(double price, std::int64_t coins, const std::string& transactionID);
  static void SetPurchaseReporter(PurchaseReporter reporter);
  static void ResetForTests();
};
