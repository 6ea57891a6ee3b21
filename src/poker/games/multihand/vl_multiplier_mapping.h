#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "poker/core/eval_type.h"
#include "poker/core/paytable.h"

// Results and what each earns, in the order of the paytable rows they came from; a result
// appears once, at its first row, with the value of its last.
template <typename T>
struct VLMultiplierMap {
  std::vector<std::pair<EvalType, T>> entries;

  const T* Find(EvalType eval) const {
    for (const auto& [result, value] : entries)
      if (result == eval) return &value;
    return nullptr;
  }
  void Set(EvalType eval, T value) {
    for (auto& entry : entries)
      if (entry.first == eval) {
        entry.second = std::move(value);
        return;
      }
    entries.emplace_back(eval, std::move(value));
  }
  std::size_t size() const { return entries.size(); }
};

// Turns a paytable into what each of its paying results earns for the next round, from tables
// listed in paytable row order (entry i belongs to row i). Maps are built once per family and
// kept while the component lives.
template <typename T>
class VLMultiplierMapping : public engine::Component {
public:
  using Table = std::vector<T>;
  using Map = VLMultiplierMap<T>;

  virtual std::map<Paytable::FamilyType, Table> WinIndexToMultipliersFamilyMap() const { return {}; }
  // Tables of single pay schedules; these win over the family-type tables.
  virtual std::map<Paytable::Family, Table> WinIndexToMultipliersMap() const { return {}; }

  // The same map object for every paytable of one family. Null, logged and nothing cached when
  // no table covers the paytable or its table is shorter than its rows.
  const Map* GetMappingFor(const Paytable& paytable);

private:
  std::map<Paytable::Family, std::unique_ptr<Map>> cachedMapping_;
};

extern template class VLMultiplierMapping<std::int32_t>;

// The hand games' tables.
class VLSingleMultiplierMapping : public VLMultiplierMapping<std::int32_t> {
public:
  std::map<Paytable::FamilyType, Table> WinIndexToMultipliersFamilyMap() const override;
  std::map<Paytable::Family, Table> WinIndexToMultipliersMap() const override;
};
