#pragma once

#include <optional>
#include <vector>

// A card of the reel template by its evaluation index (rank + 13 x suit, the joker 52).
class STSymbol {
public:
  explicit STSymbol(int value) : symbol(value) {}
  int GetSymbol() const { return symbol; }

  int symbol = 0;
};

// The target card of every reel (column) and segment (row); entries stay empty until set.
class STSymbolMap {
public:
  using Entry = std::optional<STSymbol>;

  STSymbolMap() = default;
  STSymbolMap(int reels, int segments);

  // An entry outside the map is refused with a log.
  void SetSymbol(const STSymbol& symbol, int reel, int segment);
  // Empty when unset or outside the map.
  Entry GetSymbol(int reel, int segment) const;
  const std::vector<std::vector<Entry>>& GetSymbols() const { return symbolMap; }
  int GetReelDimension() const { return reelDimension; }
  int GetSegmentDimension() const { return segmentDimension; }

  // Indexed reel, then segment.
  std::vector<std::vector<Entry>> symbolMap;
  int reelDimension = 0;
  int segmentDimension = 0;

private:
  bool Contains(int reel, int segment) const;
};
