#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
class Text;
}  // namespace engine

// Asks guests at chosen sessions for an e-mail address for the mailing list and posts it to the
// web service. Main thread only.
class EmailSignupManager {
public:
  struct EmailSignupConfig {
    std::vector<int> sessions;
    int reward = 0;
  };
  static constexpr const char* ConfigKey = "email_signup";

  // The remote configuration; nullopt when absent or unreadable.
  static std::optional<EmailSignupConfig> ReadConfig();
  // After the daily bonus's own dialogs: asks a guest when the remote configuration says so.
  static void CheckEmailSignupAfterBonus();
  static void ShowEmailSignupDialog(int reward);
  // Whether a guest in this session is asked: at each listed session, and after the last one
  // until the player has once closed the dialog without an address.
  static bool ShouldAsk(const std::vector<int>& sessions, int session, bool dismissedBefore, bool signedIn);
  // Posts the address; a confirmed sign-up stores it, and the service's message shows.
  static void OnEmailProvided(const std::string& address);
  static void OnEmailDialogDismissed();
};

// The sign-up dialog's description with the advertised reward filled in.
std::string EmailSignupDescription(std::string text, int reward);

// Collects the address; a blank or malformed one shows the validation message.
class EmailSignupDialog : public Dialog {
public:
  engine::Text* description = nullptr;
  engine::SceneObject* emailValidationMessage = nullptr;
  engine::InputField* emailInput = nullptr;
  engine::Button* submitBtn = nullptr;
  bool emailSubmitted = false;

  void Start() override;
  void SetReward(int reward);
  void SetEmailValidationActive(bool active);
  void Submit();
  void OnBeforeClose() override;

private:
  engine::Subscription submitClick_;
};
