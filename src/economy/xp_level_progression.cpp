/*
 * Answers level questions from a table of XP thresholds and finds the table for callers that hold
 * no reference. Constructors and destructors keep a registry of live tables, from which Instance
 * picks and remembers one. The lookups depend on ascending minXp, and some also on rows numbered
 * from 1, as the built table has them.
 */
#include "economy/xp_level_progression.h"

#include <algorithm>

#include "economy/create_level_progression_algorithmically.h"
#include "shell/log_manager.h"

namespace {

struct Tables {
  // In order of construction; not owned.
  std::vector<XPLevelProgression*> live;
  XPLevelProgression* cached = nullptr;
};

Tables& Registry() {
  static Tables tables;
  return tables;
}

}  // namespace

XPLevelProgression::XPLevelProgression() { Registry().live.push_back(this); }

XPLevelProgression::~XPLevelProgression() {
  auto& registry = Registry();
  std::erase(registry.live, this);
  // Without this, Instance would hand out a dangling pointer. The next call picks the oldest table
  // left.
  if (registry.cached == this) registry.cached = nullptr;
}

XPLevelProgression* XPLevelProgression::Instance() {
  auto& registry = Registry();
  if (registry.cached) return registry.cached;
  if (registry.live.empty()) {
    LogManager::LogError("No XPLevel object in scene!");
    return nullptr;
  }
  XPLevelProgression* table = registry.live.front();
  // Only an empty table is filled, because DefaultLevelProgression appends.
  if (table->xpRequirements.empty()) table->DefaultLevelProgression();
  registry.cached = table;
  return table;
}

void XPLevelProgression::Start() {
  // Replaces provisional rows too, so row pointers taken before Start no longer hold.
  xpRequirements = CreateLevelProgressionAlgorithmically::ReturnDefaultLevelData(LevelCount);
}

int XPLevelProgression::GetLevelNumberForXP(std::int64_t xp) const {
  // The first row beyond the XP is one level too far: 29 XP stops at level 3's 30 and gives 2.
  for (const auto& row : xpRequirements)
    if (row.minXp > xp) return row.levelNumber - 1;
  return static_cast<int>(xpRequirements.size());
}

bool XPLevelProgression::IsXpMaxed(std::int64_t xp) const {
  return !xpRequirements.empty() && xp >= xpRequirements.back().minXp;
}

std::int64_t XPLevelProgression::GetMaxXP() const {
  return xpRequirements.empty() ? 0 : xpRequirements.back().minXp;
}

std::int64_t XPLevelProgression::GetXpRequirementForLevel(int level) const {
  // The range is checked before the cast, which would turn a negative level into a huge index.
  if (level >= 1 && static_cast<std::size_t>(level) <= xpRequirements.size())
    return xpRequirements[static_cast<std::size_t>(level - 1)].minXp;
  LogManager::LogError("Error. No XP requirements fro that level");
  return 0;
}

const XPLevelData* XPLevelProgression::GetDataForLevel(int level) const {
  const auto found = std::find_if(xpRequirements.begin(), xpRequirements.end(),
                                  [level](const XPLevelData& row) { return row.levelNumber == level; });
  return found == xpRequirements.end() ? nullptr : &*found;
}

float XPLevelProgression::GetLevelUpProgressForXP(std::int64_t xp) const {
  if (IsXpMaxed(xp)) return 1.0f;
  const XPLevelData* current = nullptr;
  const XPLevelData* next = nullptr;
  for (const auto& row : xpRequirements) {
    if (row.minXp > xp) {
      next = &row;
      break;
    }
    current = &row;
  }
  if (!current) return 0.0f;
  if (!next) return 1.0f;
  // The divisor is above zero, since next starts above xp and current does not. With 530 XP
  // between 230 and 830 this is 300 / 600 = 0.5.
  return static_cast<float>(xp - current->minXp) / static_cast<float>(next->minXp - current->minXp);
}

void XPLevelProgression::DefaultLevelProgression() {
  xpRequirements.emplace_back(0, 10, "0");
  xpRequirements.emplace_back(1, 20, "1");
  xpRequirements.emplace_back(2, 50, "2");
  xpRequirements.emplace_back(3, 100, "3");
}

// Live tables stay registered; only the remembered choice is dropped.
void XPLevelProgression::ResetForTests() { Registry().cached = nullptr; }
