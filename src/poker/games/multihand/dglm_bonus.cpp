/*
 * Holds the double game's round multipliers, one from the deal and one from the draw, and shows
 * them on screen. Both go through Create, which stores the value, puts it on the chosen card,
 * starts the roll and starts a routine that announces the total once IsAnimating is false. When
 * the roll ends, one-hand play writes the faces into the logos, while play with more hands moves
 * the face instead. The hands read the stored values through GetMultiplier, and ResetMultiplier
 * puts both back to 1. The card-pick tool can replace the weighted values, and the bet manager
 * here steps the bonus bet that decides which multipliers count.
 */
#include "poker/games/multihand/dglm_bonus.h"

#include <algorithm>
#include <string>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "poker/games/multihand/dglm_displays.h"
#include "poker/games/multihand/glm_multiplier_weights.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/draw.h"
#include "poker/round/game_audio.h"
#include "poker/round/hold.h"
#include "poker/round/state_manager.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

namespace {

template <typename StateType>
bool ActiveStateIs() {
  const StateManager* machine = StateManager::_instance();
  // A null active state also gives false, because dynamic_cast of a null pointer is null.
  return machine && dynamic_cast<const StateType*>(machine->ActiveState()) != nullptr;
}

// The faces in index order; the last is only won with a dealt top award.
constexpr int kDoubleFaceValues[] = {2, 3, 4, 5, 8, 10, 20};

}  // namespace

bool DGLMBonusManager::SingleHand() const {
  const Dealer* dealer = Dealer::_instance();
  return dealer && dealer->NumHands() == 1;
}

int DGLMBonusManager::TotalMultiplierSum() const {
  // A multiplier of 1 means not won, so it adds nothing: 3 and 5 give 8, but 3 and 1 give 3, not
  // 4. With neither won the sum is 0 and becomes 1, so it can be used as a factor.
  const int sum = (Multiplier >= 2 ? Multiplier : 0) + (DrawMultiplier >= 2 ? DrawMultiplier : 0);
  return sum == 0 ? 1 : sum;
}

void DGLMBonusManager::OnChosenCardDealtWithTopAward(int index) {
  // The weighted or picked value just decides whether a multiplier is won here. A 2 and an 8 both
  // create the fixed top award multiplier of 20, and a 1 creates nothing and leaves Multiplier as
  // it was.
  int value = GLMMultiplierWeights::ReturnMultiplier();
  if (const DGLMPick* pick = DGLMPick::_instance(); pick && pick->PickedMultiplier() >= 2)
    value = pick->PickedMultiplier();
  if (value > 1) CreateMultiplier(kDealtTopAwardMultiplier, index);
}

int DGLMBonusManager::ChooseDrawMultiplier() const {
  // The weighted value is fetched before the pick is looked at, so this call is made even when a
  // picked value of 2 or more replaces it.
  const int value = GLMMultiplierWeights::ReturnMultiplier();
  if (const DGLMPick* pick = DGLMPick::_instance(); pick && pick->PickedDrawMultiplier() >= 2)
    return pick->PickedDrawMultiplier();
  return value;
}

void DGLMBonusManager::OnChosenCardDrawn(int index) { CreateDrawMultiplier(ChooseDrawMultiplier(), index); }

void DGLMBonusManager::CreateMultiplier(int value, int index) { Create(Multiplier, value, index); }

void DGLMBonusManager::CreateDrawMultiplier(int value, int index) { Create(DrawMultiplier, value, index); }

void DGLMBonusManager::Create(int& multiplier, int value, int index) {
  // The field goes back to 1 first, so a value of 1 or less clears an earlier multiplier and then
  // returns with no roll and no event.
  multiplier = 1;
  if (value <= 1) return;
  // The flag has to be set before the routine below starts, since that routine waits on it and
  // would otherwise announce at once. The value has to be stored before the roll, because the end
  // of the roll reads the fields to choose its faces.
  IsAnimating = true;
  multiplier = value;
  ShowMultiplierAt(index);
  RollupMultiplier(value);
  StartRoutine(AnnounceWhenLanded(), "AnnounceWhenLanded");
}

