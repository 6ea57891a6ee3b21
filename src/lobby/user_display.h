#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/tween.h"

namespace engine {
class Image;
class Slider;
class Text;
struct Sprite;
}  // namespace engine
class CreditCounter;

// The player summary: name, picture, level, experience with its bar, coins and the sign-in
// message. Every view field is optional. It follows the player only while enabled and catches up
// when enabled again.
class UserDisplay : public engine::Component {
public:
  static constexpr float TweenSeconds = 0.5f;

  engine::Image* profileImage = nullptr;
  engine::Text* nameLabel = nullptr;
  CreditCounter* creditCounter = nullptr;
  engine::Text* xpLabel = nullptr;
  engine::Text* levelLabel = nullptr;
  engine::Text* userMessage = nullptr;
  engine::Slider* XpProgressBar = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void Initialise() { UpdateDisplay(); }
  void UpdateDisplay();
  void UpdateProfilePic();
  void DisplayLevel(int level);
  void DisplayXP(int xp);
  void UpdateUserMessage();

  virtual std::int64_t TweenedAmount() const { return xpPercentage_; }
  // Also moves the bar.
  virtual void SetTweenedAmount(std::int64_t amount);

  // The message under the summary: what signing in (more) brings.
  static std::string UserMessageText();

private:
  void OnLoginStateChange();
  void OnCreditsChange(std::int64_t credits);
  // Taken from the layout before the first update.
  void TakePlaceholder();

  std::int64_t xpPercentage_ = 0;
  std::shared_ptr<const engine::Sprite> noProfilePic_;
  bool placeholderTaken_ = false;
  engine::Tween xpTween_;
  engine::Subscription xp_, level_, login_, credits_, picture_, available_;
};

// Shows its object exactly while the player is signed in; it follows sign-ins even while hidden.
class DisableIfNotLoggedIn : public engine::Component {
public:
  void Awake() override;
  void OnDestroy() override;
  void UpdateState();

private:
  engine::Subscription login_;
};
