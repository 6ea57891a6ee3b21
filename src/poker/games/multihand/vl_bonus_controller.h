#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/lifetime.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "poker/core/eval_type.h"
#include "poker/games/multihand/vl_multiplier_mapping.h"
#include "poker/round/audio_source_pool.h"
#include "poker/round/game_audio.h"
#include "shell/game.h"

class Paytable;
class State;
class VLMultiplierQueue;
namespace Hands {
class Hand;
}

namespace VL {

// The game, pay schedule type, hand count and denomination that a set of stored queues
// belongs to.
struct VLSaveContext {
  Game game = Game::VL;
  int familyType = 0;
  int numHands = 0;
  int denomination = 0;
  bool operator==(const VLSaveContext&) const = default;
};

// The context of the running screen: none without an active paytable.
std::optional<VLSaveContext> CurrentSaveContext();

// The root of the next-hand multiplier controllers: the live one and whether the whole maximum
// bet is in force.
class VLBaseBonusController : public engine::Component {
public:
  using ActiveStatusChangedHandler = engine::Event<bool>;

  static inline ActiveStatusChangedHandler OnActiveStatusChanged;
  // The queues also advance below the maximum, and the views follow each hand's own bet.
  bool DeQueueWhenNotActive = false;

  // The controller of the running screen; null once it is destroyed.
  static VLBaseBonusController* Instance() { return static_cast<VLBaseBonusController*>(instance_.Get()); }
  static void ResetForTests();

  bool IsActive() const { return isActive_; }
  void SetIsActive(bool active) { isActive_ = active; }

protected:
  void Publish() { instance_ = Handle(); }

private:
  static inline engine::Weak<engine::Component> instance_;
  bool isActive_ = false;
};

// Listens to the round, the bets, the paytable, the denomination and the game menu: takes the
// next multiplier off every bet hand's queue when a round is dealt, keeps the queues stored per
// game, schedule type, hand count and denomination, and reads them back when those change.
template <typename T>
class VLGenericBonusController : public VLBaseBonusController {
public:
  using Map = VLMultiplierMap<T>;
  using MultiplierMapChangedHandler = engine::Event<const Map&>;

  static inline MultiplierMapChangedHandler OnMultiplierMapChanged;

  // Every dealer hand's queue, in hand order; the index is the stored key's queue index.
  std::vector<VLMultiplierQueue*> Queues;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // Null until the first covered paytable.
  const Map* MultiplierMap() const { return multiplierMap_; }
  void SetMultiplierMap(const Map* map) { multiplierMap_ = map; }
  void UpdateMultiplierMap(const Paytable& paytable);
  // Stores every queue under the context the queues were read for.
  void SaveMultipliers();
  // The round's win is being stored: the queues are stored with it as the next Idle leaves
  // them, so a kill in between neither pays a multiplier the deal used again nor loses what the
  // round earned.
  void SaveMultipliersWithRound();
  // What the next active Idle queues on each line of this hand's queue; none by default.
  virtual std::vector<std::int32_t> EarnedByRound(const VLMultiplierQueue& queue) const;
  // Reads the queues of the running context; a queue with nothing stored starts empty.
  virtual void LoadSavedMultipliers();

  virtual void OnActiveDeal();
  virtual void PlayMultiplierAudio();
  virtual void OnActiveIdle(bool firstIdle);

protected:
  void OnBetChanged();
  void OnPaytableChanged(Paytable* paytable);
  void OnStateBegins(State* state);
  static bool RunningStateIsDraw();

  VLMultiplierMapping<T>* _multiplierMapper = nullptr;
  bool isFirstIdle = true;

private:
  void FindQueues();

  const Map* multiplierMap_ = nullptr;
  std::optional<VLSaveContext> context_;
  std::vector<engine::Weak<engine::Component>> queueHandles_;
  engine::Subscription betChanged_, paytableChanged_, stateBegins_, denomPreChange_, denomChanged_, gameMenu_,
      roundStored_;
};

extern template class VLGenericBonusController<std::int32_t>;

}  // namespace VL

// The controller of the hand games without pay lines: a hand drawn at the maximum bet queues
// the multiplier its result earns.
class VLSingleBonusController : public VL::VLGenericBonusController<std::int32_t> {
public:
  // The live controller when it is one of these, else null.
  static VLSingleBonusController* Instance();

  void OnEnable() override;
  void OnDisable() override;

  void OnHandEvaluated(Hands::Hand* hand, EvalType eval);
  // A round with several hands is stored before its hands are shown: what the hand's result
  // earns, unless its draw's evaluation has queued it already.
  std::vector<std::int32_t> EarnedByRound(const VLMultiplierQueue& queue) const override;
  void OnActiveDeal() override;

private:
  engine::Routine SubscribeWhenDealerExists();
  // None for a hand below its maximum or a result without a multiplier.
  const std::int32_t* EarnedBy(const Hands::Hand& hand, EvalType eval) const;

  std::vector<engine::Subscription> handEvaluated_;
  // The hands whose draw this round has been evaluated (and queued what it earned).
  std::vector<const Hands::Hand*> evaluatedInDraw_;
};

// The multiplier pictures; entry k of each set is the picture of multiplier k + 2.
class VLMultiplierSprites : public engine::Component {
public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;
  std::vector<SpritePtr> Active, Next, Inactive;

  static VLMultiplierSprites* Instance() { return static_cast<VLMultiplierSprites*>(instance_.Get()); }
  void Awake() override { instance_ = Handle(); }
  static void ResetForTests() { instance_ = {}; }

  // Null for a multiplier outside the sets.
  SpritePtr GetActiveSpriteFor(int multiplier) const { return At(Active, multiplier); }
  SpritePtr GetNextMultiplierSpriteFor(int multiplier) const { return At(Next, multiplier); }
  SpritePtr GetInActiveSpriteFor(int multiplier) const { return At(Inactive, multiplier); }

private:
  static SpritePtr At(const std::vector<SpritePtr>& sprites, int multiplier);
  static inline engine::Weak<engine::Component> instance_;
};

// The multiplier sounds, low for 2 and 3, medium for 4 and 5, high from 6.
class VLAudioController : public AudioControllerOf<VLAudioController, GameAudio> {
public:
  AudioClipRef MultiplierLow, MultiplierMed, MultiplierHigh;

  void PlayMultipliers(int multiplier);
};
