/*
 * Draws one board cell as either its plain number or a coloured circle with a badge, and turns
 * presses into picks. Pick is the player's path, with sound and a report to the display; SetPicked
 * and SetDrawn only set state and looks. Tile and colours come from the active style, and SetDrawn
 * reads IsPicked, so the pick state has to be set before it.
 */
#include "keno/games/multi_card_keno_board_value.h"

#include <fmt/format.h>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_nag.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/keno_states.h"
#include "keno/games/multi_card_keno_game_interface.h"
#include "keno/engine/keno_bet_nag.h"
#include "poker/round/state_manager.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

namespace {

bool InKenoDrawState() {
  const StateManager* machine = StateManager::_instance();
  return machine && dynamic_cast<State::Draw*>(machine->ActiveState());
}

}  // namespace

void MultiCardKenoBadgeBoardValue::Awake() {
  KenoBoardValue::Awake();
  buttonImage = GetComponent<engine::Image>();
  if (numberCircle) circleImg = numberCircle->GetComponent<engine::Image>();
  ShowBadge(false);
}

void MultiCardKenoBadgeBoardValue::ShowBadge(bool shown) {
  if (pickBadgeText) pickBadgeText->Object().SetActive(shown);
  if (numberCircle) numberCircle->SetActive(shown);
}

void MultiCardKenoBadgeBoardValue::ShowNumber(bool shown) {
  if (number) number->Object().SetActive(shown);
}

void MultiCardKenoBadgeBoardValue::LoadData(const KenoCard::KenoCardValue& value) {
  // An earlier pick or flash may have left the number hidden. Turned on before the base load, so
  // whatever that load sets stands.
  ShowNumber(true);
  KenoBoardValue::LoadData(value);
}

void MultiCardKenoBadgeBoardValue::OnButtonPressed() {
  KenoCardDisplayController* display = KenoCardDisplayController::Instance();
  const KenoGame* game = KenoGame::Instance();
  if (!display || !game) return;
  if (!display->IsPickingEnabled) {
    if (const MultiCardKenoGameInterface* panel = MultiCardKenoGameInterface::Instance(); panel && panel->betNag)
      panel->betNag->SetStateToTheSelectACardState(true);
    return;
  }
  if (!IsPicked) {
    // Asked before the cell changes; a refused press leaves it as it was.
    if (!game->IsPickValid()) return;
    Pick(true, false);
  } else {
    if (!game->IsUnpickValid()) return;
    Pick(false, false);
  }
  // Comes after Pick, so the display sees the cell's new IsPicked.
  display->OnPickPressed(*this);
}

void MultiCardKenoBadgeBoardValue::Pick(bool doPick, bool silent) {
  // Compared before the overwrite. A repeated pick still renews colour and badge but makes no
  // sound and isn't reported; silent drops only the sound.
  const bool changed = IsPicked != doPick;
  IsPicked = doPick;
  ShowNumber(!doPick);
  if (const MultiCardKenoBoardStyles* style = Style(); doPick && style) {
    if (circleImg) circleImg->color = style->pickedColor;
    SetPickBadge(style->pickBadgeLabel);
  }
  ShowBadge(doPick);
  if (!changed) return;
  if (!silent)
    if (auto* audio = AudioController::Get<KenoGameAudio>()) audio->Pick();
  if (KenoCardDisplayController* display = KenoCardDisplayController::Instance()) display->OnPicked(*this, false);
}

void MultiCardKenoBadgeBoardValue::SetPicked(bool picked, const KenoBoardValueBadgeStyles* overrideStyle) {
  IsPicked = picked;
  ShowNumber(!picked);
  if (picked) {
    // An override of another style type casts to null and is logged, with no fallback to the
    // active style. The circle then shows with its previous label and colour.
    const auto* style = overrideStyle ? dynamic_cast<const MultiCardKenoBoardStyles*>(overrideStyle) : Style();
    if (style) {
      SetPickBadge(style->pickBadgeLabel);
      if (circleImg) circleImg->color = style->pickedColor;
    } else {
      LogManager::LogError(fmt::format("NUMBER {0} NO STYLES", Number));
    }
  }
  ShowBadge(picked);
}

void MultiCardKenoBadgeBoardValue::SetDrawn(bool drawn) {
  IsDrawn = drawn;
  const MultiCardKenoBoardStyles* style = Style();
  if (!style) return;
  // Drawn and picked gives the hit tile, drawn alone the drawn tile, and undrawn the normal one,
  // picked or not.
  if (buttonImage) buttonImage->sprite = drawn ? (IsPicked ? style->hitTile : style->drawnTile) : style->normalTile;
  if (IsPicked) {
    // Outside the Draw state an unpicked number keeps its text colour.
    if (circleImg) circleImg->color = drawn ? style->hitColor : style->pickedColor;
  } else if (number && InKenoDrawState()) {
    number->color = drawn ? style->pickedColor : defaultTextColour;
  }
}

void MultiCardKenoBadgeBoardValue::SetPickBadge(const std::string& label) {
  if (!pickBadgeText) return;
  pickBadgeText->text = label;
  pickBadgeText->fontSize = label == "*" ? AstrixFontSize : NormalFontSize;
}

// Leaves IsPicked alone, so after an off phase even a picked cell shows its plain number until the
// next flash, Pick or SetPicked.
void MultiCardKenoBadgeBoardValue::WinFlashCycle(bool state, const std::string& label) {
  if (state) SetPickBadge(label);
  ShowNumber(!state);
  ShowBadge(state);
}
