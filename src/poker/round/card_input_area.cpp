/*
 * Turns presses and held-pointer swipes over one card slot into hold changes on its controller,
 * and keeps the slot's back in step with the seasonal setting. Awake records the image's first
 * sprite as the default back, which later choices fall back on when the setting is off. Setting
 * changes and Start both go through FollowCardBackSetting, which picks a back first and then
 * decides whether to show it.
 */
#include "poker/round/card_input_area.h"

#include "engine/event_system.h"
#include "engine/image.h"
#include "poker/round/app_settings.h"
#include "poker/round/hand_interface.h"
#include "poker/round/seasonal_controller.h"
#include "poker/round/settings_events.h"
#include "poker/round/swipeable_cards.h"

namespace {
constexpr engine::Color kGrey{HandInterface::kDisabledChannel, HandInterface::kDisabledChannel,
                              HandInterface::kDisabledChannel, 1.0f};
}

void CardInputArea::Awake() {
  Image = GetComponent<engine::Image>();
  defaultCardBack = Image ? Image->sprite : nullptr;
  cardBack = defaultCardBack;
  UpdateCardBack(false);
}

void CardInputArea::OnEnable() {
  if (SettingsEvents* events = SettingsEvents::Instance())
    seasonalChanged_ = events->OnSeasonalCardBackChanged.Subscribe([this](bool on) { FollowCardBackSetting(on); });
}

void CardInputArea::OnDisable() { seasonalChanged_.Reset(); }

// The event reports changes alone, so the stored setting is read once here.
void CardInputArea::Start() { FollowCardBackSetting(AppSettings::SeasonalCardBack()); }

void CardInputArea::OnPointerEnter(engine::PointerEventData& /*data*/) {
  // Entering without a held pointer is mere hovering and must not toggle a hold.
  if (engine::EventSystem::Current().IsPointerHeld()) HandleInput();
}

void CardInputArea::OnPointerDown(engine::PointerEventData& /*data*/) { HandleInput(); }

bool CardInputArea::InputValid() const { return Controller && Controller->SwipingEnabled; }

void CardInputArea::HandleInput() {
  // InputValid comes first because it also rules out a null Controller.
  if (InputValid() && Controller->CanChangeHoldState(Index))
    Controller->NotifyHoldStateChange(Index);
}

void CardInputArea::UpdateCardBack(bool isSeasonalCardBackEnabled) {
  ChooseCardBack(isSeasonalCardBackEnabled);
  SetCardBackSprite();
}

void CardInputArea::FollowCardBackSetting(bool isSeasonalCardBackEnabled) {
  // A face stays up; only a slot showing its back changes at once.
  const bool backShown = Image && Image->sprite == cardBack;
  // The comparison above must precede this call: once cardBack is replaced, the old back on screen
  // no longer matches it and would stay up.
  ChooseCardBack(isSeasonalCardBackEnabled);
  if (backShown) SetCardBackSprite();
}

void CardInputArea::ChooseCardBack(bool isSeasonalCardBackEnabled) {
  if (!isSeasonalCardBackEnabled) {
    cardBack = defaultCardBack;
  } else if (auto seasonal = SeasonalCardBack()) {
    cardBack = std::move(seasonal);
  }
}

void CardInputArea::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
  if (Image) Image->sprite = std::move(sprite);
}

void CardInputArea::SetCardBackSprite() { SetSprite(cardBack); }

// Stores the back without drawing it; SetCardBackSprite puts it on the image.
void CardInputArea::SetCardBack(std::shared_ptr<const engine::Sprite> sprite) {
  cardBack = std::move(sprite);
}

void CardInputArea::Enable() {
  if (Image) Image->color = engine::Color::White();
}

void CardInputArea::Disable() {
  if (Image) Image->color = kGrey;
}

std::shared_ptr<const engine::Sprite> CardInputArea::SeasonalCardBack() const {
  const SeasonalController* seasons = SeasonalController::Instance();
  if (!seasons) return nullptr;
  switch (_cardType) {
    case CardType::Pellmire:
      return seasons->GetSeasonalGraphicFor(SeasonalAsset::PellmireCardBack);
    case CardType::MiniHand:
      return seasons->GetSeasonalGraphicFor(SeasonalAsset::MiniCardBack);
    case CardType::Default:
      break;
  }
  return seasons->GetSeasonalGraphicFor(SeasonalAsset::CardBack);
}
