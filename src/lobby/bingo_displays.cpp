/*
 * Paints the state of BellquistManager onto the screen: the squares and jackpot text of the two
 * cards, the bet notice, the pop-up for new marks and the menu picture. The components hold little
 * state of their own; they subscribe in OnEnable, repaint when an event arrives and drop their
 * subscriptions in OnDisable. Control returns to the manager through the collect button, whose
 * CollectWin ends in OnCardsReset and so repaints the cards. The pop-up queue is kept in two
 * static fields shared by every BellquistPopUpDisplay.
 */
#include "lobby/bingo_displays.h"

#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/shake.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "lobby/bet_denom_select_dialog.h"
#include "lobby/bingo_dialogs.h"
#include "lobby/poker_game_menu.h"
#include "poker/round/bet_manager.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

namespace Bellquist {

namespace {

void Click() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

// Shows whole dollars: 30000 becomes "$30,000" inside the colour tags, so the word before the
// amount keeps the label's own colour.
std::string JackpotText(double dollars) {
  return std::string(BellquistCardDisplay::Jackpot) + BellquistCardDisplay::RichValueColourStart +
         BellquistCardDisplay::ValuePrefix + engine::Format::Number(dollars, 0) + BellquistCardDisplay::RichValueColourEnd;
}

}  // namespace

// --- BellquistRankStatusCard -----------------------------------------------------------------

void BellquistRankStatusCard::Start() {
  if (label) label->text = Card::GetRankIdentifier(rank);
}

void BellquistRankStatusCard::SetState(bool won) {
  if (background) background->color = won ? WonColor : StandardColor;
}

void BellquistRankStatusCard::OnWon() {
  SetState(true);
  if (!label) return;
  engine::RectTransform* rect = label->Object().Rect();
  if (!rect) return;
  // A second mark of the same rank can arrive while the label still shakes; the old tween ends
  // first, so two tweens never move one label at once.
  shake_.Kill(true);
  shake_ = engine::ShakeAnchorPos(*rect, 2.0f, {0, 4, 0}, 3, 0, false, true);
}

// --- BellquistCardDisplay --------------------------------------------------------------------

void BellquistCardDisplay::Awake() {
  if (!collectBtn) return;
  collectClick_ = collectBtn->onClick.Subscribe([this] { CollectPressed(); });
  if (auto* text = collectBtn->Object().GetComponentInChildren<engine::Text>(true)) text->text = "COLLECT CARD A";
}

void BellquistCardDisplay::Start() { OnCardReset(); }

void BellquistCardDisplay::OnEnable() {
  // Emptied first, so that enabling again cannot leave two subscriptions to one event.
  subscriptions_.clear();
  subscriptions_.push_back(BellquistManager::OnCardsReset.Subscribe([this] { OnCardReset(); }));
  subscriptions_.push_back(BellquistManager::OnSaveDataLoaded.Subscribe(
      [this](JackpotValue a, JackpotValue b) { OnSaveDataLoaded(a, b); }));
  subscriptions_.push_back(BetDenomSelectDialog::OnDenomChanged().Subscribe([this](std::int32_t d) { OnDenomChanged(d); }));
  // The event is chosen once per enabling, so cardId has to be set before the display is enabled.
  auto& jackpotEvent = cardId == BellquistManager::CardTwoUnlocked ? BellquistManager::OnJackpotTwoUpdated
                                                                   : BellquistManager::OnJackpotOneUpdated;
  subscriptions_.push_back(jackpotEvent.Subscribe([this](JackpotValue value) { OnJackpotUpdated(value); }));
}

void BellquistCardDisplay::OnDisable() { subscriptions_.clear(); }

// The order matters for the squares: GetWinAmount fills the manager's TargetHands when that list
// is still empty, and SetRankStates then walks it.
void BellquistCardDisplay::OnCardReset() {
  SetupCollectButton();
  SetCardLabel();
  OnJackpotUpdated(BellquistManager::GetWinAmount(cardId));
  SetRankStates();
}

void BellquistCardDisplay::OnSaveDataLoaded(JackpotValue valueA, JackpotValue valueB) {
  OnJackpotUpdated(cardId == BellquistManager::CardTwoUnlocked ? valueB : valueA);
  SetupCollectButton();
}

// The value is in credits and the average in dollars per credit: 120000 credits at 0.25 show as
// $30,000. An average of zero means that no game has counted yet, so the text follows the selected
// denomination instead.
void BellquistCardDisplay::OnJackpotUpdated(JackpotValue value) {
  const double average = BellquistManager::GetAverageDenom(cardId);
  if (average == 0) {
    OnDenomChanged(CreditManager::Denom());
    return;
  }
  if (valueLabel) valueLabel->text = JackpotText(value.ToDouble() * average);
}

void BellquistCardDisplay::OnDenomChanged(int denomination) {
  // Once a game has counted, the card keeps its own average and ignores the denomination selector.
  if (BellquistManager::GetAverageDenom(cardId) != 0 || !valueLabel) return;
  // The denomination is in hundredths of a dollar: 120000 * 25 / 100.0 gives 30000. The cast comes
  // first so that the product is formed in double.
  valueLabel->text = JackpotText(static_cast<double>(BellquistManager::GetStartingValue()) * denomination / 100.0);
}

void BellquistCardDisplay::SetupCollectButton() {
  if (collectBtn) collectBtn->Object().SetActive(BellquistManager::IsCompleted(cardId));
}

void BellquistCardDisplay::SetCardLabel() {
  if (cardLabel) cardLabel->text = cardId == BellquistManager::CardTwoUnlocked ? "BINGO CARD B" : "BINGO CARD A";
}

// A square marked twice counts on both cards, one marked once on card A alone. With state
// CardOneUnlocked, card B's display gets false.
bool BellquistCardDisplay::ShowsWon(int squareState) const {
  return squareState == BellquistManager::CardTwoUnlocked || squareState == cardId;
}

// Sets the unmarked squares too, so colours from before a reset are taken back.
void BellquistCardDisplay::SetRankStates() {
  for (const auto& square : BellquistManager::TargetHands)
    if (BellquistRankStatusCard* rankCard = GetRankStatusCard(square.GetRank())) rankCard->SetState(ShowsWon(square.State));
}

// Returns the first match, or null after logging an error; both callers check for null and leave
// out that square.
BellquistRankStatusCard* BellquistCardDisplay::GetRankStatusCard(Card::Ranks rank) const {
  for (BellquistRankStatusCard* rankCard : rankCards)
    if (rankCard && rankCard->rank == rank) return rankCard;
  LogManager::LogError(std::string("Rank ") + Card::RankName(rank) + " not found in card " +
                       BellquistManager::StateName(cardId));
  return nullptr;
}

// The manager checks again that the card is complete, so a late or repeated press is refused
// there.
void BellquistCardDisplay::CollectPressed() { BellquistManager::CollectWin(cardId); }

// --- BellquistGameCardDisplay ----------------------------------------------------------------

void BellquistGameCardDisplay::Start() {
  // Draws neither the jackpot text nor the squares, unlike the base class; here these arrive
  // through the subscribed events.
  SetupCollectButton();
  SetCardLabel();
}

void BellquistGameCardDisplay::OnEnable() {
  // The base must run first because it clears the list that the next two subscriptions are added
  // to.
  BellquistCardDisplay::OnEnable();
  // The square's state has already been raised when this arrives. The silent flag is ignored, so
  // marks restored from a save light up as well.
  subscriptions_.push_back(BellquistManager::OnItemUnlocked.Subscribe([this](const BellquistManager::TargetHand& square, bool) {
    if (!ShowsWon(square.State)) return;
    if (BellquistRankStatusCard* rankCard = GetRankStatusCard(square.GetRank())) rankCard->OnWon();
  }));
  // Reads collectBtn when the event arrives, so a button assigned after enabling is still found.
  subscriptions_.push_back(BellquistManager::OnCardCompleted.Subscribe([this] {
    if (collectBtn) collectBtn->Object().SetActive(true);
  }));
}

// --- BellquistLogoDisplay --------------------------------------------------------------------

void BellquistLogoDisplay::Start() {
  if (auto* button = Object().GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { OpenPopUp(); });
}

void BellquistLogoDisplay::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { UpdateDescription(); });
  denomChanged_ = BetDenomSelectDialog::OnDenomChanged().Subscribe([this](std::int32_t) { UpdateDescription(); });
}

