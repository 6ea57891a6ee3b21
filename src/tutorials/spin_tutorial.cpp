/*
 * Plays two fixed hands on the reels as a script counted by tutorialIndex. Deal and Draw spin the
 * main hand to set cards, and a routine waits for the reels to stop before SetTutorialState shows
 * the next text and images; the two result states also pay a win. The rollup after the first win
 * brings the Deal button back, and the one after the last leads to the end screen. The counter and
 * the chosen cards outlive the object, so OnDestroy resets them. EndTutorial returns the screen to
 * ordinary play, pays the award and destroys the object.
 */
#include "tutorials/spin_tutorial.h"

#include <algorithm>

#include "economy/credit_manager.h"
#include "economy/promo_manager.h"
#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/reels/payline_renderer.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/games/reels/spin_reel.h"
#include "poker/round/bet_denom_picker_button.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/spin_audio.h"
#include "poker/round/state_manager.h"
#include "poker/round/swipeable_cards.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"

namespace {

constexpr const char* kTutorialName = "Spin";
constexpr float kCreditsTweenSeconds = 2.6f;
constexpr float kEndScreenDelay = 3.0f;
constexpr std::int32_t kWinShare = 5;

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(engine::Button* button, bool shown, bool interactable) {
  if (!button) return;
  button->Object().SetActive(shown);
  button->interactable = interactable;
}

SwipeableCards* CardInput(const SpinHand* hand) {
  const SpinHandInterface* view = hand ? hand->View() : nullptr;
  return view ? view->swipeableCardsArea : nullptr;
}

SpinAudio* ReelAudio() { return AudioController::Get<SpinAudio>(); }

// Answers 0 without an active paytable, and PayWin then adds nothing.
std::int32_t MaxBetPay(EvalType eval) {
  const Paytable* paytable = PaytableController::Active();
  if (!paytable) return 0;
  // A paytable without a four-aces row pays them as four of a kind.
  if (eval == EvalType::FourAces && !paytable->GetItem(eval)) eval = EvalType::FourKind;
  return paytable->CalculateWin(eval, true);
}

Card C(Card::Ranks rank, Card::Suits suit) { return Card{rank, suit}; }

}  // namespace

// The aces lie at positions 1, 3 and 4, the cards HoldCheck demands for the first hand; a change
// to one needs a change to the other.
const std::array<Card, SpinTutorial::kCards> SpinTutorial::demoHandOneDeal{
    C(Card::Seven, Card::Hearts), C(Card::Ace, Card::Clubs), C(Card::Eight, Card::Spades),
    C(Card::Ace, Card::Hearts), C(Card::Ace, Card::Diamonds)};
// The jacks lie at 1 and 2, which is HoldCheck's pattern for the second hand.
const std::array<Card, SpinTutorial::kCards> SpinTutorial::demoHandTwoDeal{
    C(Card::Two, Card::Clubs), C(Card::Jack, Card::Clubs), C(Card::Jack, Card::Spades),
    C(Card::Queen, Card::Clubs), C(Card::Four, Card::Hearts)};
// One column per position, its middle entry landing in the row that makes the hand. With 1, 3 and
// 4 held, columns 0 and 2 are dealt; their middles are the six of spades and the ace of spades,
// which gives four aces. DrawPressed skips the columns of held cards.
const SpinTutorial::DemoDraw SpinTutorial::demoHandOneDraw{{
    {C(Card::Five, Card::Diamonds), C(Card::Six, Card::Spades), C(Card::Seven, Card::Clubs)},
    {C(Card::King, Card::Hearts), C(Card::Ace, Card::Clubs), C(Card::Ace, Card::Spades)},
    {C(Card::Two, Card::Spades), C(Card::Ace, Card::Spades), C(Card::Jack, Card::Hearts)},
    {C(Card::King, Card::Hearts), C(Card::Ace, Card::Clubs), C(Card::Ace, Card::Spades)},
    {C(Card::King, Card::Hearts), C(Card::Ace, Card::Clubs), C(Card::Ace, Card::Spades)},
}};
// With the jacks held, columns 0, 3 and 4 are dealt. Their middles are the ace of clubs, the jack
// of hearts and the four of spades, so the pair becomes three of a kind, the win that the last
// state pays.
const SpinTutorial::DemoDraw SpinTutorial::demoHandTwoDraw{{
    {C(Card::Two, Card::Spades), C(Card::Ace, Card::Clubs), C(Card::Queen, Card::Diamonds)},
    {C(Card::Six, Card::Hearts), C(Card::Jack, Card::Diamonds), C(Card::Nine, Card::Hearts)},
    {C(Card::King, Card::Hearts), C(Card::Jack, Card::Clubs), C(Card::Ace, Card::Spades)},
    {C(Card::King, Card::Hearts), C(Card::Jack, Card::Hearts), C(Card::Ace, Card::Spades)},
    {C(Card::Five, Card::Spades), C(Card::Four, Card::Spades), C(Card::Three, Card::Diamonds)},
}};

