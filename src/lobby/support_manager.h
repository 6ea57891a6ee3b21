#pragma once

#include <cstdint>
#include <string>

// Coin gifts that support staff publish in remote configuration for one player id; each is
// shown once in an award dialog, whose accept pays it. Main thread only.
class SupportManager {
public:
  static constexpr const char* AwardsKey = "user_support_awards";
  static constexpr const char* CompletedKey = "support_awards_completed";

  // Shows the first award of this player not granted on this device yet, recorded as granted
  // as it is pushed; each close of the award dialog shows the next.
  static void CheckSupportAwards();
  static void ShowSupportMessage(const std::string& message, std::int64_t amount);

  // Opens the mail composer on a message to the support address: the title as subject, the report
  // and a block of facts about the app and the player as body, both escaped. Nothing is sent
  // until the player sends it.
  static void SendSupportEmail(const std::string& report, const std::string& title);
  // The "mailto:" link SendSupportEmail opens.
  static std::string SupportEmailLink(const std::string& report, const std::string& title);
  // Percent-escapes everything but letters, digits and "-._~".
  static std::string EscapeForLink(const std::string& text);
};