void BellquistLogoDisplay::OnDisable() {
  betChanged_.Reset();
  denomChanged_.Reset();
}

void BellquistLogoDisplay::UpdateDescription() {
  // Without a bet manager the text asks for the maximum bet.
  const BetManager* bets = BetManager::_instance();
  if (description) description->text = bets && bets->IsBetMax() ? Description : BetMax;
}

void BellquistLogoDisplay::OpenPopUp() {
  Click();
  DialogSystem::Push<BellquistDialog>(DialogSystem::OpenMethod::Stack);
}

// --- BellquistPopUp --------------------------------------------------------------------------

void BellquistPopUp::Show(std::function<void()> callback) {
  // With nothing to fade, the callback still has to run, because BellquistPopUpDisplay stays in
  // its animating state until it does.
  if (!canvasGroup) {
    if (callback) callback();
    return;
  }
  // The base gets an empty callback; the real one is held back until the banner has faded out.
  Dropdown::Show({});
  StartRoutine(HideAfterShowing(std::move(callback)), "BellquistPopUpHide");
}

// Takes the callback by value so that the coroutine owns it after Show has returned. The first
// wait covers the fade in and one more second, the second wait the fade out.
engine::Routine BellquistPopUp::HideAfterShowing(std::function<void()> callback) {
  co_await engine::Seconds(FadeAchievementTime + 1.0f);
  Hide({});
  co_await engine::Seconds(FadeAchievementTime);
  if (callback) callback();
}

