/*
 * Runs one number cell: its mark, colour and scarab, and during a bonus the badges of the playing
 * cards that marked it. CacheStyle records in styleIndices which cards marked the number. When the
 * game raises OnSetCardsActiveInBonusRound, the cell hides its mark and shows it again if a
 * playing card has its flag set, so the flags must be filled before that event. OnBonusComplete
 * brings a hidden mark back and resets the flags, which the display controller then fills again
 * from the cards.
 */
#include "keno/games/four_card_ambrel_keno_board_value.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/games/four_card_ambrel_audio.h"
#include "poker/round/seasonal_controller.h"
#include "shell/audio_controller.h"

namespace {

// The season's keno board colour, while a season is shown and its table has one.
std::optional<engine::Color> SeasonalDrawnColor() {
  if (!SeasonalController::SeasonalDisplayValid(true)) return std::nullopt;
  return SeasonalController::Instance()->GetSeasonalColorFor(SeasonalAsset::KenoBoardItem);
}

}  // namespace

void FourCardAmbrelKenoBoardValue::Awake() {
  KenoBadgeBoardValue::Awake();
  DisableScarab();
  const KenoCardDisplayController* display = KenoCardDisplayController::Instance();
  // Without a display the list starts empty; CacheStyle grows it when a card's index needs room.
  styleIndices.assign(display ? display->styles.size() : 0, false);
}

void FourCardAmbrelKenoBoardValue::OnEnable() {
  // Both handlers capture this, so the subscriptions are held as members and reset in OnDisable.
  cardsActive_ = FourCardAmbrelKenoGame::OnSetCardsActiveInBonusRound.Subscribe(
      [this](const std::vector<bool>& inactive) { OnSetCardsActiveInBonusRound(inactive); });
  bonusComplete_ = FourCardAmbrelKenoGame::OnBonusComplete.Subscribe([this] { OnBonusComplete(); });
}

void FourCardAmbrelKenoBoardValue::OnDisable() {
  cardsActive_.Reset();
  bonusComplete_.Reset();
}

bool FourCardAmbrelKenoBoardValue::BadgeShown() const { return pickBadge && pickBadge->ActiveSelf(); }

void FourCardAmbrelKenoBoardValue::UpdateStyle() {
  if (const KenoBoardValueBadgeStyles* style = Style(); style && buttonImage) {
    const std::optional<engine::Color> seasonal = IsDrawn ? SeasonalDrawnColor() : std::nullopt;
    buttonImage->color = !IsDrawn ? style->normalColor : seasonal.value_or(style->drawnColor);
  }
  // Only the object is hidden here; IsScarab keeps its value.
  if (!IsDrawn && scarab && scarab->ActiveSelf()) scarab->SetActive(false);
}

void FourCardAmbrelKenoBoardValue::Pick(bool doPick, bool silent) {
  const bool changed = IsPicked != doPick;
  IsPicked = doPick;
  ShowMark(doPick);
  UpdateStyle();
  // The mark and colour are redrawn even when the pick is unchanged, but the sound, the display's
  // notice and the cached flag need a real change.
  if (!changed) return;
  if (!silent)
    if (auto* audio = AudioController::Get<KenoGameAudio>()) audio->Pick();
  if (KenoCardDisplayController* display = KenoCardDisplayController::Instance()) display->OnPicked(*this, false);
  CacheStyle(ActiveStyles, doPick);
}

void FourCardAmbrelKenoBoardValue::SetPicked(bool picked, const KenoBoardValueBadgeStyles* overrideStyle) {
  IsPicked = picked;
  CacheStyle(ActiveStyles, picked);
  // Unpicking ignores the override look, so the badge keeps the sprite it had.
  if (picked && overrideStyle && BadgeImage()) BadgeImage()->sprite = overrideStyle->pickBadge;
  ShowMark(picked);
  UpdateStyle();
}

void FourCardAmbrelKenoBoardValue::SetDrawn(bool drawn) {
  KenoBadgeBoardValue::SetDrawn(drawn);
  UpdateStyle();
}

void FourCardAmbrelKenoBoardValue::SetNumberTextSize() {
  SetTabletFontSize(number, kTabletNumberSize);
}

void FourCardAmbrelKenoBoardValue::DisableScarab() {
  IsScarab = false;
  if (scarab) scarab->SetActive(false);
}

void FourCardAmbrelKenoBoardValue::AddScarab(bool silent) {
  if (!silent)
    if (auto* audio = AudioController::Get<FourCardAmbrelAudio>()) audio->ScarabHit();
  IsScarab = true;
  if (scarab) scarab->SetActive(true);
}

