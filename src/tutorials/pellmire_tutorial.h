#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "poker/games/reels/pellmire_tutorial_step.h"
#include "poker/round/tutorial.h"

namespace engine {
class Button;
class Canvas;
class SceneObject;
class Text;
}  // namespace engine
class BetButton;
class GameInterface;

// The wheel poker screen's first-play tutorial. It plays the live game with the game's own
// buttons: a dark overlay covers the screen and the control the player must use is lifted above
// it by its canvas's sorting order. While it runs the dealer deals fixed cards by its step and
// the wheel stops on its fixed segment. Two hands: the aces held, then at the maximum bet the
// twos held for four of a kind and a wheel spin; the reward dialog's close collects. It sets no
// completion flag and may run again; its award is paid once per device. Main thread only.
class PellmireTutorial : public Tutorial {
public:
  static constexpr int kCards = 5;
  static constexpr const char* AwardPaidKey = "PellmireTutorialAwardPaid";

  // Set from the start to the collect.
  bool TutorialActive = false;
  PellmireTutorialState TutorialState = PellmireTutorialState::Step1;

  // Scene data, not owned.
  engine::SceneObject* queen = nullptr;
  engine::Text* tutorialBubbleText = nullptr;
  engine::Canvas* dealCanvas = nullptr;
  engine::Canvas* drawCanvas = nullptr;
  engine::Canvas* betMaxCanvas = nullptr;
  engine::Canvas* featureCanvas = nullptr;
  std::vector<engine::SceneObject*> spinButtonIndicators;
  std::array<engine::SceneObject*, kCards> cardIndicators{};
  engine::SceneObject* handBetNag = nullptr;  // optional
  // The dark overlay under the lifted controls.
  engine::SceneObject* overlay = nullptr;
  GameInterface* ui = nullptr;
  std::vector<BetButton*> betButtons;
  // The dealer hands' canvases, taken at step 1.
  std::vector<engine::Canvas*> hands;

  // The screen's tutorial; null on a screen without one.
  static PellmireTutorial* Instance() { return instance_; }
  // Whether the screen's tutorial runs; false without one.
  static bool Running() { return instance_ && instance_->TutorialActive; }
  static void ResetForTests();

  // Hides the indicators and the tutorial's object, and registers it.
  void Awake() override;
  // Left mid-tutorial, gives the achievement pop-ups back.
  void OnDestroy() override;
  void StartTutorial() override;
  // Every way of closing the reward dialog ends here; a second call does nothing.
  void CollectPressed();

private:
  engine::Routine Step1();
  engine::Routine Step2();
  engine::Routine Step3();
  engine::Routine Step4();
  engine::Routine Step5();
  void OpenRewardDialog();
  // Puts the lifted hands and wheel back under the overlay and hides the spin pointers.
  void LowerFeatureAndHands();
  void Bubble(const char* text);
  void ShowCardIndicators(std::initializer_list<int> positions, bool shown) const;
  static void EnableMainHandCards(std::initializer_list<int> positions);
  static void EnableAllMainHandCards(bool enable);
  static bool MainHandHolds(std::initializer_list<int> positions);
  // Pays the award unless this device had it; answers whether it paid.
  static bool PayAwardOnce();
  static bool AwardPaid();

  static inline PellmireTutorial* instance_ = nullptr;
  engine::Subscription rewardClosed_;
  bool collected_ = true;
};
