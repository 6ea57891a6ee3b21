/*
 * Decides which results of the active pay schedule are bonus results, and uses that to choose
 * sounds, overlays and text colour. The hand displays and clips go through IsBonusAtMaxBet, which
 * reads the live bet manager and schedule on each call, so the answer follows the bet of that
 * moment. Pay rows test the schedule alone, because their caller tells them when the bet is the
 * maximum. The bet markers and the coin indicator add one to the per-hand bet at the maximum,
 * where the bonus coin counts.
 */
#include "poker/games/multihand/quellmark_bonus.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/eval_labels.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/hand.h"
#include "shell/audio_controller.h"
#include "shell/audio_source_pool.h"

namespace Quellmark {
namespace {

bool BetIsMax() {
  const BetManager* bets = BetManager::_instance();
  return bets && bets->IsBetMax();
}

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

bool QuellmarkBonusManager::IsBonusEvaluation(EvalType eval) {
  const Paytable* paytable = PaytableController::Active();
  if (!paytable) return false;
  using E = EvalType;
  const auto among = [eval](std::initializer_list<E> evals) {
    return std::find(evals.begin(), evals.end(), eval) != evals.end();
  };
  // The same result can be a bonus in one family and plain in another: FourAces counts under F1SF0
  // but not under F2SF1, where only FourKind does. A family without a case has no bonus results.
  switch (paytable->family) {
    case Paytable::F1SF0:
    case Paytable::F3SF2:
      return among({E::FourAces, E::Four234s, E::Four5thruKs});
    case Paytable::F2SF1:
      return eval == E::FourKind;
    case Paytable::F4SF1:
    case Paytable::F4SF2:
    case Paytable::F7SF1:
      return among({E::FourAces, E::Four234s, E::Four5thruKs, E::Four234s_A234Kicker, E::FourAces_234Kicker});
    case Paytable::F9SF2:
      return eval == E::FourWilds;
    case Paytable::F10SF1:
      return among({E::FourWilds, E::FourTwos_AceKicker});
    default:
      return false;
  }
}

bool QuellmarkBonusManager::IsBonusAtMaxBet(EvalType eval) { return BetIsMax() && IsBonusEvaluation(eval); }

void QuellmarkDealer::DisplayDealHandEval() {
  ClearHandEvalDisplay();
  if (hands.empty() || !hands.front()) return;
  const EvalType eval = hands.front()->Eval;
  const std::string label = EvalLabels::GetHandLabel(eval, false);
  if (dealHandLabel) dealHandLabel->SetText(label);
  GameAudio* audio = AudioController::Get<GameAudio>();
  if (!audio) return;
  // An empty label is what marks a losing deal here, so the choice of sound depends on the label
  // text, not on a win amount.
  if (label.empty()) {
    audio->PlayLooser();
    return;
  }
  auto* bonusAudio = dynamic_cast<QuellmarkGameAudio*>(audio);
  if (bonusAudio && QuellmarkBonusManager::IsBonusAtMaxBet(eval))
    bonusAudio->PlayDealtWinningHandBonus();
  else
    audio->PlayDealtWinningHand();
}

void QuellmarkGameAudio::Awake() {
  AudioControllerOf<QuellmarkGameAudio, GameAudio>::Awake();
  // Set after the base Awake so that it replaces whatever strategy was chosen there. Without the
  // component the base's choice stands.
  if (auto* bonusClips = GetComponent<QuellmarkHandEvalAudio>()) handEvalStrategy = bonusClips;
}

void QuellmarkGameAudio::PlayDealtWinningHandBonus() { AudioSourcePool::PlayClip(dealtWinningHandBonus); }

AudioClipRef QuellmarkHandEvalAudio::GetClip(std::int32_t index, EvalType eval) const {
  if (!QuellmarkBonusManager::IsBonusAtMaxBet(eval)) return sound;
  const Dealer* dealer = Dealer::_instance();
  const std::int32_t lastHand = dealer ? dealer->NumHands() - 1 : -1;
  const auto& clips = handEvalutationBonusAudioClips;
  if (clips.empty()) return sound;
  // Tested before the range check. With three hands and four clips, index 2 takes the fourth clip,
  // not the third, and a last hand past the end of a short list still gets a bonus clip.
  if (index == lastHand) return clips.back() ? clips.back() : sound;
  if (index < 0 || index >= static_cast<std::int32_t>(clips.size())) return sound;
  const AudioClipRef& clip = clips[static_cast<std::size_t>(index)];
  return clip ? clip : sound;
}

void QuellmarkHandIndicator::Show(const std::string& label, std::int32_t win, EvalType evalType,
                                  std::int32_t multiplier) {
  const bool bonus = QuellmarkBonusManager::IsBonusAtMaxBet(evalType);
  if (bonusOverlay) bonusOverlay->SetActive(bonus);
  if (winLabel) winLabel->color = bonus ? kWhite : kBlack;
  HandIndicator::Show(label, win, evalType, multiplier);
}

engine::SceneObject* QuellmarkSideCat::BonusOverlay() const {
  return overlayPath_.empty() ? nullptr : Object().FindChild(overlayPath_);
}

// Stores the names from just below this row down to the overlay, such as "Frame/Mark", so a cloned
// row finds its own child by the same path. An overlay that is null or not beneath this row leaves
// the path empty, and BonusOverlay then returns null.
void QuellmarkSideCat::SetBonusOverlay(engine::SceneObject* overlay) {
  overlayPath_.clear();
  std::string path;
  for (const engine::SceneObject* o = overlay; o; o = o->Parent()) {
    if (o == &Object()) {
      overlayPath_ = path;
      return;
    }
    path = path.empty() ? o->Name() : o->Name() + "/" + path;
  }
}

void QuellmarkSideCat::ShowBonus(bool bonus) {
  if (engine::SceneObject* overlay = BonusOverlay()) overlay->SetActive(bonus);
  if (engine::Text* win = WinLabel()) win->color = bonus ? kWhite : kBlack;
}

void QuellmarkSideCat::SetBet(std::int32_t bet) {
  SideCat::SetBet(bet);
  ShowBonus(false);
}

void QuellmarkSideCat::SetMaxBet() {
  SideCat::SetMaxBet();
  // Only switches the mark on; SetBet is what takes it off again.
  if (QuellmarkBonusManager::IsBonusEvaluation(Eval())) ShowBonus(true);
}

void QuellmarkBetIndicator::SetBet(std::int32_t bet, bool isSplit) {
  BetIndicator::SetBet(BetIsMax() ? bet + 1 : bet, isSplit);
}

void QuellmarkBonusIndicator::OnEnable() {
  // The callback captures this, so the subscription has to end in OnDisable.
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { Refresh(); });
}

void QuellmarkBonusIndicator::OnDisable() { betChanged_.Reset(); }

void QuellmarkBonusIndicator::Refresh() {
  const BetManager* bets = BetManager::_instance();
  if (!activeIndicatorObject || !bets) return;
  // With a per-hand maximum of 5 and one bonus coin, five plus the coin gives 6 and lights the
  // indicator, while five alone gives 5 and does not.
  const std::int32_t shown = bets->GetBetForHand(0) + (bets->IsBetMax() ? 1 : 0);
  activeIndicatorObject->SetActive(shown == bets->maximumBetPerHand + bets->maximumBonusBetPerHand);
}

}  // namespace Quellmark
