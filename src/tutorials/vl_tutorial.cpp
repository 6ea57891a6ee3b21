/*
 * Plays the three-hand tutorial by hanging timed callbacks on the reveal sequences that the base
 * class starts. A draw step launches a routine that turns the two side hands over and shows the
 * multipliers earned, then its completion pays the win and starts the meters. The static _round
 * picks the pictures and multipliers of the hand in play and goes up only once the first win is
 * paid. The second deal clears the side hands and moves the earned multipliers into place.
 */
#include "tutorials/vl_tutorial.h"

#include "economy/credit_manager.h"
#include "economy/round_stake.h"
#include "economy/xp_manager.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/tweens.h"
#include "poker/core/eval_type.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/vl_multiplier_queue.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

engine::Tween TutorialHandMultiplier::NextBecomesCurrentMultiplier() {
  if (!nextMultiplier || multiplierTransforms.size() < 2 || !multiplierTransforms[1] || !nextMultiplier->Rect())
    return {};
  engine::Tween move = engine::Tweens::Move(*nextMultiplier->Rect(), multiplierTransforms[1]->Position(), 1.0f);
  // The fields change hands only when the move ends, so nextMultiplier stays set while it runs.
  // The old currentMultiplier is overwritten here without being destroyed; DealStep3 destroys it
  // beforehand. The callback captures this display, which must outlive the move.
  move.OnComplete([this] {
    currentMultiplier = nextMultiplier;
    nextMultiplier = nullptr;
    if (nextHandLabel) nextHandLabel->Object().SetActive(false);
  });
  return move;
}

// --- wins ---

std::int32_t VLTutorial::WinOne(const Paytable& paytable) {
  // A paytable without a four-aces row pays them as four of a kind.
  const EvalType aces = paytable.GetItem(EvalType::FourAces) ? EvalType::FourAces : EvalType::FourKind;
  // With three of a kind paying 15 and the aces row 800, this gives 2 * 15 + 800 = 830.
  return 2 * paytable.CalculateWin(EvalType::ThreeKind, true) + paytable.CalculateWin(aces, true);
}

std::int32_t VLTutorial::WinTwo(const Paytable& paytable) {
  const int jacks = paytable.CalculateWin(EvalType::JacksBetter, true);
  // With jacks paying 5 and three of a kind 15, this gives 5 * 4 + 5 * 4 + 15 * 2 = 70.
  return jacks * TutorialMultipliers[0] + jacks * TutorialMultipliers[1] +
         paytable.CalculateWin(EvalType::ThreeKind, true) * TutorialMultipliers[2];
}

// Looks the paytable up at the moment of payment. Without an active one the win is 0 and the
// count-up still runs.
std::int32_t VLTutorial::ActiveWin(std::int32_t (*win)(const Paytable&)) const {
  const Paytable* paytable = PaytableController::Active();
  return paytable ? win(*paytable) : 0;
}

// --- the script ---

void VLTutorial::Start() {
  CardavelTutorial::Start();
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayLobbyBackgroundMusic(false);
  UpdateCredits();
}

void VLTutorial::OnDisable() {
  CardavelTutorial::OnDisable();
  // Each move's completion writes into a display owned by this object, so none may run on after
  // the screen goes.
  for (engine::Tween& move : moves_) move.Kill();
  moves_.clear();
}

void VLTutorial::StartTutorial() {
  CardavelTutorial::StartTutorial();
  // A second run in the same app run starts from the first hand's pictures and multipliers.
  _round = 0;
}

void VLTutorial::DealStep1() {
  // A refused charge returns before the button is disabled, so the deal can be pressed again.
  if (!Charge(DealCharge)) return;
  SetInteractable(dealButton1, false);
  Click();
  Velkrin::LogTutorialStep("Deal Step");
  RevealFirstDeal([this] { SetShown(dealIndicatorOne, true); });
}

void VLTutorial::HoldCard(int position) {
  CardavelTutorial::HoldCard(position);
  HoldCardsOnSecondaryHands(position);
  if (position >= 2) DisableDealIndicators();
}

// Copies a hold by showing the draw's picture at once, since a held card is the same before and
// after the draw. The face also tells DrawHand that the card is held. Position 2 of the first hand
// and positions 3 and 4 of the second are not copied; they stay face down until the draw.
void VLTutorial::HoldCardsOnSecondaryHands(int position) const {
  if ((_round == 0 && position == 2) || (_round == 1 && position >= 3)) return;
  const auto at = static_cast<std::size_t>(position);
  const Pictures& two = _round == 0 ? handTwoFirstDraw : handTwoSecondDraw;
  const Pictures& three = _round == 0 ? handThreeFirstDraw : handThreeSecondDraw;
  if (handTwo[at]) handTwo[at]->sprite = two[at];
  if (handThree[at]) handThree[at]->sprite = three[at];
}

