/*
 * Keeps one cell's flags and the look drawn from them in step. Pick, SetPicked, SetDrawn and
 * LoadState change flags and then call UpdateStyle, which turns picked and drawn into one of four
 * looks; AddScarab and DisableScarab switch the marker. SetBonusRoundEnabled changes only the
 * style object's state, so a cell looks different only after a later call restyles it.
 */
#include "keno/games/ambrel_keno_board_value.h"

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_board_styles.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/games/ambrel_audio.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

namespace {

void ShowScarabObject(engine::SceneObject* scarab, bool shown) {
  if (scarab) scarab->SetActive(shown);
}

}  // namespace

void AmbrelKenoBoardValue::Start() {
  KenoBoardValue::Start();
  DisableScarab();
}

void AmbrelKenoBoardValue::UpdateStyle() {
  const auto* styles = dynamic_cast<const KenoBoardValueStyles*>(ActiveStyles);
  // Takes the marker's picture off an undrawn cell even when there is no style object; IsScarab
  // keeps its value.
  if (!IsDrawn) ShowScarabObject(scarab, false);
  if (!styles) return;
  const KenoBoardValueStyles::BoardValueStyle& look = IsDrawn && IsPicked ? styles->GetHit()
                                                      : IsDrawn           ? styles->GetDrawn()
                                                      : IsPicked          ? styles->GetPicked()
                                                                          : styles->GetDefault();
  if (boardImg) boardImg->sprite = look.sprite;
  if (boardText) boardText->color = look.textColor;
}

void AmbrelKenoBoardValue::Pick(bool doPick, bool silent) {
  const bool changed = IsPicked != doPick;
  IsPicked = doPick;
  UpdateStyle();
  // A repeated pick still refreshes the look, but the sound and the report to the display follow a
  // real change only.
  if (!changed) return;
  if (!silent)
    if (auto* audio = AudioController::Get<KenoGameAudio>()) audio->Pick();
  if (KenoCardDisplayController* display = KenoCardDisplayController::Instance()) display->OnPicked(*this, false);
}

// Unlike Pick, this makes no sound and does not tell the display, and the override style is not
// used.
void AmbrelKenoBoardValue::SetPicked(bool picked, const KenoBoardValueBadgeStyles*) {
  IsPicked = picked;
  UpdateStyle();
}

void AmbrelKenoBoardValue::SetDrawn(bool drawn) {
  KenoBoardValue::SetDrawn(drawn);
  UpdateStyle();
}

void AmbrelKenoBoardValue::AddScarab(bool silent) {
  if (!silent)
    if (auto* audio = AudioController::Get<AmbrelAudio>()) audio->ScarabHit();
  IsScarab = true;
  ShowScarabObject(scarab, true);
}

void AmbrelKenoBoardValue::DisableScarab() {
  IsScarab = false;
  ShowScarabObject(scarab, false);
}

void AmbrelKenoBoardValue::LoadState(const AmbrelKenoCardDisplayController::BoardValueState& state) {
  IsPicked = state.isPicked;
  // Calls the base setter directly, so the cell is restyled once, below, when all its flags are in
  // place.
  KenoBoardValue::SetDrawn(state.isHit);
  IsScarab = state.isScarab;
  UpdateStyle();
  if (IsScarab) {
    LogManager::Log(std::to_string(Number) + " is scarab");
    AddScarab(true);
  } else {
    DisableScarab();
  }
}

void AmbrelKenoBoardValue::SetBonusRoundEnabled(bool enabled) {
  isBonus = enabled;
  if (auto* styles = dynamic_cast<KenoBoardBonusValueStyles*>(ActiveStyles)) styles->SetBonusState(enabled);
}

void AmbrelKenoBoardValue::SetBonusStyles() {
  if (const auto* styles = dynamic_cast<const KenoBoardValueStyles*>(ActiveStyles)) {
    // The drawn flag plays no part here: a cell both picked and drawn gets the picked look, where
    // UpdateStyle would give it the hit look.
    const KenoBoardValueStyles::BoardValueStyle& look = IsPicked ? styles->GetPicked() : styles->GetDefault();
    if (boardImg) boardImg->sprite = look.sprite;
    if (boardText) boardText->color = look.textColor;
  }
  ShowScarabObject(scarab, false);
}