engine::Routine DGLMBonusManager::AnnounceWhenLanded() {
  co_await engine::While([this] { return IsAnimating; });
  // The total is read after the wait, so a draw multiplier of 5 landing on a deal multiplier of 3
  // is announced as 8.
  onMultiplierChanged.Raise(TotalMultiplierSum());
}

SpritePtr DGLMBonusManager::GetLastGamePaidSprite() const {
  // The green faces begin at a total of 2: 2 takes index 0 and 8 takes index 6. A total of 1 gives
  // -1 and so no sprite.
  const int index = TotalMultiplierSum() - 2;
  if (index < 0 || index >= static_cast<int>(multiplierSpritesWithXGreen.size())) return nullptr;
  return multiplierSpritesWithXGreen[static_cast<std::size_t>(index)];
}

void DGLMBonusManager::DisplayRoundMultiplierInfo() {
  if (roundMultiplierInfo && Multiplier >= 2 && DrawMultiplier > 1) roundMultiplierInfo->Show(Multiplier, DrawMultiplier);
}

void DGLMBonusManager::HideRoundMultiplierInfo() {
  if (roundMultiplierInfo) roundMultiplierInfo->Hide();
}

void DGLMBonusManager::ResetMultiplier() {
  DrawMultiplier = 1;
  Multiplier = 1;
  // The logo faces are put back in one-hand play; the placeholder below is put back for any number
  // of hands.
  if (SingleHand())
    for (engine::Image* image : {glmLogoMultiplier, dglmLogoMultiplier, totalLogoMultiplier, singleGlmLogoMultiplier})
      if (image) image->sprite = multiplicationSymbol;
  if (multiplierPlaceHolder)
    if (auto* image = multiplierPlaceHolder->GetComponent<engine::Image>()) image->sprite = multiplicationSymbol;
  // Raised after both fields are 1, so a listener that asks for the total gets the same 1 it was
  // sent.
  onMultiplierChanged.Raise(1);
}

void DGLMBonusManager::RollupMultiplier(int multiplier) { GLMManager::RollupMultiplier(multiplier); }

void DGLMBonusManager::OnRollupMultiplierEnd(int multiplierIndex) {
  // The rolled face is settled and the landing sound played before the layouts part ways. With
  // more than one hand the face still has to move, so this returns early and does not complete the
  // sequence here.
  UpdateMultiplierSprite(multiplierIndex);
  if (GLMAudio* audio = AudioController::Get<GLMAudio>()) audio->PlayMultiplierLand();
  if (!SingleHand()) {
    MoveMultiplier(multiplierIndex);
    return;
  }
  // The active state tells which multiplier has landed: during the deal the two deal faces are
  // written, in any other state the draw face.
  if (ActiveStateIs<States::Deal>()) {
    ShowStatic(singleGlmLogoMultiplier, Multiplier);
    ShowStatic(glmLogoMultiplier, Multiplier);
  } else {
    ShowStatic(dglmLogoMultiplier, DrawMultiplier);
  }
  const int sum = (Multiplier >= 2 ? Multiplier : 0) + (DrawMultiplier >= 2 ? DrawMultiplier : 0);
  ShowStatic(totalLogoMultiplier, sum == 0 ? 1 : sum);
  CompleteMultiplierObjectSequence();
}

int DGLMBonusManager::GetFrameIndexFromTarget(int targetNum) const {
  // The rolling faces leave out the last one (20).
  const int faces = static_cast<int>(multiplierSprites.size()) - 1;
  // With seven sprites six faces roll, so target 8 gives frame 2. The check on faces avoids a
  // division by zero when there is one sprite or none.
  return faces > 0 ? targetNum % faces : 0;
}

