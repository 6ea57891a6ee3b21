/*
 * Carries the bonus through a round, from deal to draw. The deal state waits for a map being read,
 * asks the behaviour for a trigger, gives hand 0 the bonus deck and passes the decision on in
 * ShallTriggerBonus. DealHands then deals four cards and turns the fifth into a reveal. During the
 * hold SetMirevale exchanges the fifth card on the hands, and the draw state shuffles their decks
 * before the draw begins.
 */
#include "poker/games/reels/mirevale_dealer.h"

#include "poker/games/reels/mirevale_bonus_behaviour.h"
#include "poker/games/reels/mirevale_hand.h"
#include "poker/games/reels/mirevale_views.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/round/pick.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

MirevaleHand* MirevaleDealer::MainHand() const {
  return hands.empty() ? nullptr : dynamic_cast<MirevaleHand*>(hands.front());
}

void MirevaleDealer::ResetHands() {
  SpinDealer::ResetHands();
  if (MirevaleBonusUIController* panel = MirevaleBonusUIController::_instance()) panel->SetMirevaleDisabled();
}

engine::Routine MirevaleDealer::DealHands() {
  MirevaleHand* main = MainHand();
  if (!main) co_return;
  std::vector<CardPtr> picked;
  if (PickAvailable()) picked = Pick::Pick::Instance()->GetPickedCards();
  co_await engine::Seconds(0.1);
  for (int p = 0; p < static_cast<int>(main->Cards.size()); ++p) {
    co_await TimeUntilNextCard(1.0f);
    // The flag is read only on reaching the fifth card, after the four that the map's card was
    // chosen for.
    if (p == 4 && ShallTriggerBonus)
      co_await DealMirevale(*main);
    else
      DealCardAt(*main, p, picked);
  }
  co_await FinishDeal(*main);
}

engine::Routine MirevaleDealer::DealMirevale(MirevaleHand& mainHand) {
  // -1 makes the next SetMirevale look up where the new fifth card stands in the selection.
  MirevaleCardIndex = -1;
  mainHand.DealMirevale();
  MirevaleHandInterface* view = mainHand.Interface();
  if (view) view->StopPaylineCycle();
  co_await engine::While([view] { return view && view->IsSpinning(); });
  // The trigger is used up here, so a later deal needs a new one.
  ShallTriggerBonus = false;
  // Must be cleared before the reveal starts: without an animator the end callback can run inside
  // that call, and clearing afterwards would lose it and leave the wait below without an end.
  revealDone_ = false;
  if (view) view->OnMirevaleAwarded([this] { revealDone_ = true; });
  else revealDone_ = true;
  if (MirevaleAudio* audio = AudioController::Get<MirevaleAudio>()) audio->PlayMirevaleAwarded();
  co_await engine::Until([this] { return revealDone_; });
  mainHand.ReplaceMirevaleWithRealCard();
}

int MirevaleDealer::GetCardIndex(const Pack* pack, const Card* card) {
  if (!pack) {
    LogManager::LogError("Pack is null");
    return -1;
  }
  const auto cards = pack->Cards();
  // Compares codes, not pointers, because the selection holds card objects of its own. A null card
  // skips the loop and ends in the error below.
  for (std::size_t i = 0; card && i < cards.size(); ++i)
    if (cards[i]->Eval == card->Eval) return static_cast<int>(i);
  LogManager::LogError("Index not found for card " + (card ? card->ToString() : std::string("null")));
  return -1;
}

