#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace engine
class CreditCounter;

// A store or lobby button that counts down to the next hourly bonus and pays it when ready.
// Claiming on one button restarts the countdown on every button through the clock's event.
class HourlyBonusButtonInterface : public engine::Component {
public:
  engine::Text* countdownLabel = nullptr;
  engine::Text* collectLabel = nullptr;
  engine::SceneObject* timerGroup = nullptr;
  engine::SceneObject* collectGroup = nullptr;
  bool claimButtonAddsCredits = false;
  engine::AudioSource* collectSound = nullptr;
  bool alternativeStoreLayoutButton = false;
  engine::CanvasGroup* overlayGroup = nullptr;
  engine::CanvasGroup* creditBoxGroup = nullptr;
  CreditCounter* creditBoxCounter = nullptr;
  CreditCounter* bonusCreditCounter = nullptr;
  engine::ParticleSystem* altParticleSystem = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void ClaimButtonPressed();
  void LobbyCollectButtonPressed();
  static int HourlyBonusAward();

  void SetTimerReady();
  virtual void SetTimerCountdown(std::chrono::seconds timeLeft);
  void OnBonusReady();
  void BonusClaimed();

  // Hours, minutes and seconds of the time left, two digits at least each; days are not shown.
  static std::string CountdownText(std::chrono::seconds timeLeft);
  // The award with thousands separators.
  static std::string FormatN0(std::int64_t amount);
  static std::string CollectText(std::int64_t award, bool storeLayout);

protected:
  virtual void StartLabels();
  engine::SceneObject* CollectObject() const;

private:
  engine::Routine CountdownRemainingTime();
  engine::Routine CoinStreamRollup(std::int64_t award);
  void StartCountdown();

  engine::Subscription claimed_;
  engine::RoutineHandle countdown_;
};

// The same button offering the app-rating award; it always shows the collect text.
class RateUsBonusButtonInterface : public HourlyBonusButtonInterface {
public:
  static int RateUsBonusAward();
  // Raised by the rating prompt once the player's rating is stored.
  static engine::Event<>& OnRatingSubmitted();
  void SetTimerCountdown(std::chrono::seconds timeLeft) override;

protected:
  void StartLabels() override;
};
