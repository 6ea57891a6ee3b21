/*
 * Plays a round's deal and draw as routines that pause between cards, then moves the state machine
 * on. Hand 0 is dealt card by card and the other bet hands copy it unseen, unless it holds the top
 * award, which jumps to the rollup. With several hands the draw is dealt hidden, priced and paid
 * first, and the routine then reveals it; a single hand draws as it goes. instantDeal cuts the
 * pauses short, and the phase's end clears it along with ActiveGameRoutine.
 */
#include "poker/round/dealer.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/time.h"
#include "lobby/bet_denom_select_dialog.h"
#include "poker/core/eval_labels.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/evaluate.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/hand.h"
#include "poker/round/pick.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "shell/audio_controller.h"
#include "shell/game.h"
#include "shell/game_config.h"
#include "shell/log_manager.h"

namespace {

GameAudio* Audio() { return AudioController::Get<GameAudio>(); }

int CardCount(const Hands::Hand* hand) {
  return hand ? static_cast<int>(hand->Cards.size()) : 0;
}

}  // namespace

// Adds up in 64 bits and clamps at the end, so the sum can't wrap: two wins of 2,000,000,000 give
// 2,147,483,647, not a negative number.
std::int32_t Dealer::TotalWin() const {
  std::int64_t total = 0;
  for (const Hands::Hand* hand : hands)
    if (hand) total += hand->Win();
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Dealer::NumHands() const { return static_cast<std::int32_t>(hands.size()); }

// Without a bet manager this is 0, and the loops that copy, hold and draw for the bet hands do
// nothing.
std::int32_t Dealer::HandsBet() const {
  BetManager* bets = BetManager::_instance();
  return bets ? bets->GetActiveHands() : 0;
}

Dealer::~Dealer() {
  // The check keeps a newer dealer registered when an older one is destroyed after the newer one's
  // Awake.
  if (instance_ == this) instance_ = nullptr;
}

void Dealer::Awake() { instance_ = this; }

void Dealer::Start() {
  SetupHands();
  StartRoutine(SetupBetsAfterLoaded(), "SetupBetsAfterLoaded");
}

engine::Routine Dealer::SetupBetsAfterLoaded() {
  // Start runs the frame after the whole scene was built, so no load of this scene is pending.
  SetupBets();
  co_return;
}

void Dealer::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { BetChanged(); });
  paytableChanged_ =
      PaytableController::onPaytableChanged.Subscribe([this](Paytable* p) { OnPaytableChanged(p); });
  denomChanged_ = BetDenomSelectDialog::OnDenomChanged().Subscribe([this](int d) { DenomChanged(d); });
}

void Dealer::OnDisable() {
  // The callbacks capture this dealer, so the subscriptions are given up here and taken afresh in
  // OnEnable.
  betChanged_.Reset();
  paytableChanged_.Reset();
  denomChanged_.Reset();
}

void Dealer::OnPaytableChanged(Paytable* paytable) {
  // Without a paytable the hands get a pack with no joker.
  const bool joker = paytable && paytable->HasJoker();
  for (Hands::Hand* hand : hands) {
    if (!hand) continue;
    // The reset first empties the slots into the old pack, so the new pack holds no copies.
    hand->OnNewGame();
    hand->SetNewPack(joker);
  }
  SetupBets();
}

void Dealer::SetupHands() {
  for (std::int32_t i = 0; i < NumHands(); ++i)
    if (hands[static_cast<std::size_t>(i)]) hands[static_cast<std::size_t>(i)]->Initialise(i);
}

void Dealer::ResetHands() {
  for (Hands::Hand* hand : hands)
    if (hand) hand->Reset();
  ClearHandEvalDisplay();
}

// During a running deal this just sets the flag, which TimeUntilNextCard reads on its next step.
// With nothing running it starts a deal that has no pauses between cards.
void Dealer::DealInstantly() {
  instantDeal = true;
  if (!ActiveGameRoutine.Running()) Deal();
}

