#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

// Input fields that set the player's experience, the daily bonus streak and the reward clock by
// hand. The base removes its object as soon as it is created, so none of them reaches a player.
class InputFieldTest : public engine::Component {
public:
  engine::InputField* input = nullptr;

  // Binds the input field, then removes the object at the end of the frame.
  void Awake() override;
  // Bound to the input field's end of edit.
  virtual void OnSetInputValue(const std::string& text) = 0;

private:
  engine::Subscription endEdit_;
};

// Adds the typed number of experience points: empty text adds 0, other text nothing.
class AddExperienceTest : public InputFieldTest {
public:
  void OnSetInputValue(const std::string& text) override;
};

// Sets and stores the daily bonus streak.
class DailyBonusStreakTest : public InputFieldTest {
public:
  engine::Text* currentSetting = nullptr;
  void OnEnable() override { ShowCurrent(); }
  void OnSetInputValue(const std::string& text) override;

private:
  void ShowCurrent();
};

// Stores the single reward clock's last-reward time, in 100-ns ticks.
class DailyBonusTicksTest : public InputFieldTest {
public:
  static constexpr const char* RewardType = "Singular";
  static std::string LastRewardKey() { return std::string("lastRewardDateTimeTicks_") + RewardType; }

  engine::Text* currentSetting = nullptr;
  void OnEnable() override { ShowCurrent(); }
  void OnSetInputValue(const std::string& text) override;

private:
  void ShowCurrent();
};

// Takes its button at start; its handlers do nothing.
class RecallAssetarioTest : public InputFieldTest {
public:
  engine::Text* textField = nullptr;
  engine::Button* button = nullptr;
  void Start() override;
  void OnSetInputValue(const std::string&) override {}
  void OnResetPressed() {}
};

// Logs whether the typed package id is installed on the device.
class AppInvestigatorTest : public InputFieldTest {
public:
  void OnSetInputValue(const std::string& text) override;
};