void BellquistPopUp::OpenDialog() { DialogSystem::Push<BellquistDialog>(DialogSystem::OpenMethod::Stack); }

// --- BellquistPopUpDisplay -------------------------------------------------------------------

void BellquistPopUpDisplay::ResetForTests() {
  // These statics outlive each test's components, so a showing cut short would otherwise carry
  // over into the next test.
  _delayedAchievementsQueue = 0;
  _animating = false;
}

void BellquistPopUpDisplay::OnEnable() {
  itemUnlocked_ = BellquistManager::OnItemUnlocked.Subscribe(
      [this](const BellquistManager::TargetHand&, bool silent) { OnItemAchieved(silent); });
}

void BellquistPopUpDisplay::OnDisable() {
  itemUnlocked_.Reset();
  // A leftover true would make the next enabled display queue its marks with no showing under way
  // to release them.
  _animating = false;
  _delayedAchievementsQueue = 0;
}

void BellquistPopUpDisplay::OnItemAchieved(bool silent) {
  // The pop-up looks the same for each mark, so waiting marks need only a count.
  if (_animating) {
    ++_delayedAchievementsQueue;
    return;
  }
  if (!silent) ShowPopUp();
}

void BellquistPopUpDisplay::ShowPopUp() {
  // Returns before _animating is set, so a missing pop-up does not start a queue.
  if (!popUp) return;
  popUp->Object().SetActive(true);
  _animating = true;
  // The follow-up runs as a routine of this component because it deactivates the pop-up's object.
  popUp->Show([this] { StartRoutine(AfterPopUp(), "BellquistPopUpQueue"); });
}

engine::Routine BellquistPopUpDisplay::AfterPopUp() {
  // The pop-up's own routine is still running when it calls back.
  co_await engine::NextFrame();
  if (popUp) popUp->Object().SetActive(false);
  // Has to be cleared before the queue is handled: HandleDelayedAdditions waits on this flag, and
  // OnItemAchieved would count the mark again.
  _animating = false;
  co_await HandleDelayedAdditions();
}

// Shows one waiting mark; the end of that showing leads back here. Three quick marks show the
// first and queue two, then the count goes 2, 1, 0 and the chain stops.
engine::Routine BellquistPopUpDisplay::HandleDelayedAdditions() {
  if (_delayedAchievementsQueue == 0) co_return;
  co_await engine::While([] { return _animating; });
  --_delayedAchievementsQueue;
  OnItemAchieved(false);
}

// --- BellquistImageEnabler -------------------------------------------------------------------

void BellquistImageEnabler::Awake() { instance_ = this; }

void BellquistImageEnabler::Start() {
  image_ = Object().GetComponent<engine::Image>();
  if (image_) image_->SetEnabled(false);
  // Inside the menu's panel it wakes only when the menu first opens, after the menu's start told
  // the selected tab to no one: it takes that tab itself.
  const PokerGameMenu* menu = PokerGameMenu::Instance();
  // Both bounds are checked before the cast, since a negative tab would turn into a huge index.
  if (menu && menu->activeGameTab >= 0 && menu->activeGameTab < static_cast<int>(menu->gameGroups.size()))
    EnableBellquistImage(menu->gameGroups[static_cast<std::size_t>(menu->activeGameTab)].game);
}

void BellquistImageEnabler::OnEnable() {
  groupChanged_ = PokerGameMenu::OnGameGroupChanged().Subscribe(
      [this](const GameMenuGroup& group) { EnableBellquistImage(group.game); });
}

void BellquistImageEnabler::OnDisable() { groupChanged_.Reset(); }

void BellquistImageEnabler::OnDestroy() {
  // A newer enabler may already have put itself in instance_, and it must stay there.
  if (instance_ == this) instance_ = nullptr;
}

void BellquistImageEnabler::EnableBellquistImage(Game group) {
  // The group event is subscribed in OnEnable and can arrive before Start has looked up the image.
  if (!image_) image_ = Object().GetComponent<engine::Image>();
  const bool bellquist = group == Game::Bellquist;
  if (image_) image_->SetEnabled(bellquist);
  // The pot display is only hidden here; choosing another group does not show it again from this
  // method.
  if (bellquist && progressiveJackpotDisplay) progressiveJackpotDisplay->SetActive(false);
}

// --- leftovers -------------------------------------------------------------------------------

void BellquistGameCounter::Awake() { Object().Destroy(); }
void BellquistSimulateCardButton::Awake() { Object().Destroy(); }
void BellquistSimulateGameButton::Awake() { Object().Destroy(); }

}  // namespace Bellquist
