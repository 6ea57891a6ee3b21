#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/game_type_config.h"
#include "poker/core/paytable.h"
#include "poker/core/round_starter.h"

// Tracks a poker screen's active game type and paytable and announces changes. One per screen;
// the live one is Instance(). Main thread only.
class PaytableController : public engine::Component {
public:
  using PaytableChangedHandler = engine::Event<Paytable*>;
  using GameTypeChangedHandler = engine::Event<Paytable::FamilyType>;

  // Raised after the active paytable changes; a game-type change raises onGameTypeChanged first.
  static inline PaytableChangedHandler onPaytableChanged;
  static inline GameTypeChangedHandler onGameTypeChanged;

  std::vector<GameTypeConfig> gameConfigs;
  // The screen's state machine; not owned, may be null.
  RoundStarter* roundStarter = nullptr;

  // Publishes this controller and stamps every configured paytable with its configuration's type.
  void Awake() override;
  void OnDestroy() override;

  // Selects the first game type and its default paytable, announces both, begins the round.
  void SetDefault();
  void LoadDefaultPaytable(const std::function<void()>& completeCallback = {});
  void LoadGameType(Paytable::FamilyType familyType);
  // Switches to the active configuration's first paytable of this family.
  void LoadPaytable(Paytable::Family family);

  const GameTypeConfig* ActiveConfig() const;
  Paytable* ActivePaytable() const { return activePaytable_; }

  static PaytableController* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }
  // The active paytable of the live controller, or null.
  static Paytable* Active();
  // The category that counts as the top award (jackpots, statistics): the natural royal for
  // wild and joker families, the royal otherwise.
  static EvalType TopAwardEval();

private:
  void AnnounceGameType();
  void BeginRound();

  static inline PaytableController* instance_ = nullptr;
  int activeConfig_ = -1;
  Paytable* activePaytable_ = nullptr;
  bool roundBegun_ = false;
};
