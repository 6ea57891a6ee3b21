#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/eval_type.h"
#include "poker/round/basic_hand_eval_audio.h"
#include "poker/round/bet_indicator.h"
#include "poker/round/dealer.h"
#include "poker/round/game_audio.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/side_cat.h"

namespace engine {
class SceneObject;
}

namespace Quellmark {

// Which four-of-a-kind results of the active pay schedule are bonus results.
class QuellmarkBonusManager {
public:
  static bool IsBonusEvaluation(EvalType eval);
  // A bonus result while the maximum bet is in force.
  static bool IsBonusAtMaxBet(EvalType eval);
};

// A dealt bonus result at the maximum bet gets its own sound.
class QuellmarkDealer : public Dealer {
public:
  void DisplayDealHandEval() override;
};

class QuellmarkGameAudio : public AudioControllerOf<QuellmarkGameAudio, GameAudio> {
public:
  AudioClipRef dealtWinningHandBonus;
  // The bonus clips' strategy wins over a plain one beside it.
  void Awake() override;
  void PlayDealtWinningHandBonus();
};

// One bonus clip per hand position for a bonus result at the maximum bet.
class QuellmarkHandEvalAudio : public BasicHandEvalAudio {
public:
  std::vector<AudioClipRef> handEvalutationBonusAudioClips;
  AudioClipRef GetClip(std::int32_t index, EvalType eval) const override;
};

// A hand's result, marked and in white for a bonus result at the maximum bet.
class QuellmarkHandIndicator : public HandIndicator {
public:
  engine::SceneObject* bonusOverlay = nullptr;
  void Show(const std::string& label, std::int32_t win, EvalType evalType, std::int32_t multiplier) override;
};

// A pay row, marked and in white for a bonus result at the maximum bet. Rows are copies of a
// template, so the overlay is a reference that follows the copy.
class QuellmarkSideCat : public SideCat {
public:
  engine::SceneObject* BonusOverlay() const;
  void SetBonusOverlay(engine::SceneObject* overlay);
  void SetBet(std::int32_t bet) override;
  void SetMaxBet() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<QuellmarkSideCat>(); }

private:
  void ShowBonus(bool bonus);
  std::string overlayPath_;
};

// A hand's bet marker that counts the bonus coin at the maximum bet.
class QuellmarkBetIndicator : public BetIndicator {
public:
  void SetBet(std::int32_t bet, bool isSplit) override;
};

// Lit while the bet with its bonus coin is the whole bet.
class QuellmarkBonusIndicator : public engine::Component {
public:
  engine::SceneObject* activeIndicatorObject = nullptr;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

private:
  engine::Subscription betChanged_;
};

}  // namespace Quellmark
