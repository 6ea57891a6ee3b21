/*
 * Turns dealt poker hands into target cards for the reels and reads them back as a table of
 * evaluation indexes. The symbol map is shared state: it takes its size from the live reels
 * manager, the hands are written into it card by card, and the extended manager reads it without
 * changing it. The map must therefore be built after the reels exist and before hands are written,
 * because writing into an empty map stores nothing.
 */
#include "poker/games/reels/st_slot_system_manager.h"

#include <string>

#include "poker/core/card.h"
#include "poker/games/reels/st_reels_manager.h"
#include "poker/round/hand.h"
#include "shell/log_manager.h"

// Clears the pointer only while it still names this object, so a manager destroyed after another
// was published does not withdraw the newer one.
void STSlotSystemManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

// Replaces the whole map, so a repeated call drops every card set before. Without a reels manager,
// or with a null first reel, at least one dimension is 0 and no entry can be stored.
void STSlotSystemManager::InitializeSymbolMap() {
  const STReelsManager* manager = STReelsManager::GetInstance();
  const int reels = manager ? static_cast<int>(manager->reels.size()) : 0;
  const int segments = reels > 0 && manager->reels.front() ? static_cast<int>(manager->reels.front()->segments.size()) : 0;
  symbolMap = STSymbolMap(reels, segments);
}

void STSlotSystemManager::SetSymbolMap(const std::vector<Hands::Hand*>& hands) {
  for (const Hands::Hand* hand : hands)
    if (hand) SetSymbolMapForHand(*hand);
}

void STSlotSystemManager::SetSymbolMapForHand(const Hands::Hand& hand) {
  const int row = GetRowIndexForHand(hand.Index);
  if (row < 0) return;
  // A card's position in the hand is its reel: the third card of hand 1 goes to entry (2, 2).
  // Surplus cards are ignored, and a null card leaves the earlier entry in place.
  for (int reel = 0; reel < symbolMap.GetReelDimension() && reel < static_cast<int>(hand.Cards.size()); ++reel)
    if (const Card* card = hand.Cards[static_cast<std::size_t>(reel)].get())
      symbolMap.SetSymbol(STSymbol(card->Eval), reel, row);
}

int STSlotSystemManager::GetRowIndexForHand(int handIndex) {
  switch (handIndex) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 0;
    default:
      LogManager::LogError(std::to_string(handIndex) + " not defined");
      return -1;
  }
}

STExtendedSystemManager* STExtendedSystemManager::GetInstance() {
  // The cast of a null pointer is null, so this also covers the time when no manager is published.
  return dynamic_cast<STExtendedSystemManager*>(STSlotSystemManager::GetInstance());
}

std::vector<std::vector<int>> STExtendedSystemManager::GetSymbolTable() const {
  std::vector<std::vector<int>> table(kTableSize);
  for (int segment = 0; segment < kTableSize && segment < symbolMap.GetSegmentDimension(); ++segment) {
    std::vector<int>& row = table[static_cast<std::size_t>(segment)];
    row.assign(kTableSize, 0);
    for (int reel = 0; reel < kTableSize && reel < symbolMap.GetReelDimension(); ++reel) {
      const STSymbolMap::Entry entry = symbolMap.GetSymbol(reel, segment);
      // Reading a map before it is filled would otherwise hand out a card nobody dealt.
      if (!entry) {
        LogManager::LogError("Symbol map entry " + std::to_string(reel) + "," + std::to_string(segment) + " is not set");
        continue;
      }
      row[static_cast<std::size_t>(reel)] = entry->GetSymbol();
    }
  }
  return table;
}

std::vector<int> STExtendedSystemManager::GetSymbolRow(int index) const {
  if (index < 0 || index >= kTableSize) return {};
  // Builds the full table for a single row, so unset entries in the other rows are logged as well.
  return GetSymbolTable()[static_cast<std::size_t>(index)];
}
