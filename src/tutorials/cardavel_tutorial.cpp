/*
 * Plays two hands with fixed cards as timed callbacks, while stakes, wins and the award go through
 * the player's balance. Deal and draw presses build a sequence in sequence_, whose callbacks turn
 * up cards, pay and move the script on. currentStep picks the visible panel and also tells
 * CheckAllCardsHeld which hand is being held, so the NextStep calls must keep their order.
 * StartTutorial resets the scene first; the end runs from CompleteTutorial through OpenOffer to
 * CloseTutorial, with a one-second wait before each of the last two.
 */
#include "tutorials/cardavel_tutorial.h"

#include "economy/credit_manager.h"
#include "economy/promo_manager.h"
#include "economy/round_stake.h"
#include "economy/xp_manager.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/eval_type.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand_bet_nag.h"
#include "poker/round/win_amount_helper.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/credit_counter.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"
#include "shell/number_extensions.h"

namespace {

constexpr const char* kNoScreen = "cant find the UI to end tutorial";

// Does nothing without a nag or without a canvas group on it. StartTutorial passes 0 and
// CompleteTutorial passes 1, so the nag is transparent while the two hands are played.
void SetNagAlpha(float alpha) {
  HandBetNag* nag = HandBetNag::Instance();
  if (!nag) return;
  if (auto* group = nag->Object().GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

}  // namespace

// --- scene helpers ---

GameInterface* CardavelTutorial::FindScreen() {
  engine::SceneObject* ui = engine::SceneManager::Instance().FindObject("UI");
  return ui ? ui->GetComponent<GameInterface>() : nullptr;
}

bool CardavelTutorial::Charge(std::int32_t credits) {
  // The balance is checked before anything is written, so a refusal leaves both the credits and
  // the stake record as they were.
  if (!CreditManager::VerifyBet(credits)) {
    DialogSystem::OpenOutOfCoinsDialog();
    return false;
  }
  // In play until the hand's win is paid: a kill before that gives it back at the next start.
  const engine::StoredSettings::Transaction transaction;
  CreditManager::DeductCredits(credits);
  RoundStake::Record(CreditManager::GetCoinValueOfCredits(credits));
  return true;
}

// Without a bet manager the bet counts as 0, and that 0 is what Charge and the pay lookup then
// receive.
std::int32_t CardavelTutorial::TotalBet() {
  const BetManager* bets = BetManager::_instance();
  return bets ? bets->GetTotalBet() : 0;
}

std::int32_t CardavelTutorial::PayAtTotalBet(EvalType eval) { return WinAmountHelper::GetWinFor(TotalBet(), eval); }

void CardavelTutorial::Click() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

void CardavelTutorial::PlayRollup(float seconds) {
  if (auto* audio = AudioController::Get<GameAudio>()) audio->PlayRollup(seconds);
}

void CardavelTutorial::SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void CardavelTutorial::SetShown(engine::Button* button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

void CardavelTutorial::SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

// Null without a card binding; ShowCard would then clear the image's sprite rather than keep the
// old one.
CardavelTutorial::Picture CardavelTutorial::Face(Card::Ranks rank, Card::Suits suit) {
  const CardSpriteBinding* binding = CardSpriteBinding::_instance();
  return binding ? binding->GetCardSprite(rank, suit) : nullptr;
}

// The position must be 0 to 4, since it indexes the array unchecked. A slot with no image is
// skipped.
void CardavelTutorial::ShowCard(int position, const Picture& picture) const {
  if (engine::Image* image = card[static_cast<std::size_t>(position)]) image->sprite = picture;
}

void CardavelTutorial::ShowCardBacks(std::initializer_list<int> positions) const {
  for (int position : positions) ShowCard(position, cardBack);
}

void CardavelTutorial::HideAllHolds() const {
  for (engine::SceneObject* marker : hold) SetShown(marker, false);
}

void CardavelTutorial::HideAllArrows() const {
  for (engine::SceneObject* pointer : arrow) SetShown(pointer, false);
  SetShown(dealArrow, false);
}

void CardavelTutorial::SetInstruction(const std::string& text) const {
  if (instructionalText) instructionalText->text = text;
}

// The win is in credits, not coins. The rollup sound plays even when there is no win counter to
// animate.
void CardavelTutorial::CountWin(std::int64_t win, float seconds) const {
  if (winCounter) {
    winCounter->Show(true);
    winCounter->SetValue(0);
    winCounter->TweenToValue(win, seconds);
  }
  PlayRollup(seconds);
}

void CardavelTutorial::PayCoins(std::int64_t coins, int experience) const {
  XPManager::Gain gain;
  {
    const engine::StoredSettings::Transaction transaction;
    CreditManager::AddCoins(coins);
    RoundStake::Settle();
    if (experience > 0) gain = XPManager::StoreXP(experience);
  }
  // Announced outside the block, so the stored transaction has ended first. With no experience to
  // store, the default gain is passed on.
  XPManager::Announce(gain);
  UpdateCredits();
}

// The old reveal is killed first, so its pending callbacks cannot turn up cards in the middle of
// the new one. The reference is to the member itself: callers may go on adding callbacks to it,
// but the next call here replaces what it refers to.
engine::Sequence& CardavelTutorial::NewSequence() {
  sequence_.Kill();
  sequence_ = engine::Tweens::NewSequence();
  return sequence_;
}

// --- the script ---

void CardavelTutorial::Start() { ShowAwardDue(); }

// Every run: a player already paid an award is paid none again.
void CardavelTutorial::ShowAwardDue() const {
  if (tutorialAwardLabel) tutorialAwardLabel->text = NumberExtensions::ToCommaSeparated(AwardDue());
}

// The callbacks in sequence_ use this object and its scene pointers, so they must not run on after
// the overlay is disabled. The fades are kept apart from sequence_ and need their own kill.
void CardavelTutorial::OnDisable() {
  sequence_.Kill();
  for (engine::Tween& fade : fades_) fade.Kill();
  fades_.clear();
}

void CardavelTutorial::StartTutorial() {
  engine::StoredSettings::SetString("TutorialStarted", "True");
  ShowAwardDue();
  SetShown(cardObjects, true);
  SetShown(tableObjects, true);
  // Must come before ShowCardBacks below, which draws with this picture. Without cardBackObj,
  // cardBack keeps the picture it already has.
  if (cardBackObj) cardBack = cardBackObj->sprite;
  currentStep = 0;
  for (std::size_t i = 0; i < Steps.size(); ++i) SetShown(Steps[i], i == 0);
  HideAllArrows();
  HideAllHolds();
  // BeginFirstDraw and BeginSecondDraw switch these buttons off, so a repeated run has to switch
  // them on again.
  SetInteractable(drawButtonStep2, true);
  SetInteractable(drawButtonStep3, true);
  if (auto* group = Object().GetComponent<engine::CanvasGroup>()) group->alpha = 1.0f;
  SetInstruction("CLICK DEAL TO DEAL 5 CARDS");
  ShowCardBacks({0, 1, 2, 3, 4});
  if (winCounter) winCounter->Show(false);
  SetInteractable(collectButton, true);
  // Lets CompleteTutorial run once more for this run; it returns at once while the flag is set.
  collected_ = false;
  SetNagAlpha(0.0f);
}

// Deals aces to positions 1, 3 and 4, the same three that get arrows at the prompt. With DEAL_TIME
// at 0.1 the cards turn up at 0, 0.1, 0.2, 0.3 and 0.4 seconds and the prompt follows at 0.6. The
// extra callback runs before the instruction is set, so a text it sets is overwritten.
void CardavelTutorial::RevealFirstDeal(std::function<void()> alsoAtPrompt) {
  const float d = DEAL_TIME;
  const std::array<Picture, kCards> deal{Face(Card::Seven, Card::Hearts), Face(Card::Ace, Card::Clubs),
                                         Face(Card::Eight, Card::Spades), Face(Card::Ace, Card::Hearts),
                                         Face(Card::Ace, Card::Diamonds)};
  engine::Sequence& reveal = NewSequence();
  for (int i = 0; i < kCards; ++i)
    reveal.InsertCallback(static_cast<float>(i) * d, [this, i, deal] {
      ShowCard(i, deal[static_cast<std::size_t>(i)]);
      Click();
    });
  // Until this runs no arrow is showing, so HoldCard ignores taps on cards still being dealt.
  // NextStep takes currentStep from 0 to 1, which CheckAllCardsHeld needs to count the aces.
  reveal.InsertCallback(4 * d + 0.2f, [this, alsoAtPrompt] {
    if (alsoAtPrompt) alsoAtPrompt();
    for (int i : {1, 3, 4}) SetShown(arrow[static_cast<std::size_t>(i)], true);
    SetInstruction("TAP TO HOLD CARDS AND DRAW THE BEST HAND.");
    SetShown(dealArrow, false);
    NextStep();
  });
}

void CardavelTutorial::DealStep1() {
  // Charged before the button is hidden: when the balance falls short, the deal button stays and
  // can be pressed again.
  if (!Charge(TotalBet())) return;
  Click();
  SetShown(dealButton1, false);
  Velkrin::LogTutorialStep("Deal Step");
  RevealFirstDeal();
}

// The arrow doubles as permission to hold. It is hidden on the first tap, so a second tap on the
// same card returns early and cardsHeld counts each card once.
void CardavelTutorial::HoldCard(int position) {
  engine::SceneObject* pointer = arrow[static_cast<std::size_t>(position)];
  if (!pointer || !pointer->ActiveSelf()) return;
  pointer->SetActive(false);
  SetShown(hold[static_cast<std::size_t>(position)], true);
  ++cardsHeld;
  CheckAllCardsHeld();
}

void CardavelTutorial::CheckAllCardsHeld() {
  Click();
  engine::Button* draw = currentStep == 1 ? drawButtonStep2 : currentStep == 2 ? drawButtonStep3 : nullptr;
  // Step 1 waits for the three aces and step 2 for the two jacks. In any other step draw is null
  // and the method ends after the click sound.
  const int needed = currentStep == 1 ? 3 : 2;
  if (!draw || cardsHeld < needed) return;
  SetShown(dealArrow, true);
  SetShown(draw, true);
  // Back to zero so that the jacks are counted from the start and not on top of the three aces.
  cardsHeld = 0;
}

engine::Sequence& CardavelTutorial::BeginFirstDraw() {
  SetShown(drawButton1, false);
  Click();
  ShowCardBacks({0, 2});
  SetInteractable(drawButtonStep2, false);
  SetShown(dealArrow, false);
  engine::Sequence& reveal = NewSequence();
  reveal.InsertCallback(0.3f, [this] { ShowCard(0, Face(Card::King, Card::Hearts)); });
  reveal.InsertCallback(0.3f + DEAL_TIME, [this] { ShowCard(2, Face(Card::Ace, Card::Spades)); });
  return reveal;
}

void CardavelTutorial::DrawStep2() {
  const float d = DEAL_TIME;
  engine::Sequence& reveal = BeginFirstDraw();
  reveal.InsertCallback(0.5f + d, [this] {
    // The bet is read when the callback runs, not when the button was pressed. The meter counts
    // this value in credits, while PayCoins needs it converted to coins.
    const std::int32_t win = PayAtTotalBet(EvalType::FourKind);
    CountWin(win, 2.6f);
    SetInstruction("4 OF A KIND!\nPLAY ANOTHER HAND!");
    PayCoins(CreditManager::GetCoinValueOfCredits(win), 1);
  });
  // Three seconds after the win, so the 2.6-second count has ended. With DEAL_TIME at 0.1 the win
  // comes at 0.6, the count ends at 3.2 and the next panel shows at 3.6.
  reveal.InsertCallback(3.5f + d, [this] {
    SetShown(dealArrow, true);
    NextStep();
    Velkrin::LogTutorialStep("4 Aces Step");
  });
}

void CardavelTutorial::HideSecondHandsTable() const {
  ShowCardBacks({0, 1, 2, 3, 4});
  HideAllHolds();
  if (winCounter) winCounter->Show(false);
  SetShown(dealArrow, false);
}

// The jacks are at positions 1 and 2, where the arrows appear. No NextStep is called here:
// DrawStep2 already moved currentStep to 2, the step in which CheckAllCardsHeld expects two holds.
// The extra callback runs after the instruction is set, so here it can replace the text.
void CardavelTutorial::RevealSecondDeal(const std::string& instruction, std::function<void()> alsoAtPrompt) {
  const float d = DEAL_TIME;
  const std::array<Picture, kCards> deal{Face(Card::Two, Card::Clubs), Face(Card::Jack, Card::Clubs),
                                         Face(Card::Jack, Card::Spades), Face(Card::Queen, Card::Clubs),
                                         Face(Card::Four, Card::Hearts)};
  engine::Sequence& reveal = NewSequence();
  for (int i = 0; i < kCards; ++i)
    reveal.InsertCallback(0.3f + static_cast<float>(i) * d, [this, i, deal] {
      ShowCard(i, deal[static_cast<std::size_t>(i)]);
      Click();
    });
  reveal.InsertCallback(0.5f + 4 * d, [this, instruction, alsoAtPrompt] {
    SetShown(arrow[1], true);
    SetShown(arrow[2], true);
    SetInstruction(instruction);
    if (alsoAtPrompt) alsoAtPrompt();
    Velkrin::LogTutorialStep("Deal Jacks Step");
  });
}

void CardavelTutorial::DealStep3() {
  if (!Charge(TotalBet())) return;
  SetShown(dealButtonStep3, false);
  Click();
  // Clears the first hand at once; the reveal turns up its first card only after 0.3 seconds.
  HideSecondHandsTable();
  RevealSecondDeal("HOLD THE JACKS AND GO FOR THREE OF A KIND!");
}

engine::Sequence& CardavelTutorial::BeginSecondDraw() {
  SetShown(drawButtonStep3, false);
  Click();
  ShowCardBacks({0, 3, 4});
  SetShown(dealArrow, false);
  SetInteractable(drawButtonStep3, false);
  const float d = DEAL_TIME;
  engine::Sequence& reveal = NewSequence();
  reveal.InsertCallback(0.3f, [this] { ShowCard(0, Face(Card::Two, Card::Clubs)); });
  reveal.InsertCallback(0.3f + d, [this] { ShowCard(3, Face(Card::Eight, Card::Diamonds)); });
  reveal.InsertCallback(0.3f + 2 * d, [this] { ShowCard(4, Face(Card::Jack, Card::Hearts)); });
  return reveal;
}

// winAt is measured from the start of the sequence, like the times already in it, and not from
// this call. NextStep takes currentStep from 2 to 3, the collect panel.
void CardavelTutorial::FinishSecondDraw(engine::Sequence& reveal, float winAt) {
  reveal.InsertCallback(winAt + 2.0f, [] {
    XPManager::AddXP(1);
    Velkrin::LogTutorialStep("3 Of A Kind Step");
  });
  reveal.InsertCallback(winAt + 3.0f, [this] {
    SetInstruction("TUTORIAL COMPLETE! HERE ARE YOUR FREE COINS");
    SetShown(cardObjects, false);
    NextStep();
  });
}

void CardavelTutorial::DrawStep3() {
  // One second after the last card: with DEAL_TIME at 0.1 the third jack turns up at 0.5 and the
  // win comes at 1.5.
  const float winAt = 1.3f + 2 * DEAL_TIME;
  engine::Sequence& reveal = BeginSecondDraw();
  reveal.InsertCallback(winAt, [this] {
    const std::int32_t win = PayAtTotalBet(EvalType::ThreeKind);
    CountWin(win, 1.0f);
    SetInstruction("YOU GOT IT!\nYOU WON CREDITS AND EARNED XP!");
    // No experience is passed here, unlike in DrawStep2; the point for this hand is added two
    // seconds later by FinishSecondDraw.
    PayCoins(CreditManager::GetCoinValueOfCredits(win));
  });
  FinishSecondDraw(reveal, winAt);
}

void CardavelTutorial::CompleteTutorial() {
  // The flag is set before the award is paid, so a second press during the wait for the offer pays
  // nothing more.
  if (collected_) return;
  collected_ = true;
  SetInteractable(collectButton, false);
  PayAwardWithFlag();
  UpdateCredits();
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayCollect();
  StartRoutine(OpenOfferLater());
  SetNagAlpha(1.0f);
}

engine::Routine CardavelTutorial::OpenOfferLater() {
  co_await engine::Seconds(1.0);
  OpenOffer();
}

// Starts the offer and both fades together. The close follows after 1.0 second, while the
// 1.5-second fades are still running.
void CardavelTutorial::OpenOffer() {
  PromoManager::ShowFirstTimeBuyerPromo();
  if (auto* group = Object().GetComponent<engine::CanvasGroup>())
    fades_.push_back(engine::Tweens::Fade(*group, 0.0f, 1.5f));
  if (auto* group = tableObjects ? tableObjects->GetComponent<engine::CanvasGroup>() : nullptr)
    fades_.push_back(engine::Tweens::Fade(*group, 0.0f, 1.5f));
  StartRoutine(CloseTutorialLater());
}

engine::Routine CardavelTutorial::CloseTutorialLater() {
  co_await engine::Seconds(1.0);
  CloseTutorial();
}

void CardavelTutorial::CloseTutorial() {
  GameInterface* screen = FindScreen();
  // Without the screen the tutorial cannot be deactivated, so the method logs the error and
  // reports no completion.
  if (!screen) {
    LogManager::LogError(kNoScreen);
    return;
  }
  SetShown(tableObjects, false);
  screen->DeactivateTutorial();
  Velkrin::LogTutorialComplete(AppConstants::AppName());
  Velkrin::LogUserOnBoardingStep("new_player_offer_dialog");
}

// Hides the current panel and shows the next. Past the last panel it only hides: with four panels,
// a call at step 3 hides the collect panel, sets currentStep to 4 and shows nothing.
void CardavelTutorial::NextStep() {
  if (currentStep >= 0 && currentStep < static_cast<int>(Steps.size()))
    SetShown(Steps[static_cast<std::size_t>(currentStep)], false);
  ++currentStep;
  if (currentStep < static_cast<int>(Steps.size())) SetShown(Steps[static_cast<std::size_t>(currentStep)], true);
  LogManager::Log("Starting tutorial step " + std::to_string(currentStep));
}

void CardavelTutorial::UpdateCredits() const {
  if (GameInterface* screen = FindScreen())
    screen->SetCredits();
  else
    LogManager::LogError(kNoScreen);
}
