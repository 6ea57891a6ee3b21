/*
 * Runs a keno game from its cards to its winnings. Start obtains the cards, loads the default one
 * and enters the Pick state; StartDraw settles all 20 numbers before any is shown, so the Decided
 * methods can already work out hits and wins. The draw controller's events then reach OnDraw,
 * which marks the numbers on the cards, and OnDrawAnimationsComplete, which moves the state
 * machine on. ClearLastGame resets the board for the next game. The bet manager, board display,
 * draw controller and panel are optional and checked for null before use.
 */
#include "keno/engine/keno_game.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/time.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_cards_controller.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_pick.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_tutorial_mode.h"
#include "poker/round/state_manager.h"
#include "shell/log_manager.h"
#include "shell/utilities.h"

KenoCard* KenoGame::ActiveCard() const {
  // An index of -1 means that no card is active, as in the overview; callers must expect null.
  if (ActiveCardIndex < 0 || ActiveCardIndex >= static_cast<int>(Cards.size())) return nullptr;
  return Cards[static_cast<std::size_t>(ActiveCardIndex)].get();
}

int KenoGame::Picks() const {
  const KenoCard* card = ActiveCard();
  return card ? card->Picked() : 0;
}

int KenoGame::Hits() const {
  const KenoCard* card = ActiveCard();
  return card ? card->Hits() : 0;
}

bool KenoGame::IsPickValid() const {
  const KenoCard* card = ActiveCard();
  // Asks about one more pick: with a maximum of 10, a card with 9 picks may take another and a
  // card with 10 may not.
  return card && PickingEnabled && card->Picked() + 1 <= maximumPicks;
}

int KenoGame::EnabledCards() const {
  return static_cast<int>(std::count_if(Cards.begin(), Cards.end(), [](const auto& c) { return c->Bet > 0; }));
}

int KenoGame::CurrentBet() const {
  // The active card's own bet, or the bet over all cards when none is active.
  if (const KenoCard* card = ActiveCard()) return card->Bet;
  const KenoBetManager* bets = KenoBetManager::Instance();
  return bets ? bets->TotalBet() : 0;
}

int KenoGame::Winnings() const {
  const KenoCard* card = ActiveCard();
  return card ? card->Winnings() : 0;
}

