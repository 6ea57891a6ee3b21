/*
 * Covers or uncovers one reel row, by animator where the object has one and by switching the image
 * otherwise. The sprite on the back follows the stored seasonal setting, read in Start and then
 * updated by events between OnEnable and OnDisable.
 */
#include "poker/games/reels/spin_reel_card_back.h"

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "poker/round/seasonal_controller.h"
#include "poker/round/settings_events.h"

namespace {
constexpr const char* kSeasonalCardBacksKey = "seasonal_card_backs_enabled";
}

void SpinReelCardBack::Awake() {
  _state = State::Closed;
  cardBack = GetComponent<engine::Image>();
  // Must be taken before UpdateCardBack can put a seasonal sprite on the image, as it is the only
  // way back to the plain one.
  if (cardBack) defaultCardBack = cardBack->sprite;
}

void SpinReelCardBack::OnEnable() {
  if (SettingsEvents* events = SettingsEvents::Instance())
    seasonalChanged_ = events->OnSeasonalCardBackChanged.Subscribe([this](bool on) { UpdateCardBack(on); });
}

// The subscribed callback holds this object, so the subscription must end here for setting changes
// to stop reaching a disabled back.
void SpinReelCardBack::OnDisable() { seasonalChanged_.Reset(); }

void SpinReelCardBack::Start() {
  if (!engine::StoredSettings::HasKey(kSeasonalCardBacksKey)) engine::StoredSettings::SetInt(kSeasonalCardBacksKey, 1);
  UpdateCardBack(engine::StoredSettings::GetInt(kSeasonalCardBacksKey, 1) == 1);
}

void SpinReelCardBack::UpdateCardBack(bool seasonal) {
  if (!cardBack) return;
  if (!seasonal) {
    cardBack->sprite = defaultCardBack;
    return;
  }
  if (const SeasonalController* seasons = SeasonalController::Instance())
    if (auto graphic = seasons->GetSeasonalGraphicFor(SeasonalAsset::SpinCardBack)) cardBack->sprite = graphic;
}

void SpinReelCardBack::SetCardBack(State state) {
  // A repeated call ends here, so the controller for a state already set is not assigned again.
  if (state == _state) return;
  _state = state;
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) {
    if (cardBack) cardBack->SetEnabled(state == State::Closed);
    return;
  }
  animator->SetController(showHideControllers[state == State::Closed ? 1 : 0]);
  if (!animator->IsActiveAndEnabled()) animator->SetEnabled(true);
}

void SpinReelCardBack::SetActive(bool active) {
  if (cardBack) cardBack->color = active ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
}
