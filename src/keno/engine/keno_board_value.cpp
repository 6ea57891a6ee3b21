/*
 * Turns presses on board cells into marks and shows card data on the cells. A press passes the
 * display's picking flag and the game's pick rules, flips the mark, and hands the cell to the
 * display controller, which copies the mark to its active card. Loading runs the other way through
 * SetPicked and SetDrawn, which make no sound and write nothing back. Badge cells add the visuals
 * and accept Pick only in the keno Pick state.
 */
#include "keno/engine/keno_board_value.h"

#include "engine/scene_object.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_states.h"
#include "poker/round/state_manager.h"
#include "shell/aspect_ratio_detector.h"
#include "shell/audio_controller.h"

namespace {

bool InKenoPickState() {
  const StateManager* machine = StateManager::_instance();
  return machine && dynamic_cast<State::Pick*>(machine->ActiveState());
}

}  // namespace

// The tablet's larger number, but never larger than its cell: a cell smaller than the size was
// made for shrinks its number rather than letting it run into the next one.
void SetTabletFontSize(engine::Text* text, int size) {
  if (!text || !AspectRatioDetector::IsTablet()) return;
  text->fontSize = size;
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 1;
  text->resizeTextMaxSize = size;
}

void KenoBoardValue::Awake() { pickButton = GetComponent<engine::Button>(); }

void KenoBoardValue::Start() {
  if (pickButton) press_ = pickButton->onClick.Subscribe([this] { OnButtonPressed(); });
}

void KenoBoardValue::LoadData(const KenoCard::KenoCardValue& value) {
  SetPicked(value.IsPicked, nullptr);
  SetDrawn(value.IsDrawn);
}

void KenoBoardValue::SetNumber(int n) {
  Number = n;
  if (number) number->text = std::to_string(n);
}

void KenoBoardValue::OnButtonPressed() {
  KenoCardDisplayController* display = KenoCardDisplayController::Instance();
  const KenoGame* game = KenoGame::Instance();
  if (!display || !game || !display->IsPickingEnabled) return;
  const bool wasPicked = IsPicked;
  // Unmarking and marking have separate rules; the mark before the press decides which one is
  // asked.
  if (wasPicked ? !game->IsUnpickValid() : !game->IsPickValid()) return;
  Pick(!wasPicked, false);
  // Pick may refuse, as badge cells do outside the Pick state, so the mark is compared again. By
  // now the card already holds the new mark, and the display can count it.
  if (IsPicked != wasPicked) display->OnPickPressed(*this);
}

void KenoBoardValue::EnablePicking() {
  if (pickButton) pickButton->interactable = true;
}

void KenoBoardValue::DisablePicking() {
  if (pickButton) pickButton->interactable = false;
}

void KenoBoardValue::Pick(bool doPick, bool silent) { ApplyPick(doPick, silent); }

void KenoBoardValue::ApplyPick(bool doPick, bool silent) {
  const bool changed = IsPicked != doPick;
  // Set before the display is called, because OnPicked reads the mark from the cell.
  IsPicked = doPick;
  if (!changed) return;
  if (!silent)
    if (auto* audio = AudioController::Get<KenoGameAudio>()) audio->Pick();
  // silent mutes only the sound: the false passed here lets the card's picks callback run either
  // way.
  if (KenoCardDisplayController* display = KenoCardDisplayController::Instance()) display->OnPicked(*this, false);
}

void KenoBoardValue::SetPicked(bool picked, const KenoBoardValueBadgeStyles*) { IsPicked = picked; }

void KenoBadgeBoardValue::Awake() {
  KenoBoardValue::Awake();
  buttonImage = GetComponent<engine::Image>();
  if (pickBadge) {
    pickBadgeImage = pickBadge->GetComponent<engine::Image>();
    pickBadge->SetActive(false);
  }
  SetNumberTextSize();
}

engine::Image* KenoBadgeBoardValue::BadgeImage() {
  // Looked up on demand, so a style set can be loaded before Awake has run.
  if (!pickBadgeImage && pickBadge) pickBadgeImage = pickBadge->GetComponent<engine::Image>();
  return pickBadgeImage;
}

void KenoBadgeBoardValue::LoadStyles(KenoBoardStyles* styles) {
  KenoBoardValue::LoadStyles(styles);
  if (const KenoBoardValueBadgeStyles* style = Style(); style && BadgeImage()) BadgeImage()->sprite = style->pickBadge;
}

void KenoBadgeBoardValue::ShowMark(bool picked) {
  if (pickBadge) pickBadge->SetActive(picked);
  if (number) number->Object().SetActive(!picked);
}

void KenoBadgeBoardValue::Pick(bool doPick, bool silent) {
  // ClearPick comes through here too, so outside the Pick state it leaves the cell as it is;
  // SetPicked is not bound by this.
  if (!InKenoPickState()) return;
  ShowMark(doPick);
  ApplyPick(doPick, silent);
}

void KenoBadgeBoardValue::SetPicked(bool picked, const KenoBoardValueBadgeStyles* overrideStyle) {
  IsPicked = picked;
  // An override badge stays on the image after the mark goes, until another override or a loaded
  // badge style replaces it.
  if (picked && overrideStyle && BadgeImage()) BadgeImage()->sprite = overrideStyle->pickBadge;
  ShowMark(picked);
}

void KenoBadgeBoardValue::SetDrawn(bool drawn) {
  if (const KenoBoardValueBadgeStyles* style = Style(); style && buttonImage)
    buttonImage->color = drawn ? style->drawnColor : style->normalColor;
  IsDrawn = drawn;
}

void KenoBadgeBoardValue::SetNumberTextSize() { SetTabletFontSize(number, 58); }

void OmbriskOverviewBoardValue::Awake() {
  KenoBadgeBoardValue::Awake();
  SetNumberTextSize();
}

void OmbriskOverviewBoardValue::SetNumberTextSize() {
  const KenoGameConfig* config = KenoGameConfig::Instance();
  // Without a config the size is 17 as well.
  SetTabletFontSize(number, config && config->game == Game::FourCardAmbrel ? 24 : 17);
}

// The overview Start does not bind OnButtonPressed, so a press runs this action without marking
// the number.
void OmbriskOverviewBoardValue::SetButtonEvent(std::function<void()> action) {
  if (pickButton) buttonEvent_ = pickButton->onClick.Subscribe(std::move(action));
}

// Switches the button itself, not its interactable flag, since these cells ignore EnablePicking
// and DisablePicking.
void OmbriskOverviewBoardValue::EnableButtonEvent(bool enabled) {
  if (pickButton) pickButton->SetEnabled(enabled);
}

void MultiKenoBoardValue::OnLoadKenoBoard(const KenoCard& card) {
  if (styles) styles->OnBoardLoaded(card);
}
