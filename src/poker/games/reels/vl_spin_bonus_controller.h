#pragma once

#include <cstdint>
#include <map>

#include "poker/games/multihand/vl_bonus_controller.h"
#include "poker/games/multihand/vl_multiplier_mapping.h"

// The Varnel reel game's next-hand multipliers: at the whole maximum bet each Idle after a
// round queues, on every played line of every hand, the multiplier that line's result earned
// (1 for a line that did not win); the next deal makes them current.
class VLSpinBonusController : public VL::VLGenericBonusController<std::int32_t> {
public:
  // The live controller when it is one of these, else null.
  static VLSpinBonusController* Instance();

  void PlayMultiplierAudio() override;
  void OnActiveIdle(bool firstIdle) override;
  // Per played line, the multiplier the line's result earned; 1 for a line that did not win.
  std::vector<std::int32_t> EarnedByRound(const VLMultiplierQueue& queue) const override;
};

// The reel game's tables: the hand game's lists of game types 0 to 7, no joker types and no
// single-schedule tables.
class VLSpinMultiplierMapping : public VLMultiplierMapping<std::int32_t> {
public:
  std::map<Paytable::FamilyType, Table> WinIndexToMultipliersFamilyMap() const override;
};
