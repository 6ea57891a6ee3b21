#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
class Text;
}  // namespace engine

// Asks guests at chosen sessions for an e-mail address for the mailing list and posts it to the
// web service. One lives for the run: it checks once at start and after each daily bonus's own
// dialogs. Main thread only.
class EmailSignupManager : public engine::Component {
public:
  struct EmailSignupConfig {
    std::vector<int> sessions;
    int reward = 0;
  };
  static constexpr const char* ConfigKey = "email_signup";
  // The start-up check's configuration when the remote one is absent.
  static EmailSignupConfig FallbackConfig() { return {{3, 4, 5}, 1000}; }

  static EmailSignupManager* Instance() { return instance_; }
  static bool Enabled() { return instance_ != nullptr; }

  void Awake() override;
  // Starts the start-up check: once remote configuration and the daily-bonus clock are ready, and
  // unless a daily bonus is due (the after-bonus check then covers the session).
  void Start() override;
  void OnDestroy() override;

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

private:
  engine::Routine CheckOnStart();
  // Once sign-in has initialised: the show test with this configuration.
  static void AskWhenSignInIsReady(const EmailSignupConfig& config);

  static inline EmailSignupManager* instance_ = nullptr;
  engine::Subscription afterBonus_;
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
  // The longest address a mail server takes; a longer one is refused like a malformed one.
  static constexpr std::size_t MaxAddressLength = 254;

  void Start() override;
  void SetReward(int reward);
  void SetEmailValidationActive(bool active);
  void Submit();
  void OnBeforeClose() override;

private:
  engine::Subscription submitClick_;
};