void DGLMBonusManager::MoveMultiplier(int /*multiplierIndex*/) {
  // During the draw the moving face shows the total, not the draw multiplier alone: after 3 on the
  // deal and 5 on the draw it shows 8.
  MoveMultiplierShowing(StaticFace(ActiveStateIs<States::Draw>() ? TotalMultiplierSum() : Multiplier));
}

int DGLMBonusManager::ConvertMultiplierToIndex(int multiplierValue) const {
  const auto* found = std::find(std::begin(kDoubleFaceValues), std::end(kDoubleFaceValues), multiplierValue);
  // The index is the position in the table: 2 gives 0, 8 gives 4 and 20 gives 6. A value not
  // listed, such as 7, is logged and falls back to 0, the face of 2.
  if (found != std::end(kDoubleFaceValues)) return static_cast<int>(found - std::begin(kDoubleFaceValues));
  LogManager::LogError("No index for multiplier: " + std::to_string(multiplierValue));
  return 0;
}

SpritePtr DGLMBonusManager::StaticFace(int value) const {
  // Value 1 has index 0, so the list must hold at least as many faces as the highest total. Values
  // outside it give null, and ShowStatic then clears the image instead of leaving the old face.
  if (value < 1 || value > static_cast<int>(staticSprites.size())) return nullptr;
  return staticSprites[static_cast<std::size_t>(value - 1)];
}

void DGLMBonusManager::ShowStatic(engine::Image* image, int value) const {
  if (image) image->sprite = StaticFace(value);
}

// Null when the current pick tool is not the double game's, so callers test the result before use.
DGLMPick* DGLMPick::_instance() { return dynamic_cast<DGLMPick*>(Pick::Pick::Instance()); }

void DGLMPick::Reset() {
  GLMPick::Reset();
  if (drawMultiplier && !ActiveStateIs<Hold>()) drawMultiplier->Reset();
}

DGLMHandsBetManager* DGLMHandsBetManager::_instance() {
  return dynamic_cast<DGLMHandsBetManager*>(BetManager::_instance());
}

void DGLMHandsBetManager::IncrementHandsBet() {
  // Wraps to 1 after the last hand: with 100 hands, 99 goes to 100 and 100 goes to 1.
  HandsBet = HandsBet + 1 > NumHands() ? 1 : HandsBet + 1;
  UpdateBets();
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayClipForHands(1);
}

void DGLMHandsBetManager::IncrementBetPerHand() {
  // The bet per hand rises to its maximum first, then the bonus bet takes the steps, then both
  // start over. With maximums of 5 and 2 the presses go 5+0, 5+1, 5+2, 1+0. When the bonus maximum
  // and the bonus bet are both 0, the bet goes from 5 straight back to 1.
  if (BetPerHand == maximumBetPerHand) {
    if (BonusBetPerHand != maximumBonusBetPerHand && maximumBonusBetPerHand > 0) {
      ++BonusBetPerHand;
    } else if (BonusBetPerHand == maximumBonusBetPerHand) {
      BetPerHand = 1;
      BonusBetPerHand = 0;
    } else {
      ++BetPerHand;
    }
  } else {
    ++BetPerHand;
  }
  UpdateBets();
  if (GameAudio* audio = AudioController::Get<GameAudio>())
    audio->PlayClipForBet(TotalBetPerHand() > maximumBetPerHand ? TotalBetPerHand() : BetPerHand);
}

std::int32_t DGLMHand::GetMultiplier(bool /*isBetMax*/) const {
  const DGLMBonusManager* manager = DGLMBonusManager::Instance();
  // The first hand's bonus bet counts for every hand.
  const BetManager* bets = BetManager::_instance();
  const std::int32_t bonus = bets && !bets->BonusBets.empty() ? bets->BonusBets.front() : 0;
  // With 3 on the deal and 5 on the draw, a bonus bet of 0 pays times 1, a bet of 1 times 3 and a
  // bet of 2 times 8. isBetMax has no part in this.
  if (bonus == 0 || !manager) return 1;
  return bonus == 1 ? manager->Multiplier : manager->TotalMultiplierSum();
}
