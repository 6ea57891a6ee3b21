#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/lifetime.h"
#include "engine/routine.h"
#include "poker/core/eval_type.h"
#include "poker/core/paytable.h"
#include "poker/games/multihand/vl_bonus_controller.h"
#include "poker/round/hand.h"
#include "shell/game.h"

class State;
class VLBonusStreakMultiplierSlider;
class VLBonusStreakMultiplierQueue;

// The streak tables: per schedule type and listed result, the multipliers a drawn hand queues
// for its next rounds.
class VLBonusStreakMultiplierMapping : public engine::Component {
public:
  using ResultMap = std::map<EvalType, std::vector<std::int32_t>>;
  using FamilyMap = std::map<Paytable::FamilyType, ResultMap>;
  virtual FamilyMap GetWinIndexToMultipliersFamilyMap() const { return {}; }
};

class VLBonusStreakTripleMultiplierMapping : public VLBonusStreakMultiplierMapping {
public:
  FamilyMap GetWinIndexToMultipliersFamilyMap() const override;
};
// The five-hand table is the triple-hand one.
class VLBonusStreakFiveMultiplierMapping : public VLBonusStreakMultiplierMapping {
public:
  FamilyMap GetWinIndexToMultipliersFamilyMap() const override;
};
class VLBonusStreakTenMultiplierMapping : public VLBonusStreakMultiplierMapping {
public:
  FamilyMap GetWinIndexToMultipliersFamilyMap() const override;
};

namespace VLBonusStreak::HandMultipliers {

// The stored form of one streak queue: its slots joined by "/".
class VLMultiplierPersistence {
public:
  static std::string GetSaveKey(Game game, int family, int numHands, int denomination, int queueIndex);
  static void PersistMultipliers(Game game, int familyType, int numHands, int denomination, int queueIndex,
                                 const std::vector<std::int32_t>& multipliers);
  // Reads and deletes the stored slots; none when absent, or (logged) when the text is not six
  // multipliers.
  static std::optional<std::vector<std::int32_t>> LoadMultipliers(Game game, int family, int numHands,
                                                                  int denomination, int queueIndex);
  static std::optional<std::vector<std::int32_t>> Parse(const std::string& text);
};

}  // namespace VLBonusStreak::HandMultipliers

// The bonus-streak game's controller: a drawn hand with a listed result at the maximum bet
// starts a streak in its queue, or lifts a running one to 12.
class VLBonusStreakController : public engine::Component {
public:
  using ActiveStatusChangedHandler = engine::Event<bool>;
  using MultiplierMapChangedHandler = engine::Event<const VLBonusStreakMultiplierMapping::ResultMap&>;

  static inline ActiveStatusChangedHandler OnActiveStatusChanged;
  static inline MultiplierMapChangedHandler OnMultiplierMapChanged;

  bool DeQueueWhenNotActive = false;
  std::vector<VLBonusStreakMultiplierQueue*> Queues;

  static VLBonusStreakController* Instance() { return static_cast<VLBonusStreakController*>(instance_.Get()); }
  static void ResetForTests();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  bool IsActive() const { return isActive_; }
  void SetIsActive(bool active) { isActive_ = active; }
  const VLBonusStreakMultiplierMapping::ResultMap& MultiplierMap() const { return multiplierMap_; }
  void SetMultiplierMap(VLBonusStreakMultiplierMapping::ResultMap map) { multiplierMap_ = std::move(map); }

  void SaveMultipliers();
  void LoadSavedMultipliers();
  // A type without a streak table leaves no streak to earn (logged).
  void UpdateMultiplierMap(const Paytable& paytable);

  virtual void OnActiveDeal();
  virtual void PlayMultiplierAudio();
  virtual void OnActiveIdle(bool firstIdle);

  void OnHandEvaluated(Hands::Hand* hand, EvalType eval);

private:
  void OnBetChanged();
  void OnPaytableChanged(Paytable* paytable);
  void OnStateBegins(State* state);
  void FindQueues();
  engine::Routine SubscribeWhenDealerExists();

  static inline engine::Weak<engine::Component> instance_;
  VLBonusStreakMultiplierMapping* _multiplierMapper = nullptr;
  VLBonusStreakMultiplierMapping::ResultMap multiplierMap_;
  bool isActive_ = false;
  bool isFirstIdle = true;
  std::optional<VL::VLSaveContext> context_;
  std::vector<engine::Weak<engine::Component>> queueHandles_;
  engine::Subscription betChanged_, paytableChanged_, stateBegins_, denomPreChange_, denomChanged_, gameMenu_;
  std::vector<engine::Subscription> handEvaluated_;
};

// A hand's six streak slots: slot 0 multiplies this round, slots 1 to 5 the next five.
class VLBonusStreakMultiplierQueue : public engine::Component {
public:
  static constexpr int kSlots = 6;
  using MultiplierQueueChangedHandler = engine::Event<const std::vector<std::int32_t>&>;

  std::vector<std::int32_t> QueuedMultipliers = std::vector<std::int32_t>(kSlots, 1);
  // Slot 0 as the round's deal found it: the draw advances the slots, and the round is paid
  // again once the draw is over.
  std::int32_t RoundMultiplier = 1;
  std::vector<VLBonusStreakMultiplierSlider*> sliders;
  MultiplierQueueChangedHandler OnMultiplierQueueChanged;
  engine::Event<> RefreshMultiplierSprites;

  // Resets unless stored slots were loaded first.
  void Start() override;
  void ResetMultipliers();
  void LoadSavedMultipliers(const std::vector<std::int32_t>& saved);
  // Starts a streak from a listed result, or lifts a running one to 12; always raises the change.
  void QueueMultipliers(EvalType eval);

private:
  bool loaded_ = false;
};

// Multiplies its win by slot 0 of its queue, at the whole maximum bet only.
class VLBonusStreakHand : public Hands::Hand {
public:
  void Awake() override;
  std::int32_t GetMultiplier(bool isBetMax) const override;
  std::vector<std::int32_t> GetMultipliers() const;

  VLBonusStreakMultiplierQueue* MultiplierQueue() const { return queue_; }

private:
  VLBonusStreakMultiplierQueue* queue_ = nullptr;
};
