/*
 * Keeps the bonus card's state for the reel screen and builds the decks that carry it. A bet
 * change switches the bonus on or off, while a paytable change drops readiness and starts a load
 * of that family's map. A finished load fills cachedByteMap_, which then fixes the fifth card of a
 * deck built from random first four. A deal checks Ready, calls ShallTrigger, and takes
 * GetBonusPack only on a trigger, because building a deck reads the map.
 */
#include "poker/games/reels/mirevale_bonus_behaviour.h"

#include <algorithm>

#include "engine/routine.h"

#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/reels/mirevale_map_interface.h"
#include "poker/games/reels/mirevale_paytable.h"
#include "poker/games/reels/mirevale_views.h"
#include "poker/round/bet_manager.h"
#include "shell/log_manager.h"

void MirevaleSilentHand::SetPackAndShuffle(Pack pack) {
  pack_ = std::move(pack);
  pack_.Shuffle();
}

void MirevaleSilentHand::DealInitial4Cards() {
  cards.clear();
  for (int i = 0; i < 4; ++i) cards.push_back(pack_.Deal());
}

void MirevaleSilentHand::SetMirevale(CardPtr card) {
  // Cuts the hand back to its first four, so a second call replaces the fifth card instead of
  // adding a sixth.
  cards.resize(4);
  cards.push_back(std::move(card));
}

void MirevaleBonusBehaviour::OnEnable() {
  instance_ = this;
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); });
  paytableChanged_ = PaytableController::onPaytableChanged.Subscribe([this](Paytable* p) { OnPaytableChanged(p); });
}

// The screen's first paytable and bets may be in place before this is enabled.
void MirevaleBonusBehaviour::Start() {
  // Generation 0 means that no paytable change has come yet. Reporting a load already now makes an
  // early deal wait for the first map.
  if (loadGeneration_ == 0) loading_ = true;
  StartRoutine(LoadFirstMap());
  OnBetChanged();
}

engine::Routine MirevaleBonusBehaviour::LoadFirstMap() {
  co_await engine::Until([] { return PaytableController::Active() != nullptr; });
  // A paytable change during the wait has raised the generation and started its own load, so a
  // second one is not needed.
  if (loadGeneration_ == 0) OnPaytableChanged(PaytableController::Active());
}

void MirevaleBonusBehaviour::OnDisable() {
  // Another instance may have been enabled since; its published pointer must survive this one's
  // end.
  if (instance_ == this) instance_ = nullptr;
  betChanged_ = {};
  paytableChanged_ = {};
}

void MirevaleBonusBehaviour::OnBetChanged() {
  const BetManager* bets = BetManager::_instance();
  const bool betMax = bets && bets->IsBetMax();
  if (enabled_ != betMax) OnBonusBetChanged(betMax);
  // A trigger belongs to the bet it was drawn under, so it is dropped even when the maximum stays
  // bet.
  active_ = false;
}

void MirevaleBonusBehaviour::OnBonusBetChanged(bool enabled) {
  enabled_ = enabled;
  MirevaleBonusUIController* panel = MirevaleBonusUIController::_instance();
  if (!panel) return;
  if (enabled) panel->SetMirevaleEnabled();
  else panel->SetMirevaleDisabled();
}

void MirevaleBonusBehaviour::OnPaytableChanged(Paytable* paytable) {
  ready_ = false;
  ++loadGeneration_;
  if (paytable) LoadByteMap(*paytable);
}

void MirevaleBonusBehaviour::LoadByteMap(const Paytable& paytable) {
  loading_ = true;
  StartRoutine(LoadAndStore(paytable.family, loadGeneration_));
}