engine::Routine Dealer::DealHands() {
  Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  if (!main) co_return;
  std::vector<CardPtr> picked;
  if (PickAvailable()) picked = Pick::Pick::Instance()->GetPickedCards();
  co_await engine::Seconds(0.1);
  // Ends at five positions or at the main hand's slot count, whichever is smaller, so a shorter
  // hand is never indexed past its end.
  for (int p = 0; p < 5 && p < CardCount(main); ++p) {
    co_await TimeUntilNextCard(1.0f);
    DealCardAt(*main, p, picked);
  }
  co_await FinishDeal(*main);
}

// Fixed cards fill positions from the left. With two of them, positions 0 and 1 take those cards
// and positions 2 to 4 come from the pack.
void Dealer::DealCardAt(Hands::Hand& hand, int position, const std::vector<CardPtr>& fixed) {
  if (position < static_cast<int>(fixed.size()))
    hand.DealSpecificCard(position, *fixed[static_cast<std::size_t>(position)], true);
  else
    hand.DealCard(position, !instantDeal);
}

bool Dealer::EndDealOnTopAward(const Hands::Hand& main) {
  // Must come before the comparison, because it evaluates hand 0 and so sets the Eval that is read
  // below.
  OnDealHandComplete();
  const Paytable* paytable = PaytableController::Active();
  if (!paytable || main.Eval != paytable->TopAward()) return false;
  HandleDealtTopAward();
  return true;
}

engine::Routine Dealer::FinishDeal(Hands::Hand& main) {
  co_await WaitForDealToComplete();
  // HandleDealtTopAward has already copied the deal face up and begun the rollup. Going on from
  // here would copy it again and move the state machine a second time.
  if (EndDealOnTopAward(main)) co_return;
  CopyMainHandDealToOtherHands(true, true);
  co_await AfterDealWait();
  StateComplete();
}

void Dealer::OnDealHandComplete() {
  if (hands.empty() || !hands.front()) return;
  hands.front()->Evaluate();
  DisplayDealHandEval();
}

void Dealer::CopyMainHandDealToOtherHands(bool hidden, bool playAudio) {
  if (hands.empty() || !hands.front()) return;
  const Hands::Hand& main = *hands.front();
  // The bet may name more hands than the screen has, so the smaller number bounds the loop. Hand 0
  // is the source and is left out.
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  for (std::int32_t i = 1; i < betHands; ++i) {
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    if (!hand) continue;
    for (int p = 0; p < CardCount(&main); ++p) {
      const CardPtr& source = main.Cards[static_cast<std::size_t>(p)];
      if (!source) continue;
      CardPtr dealt = hidden ? hand->DealSpecificCardInBackground(p, *source)
                             : hand->DealSpecificCard(p, *source, playAudio);
      // The hold mark goes with the card, so a copied hand starts with the same holds as the main
      // hand.
      if (dealt) dealt->Hold(source->Held);
    }
  }
}

void Dealer::DrawInstantly() {
  instantDeal = true;
  if (!ActiveGameRoutine.Running()) {
    Draw();
    return;
  }
  // The running draw goes on and drops its remaining pauses; the sound is told how much of it is
  // left.
  if (GameAudio* audio = Audio()) audio->TurboDraw(GetCardsToDraw(), NumHands());
}

engine::Routine Dealer::DrawHands() {
  BeginDraw();
  co_await DrawStartDelay();
  HandsDrawn = 0;
  for (std::int32_t i = 0; i < HandsBet() && i < NumHands(); ++i) {
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    StartRoutine(DrawHand(hand), "DrawHand");
    // Hands are drawn one after another. Each is evaluated once its own routine has finished, and
    // before the next one starts.
    co_await WaitForHandDraw();
    OnHandDrawn(hand);
  }
  co_await WaitForDrawToComplete();
  co_await OnDrawComplete();
  // Comes before StateComplete, so the decided mark is already down when the next state begins.
  EndDraw();
  StateComplete();
}