void SpinTutorial::ResetForTests() { ResetScript(); }

// The counter and both card pointers go back together, since the index and the cards must belong
// to the same hand.
void SpinTutorial::ResetScript() {
  TutorialDealStateActive = false;
  tutorialIndex = 0;
  activeDemoHand = &demoHandOneDeal;
  activeDemoDraw = &demoHandOneDraw;
}

SpinHand* SpinTutorial::MainHand() {
  const SpinDealer* dealer = SpinDealer::_instance();
  return dealer && !dealer->hands.empty() ? dynamic_cast<SpinHand*>(dealer->hands.front()) : nullptr;
}

// A hand without a reel view counts as still. The routines wait for this to turn false, and
// without a dealer it is false at once.
bool SpinTutorial::AnyHandSpinning() {
  const SpinDealer* dealer = SpinDealer::_instance();
  if (!dealer) return false;
  return std::any_of(dealer->hands.begin(), dealer->hands.end(), [](const Hands::Hand* hand) {
    const auto* view = hand ? dynamic_cast<const SpinHandInterface*>(hand->Interface) : nullptr;
    return view && view->IsSpinning();
  });
}

// --- creation and the end of the screen ---

void SpinTutorial::Awake() {
  SetShown(dealBtns, true);
  const auto bind = [this](engine::Button* button, void (SpinTutorial::*action)()) {
    // clicks_ holds the subscriptions. Their callbacks use a bare this, so OnDestroy clears the
    // list.
    if (button) clicks_.push_back(button->onClick.Subscribe([this, action] { (this->*action)(); }));
  };
  bind(DealButton, &SpinTutorial::DealPressed);
  bind(DrawButton, &SpinTutorial::DrawPressed);
  bind(JamButton, &SpinTutorial::JamPressed);
  bind(endTutorialButton, &SpinTutorial::EndTutorial);
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayLobbyBackgroundMusic(false);
  SetShown(queen, true);
}

void SpinTutorial::Start() {
  TutorialDealStateActive = true;
  // On a fresh script this shows state 0 and moves the index to 1, the value DealPressed knows as
  // the first deal.
  SetTutorialState(tutorialIndex, true);
  activeDemoHand = &demoHandOneDeal;
}

void SpinTutorial::OnDestroy() {
  clicks_.clear();
  holdCheck_.Reset();
  if (denomButton) denomButton->SetInteractable(true);
  // Left before the end, the next screen's bet buttons would stay dead and a second run would
  // begin past its last state.
  ResetScript();
}

// Just brings up the canvas; the script itself begins in Start.
void SpinTutorial::StartTutorial() { SetShown(accompanyingCanvas, true); }

// --- the states ---

void SpinTutorial::SetTutorialState(std::int32_t state, bool advance) {
  // An unknown state changes nothing, the index included.
  if (state < 0 || state >= kStates) return;
  // A hand takes three states: 1 and 4 follow a deal, 2 and 5 a press of Draw, 3 and the last one
  // the drawn result.
  switch (state) {
    case 1:
    case 4:
      SetShown(DealButton, false, false);
      SetShown(DrawButton, true, true);
      // Switched when the second deal has stopped, ahead of the draw that reads it.
      if (state == 4) activeDemoDraw = &demoHandTwoDraw;
      break;
    case 2:
      activeDemoDraw = &demoHandOneDraw;
      break;
    case 3:
      PayWin(MaxBetPay(EvalType::FourAces), false);
      break;
    case kStates - 1:
      _complete = true;
      PayWin(MaxBetPay(EvalType::ThreeKind), true);
      break;
    default:
      break;
  }
  // Hides the other phases whichever came before. The last state's images stay out of the loop, as
  // no state follows it.
  for (int k = 0; k < kStates - 1; ++k)
    for (engine::SceneObject* image : phaseImages[static_cast<std::size_t>(k)]) SetShown(image, false);
  if (tutorialText) tutorialText->text = tutorialStrings[static_cast<std::size_t>(state)];
  for (engine::SceneObject* image : phaseImages[static_cast<std::size_t>(state)]) SetShown(image, true);
  if (advance) ++tutorialIndex;
}

