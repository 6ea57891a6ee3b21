#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "poker/core/card.h"
#include "poker/round/tutorial.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class BetDenomPickerButton;
class CreditLabelCreditCounter;
class GameInterface;
class SpinHand;

// The reel game's first-play tutorial: its own deal, draw and stop buttons drive the live main
// reel hand through seven states, placing fixed cards on the reels, checking the player's holds
// and paying its two wins itself; the end button pays the award with the completion flag and
// opens the first-buyer offer. Main thread only.
class SpinTutorial : public Tutorial {
public:
  static constexpr int kCards = 5;
  static constexpr int kStates = 7;
  using Column = std::array<Card, 3>;
  using DemoDraw = std::array<Column, kCards>;


  static const std::array<Card, kCards> demoHandOneDeal;
  static const std::array<Card, kCards> demoHandTwoDeal;
  static const DemoDraw demoHandOneDraw;
  static const DemoDraw demoHandTwoDraw;

  // Scene data, not owned.
  engine::Text* tutorialText = nullptr;
  engine::SceneObject* moreGamesIndicator = nullptr;  // optional
  std::array<std::string, kStates> tutorialStrings;
  // Per state; an entry may be null (no hint at that card).
  std::array<std::vector<engine::SceneObject*>, kStates> phaseImages;
  engine::SceneObject* accompanyingCanvas = nullptr;
  engine::Button* DealButton = nullptr;
  engine::Button* DrawButton = nullptr;
  engine::Button* JamButton = nullptr;
  engine::SceneObject* queen = nullptr;
  CreditLabelCreditCounter* creditsMetre = nullptr;
  BetDenomPickerButton* denomButton = nullptr;
  engine::SceneObject* dealBtns = nullptr;
  engine::SceneObject* endScreen = nullptr;
  engine::Button* endTutorialButton = nullptr;
  // The game screen's panel ("UI").
  GameInterface* ui = nullptr;

  static std::int32_t TutorialIndex() { return tutorialIndex; }
  static void ResetForTests();

  // Binds the buttons, shows them and the guide.
  void Awake() override;
  // The first run: enters state 0.
  void Start() override;
  // Unbinds, gives the denomination back and clears the statics, however the screen is left.
  void OnDestroy() override;
  void StartTutorial() override;

  void SetTutorialState(std::int32_t state, bool advance);
  void DealPressed();
  void DrawPressed();
  void JamPressed();
  void EndTutorial();
  // The holds the player has made are exactly those the active deal asks for.
  bool ValidHolds() const { return _validHolds; }
  bool Complete() const { return _complete; }

private:
  void HoldCheck(int index, bool held);
  void ReleaseHolds();
  void ShowMiddleRows() const;
  void SetHolding(bool holding);
  void PayWin(std::int32_t win, bool last);
  engine::Routine AfterDeal();
  engine::Routine AfterDraw();
  engine::Routine ShowEndScreenLater();
  static void ResetScript();
  static bool AnyHandSpinning();
  static SpinHand* MainHand();
  bool FirstDemonstration() const { return activeDemoHand == &demoHandOneDeal; }

  static inline std::int32_t tutorialIndex = 0;
  static inline const std::array<Card, kCards>* activeDemoHand = &demoHandOneDeal;
  static inline const DemoDraw* activeDemoDraw = &demoHandOneDraw;

  std::array<bool, kCards> holds{};
  bool _complete = false;
  bool _validHolds = false;
  bool _isHolding = false;
  bool ended_ = false;
  std::vector<engine::Subscription> clicks_;
  engine::Subscription holdCheck_;
};
