/*
 * Takes one hand's cards through a round: slots are filled from the hand's own pack, shown, held,
 * priced and returned. The four deal methods share one path: check the index, return the old card,
 * create a pack if there is none, then finish in PlaceCard. Evaluation runs from GetEval through
 * WinFor to SetWin, followed by the label and events, which PriceQuietly leaves out. A missing
 * display is tolerated throughout, so the card logic also works without one.
 */
#include "poker/round/hand.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/poker_evaluator.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_audio.h"
#include "poker/round/hand_interface.h"
#include "poker/round/settings_events.h"
#include "shell/log_manager.h"

namespace Hands {

Hand::Hand() {
  Cards.reserve(kCardCount);
  // Each slot needs its own object; one shared placeholder would make a hold on one slot count in
  // all five.
  for (int i = 0; i < kCardCount; ++i) Cards.push_back(std::make_shared<Card>());
}

void Hand::Awake() { Interface = GetComponent<HandInterface>(); }

void Hand::PlayDealSound() {
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->DealCard();
}

void Hand::SubscribeToSettings() {
  if (SettingsEvents* settings = SettingsEvents::Instance())
    seasonalCardBacks_ = settings->OnSeasonalCardBackChanged.Subscribe(
        [this](bool seasonal) { OnNewGame(seasonal); });
}

void Hand::Initialise(std::int32_t index) { Index = index; }

void Hand::SetEnabled(bool enable) {
  if (Interface) Interface->SetHandEnabled(enable);
}

bool Hand::ValidSlot(int index) const {
  if (index >= 0 && index < static_cast<int>(Cards.size())) return true;
  LogManager::LogError("Hand " + Object().Name() + " has no card slot " + std::to_string(index));
  return false;
}

// The index must already have passed ValidSlot, since the access here is unchecked. A null card
// empties the slot, shows the back and plays no sound, whatever playAudio says.
CardPtr Hand::PlaceCard(int index, CardPtr card, bool showFace, bool playAudio) {
  Cards[static_cast<size_t>(index)] = card;
  if (!card) {
    if (Interface) Interface->SetCardBack(index);
    return nullptr;
  }
  if (showFace && Interface) Interface->SetCardSprite(index, *card);
  if (playAudio) PlayDealSound();
  return card;
}

CardPtr Hand::DealCard(int index, bool playAudio) {
  if (!ValidSlot(index)) return nullptr;
  // The old card goes back before the new one is drawn, so if the pack is otherwise empty the same
  // card is dealt again.
  ReturnCardToPack(index);
  if (!Pack) SetNewPack();
  return PlaceCard(index, Pack->Deal(), true, playAudio);
}

CardPtr Hand::DealSpecificCard(int index, const Card& card, bool playAudio) {
  if (!ValidSlot(index)) return nullptr;
  // Returning first lets a request for the card already in this slot find it in the pack.
  ReturnCardToPack(index);
  if (!Pack) SetNewPack();
  CardPtr found = Pack->FindMatchingCard(card);
  if (!found)
    LogManager::LogError("Hand " + Object().Name() + ": no " + card.ToString() + " in its pack");
  return PlaceCard(index, std::move(found), true, playAudio);
}

CardPtr Hand::DealSpecificCardInBackground(int index, const Card& card) {
  if (!ValidSlot(index)) return nullptr;
  ReturnCardToPack(index);
  if (!Pack) SetNewPack();
  // A card that is not found is not logged here, unlike in DealSpecificCard; the slot is left
  // empty and shows its back.
  return PlaceCard(index, Pack->FindMatchingCard(card), false, false);
}

CardPtr Hand::DealCardInBackground(int index) {
  if (!ValidSlot(index)) return nullptr;
  ReturnCardToPack(index);
  if (!Pack) SetNewPack();
  return PlaceCard(index, Pack->Deal(), false, false);
}

void Hand::RevealCard(int index, bool playAudio) {
  if (!ValidSlot(index)) return;
  const CardPtr& card = Cards[static_cast<size_t>(index)];
  // An empty slot gets neither a face nor a sound.
  if (!card) return;
  if (Interface) Interface->SetCardSprite(index, *card);
  if (playAudio) PlayDealSound();
}

void Hand::ReturnCardToPack(int index) {
  if (!ValidSlot(index)) return;
  CardPtr& slot = Cards[static_cast<size_t>(index)];
  // Placeholders fail the ReturnToPack test and stay put, so a repeated call, or one on an empty
  // slot, changes nothing.
  if (!slot || !slot->ReturnToPack) return;
  // The same object will be dealt again, so a hold left on it would carry over into a later deal.
  slot->Hold(false);
  // Without a pack the card has nowhere to go; it is dropped with the slot.
  if (Pack) Pack->Add(slot);
  slot.reset();
}

void Hand::ReturnAllCardsToPack() {
  for (int i = 0; i < static_cast<int>(Cards.size()); ++i) ReturnCardToPack(i);
}

void Hand::Reset() {
  // Without a pack the slots and ResetPackOnReset stay as they are; the next deal creates the
  // pack.
  if (Pack) {
    // Cards go back before the pack is replaced or shuffled. If they stayed in their slots during
    // a replacement, their later return would put duplicates into the new pack.
    ReturnAllCardsToPack();
    if (ResetPackOnReset) {
      SetNewPack();
      ResetPackOnReset = false;
    }
    Pack->Shuffle();
  }
  Eval = EvalType::None;
  SetWin(0);
  if (Interface) Interface->Reset();
}

void Hand::HoldCard(int index, bool held) {
  if (!ValidSlot(index)) return;
  const CardPtr& card = Cards[static_cast<size_t>(index)];
  if (!card) return;
  // The card is marked before the display is told, so a display that throws is logged and the hold
  // still counts.
  card->Hold(held);
  try {
    if (Interface) Interface->OnCardHeld(index, held);
  } catch (const std::exception& e) {
    LogManager::LogError("Hold display failed on " + Object().Name() + ": " + e.what());
  } catch (...) {
    LogManager::LogError("Hold display failed on " + Object().Name());
  }
}

int Hand::CountHeld() const {
  return static_cast<int>(
      std::count_if(Cards.begin(), Cards.end(), [](const CardPtr& c) { return c && c->Held; }));
}

void Hand::ResetUnheldCards() {
  if (!Interface) return;
  for (int i = 0; i < static_cast<int>(Cards.size()); ++i) {
    const CardPtr& card = Cards[static_cast<size_t>(i)];
    if (!card || !card->Held) Interface->SetCardBack(i);
  }
}

void Hand::BetChanged(std::int32_t bet, bool splitBet) {
  if (Interface) Interface->BetChanged(bet, splitBet);
}

std::vector<int> Hand::GetCardInts() const {
  std::vector<int> codes;
  codes.reserve(Cards.size());
  for (const CardPtr& card : Cards) codes.push_back(card ? card->Eval : Card::NO_CARD);
  return codes;
}

EvalType Hand::GetEval() const {
  const Paytable* paytable = PaytableController::Active();
  if (!paytable) {
    LogManager::LogError("Hand " + Object().Name() + " evaluated without an active paytable");
    return EvalType::None;
  }
  return PokerEvaluator::Evaluate(GetCardInts(), *paytable);
}

void Hand::Evaluate() { OnEvaluate(GetEval()); }

void Hand::OnEvaluate(EvalType eval) { OnEvaluate(eval, Bet()); }

// A bet equal to maximumBetPerHand is priced through the bet-max lookup, other bets by their
// credits; without an active paytable the pay is 0. The product is formed in 64 bits and clamped:
// a pay of 1,500,000,000 with a multiplier of 2 gives 3,000,000,000 and is returned as
// 2,147,483,647.
std::int32_t Hand::WinFor(EvalType eval, std::int32_t bet) const {
  if (eval == EvalType::None) return 0;
  const BetManager* betManager = BetManager::_instance();
  const bool isBetMax = betManager && bet == betManager->maximumBetPerHand;
  std::int64_t pay = 0;
  if (const Paytable* paytable = PaytableController::Active())
    pay = isBetMax ? paytable->CalculateWin(eval, true) : paytable->CalculateWin(eval, bet);
  const std::int64_t win = pay * static_cast<std::int64_t>(GetMultiplier(isBetMax));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(win, 0, std::numeric_limits<std::int32_t>::max()));
}

