/*
 * Finds a clip in two steps: the active paytable's family type selects an index list, and the
 * entry at the caller's index selects a position in Evals. The lookup is filled in Awake, so later
 * changes to Mapping have no effect until it runs again.
 */
#include "poker/round/family_type_map_eval_strategy.h"

#include "poker/core/paytable_controller.h"

void FamilyTypeMapEvalStrategy::Awake() {
  _map.clear();
  for (const auto& record : Mapping) _map[record.FamilyType] = record.Map;
}

AudioClipRef FamilyTypeMapEvalStrategy::GetClip(std::int32_t index, EvalType) const {
  const Paytable* paytable = PaytableController::Active();
  if (!paytable || index < 0) return nullptr;
  const auto found = _map.find(paytable->familyType);
  if (found == _map.end()) return nullptr;
  const auto& map = found->second;
  if (static_cast<std::size_t>(index) >= map.size()) return nullptr;
  const std::int32_t clip = map[static_cast<std::size_t>(index)];
  if (clip < 0 || static_cast<std::size_t>(clip) >= Evals.size()) return nullptr;
  return Evals[static_cast<std::size_t>(clip)];
}
