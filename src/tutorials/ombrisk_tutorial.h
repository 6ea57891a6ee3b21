#pragma once

#include <vector>

#include "tutorials/keno_tutorial.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class KenoCard;

// The keno tutorial of the star multi-card screens: one bet per card, every card marked. It
// keeps the keno tutorial's script and overrides the steps that differ with several cards, and
// sets the completion flag with the final message.
class OmbriskTutorial : public KenoTutorial {
public:
  static constexpr int FirstGamePicks = 6;
  static constexpr int FirstGameHits = 3;

  // Scene data: the card-selection buttons, whose touches the tutorial switches.
  std::vector<engine::Image*> boardChangeButtons;
  engine::Button* paysBtn = nullptr;
  engine::Button* helpBtn = nullptr;

  static OmbriskTutorial* Instance() { return dynamic_cast<OmbriskTutorial*>(KenoTutorial::Instance()); }
  // The variant's own entry: like the keno tutorial's, but it leaves the accompanying canvas
  // alone and logs the start itself. Without a star tutorial in the scene it logs and does nothing.
  static void EnableTutorial();

  void OnEnable() override;
  void OnDisable() override;

protected:
  void BetOneStep() override;
  void PickStep() override;
  void OnQuickPicking(bool running) override;
  engine::Routine OnQuickPickComplete() override;
  void OnPicksChanged(int picks) override;
  void OnPickStepComplete() override;
  void TutorialComplete() override;
  void EnableUI(bool enabled) override;
  void SetBetMaxButtonInteractable(bool interactable) override;
  void SetBetOneButtonInteractable(bool interactable) override;
  int GetCurrentGamePicks() const override;
  int GetCurrentGameHits() const override;

private:
  void OnDisplayCard(KenoCard* card);
  void SetBoardButtonsTakeTouches(bool take);
  bool EveryCardHoldsPicks() const;

  engine::Subscription displayCard_;
};