void MirevaleDealer::SetMirevale(int increment) {
  MirevaleHand* main = MainHand();
  if (!main || main->Cards.size() < 5) return;
  // Built on the first exchange and kept until the draw. It leaves out only the first four, so its
  // 48 cards include the present fifth card.
  if (!SelectionPack)
    SelectionPack = MirevaleBonusBehaviour::GetPackExcludingCards({main->Cards.begin(), main->Cards.begin() + 4});
  if (MirevaleCardIndex == -1) MirevaleCardIndex = GetCardIndex(SelectionPack.get(), main->Cards[4].get());
  if (main->Interface()) main->Interface()->HideEvaluation();
  const int count = static_cast<int>(SelectionPack->Cards().size());
  if (count == 0) return;
  // With 48 cards, 47 + 1 wraps to 0 and 0 - 1 wraps to 47. A larger step stops at the end it
  // wraps to: 46 + 3 also gives 0.
  int next = MirevaleCardIndex + increment;
  if (next >= count) next = 0;
  if (next < 0) next = count - 1;
  const Card& chosen = *SelectionPack->Cards()[static_cast<std::size_t>(next)];
  for (Hands::Hand* hand : hands) {
    if (auto* mirevale = dynamic_cast<MirevaleHand*>(hand)) mirevale->SwapCard(4, chosen);
    else LogManager::LogError("MV Hand null");
  }
  MirevaleCardIndex = next;
}

void MirevaleDealer::OnPreDrawState() {
  for (Hands::Hand* hand : hands)
    if (auto* mirevale = dynamic_cast<MirevaleHand*>(hand))
      if (Pack* pack = mirevale->GetActivePack()) pack->Shuffle();
  // The next selection must be built anew, from the first four cards of its own deal.
  SelectionPack = nullptr;
}

void MirevaleDeal::OnStart() {
  const MirevaleBonusBehaviour* bonus = MirevaleBonusBehaviour::_instance();
  // A map being read arrives within frames: the deal waits for it rather than dropping the bonus.
  if (bonus && bonus->Loading()) StartRoutine(BeginAfterLoad());
  else BeginDeal();
}

engine::Routine MirevaleDeal::BeginAfterLoad() {
  // The instance is looked up again on each check, since it may be disabled during the wait; the
  // deal then goes on without it.
  co_await engine::While([] {
    const MirevaleBonusBehaviour* bonus = MirevaleBonusBehaviour::_instance();
    return bonus && bonus->Loading();
  });
  BeginDeal();
}

void MirevaleDeal::BeginDeal() {
  MirevaleBonusBehaviour* bonus = MirevaleBonusBehaviour::_instance();
  // Without a map the round goes on without the bonus rather than waiting here.
  const bool ready = bonus && bonus->Ready();
  // Warns once for each stretch without a map; a ready map arms the warning again.
  if (!ready && !notReadyLogged_) {
    LogManager::LogWarning("Bonus card map not loaded: dealing without the bonus");
    notReadyLogged_ = true;
  }
  if (ready) notReadyLogged_ = false;
  const bool trigger = ready && bonus->ShallTrigger();
  SpinDealState::OnStart();
  MirevaleDealer* dealer = MirevaleDealer::_instance();
  if (!dealer) return;
  if (auto* main = dealer->hands.empty() ? nullptr : dynamic_cast<MirevaleHand*>(dealer->hands.front())) {
    if (trigger) main->SetBonusPack(bonus->GetBonusPack());
    else main->ClearBonusPack();
  }
  // DealHands does not read this until its fifth card.
  dealer->ShallTriggerBonus = trigger;
}

void MirevaleHold::OnStart() {
  Hold::OnStart();
  const MirevaleBonusBehaviour* bonus = MirevaleBonusBehaviour::_instance();
  if (bonus && bonus->MirevaleActive())
    if (MirevaleBonusUIController* panel = MirevaleBonusUIController::_instance()) panel->SetMirevaleSelectionEnabled();
}

void MirevaleDraw::OnStart() {
  const MirevaleBonusBehaviour* bonus = MirevaleBonusBehaviour::_instance();
  if (bonus && bonus->MirevaleActive()) {
    if (MirevaleDealer* dealer = MirevaleDealer::_instance()) dealer->OnPreDrawState();
    if (MirevaleBonusUIController* panel = MirevaleBonusUIController::_instance()) panel->SetMirevaleEnabled();
  }
  // Runs last, so the draw starts from decks that are already shuffled.
  SpinDrawState::OnStart();
}