int KenoGame::TotalWinnings() const {
  // Summed in a wider type and capped: two cards winning 1500000000 each give 2147483647 instead
  // of overflowing int.
  long long total = 0;
  for (const auto& card : Cards)
    if (card->Bet > 0) total += card->Winnings();
  return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

void KenoGame::SetMultiplier(int value) {
  multiplier_ = value < 2 ? 1 : value;
  OnMultiplierUpdated.Raise(multiplier_);
}

void KenoGame::Start() {
  cardDisplay = KenoCardDisplayController::Instance();
  if (cardDisplay) cardDisplay->InitialiseBoardValues();
  if (KenoCardsController* controller = KenoCardsController::Instance())
    Cards = controller->InitialiseCards(
        numBoards, [this](KenoCard& card) { OnCardHit(card); },
        [this](const KenoCard& card) { OnCardPicksChanged(card); }, maximumPicks);
  else
    Cards = BuildUnsavedCards(numBoards);
  // Needs the cards in place, since the index is looked up in them. Entering Pick comes last, when
  // cards, bets and paytable are ready.
  LoadDefaultCard(0);
  if (KenoBetManager* bets = KenoBetManager::Instance()) bets->Initialise(Cards);
  OnPaytableLoaded.Raise(KenoGameConfig::ActivePaytable());
  if (StateManager* machine = StateManager::_instance()) machine->BeginState<State::Pick>();
}

KenoGame::CardList KenoGame::BuildUnsavedCards(int count) {
  CardList cards;
  for (int i = 0; i < count; ++i) {
    cards.push_back(std::make_shared<KenoCard>(i, nullptr, kBoardSize));
    WireCard(*cards.back());
  }
  return cards;
}

void KenoGame::WireCard(KenoCard& card) {
  card.OnHitsChanged = [this](KenoCard& hit) { OnCardHit(hit); };
  // The reference stays valid when the list grows or is moved, because the card lives on the heap
  // behind its shared_ptr. The callback belongs to the card and goes with it.
  card.OnPicksChanged = [this, &card] { OnCardPicksChanged(card); };
}

void KenoGame::OnEnable() {
  instance_ = this;
  drawSubscription_ = KenoDrawController::OnDraw.Subscribe([this](int number) { OnDraw(number); });
  drawCompleteSubscription_ = KenoDrawController::OnDrawComplete.Subscribe([this] { OnDrawAnimationsComplete(); });
}

void KenoGame::OnDisable() {
  if (instance_ == this) instance_ = nullptr;
  drawSubscription_.Reset();
  drawCompleteSubscription_.Reset();
}

void KenoGame::OnCardPicksChanged(const KenoCard& card) {
  OnPicksChanged.Raise();
  // The first event is raised for every card, this one only for the active card, so a quick pick
  // on another board does not change the figures shown.
  if (&card == ActiveCard()) OnActiveCardPicksChanged.Raise(card.Picked());
}

void KenoGame::OnCardHit(KenoCard& card) { OnHit.Raise(&card); }

void KenoGame::LoadCard(int index) {
  // Loading the active card again does nothing and raises no event.
  if (index == ActiveCardIndex) return;
  UnloadCard();
  ActiveCardIndex = index;
  KenoCard* card = ActiveCard();
  if (!card) {
    // An index outside the cards leaves no card active; the previous one is not restored.
    ActiveCardIndex = -1;
    return;
  }
  // The bet manager learns of the card before the listeners do, so they find it up to date.
  if (KenoBetManager* bets = KenoBetManager::Instance()) bets->OnDisplayCard(card);
  OnDisplayCard.Raise(card);
}

bool KenoGame::UnloadCard() {
  if (!ActiveCard()) return false;
  ActiveCardIndex = -1;
  return true;
}

void KenoGame::LoadOverview(bool skipUnloadCheck) {
  // Unloading must happen in either case, so it is not folded into the condition below, where
  // skipUnloadCheck would bypass it.
  const bool hadCard = UnloadCard();
  if (skipUnloadCheck || hadCard) OnDisplayOverview.Raise();
}

void KenoGame::EnablePicking(bool enabled) {
  PickingEnabled = enabled;
  if (!cardDisplay) return;
  if (enabled)
    cardDisplay->EnablePicking();
  else
    cardDisplay->DisablePicking();
}

void KenoGame::OnQuickPick(bool running) {
  IsQuickPicking = running;
  // Picking by hand is off while the quick pick runs and on again after it. Both flags are set
  // before the event, so listeners read the new state.
  EnablePicking(!running);
  OnQuickPicking.Raise(running);
}

void KenoGame::FillDrawBag() {
  drawBag.clear();
  if (KenoTutorialMode::IsActive()) {
    drawBag = KenoTutorialMode::Draws;
  } else {
    drawBag.resize(kBoardSize);
    std::iota(drawBag.begin(), drawBag.end(), 1);
  }
  Utilities::Shuffle(drawBag);
  // Kept for the message DrawFromBag logs when the bag runs out.
  bagLastFilledFrame = engine::Time::FrameCount();
}

void KenoGame::StartDraw() {
  if (decidedDraws_.empty()) {
    chosen_ = DrawFromFreshBag();
  } else {
    // Queued draws are used up from the front, one per game. chosen_ is set here as well, because
    // preparing further draws overwrites it.
    chosen_ = decidedDraws_.front();
    decidedDraws_.erase(decidedDraws_.begin());
  }
  SetMultiplier(1);
  CurrentDrawBag = chosen_;
  // Lets ClearLastGame run again for this game.
  LastGameCleared = false;
}

KenoGame::DrawnNumbers KenoGame::DrawFromFreshBag() {
  FillDrawBag();
  // Numbers left from the last game would count as chosen in RefillForRedraw. 0 is not on the
  // board, so it blocks nothing.
  chosen_.fill(0);
  std::size_t drawn = 0;
  while (drawn < chosen_.size() && KenoPick::HasPicks()) chosen_[drawn++] = DrawFromBag();
  // Without forced numbers the draw is the bag's front, taken in one piece.
  const std::size_t fromFront = std::min(chosen_.size() - drawn, drawBag.size());
  std::copy_n(drawBag.begin(), fromFront, chosen_.begin() + static_cast<std::ptrdiff_t>(drawn));
  drawBag.erase(drawBag.begin(), drawBag.begin() + static_cast<std::ptrdiff_t>(fromFront));
  for (drawn += fromFront; drawn < chosen_.size(); ++drawn) chosen_[drawn] = DrawFromBag();
  return chosen_;
}

// Replaces whatever is still queued.
void KenoGame::QueueDecidedDraws(std::vector<DrawnNumbers> draws) { decidedDraws_ = std::move(draws); }

// The draw marks only the cards with a bet.
int KenoGame::DecidedHits(const KenoCard& card) const { return card.Bet > 0 ? card.HitsAmong(CurrentDrawBag) : 0; }

int KenoGame::DecidedWinnings(const KenoCard& card) const { return card.WinningsFor(DecidedHits(card), Multiplier()); }

int KenoGame::DecidedTotalWinnings() const {
  long long total = 0;
  for (const auto& card : Cards)
    if (card->Bet > 0) total += DecidedWinnings(*card);
  return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

int KenoGame::LastNumberShown() const {
  const KenoDrawController* draw = KenoDrawController::Instance();
  // Reversed presentation runs from index 19 down to 0, so the first element is shown last.
  return draw && draw->reverseDrawTargets ? CurrentDrawBag.front() : CurrentDrawBag.back();
}

bool KenoGame::IsChosen(int number) const {
  return std::find(chosen_.begin(), chosen_.end(), number) != chosen_.end();
}

// A refilled bag loses the numbers this game has drawn, so none comes twice; a refill that
// held only those (the tutorial's numbers, all drawn) falls back to the whole board.
void KenoGame::RefillForRedraw() {
  FillDrawBag();
  std::erase_if(drawBag, [this](int n) { return IsChosen(n); });
  if (!drawBag.empty()) return;
  // At most 20 of the 80 numbers are chosen, so at least 60 are left here and the bag cannot stay
  // empty.
  for (int n = 1; n <= kBoardSize; ++n)
    if (!IsChosen(n)) drawBag.push_back(n);
  Utilities::Shuffle(drawBag);
}

int KenoGame::DrawFromBag() {
  if (KenoPick* forced = KenoPick::Instance(); forced && KenoPick::HasPicks()) {
    const int number = forced->GetNextPick();
    // Taken out of the bag as well, so that an ordinary pick cannot bring the same number again.
    std::erase(drawBag, number);
    return number;
  }
  if (!drawBag.empty()) {
    const int number = drawBag.front();
    drawBag.erase(drawBag.begin());
    return number;
  }
  // Logged before the refill, so the message shows the state in which the bag ran out.
  LogManager::LogException(
      fmt::format("Caught DrawFromBag argument out of range exception. DrawBag count is {0}. Has Picks: {1}. "
                  "IsTutorial: {2}. CurrentFrame: {3}, Bag Last Filled Frame {4}",
                  drawBag.size(), KenoPick::HasPicks() ? "True" : "False", KenoTutorialMode::IsActive() ? "True" : "False", engine::Time::FrameCount(),
                  bagLastFilledFrame));
  RefillForRedraw();
  const int number = drawBag.front();
  drawBag.erase(drawBag.begin());
  return number;
}

std::vector<int> KenoGame::DrawAllBag() {
  const KenoPick* forced = KenoPick::Instance();
  if (!forced) return {};
  std::vector<int> queued = forced->GetAllPicks();
  for (int number : queued) std::erase(drawBag, number);
  return queued;
}

void KenoGame::OnDraw(int number) {
  bool anyHit = false;
  for (const auto& card : Cards) {
    // Cards without a bet stay unmarked, in step with DecidedHits and TotalWinnings, which leave
    // them out too.
    if (card->Bet <= 0) continue;
    KenoCard::KenoCardValue* value = card->GetBoardValue(number);
    if (!value) continue;
    value->SetDrawn(true);
    anyHit = anyHit || value->IsHit;
  }
  // Told once per number, after all cards are marked and also when nothing was hit.
  if (cardDisplay) cardDisplay->OnDraw(number, anyHit);
}

void KenoGame::OnDrawAnimationsComplete() {
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}

void KenoGame::ClearLastGame() {
  if (LastGameCleared) return;
  // Set before anything else, so a listener that calls back in here during the reset returns at
  // once.
  LastGameCleared = true;
  SetMultiplier(1);
  // The display takes over the clearing when there is one; without it the cards are cleared
  // directly.
  if (cardDisplay)
    cardDisplay->ClearLastGame();
  else
    for (const auto& card : Cards) card->ClearLastGame();
  if (KenoDrawController* draw = KenoDrawController::Instance()) draw->ClearLastGame();
  if (KenoGameInterface* panel = KenoGameInterface::Instance()) {
    panel->ResetWin();
    panel->ShowGameOver(false);
  }
  // Comes last, so picks are accepted only once the old marks, balls and win are gone.
  EnablePicking(true);
}

std::string KenoGame::GetGameInfoBetTextFor(int betPerCard) const {
  return fmt::format("BET PER CARD: {0}", betPerCard);
}

bool KenoGame::CheckAllCardsMinPicks() const {
  return std::all_of(Cards.begin(), Cards.end(), [](const auto& card) { return card->Picked() > 2; });
}
