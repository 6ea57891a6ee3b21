/*
 * Shows the player a prompt that fits the moment and blinks it in turn with an optional banner.
 * Round states, bet changes and picks each map to a nag state; UpdateState stores it and
 * RefreshText turns it into text and starts or stops the flashing. The game state before the
 * current one decides between the normal texts and those for a completed round. While the tutorial
 * is active the prompts stay blank.
 */
#include "keno/engine/keno_bet_nag.h"

#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_tutorial_mode.h"
#include "poker/round/state_manager.h"

void KenoBetNag::Awake() {
  if (!text) text = GetComponent<engine::Text>();
}

void KenoBetNag::Start() {
  // Hidden first, because StartFlashing shows the banner only if there is a flash rate and the
  // banner is not disabled.
  ShowBanner(false);
  StartFlashing();
}

void KenoBetNag::OnEnable() {
  subscriptions_.push_back(StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); }));
  subscriptions_.push_back(KenoBetManager::OnBetChanged.Subscribe([this] { OnBetChanged(); }));
  subscriptions_.push_back(KenoGame::OnActiveCardPicksChanged.Subscribe([this](int picks) { OnPick(picks); }));
  subscriptions_.push_back(KenoGame::OnQuickPicking.Subscribe([this](bool running) { OnQuickPicking(running); }));
}

void KenoBetNag::OnDisable() { subscriptions_.clear(); }

void KenoBetNag::ShowBanner(bool shown) {
  // Switches the banner's whole object, whereas the blinking toggles only its component. Both must
  // be on for the banner to be seen.
  if (alternatingBetNag) alternatingBetNag->Object().SetActive(shown);
}

void KenoBetNag::StartFlashing() {
  // A rate of zero or less means a steady prompt: no routine runs and IsFlashing is not set.
  if (flashRate <= 0.0f) return;
  // Every refresh may come here again, and two routines would each flip the text.
  StopRoutine(flash_);
  IsFlashing = true;
  if (text) text->SetEnabled(true);
  if (alternatingBetNag) {
    // Starts the banner in the opposite phase to the text, so one shows while the other is hidden.
    alternatingBetNag->SetEnabled(!(text && text->Enabled()));
    ShowBanner(!bannerDisabled);
  }
  flash_ = StartRoutine(Flash());
}

engine::Routine KenoBetNag::Flash() {
  while (IsFlashing) {
    if (text) text->SetEnabled(!text->Enabled());
    // Set from the text's new state, so the two cannot drift apart. Without a text the banner
    // simply stays on.
    if (alternatingBetNag) alternatingBetNag->SetEnabled(!(text && text->Enabled()));
    co_await engine::Seconds(flashRate);
  }
}

void KenoBetNag::StopFlashing() {
  StopRoutine(flash_);
  flash_ = {};
  IsFlashing = false;
  ShowBanner(false);
  // A text that never flashes is left visible; one that does could have stopped in either phase,
  // so it is hidden.
  if (text && flashRate > 0.0f) text->SetEnabled(false);
}

void KenoBetNag::UpdateState(NagState state) {
  // Ignoring a repeat keeps priorNagState different from the current state, which
  // SetStateToTheSelectACardState needs to find its way back.
  if (state == currentNagState) return;
  priorNagState = currentNagState;
  currentNagState = state;
  RefreshText();
}

// True in the state that directly follows a Rollup; one state later it is false again.
bool KenoBetNag::AfterCompletedRound() const { return dynamic_cast<State::Rollup*>(priorState) != nullptr; }