void FourCardAmbrelKenoBoardValue::CacheStyle(const KenoBoardStyles* style, bool picked) {
  const auto* card = dynamic_cast<const FourCardAmbrelKenoBoardBonusValueStyles*>(style);
  // A null style fails the cast and is ignored too. Index 2 on an empty list grows it to three
  // entries, the first two false.
  if (!card || card->index < 0) return;
  const auto at = static_cast<std::size_t>(card->index);
  if (at >= styleIndices.size()) styleIndices.resize(at + 1, false);
  styleIndices[at] = picked;
}

void FourCardAmbrelKenoBoardValue::SetBonusRoundEnabled(bool on) {
  isBonus = on;
  if (auto* style = dynamic_cast<FourCardAmbrelKenoBoardBonusValueStyles*>(ActiveStyles)) style->SetBonusState(on);
}

void FourCardAmbrelKenoBoardValue::SetBonusStyles() {
  if (const KenoBoardValueBadgeStyles* style = Style(); style && buttonImage)
    buttonImage->color = IsDrawn ? style->drawnColor : style->normalColor;
  if (scarab) scarab->SetActive(false);
}

void FourCardAmbrelKenoBoardValue::OnSetCardsActiveInBonusRound(const std::vector<bool>& inactive) {
  sittingOut_ = inactive;
  if (BadgeShown()) {
    ShowMark(false);
    pickHiddenByBonusRoundDisplay = true;
  }
  // Say cards 0 and 2 marked this number and only card 1 sits out: card 0 puts up its own badge,
  // then card 2 finds the number taken and swaps in the shared one. A card past the end of
  // inactive counts as playing. If no playing card marked the number, a mark hidden above stays
  // hidden until OnBonusComplete.
  for (std::size_t card = 0; card < styleIndices.size(); ++card) {
    if (!styleIndices[card] || (card < inactive.size() && inactive[card])) continue;
    ShowMark(true);
    pickHiddenByBonusRoundDisplay = false;
    SetBonusBadgeValue(static_cast<int>(card));
  }
}

void FourCardAmbrelKenoBoardValue::SetBonusBadgeValue(int card) {
  const FourCardAmbrelKenoGame* game = FourCardAmbrelKenoGame::Instance();
  if (!game || !BadgeImage()) return;
  const auto badge = [game](int index) { return game->boardBadges[static_cast<std::size_t>(index)]; };
  if (game->IsMultipleBonusCards()) {
    const std::string text = number ? number->text : std::to_string(Number);
    // The list belongs to this cell, so finding its own label there means an earlier playing card
    // has already claimed the number.
    if (std::find(bonusBoardPicks.begin(), bonusBoardPicks.end(), text) != bonusBoardPicks.end()) {
      BadgeImage()->sprite = badge(kSharedBadge);
      return;
    }
    bonusBoardPicks.push_back(text);
  }
  if (card >= 0 && card < kSharedBadge) BadgeImage()->sprite = badge(card);
}

void FourCardAmbrelKenoBoardValue::OnBonusComplete() {
  if (pickHiddenByBonusRoundDisplay) ShowMark(true);
  pickHiddenByBonusRoundDisplay = false;
  std::fill(styleIndices.begin(), styleIndices.end(), false);
  bonusBoardPicks.clear();
  sittingOut_.clear();
}

void FourCardAmbrelKenoBoardValue::ReapplyBonusBadges() {
  if (!isBonus || sittingOut_.empty()) return;
  // A label left from the previous pass would give a number with a single playing card the shared
  // badge.
  bonusBoardPicks.clear();
  pickHiddenByBonusRoundDisplay = false;
  OnSetCardsActiveInBonusRound(std::vector<bool>(sittingOut_));
}

void FourCardAmbrelKenoBoardValue::LoadState(const FourCardAmbrelKenoGame::BoardValueState& state) {
  SetPicked(state.IsPicked, nullptr);
  KenoBadgeBoardValue::SetDrawn(state.IsDrawn);
  IsScarab = state.IsScarab;
  UpdateStyle();
  // This comes last because UpdateStyle hides the scarab on an undrawn cell; the saved flag has
  // the final say.
  if (scarab) scarab->SetActive(IsScarab);
}

void FourCardAmbrelKenoBoardValue::LoadStyle(const KenoBoardValueStyles::BoardValueStyle& style) {
  if (boardImg) boardImg->sprite = style.sprite;
  if (number) number->color = style.textColor;
}
