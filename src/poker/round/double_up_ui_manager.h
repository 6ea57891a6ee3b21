#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class State;

// The double-up panel's texts and its yes and no buttons. Main thread only.
class DoubleUpUIManager : public engine::Component {
public:
  // Scene data, not owned.
  engine::Text* promptText = nullptr;
  engine::Text* winText = nullptr;
  engine::SceneObject* doubleUpBox = nullptr;
  engine::Button* yesButton = nullptr;
  engine::Button* noButton = nullptr;

  // Published each time the panel opens.
  static DoubleUpUIManager* _instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void OnYesButtonClicked();
  virtual void OnNoButtonClicked();
  virtual void SetPromptText(bool isWin, const State* state);
  virtual void SetWinText(std::int32_t winnings);
  virtual void SetPromptOnGameTie();
  virtual void OnGameLoss();
  virtual void ResetAllElements();
  // Closes the game a second after a loss.
  virtual engine::Routine SetBonusGameOff();

  void SetDoubleUpBox(bool shown);
  void SetAllText(std::int32_t winnings, bool isWin, const State* state);

  static std::string PromptFor(bool isWin, const State* state);
  static std::string WinTextFor(std::int32_t winnings);

  static constexpr float BonusGameOffDelay = 1.0f;

private:
  engine::Routine UpdateCardBacksNextFrame();

  static inline DoubleUpUIManager* instance_ = nullptr;
  engine::Subscription yes_;
  engine::Subscription no_;
};