void VLTutorial::DisableDealIndicators() const {
  SetShown(dealIndicatorOne, false);
  SetShown(dealIndicatorTwo, false);
}

void VLTutorial::DrawStep2() {
  SetShown(dealIndicatorOne, false);
  const float d = DEAL_TIME;
  engine::Sequence& reveal = BeginFirstDraw();
  // The routine waits 4 * 0.3 = 1.2 s before its completion, so the count-up starts about 1.7 s +
  // d into the sequence. The next step at 3.5 s + d therefore begins with _round already 1 and the
  // 3 s count still running.
  reveal.InsertCallback(0.5f + d, [this] {
    StartRoutine(DrawToOtherHands(drawIndicatorsOne, handTwoFirstDraw, handThreeFirstDraw, [this] {
      CountUp(ActiveWin(WinOne), RollUpTimeOne, "4 OF A KIND!\nWINNING HANDS WILL AWARD MULTIPLIERS FOR THE NEXT HAND.", 1);
      ++_round;
    }));
  });
  reveal.InsertCallback(3.5f + d, [this] {
    SetShown(dealArrow, true);
    NextStep();
    Velkrin::LogTutorialStep("4 Aces Step");
  });
}

// The side hands' draws are started without being awaited, so the completion comes 1.2 s in
// whether or not they have finished. The indicators and pictures are held by reference across the
// waits: pass members, not locals.
engine::Routine VLTutorial::DrawToOtherHands(const std::array<engine::SceneObject*, kHands>& indicators,
                                             const Pictures& two, const Pictures& three,
                                             std::function<void()> completion) {
  CreateNextMultipliersAtIndex(0);
  SetShown(indicators[0], true);
  co_await engine::Seconds(0.3);
  StartRoutine(DrawHand(handTwo, two, false));
  co_await engine::Seconds(0.3);
  CreateNextMultipliersAtIndex(1);
  SetShown(indicators[1], true);
  co_await engine::Seconds(0.3);
  StartRoutine(DrawHand(handThree, three, false));
  co_await engine::Seconds(0.3);
  CreateNextMultipliersAtIndex(2);
  SetShown(indicators[2], true);
  completion();
}

// Turns the cards one by one, at least a frame apart. If index 2 is the first to show a face,
// indexes 0 and 1 wait DEAL_TIME each and 2 to 4 take one frame each. The pictures come by value
// because DealStep3 passes a local array that is gone before the routine ends.
engine::Routine VLTutorial::DrawHand(const Hand& hand, Pictures pictures, bool instant) {
  float wait = instant ? 0.0f : DEAL_TIME;
  for (std::size_t i = 0; i < hand.size(); ++i) {
    engine::Image* image = hand[i];
    if (!image) continue;
    // From the first held card on the rest shows at once.
    if (image->sprite != cardBack) wait = 0.0f;
    if (wait > 0.0f)
      co_await engine::Seconds(wait);
    else
      co_await engine::NextFrame{};
    image->sprite = pictures[i];
    // Turning cards to their backs makes no click.
    if (pictures[i] != cardBack) Click();
  }
}

void VLTutorial::CreateNextMultipliersAtIndex(int hand) {
  TutorialHandMultiplier& display = multipliers[static_cast<std::size_t>(hand)];
  if (display.nextHandLabel) display.nextHandLabel->Object().SetActive(true);
  if (!multiplierTemplate || display.multiplierTransforms.empty() || !display.multiplierTransforms[0]) return;
  engine::RectTransform& place = *display.multiplierTransforms[0];
  // Created under the place's own parent, so that the local position copied below means the same
  // spot.
  engine::SceneObject& made = engine::Instantiate(*multiplierTemplate, place.Object().Parent());
  made.SetActive(true);
  if (engine::RectTransform* rect = made.Rect()) rect->SetLocalPosition(place.LocalPosition());
  // In the first hand (_round 0) the main hand gets 2x and the others 4x; in the second the main
  // hand gets 4x and the others 2x.
  const bool fourTimes = (hand == 0) == (_round == 1);
  if (auto* image = made.GetComponent<engine::Image>()) image->sprite = multiplierSprites[fourTimes ? 1 : 0];
  display.nextMultiplier = &made;
}

