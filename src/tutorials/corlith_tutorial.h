#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "poker/core/card.h"
#include "poker/round/tutorial.h"
#include "tutorials/corlith_tutorial_draws.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class GameInterface;

// The hundred-hand tutorial plays the live game: the player presses the overlay's deal, draw,
// bet-max and card buttons, the tutorial moves the game's state machine on, and while it is
// registered the dealer takes its cards from GetTutorialCards. Two hands: four jacks at one hand
// and bet 1, then every hand at the maximum bet with fixed draws; the reward dialog ends it and
// its close pays the tutorial award once. Main thread only.
class CorlithTutorial : public Tutorial {
public:
  static constexpr int kCards = 5;
  static constexpr int kSteps = 11;

  // Scene data, not owned.
  std::array<std::string, kSteps> tutorialText;
  std::array<engine::Button*, kCards> cardButtons{};
  engine::Button* betMax = nullptr;
  engine::Button* deal = nullptr;
  engine::Button* draw = nullptr;
  engine::Button* turbo = nullptr;
  engine::Image* gameTurbo = nullptr;  // optional
  engine::SceneObject* accompanyingCanvas = nullptr;
  engine::SceneObject* pointerArrowTurbo = nullptr;
  engine::SceneObject* pointerArrowBetMax = nullptr;
  engine::SceneObject* pointerArrowDealAndDraw = nullptr;
  std::array<engine::SceneObject*, kCards> pointerArrowsHold{};
  // Its parent is the speech box, hidden while the text is empty.
  engine::Text* textBox = nullptr;
  engine::Button* collect = nullptr;
  GameInterface* ui = nullptr;
  engine::SceneObject* winIndicator = nullptr;  // optional
  std::shared_ptr<const engine::Sprite> turboOnSprite;
  std::vector<Card> dealPickOne;
  std::vector<Card> drawPickOne;
  std::vector<Card> dealPickTwo;
  std::array<CorlithTutorialDrawRow, CorlithTutorialDrawRows> drawPickTwo{};

  // The registered tutorial: set while its object is enabled.
  static CorlithTutorial* Instance() { return instance_; }
  static bool TutorialActive() { return instance_ != nullptr; }
  static std::int32_t StepIndex() { return _stepIndex; }
  // The cards of the current step: the first deal (step 2), the first draw (5), the second deal
  // (7), the hand's row of the second draw (10). Any other step logs an error and gives none,
  // and the dealer then deals from its pack.
  static std::vector<CardPtr> GetTutorialCards(int handIndex);
  static void ResetForTests();

  // Binds the overlay's buttons.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Returns the bets to one hand at bet 1, shows the overlay and runs step 1.
  void StartTutorial() override;

  void CardButtonClicked(int position);
  // Pays the award with the completion flag, opens the first-buyer offer and closes the
  // tutorial; a second call does nothing.
  void CollectPressed();
  // Not part of the script: turbo on for the rest of the tutorial.
  void OptionalJamStep();

  // The steps, each entered only by the event the script names.
  void Step1();
  void Step2();
  void Step3();
  void Step4();
  void Step5();
  void Step6();
  void Step7();
  void Step8();
  void Step9();
  void Step10();
  void Step11();

private:
  // Sets the step and, but for the last, shows its text.
  void EnterStep(std::int32_t step);
  // The main hand's positions the current step holds; none (logged) outside steps 3 and 8.
  static std::vector<int> HoldPositions();
  static bool MainHandHolds(int position);
  // Moves the game on (idle to deal, hold to draw) with the click sound.
  static void AdvanceGame();
  static bool GameIsIdle();
  static std::vector<CardPtr> Copies(const std::vector<Card>& cards);
  engine::Routine WaitForHold(void (CorlithTutorial::*next)());
  engine::Routine WaitForIdle(void (CorlithTutorial::*next)());
  engine::Routine OpenRewardDialogLater();
  void OpenRewardDialog();
  void CloseTutorial();
  void ShowHoldArrows(const std::vector<int>& positions) const;

  static void SetInstance(CorlithTutorial* tutorial);

  static inline CorlithTutorial* instance_ = nullptr;
  static inline std::int32_t _stepIndex = 0;
  engine::Subscription drawClick_;
  std::vector<engine::Subscription> clicks_;
  engine::Subscription rewardClosed_;
  bool collected_ = false;
};
