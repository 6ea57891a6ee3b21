#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "keno/engine/keno_tutorial_mode.h"
#include "poker/round/tutorial.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BetDenomPickerButton;
class KenoGameInterface;
class State;

// The first-play keno tutorial: two live games under instructions and arrows, each draw forced
// so that a fixed number of the player's spots hit, then the award, the completion flag and the
// first-buyer offer. It waits as an inactive object in the keno scene until EnableTutorial.
// While Instance is set the keno engine and screens leave the buttons to it. Every event it
// listens to is held for one step only and dropped when the object goes away. Main thread only.
class KenoTutorial : public Tutorial {
public:
  // One set of arrows pointing at what an instruction names.
  struct PointerArrows {
    std::vector<engine::SceneObject*> arrows;
    void Enable(bool enabled) const;
  };

  static constexpr int FirstGamePicks = 7;
  static constexpr int FirstGameHits = 4;
  static constexpr int SecondGamePicks = 10;
  static constexpr int SecondGameHits = 6;

  // Scene data.
  engine::SceneObject* instructionObj = nullptr;
  engine::Text* instructionTxt = nullptr;
  BetDenomPickerButton* betDenomBtn = nullptr;
  int game = 0;
  KenoGameInterface* gameInterface = nullptr;
  engine::SceneObject* accompanyingCanvas = nullptr;
  // By index: 0 bet one, 1 first picks, 2 start, 3 bet max, 4 second picks.
  std::vector<PointerArrows> pointerArrows;
  bool betMaxClicked = false;

  static KenoTutorial* Instance() { return instance_; }
  static bool IsActive() { return KenoTutorialMode::IsActive(); }
  // The 20 numbers the draw bag holds while the tutorial is active.
  static inline std::vector<int>& Draws = KenoTutorialMode::Draws;

  // Activates the loaded scene's keno tutorial object (a star one too); without one it logs and
  // does nothing. The script begins in the object's first Start.
  static void EnableTutorial();
  // The loaded scene holds a keno tutorial object, inactive ones included.
  static bool SceneHasTutorial();
  static void ResetForTests();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void StartTutorial() override;

  void ShowInstruction(const std::string& text);
  void HideInstruction();
  void EnableArrowSet(int index);
  void EnableAllArrows(bool enabled);
  // Fills Draws so that exactly hits of the first well-marked card's spots (its lowest) are
  // drawn and the rest of the 20 miss that card, then refills the running game's bag.
  void SetHits(int hits);

protected:
  virtual void BetOneStep();
  virtual void PickStep();
  virtual void OnQuickPicking(bool running);
  virtual engine::Routine OnQuickPickComplete();
  virtual void OnPicksChanged(int picks);
  virtual void OnPickStepComplete();
  virtual void TutorialComplete();
  virtual void EnableUI(bool enabled);
  virtual void SetBetMaxButtonInteractable(bool interactable);
  virtual void SetBetOneButtonInteractable(bool interactable);
  virtual int GetCurrentGamePicks() const;
  virtual int GetCurrentGameHits() const;

  void BetStep();
  void BetMaxStep();
  void OnBetOneSuccessful();
  void OnBetMaxSuccessful();
  void OnStateBegins(State* state);
  engine::Routine OnPickStart();
  engine::Routine DestroyOnClick();
  void LogStep(const std::string& step) const;
  // "First" until the bet-max step completes, then "Second".
  std::string Prefix() const;
  // Drops the pick step's two subscriptions.
  void EndPickSubscriptions();

  // Each held for the length of one step.
  engine::Subscription betChanged_, maxBetPressed_, picksChanged_, quickPicking_, stateBegins_;

private:
  static void SetInstance(KenoTutorial* tutorial);

  static inline KenoTutorial* instance_ = nullptr;
};