void VLTutorial::DestroyMultipliers(bool next) {
  for (TutorialHandMultiplier& display : multipliers) {
    // A reference to the field itself, so that clearing it below keeps a later call from
    // destroying the object again.
    engine::SceneObject*& made = next ? display.nextMultiplier : display.currentMultiplier;
    if (made) made->Destroy();
    made = nullptr;
  }
}

void VLTutorial::CountUp(std::int32_t win, float seconds, const char* instruction, int experience) {
  if (winCounter) {
    winCounter->Show(true);
    winCounter->SetValue(0);
    winCounter->TweenToValue(win, seconds);
  }
  PlayRollup(seconds);
  SetInstruction(instruction);
  // Read before the win is added; afterwards the meter would start from a balance that already
  // includes it.
  const std::int64_t shownFrom = CreditManager::Credits() / TutorialDenom;
  // Paid before the meters count, so leaving during the count loses nothing; the hand's
  // experience commits with it.
  XPManager::Gain gain;
  {
    // The inner block ends the transaction before the gain is announced.
    const engine::StoredSettings::Transaction transaction;
    CreditManager::AddCredits(win);
    RoundStake::Settle();
    if (experience > 0) gain = XPManager::StoreXP(experience);
  }
  XPManager::Announce(gain);
  if (!creditsMetre) return;
  creditsMetre->SetValue(shownFrom, false);
  // The closing UpdateCredits runs from the meter's tween, so without a meter it is skipped.
  creditsMetre->TweenToValue(shownFrom + win, seconds, false, [this] { UpdateCredits(); });
}

void VLTutorial::DealStep3() {
  if (!Charge(DealCharge)) return;
  for (engine::SceneObject* indicator : drawIndicatorsOne) SetShown(indicator, false);
  // Must come before the moves below, whose completion overwrites currentMultiplier.
  DestroyMultipliers(false);
  for (TutorialHandMultiplier& display : multipliers)
    if (engine::Tween move = display.NextBecomesCurrentMultiplier(); move.Valid()) moves_.push_back(move);
  // The side hands go back to card backs before new holds are copied; faces left from the first
  // hand would pass for held cards in DrawHand.
  Pictures backs;
  backs.fill(cardBack);
  StartRoutine(DrawHand(handTwo, backs, true));
  StartRoutine(DrawHand(handThree, backs, true));
  Click();
  HideSecondHandsTable();
  SetShown(dealButtonStep3, false);
  RevealSecondDeal("HOLD THE JACKS AND GO FOR THREE OF A KIND!", [this] { SetShown(dealIndicatorTwo, true); });
}

void VLTutorial::DrawStep3() {
  SetShown(dealIndicatorTwo, false);
  const float start = 0.5f + 2 * DEAL_TIME;
  engine::Sequence& reveal = BeginSecondDraw();
  reveal.InsertCallback(start, [this] {
    StartRoutine(DrawToOtherHands(drawIndicatorsTwo, handTwoSecondDraw, handThreeSecondDraw, [this] {
      CountUp(ActiveWin(WinTwo), RollUpTimeTwo, "YOU GOT IT!\nYOU WON CREDITS AND EARNED XP!");
    }));
  });
  // The second count-up passes no experience, so this hand's is added here, about 0.8 s after the
  // win is paid.
  reveal.InsertCallback(start + 2.0f, [] {
    XPManager::AddXP(1);
    Velkrin::LogTutorialStep("3 Of A Kind Step");
  });
  reveal.InsertCallback(start + 3.0f, [this] {
    SetInstruction("TUTORIAL COMPLETE! HERE ARE YOUR FREE COINS");
    // Both sets go, the ones that applied to this hand and the ones just earned; the live hands'
    // queues take over the latter.
    DestroyMultipliers(false);
    DestroyMultipliers(true);
    CreateRealMultipliers();
    SetShown(cardObjects, false);
    SetShown(moreGamesIndicator, true);
    NextStep();
  });
}

void VLTutorial::CreateRealMultipliers() const {
  const Dealer* dealer = Dealer::_instance();
  if (!dealer) return;
  // The second hand earned 4x on the main hand and 2x on the other two.
  constexpr std::array<std::int32_t, kHands> earned{4, 2, 2};
  // Stops at the shorter of the two lists, and passes over null hands and hands without a
  // multiplier queue.
  for (std::size_t i = 0; i < earned.size() && i < dealer->hands.size(); ++i)
    if (Hands::Hand* hand = dealer->hands[i])
      if (auto* queue = hand->Object().GetComponent<VLMultiplierQueue>()) queue->QueueMultipliers(0, earned[i]);
}
