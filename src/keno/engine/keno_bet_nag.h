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

// The flashing prompt under the board of the single- and multi-card screens: set a bet, mark
// spots, press start. Follows the round state, the bet and the active card's picks, and takes
// turns with an optional banner. Texts and flags are screen data. Titles override OnPick.
class KenoBetNag : public engine::Component {
public:
  enum class NagState { PreBet = 0, Bet = 1, Pick = 2, PickMinSpots = 3, PickMaxSpots = 4, Game = 5, SelectCard = 6 };
  static constexpr NagState kNone = static_cast<NagState>(-1);

  bool IsFlashing = false;
  engine::Text* alternatingBetNag = nullptr;
  std::string appendText;
  std::string preBetText;
  bool appendPreBetText = false;
  std::string preBetTextRD;
  bool appendPreBetTextRD = false;
  std::string betText;
  bool appendBetText = false;
  std::string betTextRD;
  bool appendBetTextRD = false;
  std::string pickText;
  bool appendPickText = false;
  std::string pickMinSpotsReachedText;
  bool appendPickMinSpotsReachedText = false;
  std::string pickMaxSpotsReachedText;
  bool appendPickMaxSpotsReachedText = false;
  std::string gameText;
  std::string selectCardText;
  bool disableBannerOnMaxBet = false;
  float flashRate = 0.5f;
  NagState priorNagState = kNone;
  NagState currentNagState = NagState::PreBet;
  engine::Text* text = nullptr;
  bool quickPickActive = false;
  bool bannerDisabled = false;
  State* currentState = nullptr;
  State* priorState = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateState(NagState state);
  void SetNagEnabled(bool enabled);
  void SetStateToTheSelectACardState(bool on);
  void OnBetMaxPressed();
  virtual void OnPick(int picks);

private:
  void OnStateBegins(State* state);
  void OnBetChanged();
  void OnQuickPicking(bool running);
  void RefreshText();
  bool AfterCompletedRound() const;
  void ShowBanner(bool shown);
  void StartFlashing();
  void StopFlashing();
  engine::Routine Flash();

  engine::RoutineHandle flash_;
  std::vector<engine::Subscription> subscriptions_;
};
