/*
 * Turns pointer events into three outcomes: a game start, a refused press, or a switch of
 * autoplay. Update times a press and calls ButtonHeld when it lasts holdTime, while a short press
 * ends in Click. The flags isAutoplaying and interactable decide both the picture and what a click
 * means, and the panel changes the latter through SetInteractable. A completed hold sets
 * blockClick so that its own release is not taken for a click.
 */
#include "keno/engine/zeva_zavat_button.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/time.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_tutorial_mode.h"
#include "poker/round/state_manager.h"

namespace {

bool InKenoPickState() {
  const StateManager* machine = StateManager::_instance();
  return machine && dynamic_cast<State::Pick*>(machine->ActiveState());
}

// Cards without a bet are passed over: one card with a bet and enough picks qualifies beside an
// empty card with bet 0. With no bets at all this is true, so ButtonHeld checks the total bet
// first.
bool EveryPlayedCardHasMinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  if (!game) return false;
  return std::all_of(game->Cards.begin(), game->Cards.end(),
                     [game](const auto& card) { return card->Bet <= 0 || card->Picked() >= game->minimumPicks; });
}

}  // namespace

void ZevaZavatButton::Awake() {
  btn = GetComponent<engine::Button>();
  image_ = GetComponent<engine::Image>();
  // The scene's picture must be saved before SetInteractable below, which may replace it with the
  // disabled look.
  if (image_ && !startBtnSprite) startBtnSprite = image_->sprite;
  // With handleLongPress the click arrives through OnPointerClick, and subscribing here as well
  // would handle one press twice.
  if (btn && !handleLongPress) click_ = btn->onClick.Subscribe([this] { Click(); });
  if (bigTransparentStopButton) {
    stopClick_ = bigTransparentStopButton->onClick.Subscribe([this] { SetAutoplaying(false); });
    bigTransparentStopButton->Object().SetActive(false);
  }
  SetInteractable(false);
}

void ZevaZavatButton::OnEnable() {
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
}

void ZevaZavatButton::OnDisable() { stateBegins_.Reset(); }

void ZevaZavatButton::Start() { StartRoutine(Flash(), "Flash"); }

void ZevaZavatButton::Update() {
  if (!isPressed || KenoTutorialMode::IsActive()) return;
  timeSincePointerDown += engine::Time::DeltaTime();
  if (timeSincePointerDown < holdTime) return;
  // Ending the press here makes a hold fire once, however long the finger stays down.
  isPressed = false;
  // Without this the release would reach Click with autoplay just switched on and switch it off
  // again. It is set even when ButtonHeld declines, so a hold without a bet does not become a
  // click either.
  blockClick = true;
  ButtonHeld();
}

void ZevaZavatButton::ButtonHeld() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  if (isAutoplaying || !bets || bets->TotalBet() <= 0) return;
  if (EveryPlayedCardHasMinimumPicks()) SetAutoplaying(true);
}

void ZevaZavatButton::ShowSprite(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (image_ && sprite) image_->sprite = sprite;
}

void ZevaZavatButton::ShowUsableLook() {
  ShowSprite(isAutoplaying ? stopBtnSprite : interactable ? startBtnSprite : notInteractable);
}

void ZevaZavatButton::SetAutoplaying(bool autoplaying) {
  // Set before anything else, since the look, SetInteractable and code reached by the event may
  // read it.
  isAutoplaying = autoplaying;
  ShowUsableLook();
  OnAutoPlay.Raise(autoplaying);
  if (bigTransparentStopButton) bigTransparentStopButton->Object().SetActive(autoplaying);
  // Outside Pick the button loses the usability that autoplay gave it. During Pick its state is
  // left as it is.
  if (!autoplaying && !InKenoPickState()) SetInteractable(false);
}

void ZevaZavatButton::SetInteractable(bool usable) {
  // A disable request during autoplay leaves the button usable, so a click can still stop it.
  interactable = usable || isAutoplaying;
  if (btn) btn->interactable = interactable;
  ShowUsableLook();
  if (!isAutoplaying && !KenoTutorialMode::IsActive() && holdToAutoLabel) holdToAutoLabel->SetActive(usable);
}

void ZevaZavatButton::SetAutoPlayLabelActive(bool active) {
  if (holdToAutoLabel) holdToAutoLabel->SetActive(active && !KenoTutorialMode::IsActive());
}

bool ZevaZavatButton::IsLabelActive() const { return holdToAutoLabel && holdToAutoLabel->ActiveSelf(); }

void ZevaZavatButton::OnStateBegins(State* state) {
  if (dynamic_cast<State::Pick*>(state) && !KenoTutorialMode::IsActive()) {
    if (!isAutoplaying) SetAutoPlayLabelActive(true);
  } else {
    SetAutoPlayLabelActive(false);
  }
}

void ZevaZavatButton::OnPointerDown(engine::PointerEventData&) {
  if (!handleLongPress) return;
  timeSincePointerDown = 0.0f;
  isPressed = true;
  // A hold released off the button never sends the click it was to swallow: a new press
  // must not lose its own click to it.
  blockClick = false;
}

void ZevaZavatButton::OnPointerUp(engine::PointerEventData&) {
  if (handleLongPress) isPressed = false;
}

void ZevaZavatButton::OnPointerClick(engine::PointerEventData&) {
  if (handleLongPress) Click();
}

void ZevaZavatButton::Click() {
  // Tested first, so a swallowed release neither stops autoplay nor counts as a refused press.
  if (blockClick) {
    blockClick = false;
    return;
  }
  if (!interactable) {
    OnRefusedPress.Raise();
    return;
  }
  if (isAutoplaying)
    SetAutoplaying(false);
  else
    OnPressed.Raise();
}

// Once a second the look is set again from the button's state. It never borrows the disabled
// look to flash a usable button: a player reads that as a button that cannot be pressed.
engine::Routine ZevaZavatButton::Flash() {
  while (true) {
    if (!KenoTutorialMode::IsActive()) ShowUsableLook();
    co_await engine::Seconds(1.0);
  }
}
