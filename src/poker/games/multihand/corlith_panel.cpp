/*
 * Runs the multi-hand control panel, its portrait scrolling and its sounds. The panel extends the
 * base state hooks, mostly calling the base first and then setting what differs, so its own button
 * states stand. In the portrait version, the idle hooks lock and unlock the list, while a static
 * event carries the group being drawn to the enabled panel, which scrolls to it. The sound classes
 * turn a result into an index into a clip table, and the tap targets raise static events.
 */
#include "poker/games/multihand/corlith_panel.h"

#include <cmath>
#include <string>

#include "engine/button.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "poker/games/multihand/corlith_win_display.h"
#include "poker/round/bet_audio_strategy.h"
#include "poker/round/bet_manager.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/dealer.h"
#include "poker/round/draw.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/credit_counter.h"
#include "shell/log_manager.h"

namespace {

State* ActiveState() {
  const StateManager* machine = StateManager::_instance();
  return machine ? machine->ActiveState() : nullptr;
}

}  // namespace

// --- panel ---

float CorlithGameInterface::TimeBetweenCard() const {
  // The empty check matters because front() on an empty vector is undefined; the base interval is
  // used then.
  if (IsTurbo() && !timeBetweenCards.empty()) return timeBetweenCards.front();
  return GameInterface::TimeBetweenCard();
}

void CorlithGameInterface::Initialise() {
  GameInterface::Initialise();
  // Emptied before wiring, so the list holds only the subscriptions made by this call.
  corlithWired_.clear();
  if (XpDisplayBtn) corlithWired_.push_back(XpDisplayBtn->onClick.Subscribe([this] { XpDisplayPressed(); }));
  if (betMaxBtn) corlithWired_.push_back(betMaxBtn->onClick.Subscribe([this] { BetMaxPressed(); }));
  if (tutorialSpeedBtn)
    corlithWired_.push_back(tutorialSpeedBtn->stateChanged.Subscribe([this](std::int32_t index) { SpeedChanged(index); }));
}

void CorlithGameInterface::IdleStateBegins() {
  GameInterface::IdleStateBegins();
  // The denomination stays open during the tutorial too.
  if (betDenomBtn) betDenomBtn->interactable = true;
}

void CorlithGameInterface::IdleStateEnds() {
  GameInterface::IdleStateEnds();
  // The speed may change during a round.
  if (speedBtn && speedBtn->Btn) speedBtn->Btn->interactable = true;
}

// What the button does depends on the active state: it finishes the draw, or ends both counters
// and the roll-up sound together. With no state machine both casts yield null and the press does
// nothing.
void CorlithGameInterface::JamPressed() {
  State* state = ActiveState();
  if (dynamic_cast<States::Draw*>(state)) {
    if (Dealer* dealer = Dealer::_instance()) dealer->DrawInstantly();
  } else if (dynamic_cast<States::Rollup*>(state)) {
    if (creditsCounter) creditsCounter->SkipTween(true);
    if (winCounter) winCounter->SkipTween(true);
    if (auto* audio = AudioController::Get<GameAudio>()) audio->FinishRollup();
  }
  // The deal cannot be hurried on these screens.
}

void CorlithGameInterface::ResetWin() {
  GameInterface::ResetWin();
  if (CorlithWinDisplay* display = CorlithWinDisplay::Instance()) display->Reset();
}

// Changing the bet goes through the virtual ResetWin, so the last round's win and the win columns
// are cleared with it. Without a bet manager the counter shows 0.
void CorlithGameInterface::SetBetCounter() {
  ResetWin();
  const BetManager* bets = BetManager::_instance();
  if (betCounter) betCounter->SetText(std::to_string(bets ? bets->GetTotalBet() : 0));
}

// Plays the sound only; the bet is not changed here.
void CorlithGameInterface::BetMaxPressed() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayBetMax();
}

void CorlithGameInterface::XpDisplayPressed() { CheckXpProgressBarSettings(); }

// --- portrait panel ---

void CorlithGameInterface_Portrait::OnEnable() {
  CorlithGameInterface::OnEnable();
  // The event is static and outlives any one panel, so OnDisable must drop this subscription, or a
  // disabled panel would go on scrolling.
  groupChanged_ = onHandGroupChanged.Subscribe([this](int group) { OnHandGroupChanged(group); });
}

void CorlithGameInterface_Portrait::OnDisable() {
  CorlithGameInterface::OnDisable();
  groupChanged_.Reset();
}

void CorlithGameInterface_Portrait::IdleStateBegins() {
  if (scrollRect) scrollRect->vertical = true;
  CorlithGameInterface::IdleStateBegins();
}

// Locks the list against dragging and jumps it to the bottom for the round, keeping the horizontal
// position. IdleStateBegins unlocks it.
void CorlithGameInterface_Portrait::IdleStateEnds() {
  if (scrollRect) {
    scrollRect->vertical = false;
    scrollRect->SetNormalizedPosition({scrollRect->HorizontalNormalizedPosition(), 0.0f});
  }
  CorlithGameInterface::IdleStateEnds();
}

// Ignores a group without a marker, so a short or partly filled list of markers leaves the scroll
// position as it is.
void CorlithGameInterface_Portrait::OnHandGroupChanged(int groupIndex) {
  if (!scrollRect || !scrollRect->Viewport() || !scrollRect->Content()) return;
  if (groupIndex < 0 || groupIndex >= static_cast<int>(groupTransforms.size()) ||
      !groupTransforms[static_cast<std::size_t>(groupIndex)])
    return;
  const engine::Vector3 viewport = scrollRect->Viewport()->Position();
  const engine::Vector3 marker = groupTransforms[static_cast<std::size_t>(groupIndex)]->Position();
  const float d = std::hypot(viewport.x - marker.x, viewport.y - marker.y);
  engine::RectTransform* content = scrollRect->Content();
  // The distance has no sign, so the target is never above 0 and the content moves downwards to
  // bring higher groups into view. With the marker 300 away and the content at -200, the target is
  // -(300 + 200) = -500.
  const float target = -(d + std::fabs(content->AnchoredPosition().y));
  engine::Tweens::To([content] { return content->AnchoredPosition().y; },
                     [content](float y) { content->SetAnchoredPosition({content->AnchoredPosition().x, y}); }, target, 1.0f)
      .SetTarget(this);
}

