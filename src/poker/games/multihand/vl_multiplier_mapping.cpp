/*
 * Turns hand-written multiplier lists into a lookup from hand result to next-hand multiplier for a
 * given paytable. A list for the exact family is preferred over the one for its type, and the
 * finished map is cached by family. Lists are matched to paytable rows by position, so their order
 * must follow the rows.
 */
#include "poker/games/multihand/vl_multiplier_mapping.h"

#include <fmt/format.h>

#include "engine/log.h"

// The cache owns the returned map, so callers must not delete it. Failures return null and are not
// cached, so each further call logs again. Paytables of one family share the map built from the
// first one's rows.
template <typename T>
const typename VLMultiplierMapping<T>::Map* VLMultiplierMapping<T>::GetMappingFor(const Paytable& paytable) {
  if (const auto cached = cachedMapping_.find(paytable.family); cached != cachedMapping_.end())
    return cached->second.get();
  Table table;
  bool found = false;
  const auto byFamily = WinIndexToMultipliersMap();
  if (const auto entry = byFamily.find(paytable.family); entry != byFamily.end()) {
    table = entry->second;
    found = true;
  } else {
    const auto byType = WinIndexToMultipliersFamilyMap();
    if (const auto typeEntry = byType.find(paytable.familyType); typeEntry != byType.end()) {
      // Copied because byType is local to this block.
      table = typeEntry->second;
      found = true;
    }
  }
  const std::string name = Paytable::GetFamilyName(paytable.family);
  if (!found) {
    engine::Log::Error(fmt::format("No next-hand multipliers for paytable {} (game type {})", name,
                                   static_cast<int>(paytable.familyType)));
    return nullptr;
  }
  // A short list is refused, since the loop below reads one entry per row. Extra entries are
  // ignored.
  if (table.size() < paytable.paytableItems.size()) {
    engine::Log::Error(fmt::format("Next-hand multipliers for {} cover {} of its {} rows", name, table.size(),
                                   paytable.paytableItems.size()));
    return nullptr;
  }
  auto map = std::make_unique<Map>();
  for (std::size_t i = 0; i < paytable.paytableItems.size(); ++i) map->Set(paytable.paytableItems[i].eval, table[i]);
  const Map* result = map.get();
  cachedMapping_[paytable.family] = std::move(map);
  return result;
}

// The template's body is in this source file, so each further value type needs its own
// instantiation line here to link.
template class VLMultiplierMapping<std::int32_t>;

// Entry i belongs to paytable row i: with the nine-entry jacks list, row 3 gets 12 and row 8 gets
// 2. Adding or moving a paytable row means changing the list too.
std::map<Paytable::FamilyType, VLSingleMultiplierMapping::Table> VLSingleMultiplierMapping::WinIndexToMultipliersFamilyMap()
    const {
  using P = Paytable;
  const Table jacks{2, 2, 2, 12, 11, 7, 4, 3, 2};
  const Table bonus{2, 2, 2, 2, 2, 12, 10, 8, 4, 3, 2};
  const Table doubleDouble{2, 2, 2, 2, 2, 2, 2, 12, 10, 8, 4, 3, 2};
  const Table joker{2, 2, 2, 2, 2, 7, 6, 5, 4, 3, 2};
  // Each type holds its own copy, so a change to one list leaves its partner alone.
  return {
      {P::JacksBetter, jacks},
      {P::Bonus, bonus},
      {P::BonusDeluxe, jacks},
      {P::DoubleBonus, bonus},
      {P::DoubleDoubleBonus, doubleDouble},
      {P::TripleDoubleBonus, doubleDouble},
      {P::DeucesWild, {2, 2, 2, 2, 12, 7, 5, 5, 3, 2}},
      {P::DeucesWildBonus, {2, 2, 2, 2, 2, 2, 3, 12, 7, 6, 4, 3, 2}},
      {P::JokerPokerKB, joker},
      {P::JokerPoker2P, joker},
      {P::JokerPoker2PAC, joker},
  };
}

// This family's list is used instead of its type's. It differs from doubleDouble in one place,
// entry 8, with 9 in place of 10.
std::map<Paytable::Family, VLSingleMultiplierMapping::Table> VLSingleMultiplierMapping::WinIndexToMultipliersMap() const {
  return {{Paytable::F7SF0, {2, 2, 2, 2, 2, 2, 2, 12, 9, 8, 4, 3, 2}}};
}
