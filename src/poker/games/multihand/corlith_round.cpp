#include "poker/games/multihand/corlith_round.h"

#include <algorithm>

#include "engine/time.h"
#include "poker/games/multihand/corlith_win_display.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/pick.h"
#include "shell/audio_controller.h"
#include "shell/loading.h"

namespace {

GameAudio* Audio() { return AudioController::Get<GameAudio>(); }

int CardCount(const Hands::Hand* hand) { return hand ? static_cast<int>(hand->Cards.size()) : 0; }

bool MainHandHolds(const Hands::Hand& main, int position) {
  const CardPtr& card = main.Cards[static_cast<std::size_t>(position)];
  return card && card->Held;
}

}  // namespace

// --- set-up ---

void CorlithDealer::Start() {
  StartRoutine(SetupHandsAfterLoaded(), "SetupHandsAfterLoaded");
  StartRoutine(SetupBetsAfterLoaded(), "SetupBetsAfterLoaded");
}

bool CorlithDealer::AllHandsPresent() const {
  return std::all_of(hands.begin(), hands.end(), [](const Hands::Hand* hand) { return hand != nullptr; });
}

engine::Routine CorlithDealer::SetupHandsAfterLoaded() {
  // The mini hands fill their slots a frame after the screen starts; a hand set up before it
  // exists would keep index 0 and never get its bet.
  co_await engine::Until([this] { return !Loading::IsLoading() && AllHandsPresent(); });
  SetupHands();
  // The paytable handed out packs before the mini hands existed; an unpacked hand would deal
  // from an unshuffled pack, every mini hand drawing the same cards.
  for (Hands::Hand* hand : hands) {
    if (hand->Pack) continue;
    hand->SetNewPack();
    hand->Pack->Shuffle();
  }
  handSetupComplete = true;
}

engine::Routine CorlithDealer::SetupBetsAfterLoaded() {
  co_await engine::Until([this] { return handSetupComplete; });
  SetupBets();
}

// --- deal ---

engine::Routine CorlithDealer::DealHands() {
  Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  if (!main) co_return;
  const bool tutorial = static_cast<bool>(TutorialCards);
  std::vector<CardPtr> picked;
  if (PickAvailable()) picked = Pick::Pick::Instance()->GetPickedCards();
  if (tutorial) picked = TutorialCards(0);
  co_await engine::Seconds(0.1);
  for (int i = 0; i < CardCount(main); ++i) {
    co_await TimeUntilNextCard(3.0f);
    // A tutorial step short of cards deals the rest from the pack.
    if ((tutorial || PickAvailable()) && i < static_cast<int>(picked.size()))
      main->DealSpecificCard(i, *picked[static_cast<std::size_t>(i)], true);
    else
      main->DealCard(i, !instantDeal);
  }
  co_await WaitForDealToComplete();
  if (EndDealOnTopAward(*main)) co_return;
  // Shown: the mini hands turn their cards with the main hand's. One deal sound for the copy:
  // a sound per card would start 495 clips in one frame, each on a source of its own.
  CopyMainHandDealToOtherHands(false, false);
  if (HandsBet() > 1)
    if (GameAudio* audio = Audio()) audio->DealCard();
  co_await AfterDealWait();
  StateComplete();
}

// --- draw ---

bool CorlithDealer::Turbo() const {
  const std::int64_t frame = engine::Time::FrameCount();
  if (frame != turboFrame_) {
    turboFrame_ = frame;
    turbo_ = GameInterface::IsTurbo();
  }
  return turbo_;
}

bool CorlithDealer::WaitsForHand(int index) const { return index == 0 || (!Turbo() && !instantDeal); }

engine::Routine CorlithDealer::DrawHands() {
  BeginDraw();
  co_await DrawStartDelay();
  HandsDrawn = 0;
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  for (std::int32_t i = 0; i < betHands; ++i) {
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    if (!hand) continue;
    StartRoutine(i == 0 ? DrawHand(hand) : DrawWholeHand(hand), i == 0 ? "DrawHand" : "DrawWholeHand");
    if (WaitsForHand(i)) co_await WaitForHandDraw();
    OnHandDrawn(hand);
  }
  co_await WaitForDrawToComplete();
  co_await OnDrawComplete();
  EndDraw();
  StateComplete();
}

std::vector<CardPtr> CorlithDealer::PicksForDraw(const Hands::Hand& hand) const {
  if (TutorialCards) return TutorialCards(hand.Index);
  if (PickAvailable()) return Pick::Pick::Instance()->GetPickedCardsForDraw(hand.Index);
  return {};
}