bool Dealer::DecidesDrawBeforeReveal() const { return NumHands() > 1; }

std::vector<CardPtr> Dealer::PicksForDraw(const Hands::Hand& hand) const {
  if (PickAvailable()) return Pick::Pick::Instance()->GetPickedCardsForDraw(hand.Index);
  // The picks depend on the hand's index, so each hand can bring its own cards. An empty list
  // leaves the whole draw to the pack.
  return {};
}

// The hand passed in is not consulted here: the main hand's holds decide. An empty main slot
// counts as not held, so that position is drawn.
bool Dealer::KeepsCardOnDraw(const Hands::Hand& /*hand*/, int position) const {
  const Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  const CardPtr& card = main ? main->Cards[static_cast<std::size_t>(position)] : CardPtr{};
  return card && card->Held;
}

void Dealer::BeginDraw() {
  // Cleared first, so a single-hand draw, which decides nothing ahead, deals its cards in DrawHand
  // instead of revealing them.
  drawDecided_ = false;
  if (DecidesDrawBeforeReveal()) DecideDraw();
}

void Dealer::EndDraw() { drawDecided_ = false; }

// nextPick moves on with each picked card used, not with the position. With positions 0 and 2 held
// and two picks, the first goes to position 1, the second to position 3, and position 4 comes from
// the pack.
CardPtr Dealer::DrawCardInto(Hands::Hand& hand, int position, const std::vector<CardPtr>& picked,
                             std::size_t& nextPick, bool hidden) {
  if (nextPick < picked.size()) {
    const Card& card = *picked[nextPick++];
    return hidden ? hand.DealSpecificCardInBackground(position, card)
                  : hand.DealSpecificCard(position, card, PlayDrawCardSound());
  }
  return hidden ? hand.DealCardInBackground(position) : hand.DealCard(position, !instantDeal && PlayDrawCardSound());
}

void Dealer::DealDrawOutOfSight() {
  const Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  for (std::int32_t i = 0; i < HandsBet() && i < NumHands(); ++i) {
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    if (!hand) continue;
    const std::vector<CardPtr> picked = PicksForDraw(*hand);
    // Starts at 0 for each hand, since each hand has its own list of picks.
    std::size_t nextPick = 0;
    for (int p = 0; p < 5 && p < CardCount(main); ++p)
      if (!KeepsCardOnDraw(*hand, p)) DrawCardInto(*hand, p, picked, nextPick, true);
    // Prices the hand while its new cards are still unseen, so its win is known before the payment
    // in DecideDraw.
    hand->PriceQuietly();
  }
}

void Dealer::DecideDraw() {
  if (hands.empty() || !hands.front()) return;
  DealDrawOutOfSight();
  drawDecided_ = true;
  // The order matters: the hands are priced first, then a subclass may settle extras, and then the
  // round is paid. Extras settled after PayRound would miss that payment.
  OnDrawDecided();
  Evaluate::PayRound();
}

engine::Routine Dealer::DrawHand(Hands::Hand* hand) {
  _isDrawingHand = true;
  std::vector<CardPtr> picked;
  // A decided draw has already used its picks in DealDrawOutOfSight, so they are not fetched
  // again.
  if (!drawDecided_ && hand) picked = PicksForDraw(*hand);
  std::size_t nextPick = 0;
  HandCardsDrawn = 0;
  const Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  for (int p = 0; hand && main && p < 5 && p < CardCount(main); ++p) {
    // The main hand's holds decide for every hand.
    const CardPtr& mainCard = main->Cards[static_cast<std::size_t>(p)];
    if (mainCard && mainCard->Held) {
      // A held position counts as passed but costs no pause, so a hand with five holds finishes at
      // once.
      ++HandCardsDrawn;
      continue;
    }
    if (drawDecided_)
      hand->RevealCard(p, !instantDeal && PlayDrawCardSound());
    else
      DrawCardInto(*hand, p, picked, nextPick, false);
    ++HandCardsDrawn;
    co_await TimeUntilNextCard(1.0f);
  }
  // Reached for a null hand too, because the loop is then skipped. WaitForHandDraw waits for this
  // flag to drop, so leaving it set would stall the draw.
  _isDrawingHand = false;
  ++HandsDrawn;
}

