/*
 * Runs a multi-hand draw game in which two or three bonus cards in the dealt main hand, aces or
 * deuces in wild games, can open extra bonus hands. The deal sets dealtAces, HoldCard starts or
 * undoes the bonus as the holds change, and DrawHands then plays the main hands followed by the
 * bonus hands. During the draw previousHandAces carries the bonus card count from hand to hand; a
 * hand that raises it passes its cards and new holds to the hands after it. A bonus draw can also
 * be settled beforehand in decided_, and DrawHand then only reveals it.
 */
#include "poker/games/multihand/tovasque_dealer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/pick.h"
#include "shell/audio_controller.h"
#include "shell/audio_source_pool.h"
#include "shell/log_manager.h"

namespace TovasqueHigh {
namespace {

bool BetIsMax() {
  const BetManager* bets = BetManager::_instance();
  return bets && bets->IsBetMax();
}

// Takes a pointer to a member function so that the check for a missing audio controller sits in
// one place.
template <typename Play>
void Sound(Play play) {
  if (TovasqueAudio* audio = AudioController::Get<TovasqueAudio>()) (audio->*play)();
}

}  // namespace

void TovasqueHand::Reset() {
  EnableBonusGlow(false);
  Hands::Hand::Reset();
}

void TovasqueHand::EnableBonusGlow(bool enable) {
  for (int i = 0; i < static_cast<int>(bonusGlowIndicators.size()); ++i) EnableBonusGlow(i, enable);
}

void TovasqueHand::EnableBonusGlow(int index, bool enable) {
  if (index < 0 || index >= static_cast<int>(bonusGlowIndicators.size())) return;
  if (engine::SceneObject* glow = bonusGlowIndicators[static_cast<std::size_t>(index)]) glow->SetActive(enable);
}

// Bonus hands are numbered after the main hands, so an index past the end of the bets gets the
// first hand's bet. With three bets, index 5 reads the first entry. No bets at all gives 0.
std::int32_t TovasqueBetManager::GetBetForHand(int index) const {
  if (index >= 0 && index < static_cast<int>(Bets.size())) return Bets[static_cast<std::size_t>(index)];
  return Bets.empty() ? 0 : Bets.front();
}

void TovasqueGameInterface::DrawPressed() {
  TovasqueDealer* dealer = TovasqueDealer::_instance();
  // While the warning shows, the first press only counts itself and plays the warning sound. The
  // second finds the count at 1 and draws, so the player can still give up the bonus. A new deal
  // at the maximum bet and TriggerBonus both set the count back to 0.
  if (dealer && dealer->WarningShown() && dealer->DrawAttemptsWithoutBonus <= 0) {
    ++dealer->DrawAttemptsWithoutBonus;
    Sound(&TovasqueAudio::PlayWarning);
    return;
  }
  GameInterface::DrawPressed();
}

void TovasqueAudio::PlayCardStackA() { AudioSourcePool::PlayClip(cardStackA); }
void TovasqueAudio::PlayCardTrigger2() { AudioSourcePool::PlayClip(cardTrigger2); }
void TovasqueAudio::PlayCardTrigger3() { AudioSourcePool::PlayClip(cardTrigger3); }
void TovasqueAudio::PlayCardFeatureTrigger3() { AudioSourcePool::PlayClip(cardFeatureTrigger3); }
void TovasqueAudio::PlayThirdCardAwarded() { AudioSourcePool::PlayClip(thirdCardAwarded); }
void TovasqueAudio::PlayFourthCardAwarded() { AudioSourcePool::PlayClip(fourthCardAwarded); }
void TovasqueAudio::PlayFeatureActive() { AudioSourcePool::PlayClip(featureActive); }
void TovasqueAudio::PlayFeatureTrigger() { AudioSourcePool::PlayClip(featureTrigger); }
void TovasqueAudio::PlayTovasqueHighKickerCelebration() { AudioSourcePool::PlayClip(tovasqueHighKickerCelebration); }
void TovasqueAudio::PlayWarning() { AudioSourcePool::PlayClip(warning); }

Card::Ranks TovasqueDealer::cardToHold() const {
  const Paytable* paytable = PaytableController::Active();
  return paytable && paytable->IsWild() ? Card::Two : Card::Ace;
}

// Main hands come first and bonus hands after, matching the numbers given in SetupHands.
// CopyHandToSubsequentHands uses a hand's number as a position in this list, so the order must
// stay.
std::vector<Hands::Hand*> TovasqueDealer::allHands() const {
  std::vector<Hands::Hand*> all = hands;
  all.insert(all.end(), bonusHands.begin(), bonusHands.end());
  return all;
}

int TovasqueDealer::GetBonusHandCount() {
  const Paytable* active = PaytableController::Active();
  const auto* paytable = dynamic_cast<const TovasquePaytable*>(active);
  // The first entry is for two dealt bonus cards, the second for three. If the schedule has no
  // such entry, the count falls back to 4 or 9 and an error is logged.
  const std::size_t entry = dealtAces == 2 ? 0 : 1;
  int count = 0;
  if (paytable && entry < paytable->tovasqueBonusHands.size()) {
    count = paytable->tovasqueBonusHands[entry];
  } else {
    LogManager::LogError("No bonus hand count for " + (active ? Paytable::GetFamilyName(active->family) : std::string()));
    count = dealtAces == 2 ? 4 : 9;
  }
  // A count past the scene's bonus hands would reach hands that are not there.
  const int present = static_cast<int>(bonusHands.size());
  // Logged once per dealer, because the count is asked for several times during a single bonus
  // draw.
  if (count > present && !countOverrunLogged_) {
    countOverrunLogged_ = true;
    LogManager::LogWarning("Bonus hand count " + std::to_string(count) + " is more than the " +
                           std::to_string(present) + " bonus hands; using " + std::to_string(present));
  }
  return std::clamp(count, 0, present);
}

// An exact comparison works because SetWarning is only ever given 0 or 1.
bool TovasqueDealer::WarningShown() const { return BonusWarning && BonusWarning->alpha == 1.0f; }

std::int32_t TovasqueDealer::TotalWin() const {
  // Summed in 64 bits, since many large wins could overflow the 32-bit result; the total is then
  // held between 0 and the 32-bit maximum.
  std::int64_t total = 0;
  for (const Hands::Hand* hand : allHands())
    if (hand) total += hand->Win();
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
}

void TovasqueDealer::Awake() {
  Dealer::Awake();
  if (bonusWarningObject) BonusWarning = bonusWarningObject->GetComponent<engine::CanvasGroup>();
}

void TovasqueDealer::OnPaytableChanged(Paytable* paytable) {
  const bool joker = paytable && paytable->HasJoker();
  // The bonus hands are kept in their own list, so they get a new game and a pack here, with a
  // joker if the schedule has one.
  for (Hands::Hand* hand : bonusHands) {
    if (!hand) continue;
    hand->OnNewGame();
    hand->SetNewPack(joker);
  }
  Dealer::OnPaytableChanged(paytable);
}

void TovasqueDealer::SetupHands() {
  Dealer::SetupHands();
  // Numbering goes on from the main hands: with three of them, the first bonus hand is 3.
  // PicksForDraw relies on this to tell the two kinds apart.
  for (std::size_t k = 0; k < bonusHands.size(); ++k)
    if (bonusHands[k]) bonusHands[k]->Initialise(static_cast<std::int32_t>(k) + NumHands());
}

void TovasqueDealer::ResetHands() {
  Dealer::ResetHands();
  for (Hands::Hand* hand : hands)
    if (hand) Glow(*hand, false);
  for (Hands::Hand* hand : bonusHands) {
    if (!hand) continue;
    hand->Reset();
    Glow(*hand, false);
    ShowBonusHand(*hand, false);
  }
  hasHitBonus = hasTriggeredBonus = BonusReady = BonusActive = false;
  ShowLogo(true);
}

void TovasqueDealer::CopyMainHandDealToOtherHands(bool hidden, bool playAudio) {
  Dealer::CopyMainHandDealToOtherHands(hidden, playAudio);
  if (!hands.empty() && hands.front()) {
    const Hands::Hand& main = *hands.front();
    // Bonus hands receive the deal and its holds while still out of view, so TriggerBonus has only
    // to show them and copy the current holds.
    for (Hands::Hand* hand : bonusHands) {
      if (!hand) continue;
      for (int p = 0; p < static_cast<int>(main.Cards.size()) && p < Hands::Hand::kCardCount; ++p) {
        const CardPtr& source = main.Cards[static_cast<std::size_t>(p)];
        if (!source) continue;
        CardPtr dealt = hidden ? hand->DealSpecificCardInBackground(p, *source) : hand->DealSpecificCard(p, *source, playAudio);
        if (dealt) dealt->Hold(source->Held);
      }
    }
  }
  // Runs last, when the main hand has its dealt cards.
  CheckMainHandForBonusAce();
}

int TovasqueDealer::BonusCards(const Hands::Hand& hand, bool heldOnly) const {
  const Card::Ranks rank = cardToHold();
  int count = 0;
  for (const CardPtr& card : hand.Cards)
    if (card && card->Rank == rank && (!heldOnly || card->Held)) ++count;
  return count;
}

void TovasqueDealer::Glow(Hands::Hand& hand, bool enable) {
  if (auto* tovasque = dynamic_cast<TovasqueHand*>(&hand)) tovasque->EnableBonusGlow(enable);
}

void TovasqueDealer::GlowBonusCards(Hands::Hand& hand) const {
  auto* tovasque = dynamic_cast<TovasqueHand*>(&hand);
  if (!tovasque) return;
  const Card::Ranks rank = cardToHold();
  // Sets every position on or off, so a glow left on a card that no longer matches goes out.
  for (int p = 0; p < static_cast<int>(hand.Cards.size()); ++p) {
    const CardPtr& card = hand.Cards[static_cast<std::size_t>(p)];
    tovasque->EnableBonusGlow(p, card && card->Rank == rank);
  }
}

void TovasqueDealer::CheckMainHandForBonusAce() {
  // Below the maximum bet there is no bonus, and the counts of the last check are left alone.
  if (!BetIsMax() || hands.empty() || !hands.front()) return;
  DrawAttemptsWithoutBonus = 0;
  // Counts the cards whether held or not, and starts previousHandAces at the same number, so
  // during the draw only a further bonus card counts as a raise.
  dealtAces = previousHandAces = BonusCards(*hands.front(), false);
  // One bonus card is too few, and four offer no bonus either.
  if (dealtAces != 2 && dealtAces != 3) return;
  hasHitBonus = true;
  SetupBonus();
  GlowBonusCards(*hands.front());
}

void TovasqueDealer::SetupBonus() {
  Sound(dealtAces == 3 ? &TovasqueAudio::PlayCardFeatureTrigger3 : &TovasqueAudio::PlayFeatureTrigger);
  ShowLogo(false);
  // The warning shows from the moment the bonus is offered and goes when the right cards are held.
  // DrawPressed reads it to stop a hasty draw.
  SetWarning(1.0f);
  // The same words in wild-card games, where the bonus card is the deuce.
  if (missedBonusWarningAcesText) missedBonusWarningAcesText->SetText("Hold Only " + std::to_string(dealtAces) + " Aces");
}

void TovasqueDealer::HoldCard(int index, bool held) {
  // TriggerBonus copies the main hand's holds to one hand after another with waits between. A
  // change in the middle would leave the hands with different holds.
  if (bonusAnimating) return;
  Dealer::HoldCard(index, held);
  const Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  if (!main) return;
  const int heldBonus = BonusCards(*main, true);
  const int heldCards = static_cast<int>(
      std::count_if(main->Cards.begin(), main->Cards.end(), [](const CardPtr& card) { return card && card->Held; }));
  // Ready means exactly the dealt bonus cards are held and nothing else. With two aces dealt,
  // holding both is ready; one ace, or both aces and a king, is not.
  BonusReady = heldBonus == dealtAces && (heldBonus == 2 || heldBonus == 3) && heldBonus == heldCards;
  if (!hasHitBonus) return;
  // While the bonus is running, a hold change can only undo it. After UntriggerBonus the next
  // matching hold reaches the call below and starts it again.
  if (hasTriggeredBonus && BonusActive) {
    if (!BonusReady) UntriggerBonus();
    return;
  }
  if (BonusReady) StartRoutine(TriggerBonus(hasTriggeredBonus), "TriggerBonus");
}

engine::Routine TovasqueDealer::TriggerBonus(bool hasBeenPreviouslyTriggered) {
  // Only the first start after a reset is played out hand by hand. Later ones show all the hands
  // at once, without the sounds or the waits between them.
  const bool animate = !hasBeenPreviouslyTriggered;
  DrawAttemptsWithoutBonus = 0;
  SetWarning(0.0f);
  if (animate) {
    // Holds are ignored and the draw button is off until the end of this routine, so a draw cannot
    // begin with some bonus hands still hidden.
    bonusAnimating = true;
    SetDrawClickable(false);
    co_await engine::EndOfFrame();
    Sound(dealtAces == 3 ? &TovasqueAudio::PlayCardTrigger3 : &TovasqueAudio::PlayCardTrigger2);
  }
  hasTriggeredBonus = true;
  BonusActive = true;
  // Starts at 1 because the main hand has glowed since the deal.
  for (std::size_t i = 1; i < hands.size(); ++i) {
    if (!hands[i]) continue;
    GlowBonusCards(*hands[i]);
    if (!animate) continue;
    Sound(&TovasqueAudio::PlayCardStackA);
    co_await TimeUntilNextHold();
  }
  const Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  const int count = GetBonusHandCount();
  for (int k = 0; k < count; ++k) {
    Hands::Hand* hand = bonusHands[static_cast<std::size_t>(k)];
    if (!hand) continue;
    ShowBonusHand(*hand, true);
    for (int p = 0; main && p < static_cast<int>(main->Cards.size()); ++p) {
      const CardPtr& card = main->Cards[static_cast<std::size_t>(p)];
      // Takes the holds from the main hand's current cards and clears any other position, since
      // UntriggerBonus may have run in between.
      hand->HoldCard(p, card && card->Held);
    }
    GlowBonusCards(*hand);
    if (!animate) continue;
    Sound(&TovasqueAudio::PlayCardStackA);
    co_await TimeUntilNextHold();
  }
  co_await TimeUntilNextHold();
  bonusAnimating = false;
  SetDrawClickable(true);
}

// Brings the warning back and hides the bonus hands without their holds. The main hand keeps its
// glow, and hasTriggeredBonus stays set, so a second start skips the animation.
void TovasqueDealer::UntriggerBonus() {
  SetWarning(1.0f);
  BonusActive = false;
  for (std::size_t i = 1; i < hands.size(); ++i)
    if (hands[i]) Glow(*hands[i], false);
  const int count = GetBonusHandCount();
  for (int k = 0; k < count; ++k) {
    Hands::Hand* hand = bonusHands[static_cast<std::size_t>(k)];
    if (!hand) continue;
    ShowBonusHand(*hand, false);
    for (int p = 0; p < static_cast<int>(hand->Cards.size()); ++p) hand->HoldCard(p, false);
    Glow(*hand, false);
  }
}

engine::Routine TovasqueDealer::TimeUntilNextHold() {
  // An instant deal finishes at once, without waiting.
  if (!instantDeal) co_await engine::Seconds(kTimeBetweenBonusHands);
}

engine::Routine TovasqueDealer::DrawHands() {
  SetWarning(0.0f);
  // Read once before the first wait, so the whole draw follows a single decision.
  const bool bonus = BonusReady && BonusActive;
  if (!bonus && !hands.empty() && hands.front()) Glow(*hands.front(), false);
  BeginDraw();
  co_await DrawStartDelay();
  HandsDrawn = 0;
  for (std::int32_t i = 0; i < HandsBet() && i < NumHands(); ++i) {
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    StartRoutine(DrawHand(hand), "DrawHand");
    co_await WaitForHandDraw();
    OnHandDrawn(hand);
  }
  // Bonus hands draw after all the main hands, so a bonus card found in any main hand has already
  // reached them.
  if (bonus) {
    const int count = GetBonusHandCount();
    for (int k = 0; k < count; ++k) {
      Hands::Hand* hand = bonusHands[static_cast<std::size_t>(k)];
      StartRoutine(DrawHand(hand), "DrawHand");
      co_await WaitForHandDraw();
      OnHandDrawn(hand);
    }
  }
  co_await WaitForDrawToComplete();
  co_await OnDrawComplete();
  EndDraw();
  StateComplete();
}

std::vector<CardPtr> TovasqueDealer::PicksForDraw(const Hands::Hand& hand) const {
  // Picked cards are for the main hands only.
  if (hand.Index >= NumHands()) return {};
  return Dealer::PicksForDraw(hand);
}

bool TovasqueDealer::KeepsCardOnDraw(const Hands::Hand& hand, int position) const {
  const CardPtr& card = hand.Cards[static_cast<std::size_t>(position)];
  return card && card->Held;
}

engine::Routine TovasqueDealer::DrawHand(Hands::Hand* hand) {
  // This hand's cards were settled by DecideBonusDraw, so they are only revealed. Drawing again
  // would take more cards from the pack.
  if (hand && DrawDecided() && DecidedFor(*hand)) {
    co_await RevealDecidedHand(*hand);
    co_return;
  }
  _isDrawingHand = true;
  const std::vector<CardPtr> picked = hand && !DrawDecided() ? PicksForDraw(*hand) : std::vector<CardPtr>{};
  std::size_t nextPick = 0;
  HandCardsDrawn = 0;
  for (int p = 0; hand && p < static_cast<int>(hand->Cards.size()) && p < Hands::Hand::kCardCount; ++p) {
    const CardPtr& card = hand->Cards[static_cast<std::size_t>(p)];
    if (card && card->Held) {
      // Held cards count as drawn too, so the counter reaches the hand's full size.
      ++HandCardsDrawn;
      continue;
    }
    if (DrawDecided())
      hand->RevealCard(p, !instantDeal && PlayDrawCardSound());
    else if (nextPick < picked.size())
      hand->DealSpecificCard(p, *picked[nextPick++], PlayDrawCardSound());
    else
      hand->DealCard(p, !instantDeal && PlayDrawCardSound());
    ++HandCardsDrawn;
    co_await TimeUntilNextCard(1.0f);
  }
  ++HandsDrawn;
  const int now = hand ? BonusCards(*hand, false) : 0;
  // Outside the bonus, or with no new bonus card, the hand ends here. If two aces were dealt and
  // this hand draws a third, 3 is more than 2 and the steps below run.
  if (!(BonusReady && BonusActive) || now <= previousHandAces) {
    previousHandAces = now;
    _isDrawingHand = false;
    co_return;
  }
  // Copied before the holds go out, so each later hand already has the new bonus card at the
  // position about to be held.
  CopyHandToSubsequentHands(hand->Index);
  // The positions are gathered before any is held, because holding a card changes the Held flag
  // this test reads.
  std::vector<int> newHolds;
  const Card::Ranks rank = cardToHold();
  for (int p = 0; p < static_cast<int>(hand->Cards.size()); ++p) {
    const CardPtr& card = hand->Cards[static_cast<std::size_t>(p)];
    if (card && card->Rank == rank && !card->Held) newHolds.push_back(p);
  }
  co_await PassBonusCardsOn(*hand, now, newHolds);
  previousHandAces = now;
  _isDrawingHand = false;
}

engine::Routine TovasqueDealer::PassBonusCardsOn(const Hands::Hand& hand, int bonusCards,
                                                 const std::vector<int>& positions) {
  // The sound goes by the count reached, so a hand that jumps from two to four plays only the
  // fourth-card sound.
  if (bonusCards == 4) Sound(&TovasqueAudio::PlayFourthCardAwarded);
  if (bonusCards == 3) Sound(&TovasqueAudio::PlayThirdCardAwarded);
  // Each position is held across all the remaining hands before the next one starts.
  for (const int p : positions) co_await HoldCardAfterHand(hand.Index, p, true);
}

void TovasqueDealer::DealDrawOutOfSight() {
  // Cleared even when no bonus is running, so DrawHand cannot find a record from an earlier round.
  decided_.clear();
  if (BonusReady && BonusActive)
    DecideBonusDraw();
  else
    Dealer::DealDrawOutOfSight();
}

void TovasqueDealer::DecideBonusDraw() {
  // The same order as DrawHands. Each hand's draw depends on the count and cards passed on by
  // those before it.
  std::vector<Hands::Hand*> order;
  for (std::int32_t i = 0; i < HandsBet() && i < NumHands(); ++i) order.push_back(hands[static_cast<std::size_t>(i)]);
  const int count = GetBonusHandCount();
  for (int k = 0; k < count; ++k) order.push_back(bonusHands[static_cast<std::size_t>(k)]);
  // Same pack calls in the same order as a draw dealt while it shows, so a seed lands the same cards.
  for (Hands::Hand* hand : order)
    if (hand) decided_.push_back(DrawOutOfSight(*hand));
  // Priced in a second pass, when no raise can still rewrite a hand's cards.
  for (Hands::Hand* hand : order)
    if (hand) hand->PriceQuietly();
}

// Does in one go what DrawHand does over time, and records what the reveal needs: the positions
// drawn, the raised count and the new holds. A raised count of 0 means this hand passed nothing
// on.
TovasqueDealer::DecidedHand TovasqueDealer::DrawOutOfSight(Hands::Hand& hand) {
  DecidedHand decided{&hand, {}, 0, {}};
  const std::vector<CardPtr> picked = PicksForDraw(hand);
  std::size_t nextPick = 0;
  for (int p = 0; p < static_cast<int>(hand.Cards.size()) && p < Hands::Hand::kCardCount; ++p) {
    const CardPtr& card = hand.Cards[static_cast<std::size_t>(p)];
    if (card && card->Held) continue;
    DrawCardInto(hand, p, picked, nextPick, true);
    decided.drawn.push_back(p);
  }
  const int now = BonusCards(hand, false);
  if (now > previousHandAces) {
    decided.raisedBonusCards = now;
    // The later hands need the raised cards before their own turn, since a held bonus card is
    // skipped when they draw.
    CopyHandToSubsequentHands(hand.Index);
    const Card::Ranks rank = cardToHold();
    for (int p = 0; p < static_cast<int>(hand.Cards.size()); ++p) {
      const CardPtr& card = hand.Cards[static_cast<std::size_t>(p)];
      if (!card || card->Rank != rank || card->Held) continue;
      decided.newHolds.push_back(p);
      // Held out of sight now; the reveal shows each hold when this hand has shown.
      for (Hands::Hand* target : HandsFrom(hand.Index))
        if (target && target->Cards[static_cast<std::size_t>(p)]) target->Cards[static_cast<std::size_t>(p)]->Hold(true);
    }
  }
  // Handed on to the next hand, so a count it only inherits is not taken for another raise.
  previousHandAces = now;
  return decided;
}

const TovasqueDealer::DecidedHand* TovasqueDealer::DecidedFor(const Hands::Hand& hand) const {
  for (const DecidedHand& decided : decided_)
    if (decided.hand == &hand) return &decided;
  return nullptr;
}

engine::Routine TovasqueDealer::RevealDecidedHand(Hands::Hand& hand) {
  _isDrawingHand = true;
  HandCardsDrawn = 0;
  // DrawHand has checked that the record exists. It is copied because this routine waits between
  // cards and must not depend on decided_ staying unchanged.
  const DecidedHand decided = *DecidedFor(hand);
  for (int p = 0; p < static_cast<int>(hand.Cards.size()) && p < Hands::Hand::kCardCount; ++p) {
    ++HandCardsDrawn;
    // Goes by the recorded positions instead of Held: a bonus card drawn by this hand is already
    // held, yet it still has to be revealed.
    if (std::find(decided.drawn.begin(), decided.drawn.end(), p) == decided.drawn.end()) continue;
    hand.RevealCard(p, !instantDeal && PlayDrawCardSound());
    co_await TimeUntilNextCard(1.0f);
  }
  ++HandsDrawn;
  if (decided.raisedBonusCards > 0) co_await PassBonusCardsOn(hand, decided.raisedBonusCards, decided.newHolds);
  _isDrawingHand = false;
}

// Lists the given hand and those that draw after it, main hands first. With three main hands, all
// bet, and four bonus hands, index 1 gives main hands 1 and 2 and all four bonus hands; index 4
// gives the bonus hands from the second on.
std::vector<Hands::Hand*> TovasqueDealer::HandsFrom(int handIndex) {
  std::vector<Hands::Hand*> targets;
  const int betHands = std::min(HandsBet(), NumHands());
  for (int i = std::max(handIndex, 0); i < betHands; ++i) targets.push_back(hands[static_cast<std::size_t>(i)]);
  const int count = GetBonusHandCount();
  for (int k = std::max(0, handIndex - betHands); k < count; ++k) targets.push_back(bonusHands[static_cast<std::size_t>(k)]);
  return targets;
}

void TovasqueDealer::CopyHandToSubsequentHands(int handIndex) {
  const std::vector<Hands::Hand*> all = allHands();
  if (handIndex < 0 || handIndex >= static_cast<int>(all.size()) || !all[static_cast<std::size_t>(handIndex)]) return;
  const Hands::Hand& source = *all[static_cast<std::size_t>(handIndex)];
  for (Hands::Hand* target : HandsFrom(handIndex)) {
    // The source keeps its own cards.
    if (!target || target == &source) continue;
    for (int p = 0; p < static_cast<int>(source.Cards.size()) && p < Hands::Hand::kCardCount; ++p) {
      const CardPtr& card = source.Cards[static_cast<std::size_t>(p)];
      if (!card) continue;
      // Dealt in the background, so the player does not see the new cards before that hand's turn.
      // The hold goes with the card, which keeps held cards from being replaced.
      if (CardPtr copy = target->DealSpecificCardInBackground(p, *card)) copy->Hold(card->Held);
    }
  }
}

engine::Routine TovasqueDealer::HoldCardAfterHand(int handIndex, int cardIndex, bool held) {
  // The hand that drew the card is in the list too, since its new card also needs the hold and the
  // glow.
  for (Hands::Hand* target : HandsFrom(handIndex)) {
    if (!target) continue;
    target->HoldCard(cardIndex, held);
    if (auto* tovasque = dynamic_cast<TovasqueHand*>(target)) tovasque->EnableBonusGlow(cardIndex, held);
    Sound(&TovasqueAudio::PlayCardStackA);
    co_await TimeUntilNextHold();
  }
}

void TovasqueDealer::BetChanged() {
  Dealer::BetChanged();
  if (BetIsMax()) Sound(&TovasqueAudio::PlayFeatureActive);
  const BetManager* bets = BetManager::_instance();
  const std::int32_t bet = bets ? bets->GetBetForHand(0) : 0;
  // A new bet ends any bonus on show: each bonus hand is cleared and hidden, then given the first
  // hand's bet, or 0 without a bet manager.
  for (Hands::Hand* hand : bonusHands) {
    if (!hand) continue;
    hand->Reset();
    ShowBonusHand(*hand, false);
    hand->BetChanged(bet, false);
  }
  ShowLogo(true);
}

void TovasqueDealer::ShowBonusHand(Hands::Hand& hand, bool shown) {
  hand.SetEnabled(shown);
  hand.Object().SetActive(shown);
}

void TovasqueDealer::SetWarning(float alpha) {
  if (BonusWarning) BonusWarning->alpha = alpha;
}

void TovasqueDealer::ShowLogo(bool shown) {
  if (logo) logo->SetActive(shown);
}

void TovasqueDealer::SetDrawClickable(bool clickable) {
  GameInterface* panel = GameInterface::_instance();
  if (panel && panel->drawBtn) panel->drawBtn->interactable = clickable;
}

}  // namespace TovasqueHigh
