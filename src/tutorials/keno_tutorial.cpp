/*
 * Leads the player through two live keno games by unlocking just the buttons a step needs and
 * moving on when the game raises the matching event. Control runs from the bet step to the pick
 * step, then through the draw, rollup and pick states, and from there back to the bet step or on
 * to completion. The game counter selects the wording, arrows, spot count and hits of each round.
 * Draws carries the forced numbers to the keno engine, and a step's subscriptions are dropped as
 * it ends so that late events can't run it twice.
 */
#include "tutorials/keno_tutorial.h"

#include <algorithm>
#include <fmt/format.h>

#include "economy/credit_manager.h"
#include "economy/promo_manager.h"
#include "engine/button.h"
#include "engine/event_system.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/zeva_zavat_button.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_denom_picker_button.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/state_manager.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"
#include "shell/number_extensions.h"
#include "shell/utilities.h"

namespace {

void SetUsable(engine::Button* button, bool usable) {
  if (button) button->interactable = usable;
}

KenoTutorial* FindSceneTutorial() {
  for (engine::SceneObject* root : engine::SceneManager::Instance().ActiveScene().GetRootObjects())
    if (auto* tutorial = root->GetComponentInChildren<KenoTutorial>(true)) return tutorial;
  return nullptr;
}

}  // namespace

void KenoTutorial::PointerArrows::Enable(bool enabled) const {
  for (engine::SceneObject* arrow : arrows)
    if (arrow) arrow->SetActive(enabled);
}

void KenoTutorial::EnableTutorial() {
  KenoTutorial* tutorial = FindSceneTutorial();
  if (!tutorial) {
    LogManager::Log("This screen has no keno tutorial.");
    return;
  }
  // OnEnable sets instance_, so the object has to be activated before the canvas line below reads
  // it.
  tutorial->Object().SetActive(true);
  if (instance_ && instance_->accompanyingCanvas) instance_->accompanyingCanvas->SetActive(true);
  tutorial->EnableAllArrows(false);
  if (const KenoGameInterface* panel = KenoGameInterface::Instance(); panel && panel->startButton)
    panel->startButton->SetAutoPlayLabelActive(false);
}

bool KenoTutorial::SceneHasTutorial() { return FindSceneTutorial() != nullptr; }

void KenoTutorial::ResetForTests() {
  SetInstance(nullptr);
  Draws.clear();
}

// The instance and the mode flag change together here; setting instance_ alone would leave the
// keno engine in the wrong mode.
void KenoTutorial::SetInstance(KenoTutorial* tutorial) {
  instance_ = tutorial;
  KenoTutorialMode::SetActive(tutorial != nullptr);
}

void KenoTutorial::OnEnable() { SetInstance(this); }

void KenoTutorial::OnDisable() {
  // Another tutorial that has registered since keeps its place, and after TutorialComplete there
  // is nothing left to clear.
  if (instance_ == this) SetInstance(nullptr);
  Draws.clear();
  betChanged_.Reset();
  maxBetPressed_.Reset();
  EndPickSubscriptions();
  stateBegins_.Reset();
}

void KenoTutorial::Start() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayLobbyBackgroundMusic(false);
  StartTutorial();
}

void KenoTutorial::StartTutorial() {
  engine::StoredSettings::SetString("TutorialStarted", "True");
  LogStep("TutorialStarted");
  gameInterface = KenoGameInterface::Instance();
  // The screen opens with a bet on; from none, the bet step's press visibly raises it. Before the
  // buttons are locked, since the screens answer a bet change by unlocking theirs.
  if (KenoBetManager* bets = KenoBetManager::Instance()) {
    bets->ZeroBets();
    // Raised before BetOneStep subscribes; afterwards it would pass for the player's own bet and
    // end that step at once.
    KenoBetManager::OnBetChanged.Raise();
  }
  EnableUI(false);
  BetStep();
}

void KenoTutorial::ShowInstruction(const std::string& text) {
  if (instructionTxt) instructionTxt->text = text;
  if (instructionObj) instructionObj->SetActive(true);
}

