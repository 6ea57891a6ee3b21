#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class SceneObject;
class Toggle;
}  // namespace engine
class MultiStageButton;

// The settings screen's small components, each binding one control to one stored choice or action.
// A toggle shows its choice each time its page is enabled and stores the player's change at once.
// Main thread only.

// Shown only while the double-up feature is on and no contest runs.
class DoubleUpSetting : public engine::Component {
public:
  // Raised with the new choice after it is stored.
  static inline engine::Event<bool> OnDoubleUpToggleChanged;
  engine::Toggle* doubleUpToggle = nullptr;  // optional
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};

// Shown only while the trainer is built in and no contest runs; its reset button only while on.
class TrainerSetting : public engine::Component {
public:
  engine::Toggle* goldTrainerToggle = nullptr;
  engine::Button* resetTrainerStats = nullptr;
  void Awake() override;
  void OnEnable() override;
  void ResetStatsPressed() const;

private:
  void ShowResetButton() const;
  engine::Subscription changed_, reset_;
};

class LocalNotificationSetting : public engine::Component {
public:
  engine::Toggle* localNotificationsToggle = nullptr;
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};

class MusicSetting : public engine::Component {
public:
  engine::Toggle* musicToggle = nullptr;
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};

// The volume level as the stage of a multi-stage button.
class VolumeSetting : public engine::Component {
public:
  MultiStageButton* volumeButton = nullptr;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Subscription changed_;
};

class XPStatusSetting : public engine::Component {
public:
  engine::Toggle* xpProgressBarToggle = nullptr;
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};

// The seasonal card back: stored directly, and told to the open screens through SettingsEvents.
class SeasonalCardBackSetting : public engine::Component {
public:
  engine::Toggle* seasonalCardBackToggle = nullptr;
  static bool Enabled();
  void Awake() override;
  void OnEnable() override;

private:
  engine::Subscription changed_;
};

// Opens the configured social page.
class LikeSetting : public engine::Component {
public:
  engine::Button* likeBtn = nullptr;
  void Awake() override;

private:
  engine::Subscription click_;
};

class QuitSetting : public engine::Component {
public:
  engine::Button* quitBtn = nullptr;  // optional
  void Awake() override;

private:
  engine::Subscription click_;
};

// Invites a friend by text message or through the messaging app; the e-mail button is bound by
// the support e-mail.
class InviteSetting : public engine::Component {
public:
  static constexpr const char* InviteText = "Hey! Come play video poker with me! It's totally fun & FREE! ";
  engine::Button* whatsAppButton = nullptr;
  engine::Button* smsButton = nullptr;
  engine::Button* emailButton = nullptr;

  // The invite text and the configured invite link, percent-encoded.
  static std::string EncodedInvite();
  void Awake() override;
  void SmsPressed() const;
  void WhatsAppPressed() const;

private:
  // Looked up once: a later install during the run does not change the button.
  bool messagingInstalled_ = false;
  std::string messagingScheme_;
  std::string messagingPackage_;
  engine::Subscription smsClick_, whatsAppClick_;
};

// Asks for the notification permission; gone once it is granted.
class RequestNotificationPermission : public engine::Component {
public:
  engine::Button* btn = nullptr;
  void Awake() override;
  void Pressed();

private:
  // The answer may come after the page is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::Subscription click_;
};
