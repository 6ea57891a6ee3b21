#pragma once

#include <vector>

#include "engine/component.h"
#include "poker/games/reels/st_symbol_map.h"

namespace Hands {
class Hand;
}

// Fills the reel template's symbol map from the poker hands and fixes which row shows which
// hand: hand 0 the middle row, hand 1 the bottom, hand 2 the top. Published at creation.
class STSlotSystemManager : public engine::Component {
public:
  STSymbolMap symbolMap;

  static STSlotSystemManager* GetInstance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override { instance_ = this; }
  void OnDestroy() override;
  // Builds the empty map to the reels manager's reels and its first reel's segments.
  void Start() override { InitializeSymbolMap(); }

  void InitializeSymbolMap();
  // Each hand's cards on its row, in hand order; a hand without a row writes nothing.
  void SetSymbolMap(const std::vector<Hands::Hand*>& hands);
  void SetSymbolMapForHand(const Hands::Hand& hand);
  const STSymbolMap& GetSymbolMap() const { return symbolMap; }

  // The segment index that shows a hand; -1 (logged) for a hand beyond the third.
  static int GetRowIndexForHand(int handIndex);

private:
  static inline STSlotSystemManager* instance_ = nullptr;
};

// The system manager that also reads its map as a table of rows.
class STExtendedSystemManager : public STSlotSystemManager {
public:
  static constexpr int kTableSize = 5;

  // Null when the published system manager is not an extended one.
  static STExtendedSystemManager* GetInstance();

  // Five rows; row s holds five symbols, entry r that of map entry (r, s); rows past the map's
  // segments are empty, entries past its reels 0. An unset entry reads 0 and is logged.
  virtual std::vector<std::vector<int>> GetSymbolTable() const;
  // Empty past the table.
  virtual std::vector<int> GetSymbolRow(int index) const;
};