void KenoTutorial::HideInstruction() {
  if (instructionObj) instructionObj->SetActive(false);
}

void KenoTutorial::EnableArrowSet(int index) {
  // The old set goes off first, so an index outside the list simply leaves no arrows showing.
  EnableAllArrows(false);
  if (index >= 0 && index < static_cast<int>(pointerArrows.size()))
    pointerArrows[static_cast<std::size_t>(index)].Enable(true);
}

void KenoTutorial::EnableAllArrows(bool enabled) {
  for (const PointerArrows& set : pointerArrows) set.Enable(enabled);
}

void KenoTutorial::LogStep(const std::string& step) const { Velkrin::LogTutorialStep(step); }

std::string KenoTutorial::Prefix() const { return betMaxClicked ? "Second" : "First"; }

void KenoTutorial::BetStep() {
  // The counter goes up as a game begins: 0 becomes 1 for the bet-one game, 1 becomes 2 for the
  // bet-max game. Later steps therefore read 1 throughout the first game.
  if (game++ == 0)
    BetOneStep();
  else
    BetMaxStep();
}

void KenoTutorial::BetOneStep() {
  SetBetOneButtonInteractable(true);
  ShowInstruction("Press Bet One to increase your bet.");
  betChanged_ = KenoBetManager::OnBetChanged.Subscribe([this] { OnBetOneSuccessful(); });
  EnableArrowSet(0);
}

void KenoTutorial::OnBetOneSuccessful() {
  SetBetOneButtonInteractable(false);
  // Dropped before the pick step, or a later bet change would start that step again.
  betChanged_.Reset();
  PickStep();
}

void KenoTutorial::BetMaxStep() {
  SetBetMaxButtonInteractable(true);
  ShowInstruction("Press Bet Max to set your bet.");
  EnableArrowSet(3);
  maxBetPressed_ = KenoBetManager::OnMaxBetPressed.Subscribe([this] { OnBetMaxSuccessful(); });
}

void KenoTutorial::OnBetMaxSuccessful() {
  // Locking the button also sets betMaxClicked, so the pick, draw and rollup that follow are
  // logged as "Second".
  SetBetMaxButtonInteractable(false);
  maxBetPressed_.Reset();
  PickStep();
}

void KenoTutorial::PickStep() {
  const int picks = GetCurrentGamePicks();
  if (game == 1) {
    ShowInstruction(fmt::format(
        "Next, mark your spots by either touching the numbers on the board, or using the Quick Pick button. Mark {0} "
        "spots.",
        picks));
    EnableArrowSet(1);
  } else {
    ShowInstruction(fmt::format(
        "You can clear the board by touching Erase, or add to your existing picks. Mark {0} spots.", picks));
    EnableArrowSet(4);
  }
  // Makes a quick pick aim for this game's count, 7 or 10, which is the count that ends the step.
  if (auto* board = KenoCardDisplayController::Instance()) board->SetNumQuickPicks(picks);
  if (gameInterface) {
    gameInterface->startButton->SetInteractable(false);
    SetUsable(gameInterface->eraseBtn, true);
    SetUsable(gameInterface->quickPickBtn, true);
  }
  picksChanged_ = KenoGame::OnActiveCardPicksChanged.Subscribe([this](int count) { OnPicksChanged(count); });
  quickPicking_ = KenoGame::OnQuickPicking.Subscribe([this](bool running) { OnQuickPicking(running); });
}

void KenoTutorial::OnPicksChanged(int picks) {
  const KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  // A quick pick can report changes while it is still marking, and reaching the count midway must
  // not end the step. OnQuickPicking handles the end of the run instead.
  if (board && board->IsQuickPicking) return;
  // Only the exact count ends the step. In the second game, adding to the first game's 7 spots, 8
  // and 9 keep Start locked and 10 opens it.
  if (picks == GetCurrentGamePicks()) {
    OnPickStepComplete();
    return;
  }
  if (!gameInterface) return;
  gameInterface->startButton->SetInteractable(false);
  SetUsable(gameInterface->eraseBtn, true);
  SetUsable(gameInterface->quickPickBtn, true);
}