void SpinTutorial::PayWin(std::int32_t win, bool last) {
  SpinHand* hand = MainHand();
  // The player gets a fifth of the pay, rounded down: a win of 4004 gives 800 credits.
  const std::int32_t credits = win / kWinShare;
  if (last && hand) hand->OnEvaluateDraw(EvalType::ThreeKind);
  // The metre takes the old total before the credits are added, so the tween below has a distance
  // to cover; the other way round it would start at its end value.
  if (creditsMetre) creditsMetre->SetValue(CreditManager::Credits());
  CreditManager::AddCredits(credits);
  if (!last) {
    if (creditsMetre) creditsMetre->TweenToValue(CreditManager::Credits(), kCreditsTweenSeconds, creditsMetre->ShowsCash());
    if (auto* audio = AudioController::Get<GameAudio>()) audio->PlayRollup(kCreditsTweenSeconds);
    if (hand) hand->OnEvaluateDraw(EvalType::FourAces);
  }
  if (!ui) return;
  // The rollup may finish after the tutorial is gone, hence the weak handle. Its callback carries
  // the script on to the second hand or the end screen, so the script needs a panel.
  const engine::Weak<engine::Component> self = Handle();
  ui->Rollup(credits, CreditManager::GetRollupLength(credits), [self, last] {
    auto* tutorial = static_cast<SpinTutorial*>(self.Get());
    if (!tutorial) return;
    if (SpinHand* main = MainHand(); main && main->View()) main->View()->CycleWinningPayLines();
    if (last) {
      tutorial->StartRoutine(tutorial->ShowEndScreenLater());
      return;
    }
    // Deal returns once the rollup is over, so the second hand cannot be dealt while the first win
    // is still counting.
    SetShown(tutorial->DealButton, true, true);
    SetShown(tutorial->DrawButton, false, false);
    activeDemoHand = &demoHandTwoDeal;
  });
}

engine::Routine SpinTutorial::ShowEndScreenLater() {
  co_await engine::Seconds(kEndScreenDelay);
  SetShown(endScreen, true);
}

// --- holds ---

void SpinTutorial::ReleaseHolds() {
  // Holds are kept in three places: this array, the hand's cards and the input area. They are
  // cleared together, or one would show a hold that another has dropped.
  holds.fill(false);
  SpinHand* hand = MainHand();
  if (!hand) return;
  for (int i = 0; i < kCards; ++i) hand->HoldCard(i, false);
  if (SwipeableCards* input = CardInput(hand)) input->ResetHoldStates();
}

void SpinTutorial::ShowMiddleRows() const {
  const SpinHand* hand = MainHand();
  if (const SpinHandInterface* view = hand ? hand->View() : nullptr)
    for (SpinReel* reel : view->Reels)
      if (reel) reel->ShowMiddleReel();
}

void SpinTutorial::SetHolding(bool holding) {
  // Recorded even without an input area, because DrawPressed tests it.
  _isHolding = holding;
  SwipeableCards* input = CardInput(MainHand());
  if (!input) return;
  for (int i = 0; i < kCards; ++i) input->SetCardInputEnabled(i, holding);
}

void SpinTutorial::HoldCheck(int index, bool held) {
  if (index < 0 || index >= kCards) return;
  holds[static_cast<std::size_t>(index)] = held;
  // The pattern must match exactly. In the first hand, holding 1 and 3 is not enough, adding 4
  // makes it valid, and adding 0 as well spoils it again.
  const std::array<bool, kCards> required =
      FirstDemonstration() ? std::array<bool, kCards>{false, true, false, true, true}
                           : std::array<bool, kCards>{false, true, true, false, false};
  _validHolds = holds == required;
  // The hint images are those of states 1 and 4, indexed by card position. Holding a card hides
  // its hint and releasing it brings the hint back; a list shorter than the hand is allowed.
  const auto& hints = phaseImages[FirstDemonstration() ? 1 : 4];
  if (static_cast<std::size_t>(index) < hints.size()) SetShown(hints[static_cast<std::size_t>(index)], !held);
}

// --- the buttons ---

void SpinTutorial::DealPressed() {
  if (_complete) return;
  // The index already points at the state to come, so it is 1 at the first deal and 4 at the
  // second.
  if (tutorialIndex == 1) Velkrin::LogTutorialStep("First Hand Deal Pressed", kTutorialName);
  if (tutorialIndex == 4) Velkrin::LogTutorialStep("Second Hand Deal Pressed", kTutorialName);
  SetShown(JamButton, true, true);
  SpinHand* hand = MainHand();
  if (SpinHandInterface* view = hand ? hand->View() : nullptr) {
    view->StopPaylineCycle();
    view->HidePaylines();
    if (PaylineRenderer* renderer = view->Renderer()) renderer->HideEvalText();
  }
  if (ui) ui->ResetWin();
  // Has to precede the loop, which passes over held cards: a hold left from the first hand would
  // keep its old card in the second.
  ReleaseHolds();
  if (hand)
    for (int i = 0; i < kCards; ++i)
      if (const CardPtr& card = hand->Cards[static_cast<std::size_t>(i)]; !card || !card->Held)
        hand->DealSpecificCard(i, (*activeDemoHand)[static_cast<std::size_t>(i)], true);
  if (SpinAudio* audio = ReelAudio()) audio->PlayDealSpin();
  ReleaseHolds();
  ShowMiddleRows();
  StartRoutine(AfterDeal());
}

