#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "poker/core/paytable.h"
#include "poker/round/hand_eval_audio_strategy.h"

// Per game type, a map from the caller's index to a clip of Evals.
class FamilyTypeMapEvalStrategy : public HandEvalAudioStrategy {
public:
  struct EvalFamilyTypeMap {
    Paytable::FamilyType FamilyType = Paytable::JacksBetter;
    std::vector<std::int32_t> Map;
  };

  std::vector<AudioClipRef> Evals;
  // Scene data; a later record of the same type replaces an earlier one.
  std::vector<EvalFamilyTypeMap> Mapping;

  // Builds the lookup from Mapping.
  void Awake() override;
  // None without an active paytable, for an unmapped type or an index outside the map.
  AudioClipRef GetClip(std::int32_t index, EvalType eval) const override;

private:
  std::map<Paytable::FamilyType, std::vector<std::int32_t>> _map;
};