void KenoBetNag::RefreshText() {
  // The tutorial's own instructions lead then; the prompts would name buttons it keeps locked.
  if (KenoTutorialMode::IsActive()) {
    if (text) text->text.clear();
    StopFlashing();
    return;
  }
  const bool roundDone = AfterCompletedRound();
  const std::string* shown = nullptr;
  bool append = false;
  switch (currentNagState) {
    case NagState::PreBet:
      shown = roundDone ? &preBetTextRD : &preBetText;
      append = roundDone ? appendPreBetTextRD : appendPreBetText;
      break;
    case NagState::Bet:
      shown = roundDone ? &betTextRD : &betText;
      append = roundDone ? appendBetTextRD : appendBetText;
      break;
    case NagState::Pick:
      shown = &pickText;
      append = appendPickText;
      break;
    case NagState::PickMinSpots:
      shown = &pickMinSpotsReachedText;
      append = appendPickMinSpotsReachedText;
      break;
    case NagState::PickMaxSpots:
      shown = &pickMaxSpotsReachedText;
      append = appendPickMaxSpotsReachedText;
      break;
    case NagState::Game:
      if (text) text->text = gameText;
      StopFlashing();
      return;
    // Changes only the words and leaves the flashing as it is.
    case NagState::SelectCard:
      if (text) text->text = selectCardText;
      return;
    default:
      if (text) text->text.clear();
      StopFlashing();
      return;
  }
  const KenoBetManager* bets = KenoBetManager::Instance();
  // The extra text is added only while the bet can still go up. The cases that set no text have
  // returned by now, so the pointer is not null.
  if (text) text->text = *shown + (append && bets && !bets->IsBetMax() ? appendText : std::string());
  StartFlashing();
}

void KenoBetNag::OnStateBegins(State* state) {
  // Shifted before anything else, since the texts chosen below depend on priorState.
  priorState = currentState;
  currentState = state;
  if (dynamic_cast<State::Pick*>(state)) {
    UpdateState(NagState::PreBet);
    if (alternatingBetNag) alternatingBetNag->SetEnabled(true);
  } else if (dynamic_cast<State::Draw*>(state)) {
    UpdateState(NagState::Game);
  }
  // Needed even when the nag state did not change: the prior game state did, and that can switch
  // between the two sets of texts.
  RefreshText();
}

void KenoBetNag::OnBetChanged() {
  const KenoGame* game = KenoGame::Instance();
  if (!game) return;
  const KenoCard* card = game->ActiveCard();
  if (!card) {
    OnPick(game->Picks());
    return;
  }
  if (card->Bet <= 0) return;
  if (disableBannerOnMaxBet) {
    // Lifted on each change, so the banner can return when the bet leaves the maximum. It has to
    // be settled before UpdateState, because StartFlashing reads it.
    bannerDisabled = false;
    ShowBanner(IsFlashing);
    const KenoBetManager* bets = KenoBetManager::Instance();
    if (bets && bets->IsBetMax()) {
      ShowBanner(false);
      bannerDisabled = true;
    }
  }
  UpdateState(NagState::Bet);
}

void KenoBetNag::OnPick(int picks) {
  const KenoGame* game = KenoGame::Instance();
  if (quickPickActive || !game || !game->ActiveCard() || game->ActiveCard()->Bet <= 0) return;
  // The maximum is tested first, so it wins if both limits are equal. With limits of 2 and 10, one
  // pick gives PickMinSpots, 2 to 9 give Pick and 10 gives PickMaxSpots.
  if (picks == game->maximumPicks)
    UpdateState(NagState::PickMaxSpots);
  else if (picks < game->minimumPicks)
    UpdateState(NagState::PickMinSpots);
  else
    UpdateState(NagState::Pick);
}

void KenoBetNag::OnQuickPicking(bool running) {
  if (running) {
    StopFlashing();
    // Makes OnPick ignore the picks as they arrive, so the prompt does not change with each one.
    quickPickActive = true;
    return;
  }
  // Must be cleared before OnPick, which would otherwise return at once; the final count then sets
  // the prompt.
  quickPickActive = false;
  if (const KenoGame* game = KenoGame::Instance()) OnPick(game->Picks());
}

void KenoBetNag::SetNagEnabled(bool enabled) {
  if (text) text->SetEnabled(enabled);
}

void KenoBetNag::SetStateToTheSelectACardState(bool on) {
  if (on) {
    UpdateState(NagState::SelectCard);
    return;
  }
  // There is no earlier prompt to go back to, so the state is worked out from the current picks.
  if (priorNagState == NagState::SelectCard || priorNagState == kNone) {
    if (const KenoGame* game = KenoGame::Instance()) OnPick(game->Picks());
    return;
  }
  UpdateState(priorNagState);
}

void KenoBetNag::OnBetMaxPressed() {
  if (!disableBannerOnMaxBet) return;
  ShowBanner(false);
  // Keeps later calls of StartFlashing from showing the banner again until a bet change lifts the
  // flag.
  bannerDisabled = true;
}
