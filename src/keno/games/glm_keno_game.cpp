/*
 * Runs a keno game in which one drawn ball carries a multiplier. StartDraw fixes both the ball and
 * its multiplier, OnDraw applies the multiplier when that ball comes up and raises GetBonus, and
 * the draw loop sees the flag and waits for BonusSpin before drawing on. The spin's faces are for
 * show, as the result is already decided.
 */
#include "keno/games/glm_keno_game.h"

#include "engine/random.h"
#include "engine/scene_object.h"
#include "keno/games/eight_card_keno_paytable_board.h"
#include "keno/games/glm_keno_displays.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

namespace {

KenoGLMMultiplierFlash* FlashOf(engine::SceneObject* display) {
  return display ? display->GetComponent<KenoGLMMultiplierFlash>() : nullptr;
}

}  // namespace

void GLMKenoGame::Start() {
  _flashScript = FlashOf(multiplierFlash);
  // An absent display leaves a null entry, which Flashes filters out.
  for (std::size_t i = 0; i < multiplierFlashCards.size(); ++i) _flashScriptCards[i] = FlashOf(multiplierFlashCards[i]);
  EightCardKenoGame::Start();
}

std::vector<KenoGLMMultiplierFlash*> GLMKenoGame::Flashes() const {
  std::vector<KenoGLMMultiplierFlash*> flashes;
  if (_flashScript) flashes.push_back(_flashScript);
  for (KenoGLMMultiplierFlash* flash : _flashScriptCards)
    if (flash) flashes.push_back(flash);
  return flashes;
}

void GLMKenoGame::StartDraw() {
  EnableFlash(-1, false);
  EightCardKenoGame::StartDraw();
  // The base call must come first, as it fills the bag this picks from. The upper bound is
  // exclusive, so each of the drawn numbers can be chosen.
  multiplyOnBall = CurrentDrawBag[static_cast<std::size_t>(engine::Random::Range(0, NumDrawnNumbers))];
  // Decided now but not applied until the ball is drawn, which lets DecidedWinnings work out the
  // final win beforehand.
  ballMultiplier_ = GetMultiplier();
}

void GLMKenoGame::OnDraw(int number) {
  if (EightCardKenoPaytableBoard* board = EightCardKenoPaytableBoard::Instance()) board->UpdateDisplayAll();
  if (number == multiplyOnBall) {
    // Set before the base handles the number, so that its work on this ball already sees the new
    // multiplier.
    SetMultiplier(ballMultiplier_);
    if (Multiplier() > 1) GetBonus = true;
  }
  EightCardKenoGame::OnDraw(number);
}

int GLMKenoGame::DecidedWinnings(const KenoCard& card) const {
  return card.WinningsFor(DecidedHits(card), ballMultiplier_ < 2 ? 1 : ballMultiplier_);
}

int GLMKenoGame::GetMultiplier() {
  if (DebugMultiplier >= 1) {
    const int forced = DebugMultiplier;
    DebugMultiplier = 0;
    return forced;
  }
  // The upper bound is exclusive, hence the + 1 to include a roll of 64.
  return MultiplierForRoll(engine::Random::Range(1, kRollFaces + 1));
}

// Out of 64 rolls, 55 give no gain and 3, 3, 2 and 1 give multipliers of 2, 3, 4 and 5. The
// average is 83/64, about 1.3, so changing a range changes the game's payout.
int GLMKenoGame::MultiplierForRoll(int roll) {
  if (roll >= 1 && roll <= 55) return 1;
  if (roll >= 56 && roll <= 58) return 2;
  if (roll >= 59 && roll <= 61) return 3;
  if (roll >= 62 && roll <= 63) return 4;
  if (roll == 64) return 5;
  LogManager::LogError("Multiplier Failed, generated number " + std::to_string(roll));
  return 1;
}

