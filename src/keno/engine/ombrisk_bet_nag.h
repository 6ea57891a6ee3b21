#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class Text;
}
class State;

// The flashing prompt of the star-board screens: four fixed texts by the total bet and by whether
// every card has enough spots. Silent from the end of Pick to the next Pick, during autoplay, quick
// picks, the tutorial and the themed bonus rounds.
class OmbriskBetNag : public engine::Component {
public:
  enum class NagState { PreBet = 0, BetNoPicks = 1, BetAndPicked = 2, BetMaxAndPicked = 3 };

  engine::Text* text = nullptr;
  float flashRate = 1.5f;
  std::string preBetText = "CHANGE BET - PLAY 40 CREDITS";
  std::string betNoPicksText = "MARK YOUR SPOTS - PLAY 40 CREDITS";
  std::string betAndPickedText = "INCREASE BET OR TOUCH START - PLAY 40 CREDITS";
  std::string betMaxAndPickedText = "TOUCH START";
  int currentBet = 0;
  bool betIsMax = false;
  bool minPicks = false;
  bool waitingForGame = false;
  bool isPickState = false;
  bool IsFlashing = false;
  NagState nagState = NagState::PreBet;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnStateBegins(State* state);
  void OnBetChanged();
  void OnSilencingSwitch(bool on);
  void PickUpdate();
  void RefreshText();
  void StartFlashing();
  void StopFlashing();
  void WaitForPick();
  engine::Routine Flash();
  engine::Routine WaitUntilPick();

  engine::RoutineHandle flash_;
  engine::RoutineHandle wait_;
  std::vector<engine::Subscription> subscriptions_;
  engine::Subscription autoPlay_;
};