// The callback runs on both paths, at once when there is no list and otherwise when the tween
// completes, so a caller may wait on it.
void CorlithGameInterface_Portrait::TweenToScrollPosition_Internal(float position, float duration, float delay,
                                                                   std::function<void()> callback) {
  if (!scrollRect) {
    if (callback) callback();
    return;
  }
  engine::ScrollRect* list = scrollRect;
  engine::Tweens::To([list] { return list->VerticalNormalizedPosition(); },
                     [list](float y) { list->SetNormalizedPosition({list->HorizontalNormalizedPosition(), y}); },
                     position, duration)
      .SetDelay(delay)
      .SetTarget(this)
      .OnComplete([callback] {
        if (callback) callback();
      });
}

// The current panel may be of another kind; the cast then gives null and the result is 0, the same
// value as a list at the bottom.
float CorlithGameInterface_Portrait::CurrScrollPosition() {
  const auto* panel = dynamic_cast<CorlithGameInterface_Portrait*>(GameInterface::_instance());
  return panel && panel->scrollRect ? panel->scrollRect->VerticalNormalizedPosition() : 0.0f;
}

void CorlithGameInterface_Portrait::TweenToScrollPosition(float position, float duration, float delay,
                                                          std::function<void()> callback) {
  auto* panel = dynamic_cast<CorlithGameInterface_Portrait*>(GameInterface::_instance());
  // Without a portrait panel there is nothing to scroll, but the callback still runs, so a
  // sequence waiting for it continues.
  if (!panel) {
    if (callback) callback();
    return;
  }
  panel->TweenToScrollPosition_Internal(position, duration, delay, std::move(callback));
}

// --- sounds ---

int CorlithEvalAudioStrategy::ReturnSoundIndex(EvalType eval) {
  using E = EvalType;
  switch (eval) {
    case E::None: return 0;
    case E::PairAces: return 1;
    case E::KingsBetter: return 2;
    case E::JacksBetter: return 3;
    case E::TwoPair: return 4;
    case E::ThreeKind: return 5;
    case E::Straight: return 6;
    case E::Flush: return 7;
    case E::FullHouse: return 8;
    case E::StraightFlush: return 9;
    case E::FourKind: case E::FourJokers: case E::FourAces: case E::Four234s: case E::Four5thruKs:
    case E::Four234s_A234Kicker: case E::FourAces_234Kicker: case E::FourWilds: case E::FourTwos_AceKicker:
    case E::FourAces_JQKKicker: case E::FourJQK_JQKAKicker: case E::Four234s_AKicker: case E::Four234s_234Kicker:
    case E::FourJQKs: case E::Four2thru10s: case E::FourAces_BlackJackKicker: case E::Four234s_BlackJackKicker:
    case E::FourKind_BlackJackKicker: case E::FourAcesOrJacks: case E::Four5thru10s: case E::FourKind_NoWild:
      return 10;
    case E::FiveJokers: case E::FiveKind: case E::FiveKind_Aces: case E::FiveKind_3thru5s: case E::FiveKind_6thruKs:
    case E::FiveKind_AceKicker: case E::FiveKind_1Deuce:
      return 11;
    case E::RoyalFlush: case E::RoyalFlush_Wilds: case E::RoyalFlush_NoWilds: return 12;
    default: break;
  }
  // An unlisted result is logged and then treated like a loss, so the caller still gets a usable
  // index.
  LogManager::LogError("Not a valid evaluation.");
  return 0;
}

AudioClipRef CorlithEvalAudioStrategy::GetClip(std::int32_t /*index*/, EvalType eval) const {
  if (evalSounds.empty()) return nullptr;
  const std::size_t i = static_cast<std::size_t>(ReturnSoundIndex(eval));
  // A table shorter than thirteen clips still gives a sound: with 10 clips, four of a kind asks
  // for index 10 and gets the last one, at 9. Only an empty table gives none.
  return i < evalSounds.size() ? evalSounds[i] : evalSounds.back();
}

namespace PenwickAndCorlith {

void CorlithAudio::Awake() {
  GameAudio::Awake();
  // Done after the base Awake so that this table replaces whatever strategy it chose; without the
  // component, that choice stays.
  if (auto* table = GetComponent<CorlithEvalAudioStrategy>()) handEvalStrategy = table;
}

// Borrows the bet strategy's clip for index 0 and stays silent when there is no strategy.
void CorlithAudio::PlayAltClick() {
  if (betStrategy) AudioSourcePool::PlayClip(betStrategy->GetClipFor(0, false));
}

}  // namespace PenwickAndCorlith

// Reacts to the press itself, not the release. The event is static, so every target of this class
// raises the same one and listeners need no reference to the object tapped.
void RollupJammable::OnPointerDown(engine::PointerEventData& /*data*/) {
  if (OnJamPressed.HasSubscribers()) OnJamPressed.Raise();
}

// Has its own event, separate from the roll-up's, so a tap on the wheel cannot skip the count-up.
void WheelJammable::OnPointerDown(engine::PointerEventData& /*data*/) {
  if (OnJamPressed.HasSubscribers()) OnJamPressed.Raise();
}