int GLMKenoGame::NextRollFace(int previous, int faces) {
  if (faces < 2) return 0;
  if (previous < 0 || previous >= faces) return engine::Random::Range(0, faces);
  // One draw among the other faces: the same odds as drawing again until the face differs.
  const int face = engine::Random::Range(0, faces - 1);
  // Skips over the previous face. With 4 faces and previous 1, draws of 0, 1 and 2 become faces 0,
  // 2 and 3.
  return face >= previous ? face + 1 : face;
}

void GLMKenoGame::EnableFlash(int multiplierIndex, bool state) {
  if (multiplierPlaceholder) multiplierPlaceholder->SetActive(!state);
  if (!multiplierFlash) return;
  multiplierFlash->SetActive(state);
  for (engine::SceneObject* card : multiplierFlashCards)
    if (card) card->SetActive(state);
  if (multiplierIndex < 0) return;
  const auto index = static_cast<std::size_t>(multiplierIndex);
  // A face needs both its green and its pink sprite; otherwise the displays are switched but no
  // flash starts.
  if (index >= multiplierSpritesWithXGreen.size() || index >= multiplierSpritesWithXPink.size()) return;
  for (KenoGLMMultiplierFlash* flash : Flashes()) {
    flash->SetVariables(multiplierSpritesWithXGreen[index], multiplierSpritesWithXPink[index], FlashTimes.front(),
                        FlashTimes.back());
    flash->StartFlash();
  }
}

engine::Routine GLMKenoGame::BonusSpin() {
  if (auto* audio = AudioController::Get<KenoFourCardGLMAudio>()) audio->PlayGLMRoll();
  if (multiplierFlash) multiplierFlash->SetActive(true);
  if (multiplierPlaceholder) multiplierPlaceholder->SetActive(false);
  // A flash still running would overwrite the faces shown during the spin.
  if (_flashScript) _flashScript->StopFlash();
  // The shorter list sets the limit, so an index is valid in both.
  const int faces = static_cast<int>(std::min(multiplierSpritesWithXGreen.size(), multiplierSpritesWithXPink.size()));
  int face = -1;
  for (int roll = 0; roll < rollSpinAmount; ++roll) {
    face = NextRollFace(face, faces);
    // NextRollFace returns 0 even when there are no faces, and this test keeps that 0 from
    // indexing empty lists.
    if (_flashScript && face < faces) {
      const auto index = static_cast<std::size_t>(face);
      _flashScript->SetVariables(multiplierSpritesWithXGreen[index], multiplierSpritesWithXPink[index],
                                 FlashTimes.front(), FlashTimes.back());
      _flashScript->UpdateSprite();
    }
    co_await engine::Seconds(timeBetweenRolls);
  }
  // The sprite lists begin at 2x, so a multiplier of 3 uses index 1.
  if (Multiplier() > 1) EnableFlash(Multiplier() - 2, true);
  if (auto* audio = AudioController::Get<KenoFourCardGLMAudio>()) audio->PlayGLMBonus();
  // Must be cleared, or the draw loop would spin again after every later ball.
  GetBonus = false;
}

engine::Routine KenoGLMBallDrawController::DrawChosenLoop() {
  const KenoGame* game = KenoGame::Instance();
  // Copies the bag, so the numbers stay fixed while the loop is suspended between balls.
  const auto numbers = game ? game->CurrentDrawBag : std::array<int, KenoGame::NumDrawnNumbers>{};
  for (int i = 0; i < KenoGame::NumDrawnNumbers; ++i) {
    co_await engine::Seconds(GameSpeed);
    Draw(i, numbers[static_cast<std::size_t>(i)]);
    // Checked after Draw because OnDraw raises the flag. Awaiting the spin holds back the next
    // number until it ends.
    if (GLMKenoGame* glm = GLMKenoGame::Instance(); glm && glm->GetBonus) co_await glm->BonusSpin();
  }
  co_await engine::Seconds(GameSpeed);
  // Cleared before AnimationComplete, so whatever that call triggers sees the draw as finished.
  isDrawing = false;
  AnimationComplete();
}
