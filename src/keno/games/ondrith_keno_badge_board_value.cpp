/*
 * Shows an extra ball on a main-board cell and switches the picture of an overview cell.
 * TagLanding has to come before SetDrawn, which reads the tag and the active card to choose
 * between the ordinary drawn look and the extra-ball badge. SetOndrith(false) undoes the badge.
 */
#include "keno/games/ondrith_keno_badge_board_value.h"

#include "engine/image.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_game.h"
#include "keno/games/keno_ondrith_card_display_controller.h"
#include "keno/games/ondrith_logo.h"
#include "poker/round/seasonal_controller.h"

void OndrithKenoBadgeBoardValue::Awake() {
  KenoBadgeBoardValue::Awake();
  if (ondrithBadge) ondrithBadge->SetActive(false);
}

void OndrithKenoBadgeBoardValue::SetDrawn(bool drawn) {
  KenoBadgeBoardValue::SetDrawn(drawn);
  if (!isOndrith) return;
  const KenoGame* game = KenoGame::Instance();
  const int active = game ? game->ActiveCardIndex : -1;
  // With no active card (-1) the badge shows whatever the tag. With card 2 active, a cell tagged 0
  // keeps the base class's drawn look.
  if (active != -1 && active != ondrithCard) return;
  if (pickBadge) pickBadge->SetActive(false);
  if (ondrithBadge) {
    ondrithBadge->SetActive(true);
    if (auto* logo = ondrithBadge->GetComponent<OndrithLogo>()) logo->letter = ondrithCard;
  }
  if (!buttonImage) return;
  const SeasonalController* seasons = SeasonalController::Instance();
  const auto seasonal = SeasonalController::SeasonalDisplayValid(true)
                            ? seasons->GetSeasonalColorFor(SeasonalAsset::KenoBoardItem)
                            : std::nullopt;
  if (seasonal)
    buttonImage->color = *seasonal;
  else if (const KenoBoardValueBadgeStyles* style = Style())
    buttonImage->color = style->drawnColor;
}

void OndrithKenoBadgeBoardValue::SetOndrith(bool ondrith) {
  isOndrith = ondrith;
  if (ondrith) return;
  // Tested before the badge is hidden below: a cell whose badge was not showing keeps its pick
  // badge as it is.
  if (ondrithBadge && ondrithBadge->ActiveSelf() && pickBadge) pickBadge->SetActive(true);
  if (ondrithBadge) ondrithBadge->SetActive(false);
}

void OndrithKenoBadgeBoardValue::SetCardOndrith(bool shown) {
  if (isOndrith && ondrithBadge) ondrithBadge->SetActive(shown);
}

void OndrithKenoBadgeBoardValue::TagLanding(int cardIndex) {
  // A landing by card 1 turns 5 into 1; a further one by card 2 gives 4, which then stays.
  ondrithCard = ondrithCard == kNoCard ? cardIndex : kSeveralCards;
  isOndrith = true;
}

void OndrithOmbriskOverviewBoardValue::Awake() {
  OmbriskOverviewBoardValue::Awake();
  // Read before a swap, since this is the picture SetOndrithImage puts back.
  if (pickBadgeImage) _normalSprite = pickBadgeImage->sprite;
}

void OndrithOmbriskOverviewBoardValue::SetOndrithImage(bool on) {
  if (!pickBadgeImage) return;
  const KenoOndrithCardDisplayController* board = KenoOndrithCardDisplayController::Instance();
  pickBadgeImage->sprite = on && board ? board->ondrithSprite : _normalSprite;
}