void Hand::PriceQuietly() {
  Eval = GetEval();
  SetWin(WinFor(Eval, Bet()));
}

void Hand::OnEvaluate(EvalType eval, std::int32_t bet) {
  OnHandEvalStart.Raise();
  Eval = eval;
  SetWin(WinFor(eval, bet));
  if (eval == EvalType::None) {
    // None skips the label but still completes, with Eval and a win of 0 already set for listeners
    // to read.
    OnHandEvalComplete.Raise(this, EvalType::None);
    return;
  }
  if (Interface) Interface->ShowEvaluation(eval);
  OnHandEvalComplete.Raise(this, eval);
}

void Hand::OnNewGame() { Reset(); }

void Hand::OnNewGame(bool /*seasonalCardBacks*/) { OnNewGame(); }

void Hand::CheckCardSprites() {
  if (!Interface) return;
  for (int i = 0; i < static_cast<int>(Cards.size()); ++i)
    if (const CardPtr& card = Cards[static_cast<size_t>(i)]) Interface->SetCardSprite(i, *card);
}

std::int32_t Hand::GetMultiplier(bool /*isBetMax*/) const { return 1; }

void Hand::OnEnable() { SubscribeToSettings(); }

void Hand::OnDisable() { seasonalCardBacks_.Reset(); }

std::int32_t Hand::Bet() const {
  const BetManager* betManager = BetManager::_instance();
  return betManager ? betManager->GetBetForHand(Index) : 0;
}

void Hand::SetNewPack() {
  // With no active paytable the pack gets no joker.
  const Paytable* paytable = PaytableController::Active();
  SetNewPack(paytable && paytable->HasJoker());
}

void Hand::SetNewPack(bool useJoker) { Pack = std::make_unique<::Pack>(useJoker); }

// Asks for a pack without the joker whatever the active paytable says.
void Hand::CreatePack() { SetNewPack(false); }

}  // namespace Hands