void Dealer::OnHandDrawn(Hands::Hand* hand) {
  if (!hand) return;
  hand->Evaluate();
  DisplayDrawHandEval();
  GameAudio* audio = Audio();
  if (!audio) return;
  if (hand->Win() < 1 || NumHands() < 2)
    audio->PlayLooser();
  else if (!instantDeal)
    audio->HandEvaluates(hand->Index, hand->Eval);
}

engine::Routine Dealer::OnDrawComplete() { co_return; }

void Dealer::DisplayDealHandEval() {
  ClearHandEvalDisplay();
  if (hands.empty() || !hands.front()) return;
  const std::string label = EvalLabels::GetHandLabel(hands.front()->Eval, false);
  if (dealHandLabel) dealHandLabel->SetText(label);
  GameAudio* audio = Audio();
  if (!audio) return;
  // An empty label stands for a deal with no winning category, and that picks the sound.
  if (!label.empty())
    audio->PlayDealtWinningHand();
  else
    audio->PlayLooser();
}

void Dealer::DisplayDrawHandEval() {
  ClearHandEvalDisplay();
  if (drawHandLabel && !hands.empty() && hands.front())
    drawHandLabel->SetText(EvalLabels::GetHandLabel(hands.front()->Eval, false));
}

void Dealer::HandleDealtTopAward() {
  // The deal phase ends here without StateComplete; a speed-up left set would make the next
  // deal instant and silent.
  instantDeal = false;
  ActiveGameRoutine = {};
  if (GameAudio* audio = Audio()) audio->PlayTopAward();
  // Dealt face up and without sound, since no draw follows to reveal the other hands.
  CopyMainHandDealToOtherHands(false, false);
  const int cards = hands.empty() ? 0 : CardCount(hands.front());
  for (int p = 0; p < cards; ++p) HoldCard(p, true);
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  // Starts at 1 because OnDealHandComplete has already evaluated hand 0.
  for (std::int32_t i = 1; i < betHands; ++i)
    if (hands[static_cast<std::size_t>(i)]) hands[static_cast<std::size_t>(i)]->Evaluate();
  StateManager* machine = StateManager::_instance();
  State* state = machine ? machine->BeginState<States::Rollup>() : nullptr;
  if (!state) {
    LogManager::LogError("State not returned.");
    return;
  }
  if (auto* rollup = dynamic_cast<States::Rollup*>(state)) rollup->SkipRollup();
}

// Both fields are cleared before the state machine moves on. Cleared afterwards, they could wipe a
// routine or a speed-up that the next state had just set.
void Dealer::StateComplete() {
  ActiveGameRoutine = {};
  instantDeal = false;
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}

// With an interval of 0.5 seconds and frames of 0.2, the sum runs 0.2, 0.4, 0.6 and the wait ends
// after three frames. An interval of 0 doesn't wait at all.
engine::Routine Dealer::TimeUntilNextCard(float timeBetweenMultiplier) {
  float waited = 0.0f;
  // The interval is read again every frame so a speed change applies at once.
  while (!instantDeal && waited < TimeBetweenCards() * timeBetweenMultiplier) {
    co_await engine::NextFrame();
    waited += engine::Time::DeltaTime();
  }
}

void Dealer::HoldCard(int index, bool held) {
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  for (std::int32_t i = 0; i < betHands; ++i)
    if (hands[static_cast<std::size_t>(i)]) hands[static_cast<std::size_t>(i)]->HoldCard(index, held);
}