engine::Routine CorlithDealer::DrawHand(Hands::Hand* hand) {
  _isDrawingHand = true;
  const std::vector<CardPtr> picks = hand && !DrawDecided() ? PicksForDraw(*hand) : std::vector<CardPtr>{};
  std::size_t nextPick = 0;
  HandCardsDrawn = 0;
  const Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  for (int p = 0; hand && main && p < CardCount(main); ++p) {
    if (MainHandHolds(*main, p)) {
      ++HandCardsDrawn;
      continue;
    }
    const bool quiet = Turbo() && hand->Index > 0;
    // A forced list short of cards leaves the rest to the pack.
    if (DrawDecided())
      hand->RevealCard(p, !quiet && !instantDeal);
    else if (nextPick < picks.size())
      hand->DealSpecificCard(p, *picks[nextPick++], !quiet && !instantDeal);
    else
      hand->DealCard(p, !(instantDeal || quiet) && hand->Index == 0);
    ++HandCardsDrawn;
    if (!quiet) co_await TimeUntilNextCard(3.0f);
  }
  _isDrawingHand = false;
  ++HandsDrawn;
}

engine::Routine CorlithDealer::DrawWholeHand(Hands::Hand* hand) {
  _isDrawingHand = true;
  const std::vector<CardPtr> picks = hand && !DrawDecided() ? PicksForDraw(*hand) : std::vector<CardPtr>{};
  std::size_t nextPick = 0;
  HandCardsDrawn = 0;
  const bool pause = !Turbo() || !hand || hand->Index <= 0;
  const Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  // Every hand replaces the positions the main hand does not hold.
  for (int p = 0; hand && main && p < CardCount(main); ++p) {
    if (!MainHandHolds(*main, p)) {
      if (DrawDecided())
        hand->RevealCard(p, false);
      else if (nextPick < picks.size())
        hand->DealSpecificCard(p, *picks[nextPick++], false);
      else
        hand->DealCard(p, false);
    }
    ++HandCardsDrawn;
  }
  if (pause && !instantDeal) co_await TimeUntilNextCard(smallHandsDrawSpeed);
  _isDrawingHand = false;
  ++HandsDrawn;
}

void CorlithDealer::OnHandDrawn(Hands::Hand* hand) {
  if (!hand) return;
  hand->Evaluate();
  DisplayDrawHandEval();
  OnDrawnHandWrapper(hand->Index);
  if (Turbo() || instantDeal) return;
  GameAudio* audio = Audio();
  if (!audio) return;
  if (hand->Win() <= 0 || NumHands() < 2)
    audio->PlayLooser();
  else
    audio->HandEvaluates(hand->Index, hand->Eval);
}

void CorlithDealer::OnDrawnHandWrapper(int index) {
  if (OnDrawnHand.HasSubscribers()) OnDrawnHand.Raise(index);
}

bool CorlithDealer::PlayDrawCardSound() const { return !Turbo(); }

// --- bets ---

void CorlithHandsBetManager::Initialise() {
  HandsBetManager::Initialise();
  const GameInterface* panel = GameInterface::_instance();
  if (!(panel && panel->tutorialActive)) StartAtBetMax();
}

void CorlithHandsBetManager::StartAtBetMax() {
  HandsBet = NumHands();
  BetPerHand = maximumBetPerHand;
  BonusBetPerHand = maximumBonusBetPerHand;
  UpdateBets();
}

void CorlithHandsBetManager::IncrementTenHandsBet() {
  const std::int32_t hands = NumHands();
  // Kept within the screen's hands where the count is no multiple of ten.
  HandsBet = HandsBet < hands ? std::min(HandsBet / 10 * 10 + 10, hands) : 1;
  UpdateBets();
  if (GameAudio* audio = Audio()) audio->PlayClipForHands(HandsBet);
}

// --- states ---

namespace {

void ResetWinDisplay() {
  if (CorlithWinDisplay* display = CorlithWinDisplay::Instance()) display->Reset();
}

}  // namespace

void CorlithDeal::OnStart() {
  ResetWinDisplay();
  States::Deal::OnStart();
}

void CorlithDraw::OnStart() {
  ResetWinDisplay();
  States::Draw::OnStart();
}

void CorlithRollup::OnStart() {
  if (CorlithWinDisplay* display = CorlithWinDisplay::Instance()) display->StartDisplayingAlternateColumns();
  States::Rollup::OnStart();
}
