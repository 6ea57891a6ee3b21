#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/core/pack.h"
#include "poker/core/paytable.h"


// A hand nobody sees: four random cards, then the map's card for them.
class MirevaleSilentHand {
public:
  std::vector<CardPtr> cards;

  void SetPackAndShuffle(Pack pack);
  void DealInitial4Cards();
  void SetMirevale(CardPtr card);

private:
  Pack pack_{false};
};

// The bonus card of the reel screen: while the maximum is bet, a deal may trigger it, and hand 0
// is then dealt from a deck whose fifth card the active paytable's map chooses for its first four.
// One per screen, published while enabled. Main thread only.
class MirevaleBonusBehaviour : public engine::Component {
public:
  static MirevaleBonusBehaviour* _instance() { return instance_; }

  bool MirevaleEnabled() const { return enabled_; }
  bool MirevaleActive() const { return active_; }
  // The active paytable's map is loaded and sound.
  bool Ready() const { return ready_; }
  // A map is being read; it ends, loaded or refused, within a few frames.
  bool Loading() const { return loading_; }
  const std::vector<std::uint8_t>& CachedByteMap() const { return cachedByteMap_; }

  // A prepared deck the next trigger takes instead of building one.
  std::unique_ptr<Pack> BonusPack;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnBetChanged();
  void OnBonusBetChanged(bool enabled);
  void OnPaytableChanged(Paytable* paytable);
  // Called once per deal: whether this deal carries the bonus card.
  bool ShallTrigger();
  // The prepared deck (then cleared), else a new one.
  std::unique_ptr<Pack> GetBonusPack();
  // Four random cards, the map's card for them, then the rest of a 52-card pack shuffled.
  std::unique_ptr<Pack> CreateBonusPack();
  std::vector<CardPtr> GetDealCards();
  // A new 52-card pack in card order without cards of the given codes.
  static std::unique_ptr<Pack> GetPackExcludingCards(const std::vector<CardPtr>& cards);
  MirevaleSilentHand GetRandomHand() const;
  static Pack CreatePack() { return Pack(false); }
  static std::array<int, 4> OrderCardsByAscending(std::array<int, 4> indices);

  // The map as loaded (tests and tools).
  void SetByteMapForTests(std::vector<std::uint8_t> map);
  static void ResetForTests() { instance_ = nullptr; }

private:
  void LoadByteMap(const Paytable& paytable);
  // Loads the map of the screen's first paytable, which may be chosen before or after this starts.
  engine::Routine LoadFirstMap();
  engine::Routine LoadAndStore(Paytable::Family family, int generation);

  static inline MirevaleBonusBehaviour* instance_ = nullptr;
  bool enabled_ = false;
  bool active_ = false;
  bool ready_ = false;
  bool loading_ = false;
  std::vector<std::uint8_t> cachedByteMap_;
  // Loads of earlier paytables that end late must not overwrite the current map.
  int loadGeneration_ = 0;
  engine::Subscription betChanged_;
  engine::Subscription paytableChanged_;
};