engine::Routine SpinTutorial::AfterDeal() {
  co_await engine::While(AnyHandSpinning);
  // Shows state 1 or 4, which swaps the Deal button for Draw now that the reels have stopped.
  SetTutorialState(tutorialIndex, true);
  SetShown(JamButton, false, false);
  // Subscribed after DealPressed has released the holds, so those releases do not reach HoldCheck.
  if (SwipeableCards* input = CardInput(MainHand()))
    holdCheck_ = input->onHoldStateChanged.Subscribe([this](int index, bool held) { HoldCheck(index, held); });
  _validHolds = false;
  SetHolding(true);
  if (StateManager* states = StateManager::_instance()) states->BeginState<Hold>();
}

void SpinTutorial::DrawPressed() {
  // The right holds are the gate. A press before they are made, or after SetHolding(false) has
  // closed the cards, does nothing.
  if (_complete || !_isHolding || !_validHolds) return;
  if (tutorialIndex == 2) Velkrin::LogTutorialStep("First Hand Draw Pressed", kTutorialName);
  if (tutorialIndex == 5) Velkrin::LogTutorialStep("Second Hand Draw Pressed", kTutorialName);
  SetShown(JamButton, true, true);
  SetHolding(false);
  holdCheck_.Reset();
  TutorialDealStateActive = false;
  // Comes before the columns are read, because state 2 is what selects the first hand's draw.
  SetTutorialState(tutorialIndex, true);
  if (SpinAudio* audio = ReelAudio()) audio->PlayDrawSpin();
  if (SpinHand* hand = MainHand())
    for (int i = 0; i < kCards; ++i) {
      if (const CardPtr& card = hand->Cards[static_cast<std::size_t>(i)]; card && card->Held) continue;
      // The hand gets newly made cards, so changes to them cannot reach the constant script.
      std::vector<CardPtr> column;
      for (const Card& card : (*activeDemoDraw)[static_cast<std::size_t>(i)])
        column.push_back(std::make_shared<Card>(card.Rank, card.Suit));
      hand->DealSpecificCard(i, column, true);
    }
  StartRoutine(AfterDraw());
}

engine::Routine SpinTutorial::AfterDraw() {
  co_await engine::While(AnyHandSpinning);
  SetShown(JamButton, false, false);
  // Shows state 3 or the last one; both pay their win on entry.
  SetTutorialState(tutorialIndex, true);
  if (SpinAudio* audio = ReelAudio()) audio->StopSpin();
}

void SpinTutorial::JamPressed() {
  // Stopping the reels is enough to move the script on, as AfterDeal and AfterDraw wait on the
  // spin and not on a fixed time.
  if (SpinHand* hand = MainHand()) hand->StopSpinning();
}

void SpinTutorial::EndTutorial() {
  if (ended_) return;
  ended_ = true;
  SetShown(dealBtns, false);
  SetShown(JamButton, false, false);
  SetShown(queen, false);
  if (accompanyingCanvas) accompanyingCanvas->Destroy();
  // Cleared so that the member does not go on pointing at a destroyed canvas.
  accompanyingCanvas = nullptr;
  ReleaseHolds();
  ShowMiddleRows();
  // DrawPressed closed the cards to touches; ordinary play needs them open again.
  SetHolding(true);
  SetShown(moreGamesIndicator, true);
  SpinHand* hand = MainHand();
  if (SpinHandInterface* view = hand ? hand->View() : nullptr) {
    view->StopPaylineCycle();
    if (PaylineRenderer* renderer = view->Renderer()) renderer->HideEvalText();
  }
  if (hand) {
    hand->ClearWinInfos();
    hand->SetNewPack();
    hand->ResetPackOnReset = true;
  }
  // Holds, win records and pack are dealt with first, so Idle does not begin with those of the
  // demonstration.
  if (StateManager* states = StateManager::_instance()) states->BeginState<Idle>();
  if (ui) {
    ui->DeactivateTutorial();
    // The panel would otherwise keep a tutorial that is about to be destroyed.
    if (ui->tutorial == this) ui->tutorial = nullptr;
  }
  PayAwardWithFlag();
  if (ui) ui->SetCredits();
  PromoManager::ShowFirstTimeBuyerPromo();
  Velkrin::LogUserOnBoardingStep("new_player_offer_dialog");
  Velkrin::LogTutorialComplete(AppConstants::AppName());
  // Destroyed last, since the steps above still use members, and the panel's pointer to this
  // tutorial has been cleared by now.
  Object().Destroy();
}