// Clears every hand and enables those within the bet. Once two neighbouring bets differ, split
// stays true for the rest: bets of 5, 5, 4, 4 pass false, false, true, true.
void Dealer::BetChanged() {
  BetManager* bets = BetManager::_instance();
  const int active = bets ? bets->GetActiveHands() : 0;
  bool split = false;
  for (std::int32_t i = 0; i < NumHands(); ++i) {
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    if (!hand) continue;
    hand->Reset();
    hand->SetEnabled(i < active);
    const int bet = bets ? bets->GetBetForHand(i) : 0;
    if (i > 0 && bets && bet != bets->GetBetForHand(i - 1)) split = true;
    hand->BetChanged(bet, split);
  }
}

engine::Routine Dealer::WaitForDrawToComplete() { co_return; }

engine::Routine Dealer::DrawStartDelay() { co_await TimeUntilNextCard(1.0f); }

engine::Routine Dealer::AfterDealWait() { co_await TimeUntilNextCard(1.0f); }

engine::Routine Dealer::WaitForDealToComplete() { co_return; }

engine::Routine Dealer::WaitForHandDraw() {
  co_await engine::While([this] { return _isDrawingHand; });
}

bool Dealer::PlayDrawCardSound() const {
  // Without a panel the sound plays; at the panel's top speed it is left out.
  GameInterface* panel = GameInterface::_instance();
  return !(panel && panel->IsMaxSpeed());
}

void Dealer::TrackHandsDealt() {
  GameConfig* config = GameConfig::Instance();
  if (!config) return;
  std::string key(GameName(config->game));
  // The unsigned char parameter matters, because tolower is undefined for negative values other
  // than EOF.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  key += "_hands_dealt";
  // A missing key reads as 0, so a game's first deal stores 1.
  engine::StoredSettings::SetInt(key, engine::StoredSettings::GetInt(key, 0) + 1);
}

void Dealer::Deal() {
  ActiveGameRoutine = StartRoutine(DealHands(), "DealHands");
  TrackHandsDealt();
}

void Dealer::Draw() {
  // Takes the deal's category off the screen before the draw begins.
  ClearHandEvalDisplay();
  ActiveGameRoutine = StartRoutine(DrawHands(), "DrawHands");
}

void Dealer::SetupBets() {
  if (BetManager* bets = BetManager::_instance()) bets->Initialise();
}

void Dealer::ClearHandEvalDisplay() {
  if (dealHandLabel) dealHandLabel->SetText("");
  if (drawHandLabel) drawHandLabel->SetText("");
}

int Dealer::GetCardsToDraw() const {
  const int cards = hands.empty() ? 0 : CardCount(hands.front());
  return (NumHands() - HandsDrawn) * cards + HandCardsDrawn;
}

// Whatever the new denomination is, the cards and labels of the last round are cleared.
void Dealer::DenomChanged(int /*denom*/) { ResetHands(); }

void Dealer::RollupComplete() {
  GameSeePaysController* grid = GameSeePaysController::_instance();
  const BetManager* bets = BetManager::_instance();
  if (!grid || !bets || hands.empty() || !hands.front()) return;
  const EvalType eval = hands.front()->Eval;
  // A losing main hand leaves the grid as it is. The column comes from hand 0's own bet, not from
  // the total bet.
  if (eval != EvalType::None) grid->SetWin(eval, bets->GetBetForHand(0));
}

std::vector<Hands::Hand*> Dealer::ActiveHands() const {
  const std::size_t count =
      static_cast<std::size_t>(std::clamp<std::int32_t>(HandsBet(), 0, NumHands()));
  return {hands.begin(), hands.begin() + static_cast<std::ptrdiff_t>(count)};
}

float Dealer::TimeBetweenCards() const {
  GameInterface* panel = GameInterface::_instance();
  return panel ? panel->TimeBetweenCard() : 0.0f;
}

bool Dealer::PickAvailable() const { return Pick::Pick::Instance() != nullptr; }