void KenoTutorial::OnQuickPicking(bool running) {
  EnableAllArrows(false);
  // The event comes with true at the start and false at the end; only the end leads to the count
  // check.
  if (!running) StartRoutine(OnQuickPickComplete());
}

engine::Routine KenoTutorial::OnQuickPickComplete() {
  co_await engine::NextFrame{};
  if (gameInterface) gameInterface->startButton->SetInteractable(false);
  const KenoGame* running = KenoGame::Instance();
  const KenoCard* card = running ? running->ActiveCard() : nullptr;
  // Counts the card itself a frame later, not the event's word. With a different count the step
  // stays open and its subscriptions still listen.
  if (card && card->Picked() == GetCurrentGamePicks()) OnPickStepComplete();
}

void KenoTutorial::EndPickSubscriptions() {
  picksChanged_.Reset();
  quickPicking_.Reset();
}

void KenoTutorial::OnPickStepComplete() {
  LogStep(Prefix() + "Pick");
  ShowInstruction("Great! Now, press Start to draw the numbers.");
  EnableArrowSet(2);
  EndPickSubscriptions();
  if (gameInterface) {
    SetUsable(gameInterface->eraseBtn, false);
    SetUsable(gameInterface->quickPickBtn, false);
    gameInterface->startButton->SetInteractable(true);
  }
  if (auto* board = KenoCardDisplayController::Instance()) board->DisablePicking();
  // The forced numbers have to be in the bag before the player's Start press begins the draw.
  SetHits(GetCurrentGameHits());
  // Subscribed only now, so the states heard from here on belong to the game about to be started.
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
}

void KenoTutorial::OnStateBegins(State* state) {
  if (dynamic_cast<State::Draw*>(state)) {
    LogStep(Prefix() + "Draw");
    HideInstruction();
    EnableAllArrows(false);
  } else if (dynamic_cast<State::Rollup*>(state)) {
    LogStep(Prefix() + "Rollup");
    const KenoGame* running = KenoGame::Instance();
    ShowInstruction(fmt::format("Nice! You won {0} credits.", running ? running->TotalWinnings() : 0));
    // Without a running game the text reports 0 credits.
    EnableAllArrows(false);
  } else if (dynamic_cast<State::Pick*>(state)) {
    // The return to the Pick state marks the end of the game. The subscription is dropped here and
    // set again by the next pick step, so one game starts one OnPickStart.
    StartRoutine(OnPickStart());
    stateBegins_.Reset();
  }
}

engine::Routine KenoTutorial::OnPickStart() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // Locking two frames after the state begins overrides any button that was unlocked in those
  // frames.
  EnableUI(false);
  co_await engine::Seconds(2.0);
  // The counter is still 1 after the first game, and BetStep raises it to 2. After the second game
  // the wait adds up to three seconds, and the buttons are locked once more before the award.
  if (game == 1) {
    BetStep();
    co_return;
  }
  co_await engine::Seconds(1.0);
  EnableUI(false);
  TutorialComplete();
}

void KenoTutorial::TutorialComplete() {
  // The amount is read before the award is paid, so the text doesn't depend on what the payment
  // changes.
  ShowInstruction("You completed the tutorial! You have been awarded " +
                  NumberExtensions::ToCommaSeparated(AwardDue()) + " coins.\nTap to continue.");
  PayAwardWithFlag();
  // Tutorial mode must end before the refill below, or the bag would be filled with the forced
  // numbers again. The object itself lives on until the tap.
  if (instance_ == this) SetInstance(nullptr);
  if (KenoGame* running = KenoGame::Instance()) running->FillDrawBag();
  StartRoutine(DestroyOnClick());
}

engine::Routine KenoTutorial::DestroyOnClick() {
  while (!engine::EventSystem::Current().PressedThisFrame()) co_await engine::NextFrame{};
  // The buttons stay locked until the tap, so the press that closes the message finds them
  // disabled.
  EnableUI(true);
  PromoManager::ShowFirstTimeBuyerPromo();
  Velkrin::LogTutorialComplete(AppConstants::AppName());
  Velkrin::LogUserOnBoardingStep("new_player_offer_dialog");
  if (instructionObj) instructionObj->Destroy();
  if (accompanyingCanvas) accompanyingCanvas->Destroy();
  // Last, because this routine runs on the object being destroyed.
  Object().Destroy();
}

