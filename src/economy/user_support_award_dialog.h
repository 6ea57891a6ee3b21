#pragma once

#include <functional>
#include <string>

#include "economy/user_support_award_manager.h"
#include "shell/dialog.h"
#include "shell/dialog_buttons.h"

namespace engine {
class InputField;
}

// The support-code dialog: the player types a five-character code from customer support.
class UserSupportAwardDialog : public Dialog {
public:
  static constexpr std::size_t CodeLength = 5;

  engine::InputField* inputField = nullptr;
  engine::Button* submitButton = nullptr;
  engine::Text* validationText = nullptr;

  // Sets a player's VIP points to a granted value: `VIPManager::SetPoints` unless a test
  // replaces it.
  using VipPointsSetter = std::function<void(int points)>;
  static void SetVipPointsSetter(VipPointsSetter setter);

  void OnCreated() override;
  void CheckInputLength(const std::string& text);
  void CodeSubmitted();
  void OnAnswer(const UserSupportAwardResponse& response);
  // Pays a successful answer's coins, streak and VIP points in one settings transaction.
  static void ApplyAward(const UserSupportAwardResponse& response);

  bool SubmitInteractable() const;
  const std::string& ValidationMessage() const { return validation_; }

  static void ResetForTests() { SetVipPointsSetter({}); }

private:
  void HandleTimeout();
  void ShowValidation(const std::string& message);
  void SetSubmitInteractable(bool interactable);
  static bool IsTimedOut();

  std::string validation_;
  bool submitInteractable_ = false;
  engine::Subscription submitClick_;
  engine::Subscription inputChange_;
};

// Opens the support-code dialog with the button's placement.
class OpenUserSupportAwardDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<OpenUserSupportAwardDialogButton>(); }
};