engine::Routine MirevaleBonusBehaviour::LoadAndStore(Paytable::Family family, int generation) {
  co_await MirevaleMapInterface::LoadByteMapForPaytable(family, [this, generation](std::vector<std::uint8_t> map) {
    // If load 1 ends after a change has raised the generation to 2, its map is dropped here and
    // loading_ stays set for load 2.
    if (generation != loadGeneration_) return;
    cachedByteMap_ = std::move(map);
    ready_ = true;
  });
  // Outside the callback, so a load that stored nothing also ends the wait, with ready_ still
  // false.
  if (generation == loadGeneration_) loading_ = false;
}

void MirevaleBonusBehaviour::SetByteMapForTests(std::vector<std::uint8_t> map) {
  cachedByteMap_ = std::move(map);
  ready_ = MirevaleMapInterface::FindMapFault(cachedByteMap_).empty();
}

bool MirevaleBonusBehaviour::ShallTrigger() {
  // Cleared first, so a disabled bonus or a wrong paytable cannot return the previous deal's
  // result.
  active_ = false;
  if (enabled_) {
    const PaytableController* controller = PaytableController::Instance();
    const auto* paytable = controller ? dynamic_cast<const MirevalePaytable*>(controller->ActivePaytable()) : nullptr;
    if (paytable) active_ = paytable->MirevaleActive();
    else LogManager::LogError("The active paytable of the bonus-card screen is not a bonus-card paytable");
  }
  return active_;
}

std::unique_ptr<Pack> MirevaleBonusBehaviour::GetBonusPack() {
  if (BonusPack) return std::move(BonusPack);
  return CreateBonusPack();
}

MirevaleSilentHand MirevaleBonusBehaviour::GetRandomHand() const {
  MirevaleSilentHand hand;
  // A single-byte map names the same card for every deal, so the four come from a pack without it.
  if (cachedByteMap_.size() == 1) {
    Pack pack = CreatePack();
    // Called for its side effect: the matching card leaves the pack, and 51 remain to deal from.
    pack.FindMatchingCard(Card(cachedByteMap_[0]));
    hand.SetPackAndShuffle(std::move(pack));
  } else {
    hand.SetPackAndShuffle(CreatePack());
  }
  hand.DealInitial4Cards();
  return hand;
}

std::array<int, 4> MirevaleBonusBehaviour::OrderCardsByAscending(std::array<int, 4> indices) {
  std::sort(indices.begin(), indices.end());
  return indices;
}

std::vector<CardPtr> MirevaleBonusBehaviour::GetDealCards() {
  MirevaleSilentHand hand = GetRandomHand();
  std::array<int, 4> indices{};
  for (std::size_t i = 0; i < 4; ++i) indices[i] = MirevaleMapInterface::GetCardIndexForByteMap(*hand.cards[i]);
  // Only the indices are sorted: cards dealt as 51, 48, 50, 49 are looked up as 48, 49, 50, 51 but
  // keep their deal order in the hand.
  const int bonus = MirevaleMapInterface::BonusCardIndexFor(cachedByteMap_, OrderCardsByAscending(indices));
  hand.SetMirevale(MirevaleMapInterface::GetCardFromByteMapIndex(bonus));
  return hand.cards;
}

std::unique_ptr<Pack> MirevaleBonusBehaviour::GetPackExcludingCards(const std::vector<CardPtr>& cards) {
  auto pack = std::make_unique<Pack>(false);
  for (const CardPtr& card : cards)
    if (card) pack->FindMatchingCard(*card);
  return pack;
}

std::unique_ptr<Pack> MirevaleBonusBehaviour::CreateBonusPack() {
  const std::vector<CardPtr> five = GetDealCards();
  std::unique_ptr<Pack> rest = GetPackExcludingCards(five);
  rest->Shuffle();
  // Deck order is deal order, so these five must lead for the fifth card dealt to be the map's
  // card.
  std::vector<CardPtr> ordered(five.begin(), five.end());
  Pack& shuffled = *rest;
  while (CardPtr card = shuffled.Cards().empty() ? nullptr : shuffled.Deal()) ordered.push_back(std::move(card));
  return std::make_unique<Pack>(std::move(ordered));
}
