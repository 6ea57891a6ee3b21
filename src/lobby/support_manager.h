#pragma once

#include <cstdint>
#include <string>

// Coin gifts that support staff publish in remote configuration for one player id; each is
// shown once in an award dialog, whose accept pays it. Main thread only.
class SupportManager {
public:
  static constexpr const char* AwardsKey = "user_support_awards";
  static constexpr const char* CompletedKey = "support_awards_completed";

  // Pays the first award of this player not granted on this device yet, recorded as granted in
  // the same stored transaction, then shows it; each close of the award dialog grants the next.
  static void CheckSupportAwards();
  // From now on, checks the awards whenever the advert manager has applied the remote settings.
  static void CheckAwardsOnRemoteSettings();
  // Shows an award already paid.
  static void ShowSupportMessage(const std::string& message);

  // Opens the mail composer on a message to the support address: the title as subject, the report
  // and a block of facts about the app and the player as body, both escaped. Nothing is sent
  // until the player sends it.
  static void SendSupportEmail(const std::string& report, const std::string& title);
  // The "mailto:" link SendSupportEmail opens.
  static std::string SupportEmailLink(const std::string& report, const std::string& title);
  // The report followed by the facts support needs to find the install and the player.
  static std::string SupportEmailBody(const std::string& report);
  // Opens the mail composer, no recipient, on the configured share title and message with the
  // invite link.
  static void SendShareEmail();
  static std::string ShareEmailLink();
  // Percent-escapes everything but letters, digits and "-._~"; a space is "%20".
  static std::string MyEscapeURL(const std::string& text);

  // Subject and report of the support buttons.
  static constexpr const char* SupportSubject = "Support";
  static constexpr const char* SupportReport = "<type description here>";
};
