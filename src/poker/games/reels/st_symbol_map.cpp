/*
 * Keeps a grid of optional cards, sized at construction, and checks both indexes before each read
 * or write. The check looks only at the stored dimensions, so these must stay equal to the real
 * vector sizes.
 */
#include "poker/games/reels/st_symbol_map.h"

#include <string>

#include "shell/log_manager.h"

// Negative counts become 0: (-1, 3) yields no reels but a segment dimension of 3, and every lookup
// then fails the bounds check.
STSymbolMap::STSymbolMap(int reels, int segments)
    : symbolMap(static_cast<std::size_t>(reels > 0 ? reels : 0),
                std::vector<Entry>(static_cast<std::size_t>(segments > 0 ? segments : 0))),
      reelDimension(reels > 0 ? reels : 0),
      segmentDimension(segments > 0 ? segments : 0) {}

bool STSymbolMap::Contains(int reel, int segment) const {
  return reel >= 0 && reel < reelDimension && segment >= 0 && segment < segmentDimension;
}

void STSymbolMap::SetSymbol(const STSymbol& symbol, int reel, int segment) {
  if (!Contains(reel, segment)) {
    LogManager::LogError("Symbol map has no entry " + std::to_string(reel) + "," + std::to_string(segment));
    return;
  }
  symbolMap[static_cast<std::size_t>(reel)][static_cast<std::size_t>(segment)] = symbol;
}

STSymbolMap::Entry STSymbolMap::GetSymbol(int reel, int segment) const {
  if (!Contains(reel, segment)) return std::nullopt;
  return symbolMap[static_cast<std::size_t>(reel)][static_cast<std::size_t>(segment)];
}