void KenoTutorial::EnableUI(bool enabled) {
  // The denomination button is hidden, not just locked, and this works even when there is no
  // panel.
  if (betDenomBtn) betDenomBtn->Object().SetActive(enabled);
  if (!gameInterface) return;
  gameInterface->startButton->SetInteractable(enabled);
  SetUsable(gameInterface->eraseBtn, enabled);
  SetUsable(gameInterface->quickPickBtn, enabled);
  SetUsable(gameInterface->moreGamesBtn, enabled);
  SetUsable(gameInterface->optionsBtn, enabled);
  if (gameInterface->speedBtn) SetUsable(gameInterface->speedBtn->Btn, enabled);
  for (BetButton* button : gameInterface->betBtns)
    if (button) button->SetInteractable(enabled);
}

namespace {

// Touches the first button of the type and stops; a second one of the same type keeps the state
// EnableUI gave it.
void SetFirstBetButtonOf(const KenoGameInterface* panel, BetButton::BetType type, bool interactable) {
  if (!panel) return;
  for (BetButton* button : panel->betBtns) {
    if (button && button->betType == type) {
      button->SetInteractable(interactable);
      return;
    }
  }
}

}  // namespace

void KenoTutorial::SetBetOneButtonInteractable(bool interactable) {
  if (!interactable) LogStep("BetOne");
  SetFirstBetButtonOf(gameInterface, BetButton::BetType::BetOne, interactable);
}

void KenoTutorial::SetBetMaxButtonInteractable(bool interactable) {
  // Locking counts as finishing the step, hence the log and the flag here. EnableUI sets the
  // buttons directly and so triggers neither.
  if (!interactable) {
    LogStep("BetMax");
    betMaxClicked = true;
  }
  SetFirstBetButtonOf(gameInterface, BetButton::BetType::BetMax, interactable);
}

int KenoTutorial::GetCurrentGamePicks() const { return game == 1 ? FirstGamePicks : SecondGamePicks; }

int KenoTutorial::GetCurrentGameHits() const { return game == 1 ? FirstGameHits : SecondGameHits; }

void KenoTutorial::SetHits(int hits) {
  KenoGame* running = KenoGame::Instance();
  if (!running) return;
  // At least six spots are needed because the second game asks for six hits. If no card has them,
  // Draws keeps what it held.
  const auto card = std::find_if(running->Cards.begin(), running->Cards.end(),
                                 [](const auto& candidate) { return candidate && candidate->Picked() > 5; });
  if (card == running->Cards.end()) {
    LogManager::LogWarning("No keno card has enough spots for the tutorial's draw.");
    return;
  }
  std::vector<int> marked;
  for (const auto& value : (*card)->Values)
    if (value && value->IsPicked) marked.push_back(value->Number);
  // Sorted for two uses: the hits are taken from the front, and the binary search below needs
  // ordered input.
  std::sort(marked.begin(), marked.end());

  // With spots 3, 8, 15, 22, 40, 51 and 60 marked and 4 hits, Draws starts as 3, 8, 15, 22. The
  // min keeps the range inside the marked spots.
  Draws.assign(marked.begin(), marked.begin() + std::min<std::ptrdiff_t>(hits, std::ssize(marked)));
  // Holds only unmarked numbers, so the filler can't add a hit.
  std::vector<int> pool;
  for (int number = 1; number <= KenoGame::kBoardSize; ++number)
    if (!std::binary_search(marked.begin(), marked.end(), number)) pool.push_back(number);
  Utilities::Shuffle(pool);
  for (std::size_t i = 0; Draws.size() < KenoGame::NumDrawnNumbers && i < pool.size(); ++i) Draws.push_back(pool[i]);
  // Shuffled again, or the hits would all stand at the front of the list.
  Utilities::Shuffle(Draws);
  running->FillDrawBag();
}
