/*
 * Switches a board cell between its number picture and its pick badge, and hides both when an egg
 * drops on it. ShowPickedState derives the two visibilities from IsPicked alone. The egg cover is
 * not stored, so a call to it uncovers the cell again, which is how a game start or a bet change
 * brings back what the eggs hid.
 */
#include "keno/games/gorrow_keno_pick_board_value.h"

#include "engine/animator.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/games/gorrow_keno_ball_draw_controller.h"
#include "keno/games/gorrow_keno_game.h"

void GorrowKenoPickBoardValue::Awake() {
  KenoBadgeBoardValue::Awake();
  if (pickBadge) pickBadgeAnimator = pickBadge->GetComponent<engine::Animator>();
}

void GorrowKenoPickBoardValue::OnEnable() {
  KenoBadgeBoardValue::OnEnable();
  drawEgg_ = GorrowKenoBallDrawController::OnDrawEgg.Subscribe([this](int egg) { HidePickBadgeAndNumberImage(egg); });
  gameStart_ = GorrowKenoGame::OnGameStart.Subscribe([this] { ShowPickBadgeAndNumberImage(); });
  betChanged_ = KenoBetManager::OnBetChanged.Subscribe([this] { ShowPickBadgeAndNumberImage(); });
}

void GorrowKenoPickBoardValue::OnDisable() {
  KenoBadgeBoardValue::OnDisable();
  drawEgg_.Reset();
  gameStart_.Reset();
  betChanged_.Reset();
}

// Number 1 takes picture 0. A number outside the set is still stored but leaves the picture as it
// was.
void GorrowKenoPickBoardValue::SetNumber(int n) {
  Number = n;
  const GorrowKenoBoardValueBadgeStyles* styles = GorrowKenoBoardValueBadgeStyles::Instance();
  if (numberImage && styles && n >= 1 && n <= static_cast<int>(styles->numbers.size()))
    numberImage->sprite = styles->numbers[static_cast<std::size_t>(n - 1)];
}

void GorrowKenoPickBoardValue::ShowPickedState() {
  if (pickBadge) pickBadge->SetActive(IsPicked);
  if (numberImage) numberImage->Object().SetActive(!IsPicked);
}

void GorrowKenoPickBoardValue::Pick(bool doPick, bool silent) {
  // Compared before IsPicked is overwritten. Repeating the current state refreshes the visuals but
  // makes no sound and does not reach the display's OnPicked.
  const bool changed = IsPicked != doPick;
  IsPicked = doPick;
  ShowPickedState();
  if (!changed) return;
  if (!silent)
    if (auto* audio = AudioController::Get<KenoGameAudio>()) audio->Pick();
  // Comes last, so the cell's own state and visuals are up to date when the display is told.
  if (KenoCardDisplayController* display = KenoCardDisplayController::Instance()) display->OnPicked(*this, false);
}

// Sets the state without the sound and the OnPicked call that Pick makes, and can swap in another
// style set's badge.
void GorrowKenoPickBoardValue::SetPicked(bool picked, const KenoBoardValueBadgeStyles* overrideStyles) {
  IsPicked = picked;
  if (picked && overrideStyles && BadgeImage()) BadgeImage()->sprite = overrideStyles->pickBadge;
  ShowPickedState();
}

void GorrowKenoPickBoardValue::SetDrawn(bool isDrawn) {
  const KenoBoardValueBadgeStyles* style = Style();
  // Without a style nothing changes, IsDrawn included.
  if (!style) return;
  IsDrawn = isDrawn;
  if (buttonImage) buttonImage->color = isDrawn ? style->drawnColor : style->normalColor;
  if (pickBadgeAnimator) pickBadgeAnimator->SetEnabled(isDrawn);
}

void GorrowKenoPickBoardValue::HidePickBadgeAndNumberImage(int i) {
  if (i < 0 || i >= GorrowKenoGame::AmountOfEggs) return;
  // The game must have filled EggPositions before the drop event. An empty entry is -1 and gives
  // 0, which matches no cell numbered from 1.
  if (GorrowKenoGame::EggPositions[static_cast<std::size_t>(i)] + 1 != Number) return;
  if (pickBadge) pickBadge->SetActive(false);
  if (numberImage) numberImage->Object().SetActive(false);
}

void GorrowKenoPickBoardValue::ShowPickBadgeAndNumberImage() { ShowPickedState(); }
