#pragma once

#include <cstdint>
#include <vector>

#include "economy/xp_level_data.h"
#include "engine/component.h"

// The level table, one row per level in ascending minXp. One instance lives in every scene
// whose code reads the table; it builds its rows when it starts.
class XPLevelProgression : public engine::Component {
public:
  static constexpr int LevelCount = 255;

  XPLevelProgression();
  ~XPLevelProgression() override;

  // The live table, or none (logged) when no table component exists. A table asked for
  // before it started holds a small provisional table until it does.
  static XPLevelProgression* Instance();

  void Start() override;

  int GetLevelNumberForXP(std::int64_t xp) const;
  bool IsXpMaxed(std::int64_t xp) const;
  std::int64_t GetMaxXP() const;
  std::int64_t GetXpRequirementForLevel(int level) const;
  // Points into xpRequirements; nullptr when the level has no row.
  const XPLevelData* GetDataForLevel(int level) const;
  // 0 to 1 within the level the XP falls in.
  float GetLevelUpProgressForXP(std::int64_t xp) const;
  void DefaultLevelProgression();

  std::vector<XPLevelData> xpRequirements;

  static void ResetForTests();
};
