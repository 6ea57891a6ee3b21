/*
 * Converts event parameter values to text and keeps them in a small dictionary that remembers
 * insertion order. The dictionary scans its entries one by one, which preserves order without a
 * second index and suits short lists. Among the number helpers, F3Text and NumberText pass through
 * the device culture, while IntText, PriceText and TextOf do not.
 */
#include "services/telemetry/velkrin_types.h"

#include <algorithm>

#include "engine/culture.h"
#include "engine/formats.h"

namespace Tolvane {

const char* KindName(const ParamValue& value) {
  // Follows the order of ParamValue's alternatives: an std::int64_t has index 3 and gives "long".
  // A type added to or moved within the variant needs the same change here.
  static constexpr const char* names[] = {"null", "text", "int", "long", "single", "bool"};
  return names[value.index()];
}

std::string TextOf(const ParamValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(float number) const { return engine::Format::General(number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  };
  return std::visit(Visitor{}, value);
}

ParamValue FromText(const Text& text) {
  if (!text) return std::monostate{};
  return *text;
}

void ParameterDictionary::Set(const std::string& key, ParamValue value) {
  const auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.first == key; });
  if (at != entries_.end())
    at->second = std::move(value);
  else
    entries_.emplace_back(key, std::move(value));
}

// The pointer leads into the entry vector, so a later Set that appends can invalidate it. A key
// stored with an absent text still gives a non-null pointer.
const ParamValue* ParameterDictionary::Find(const std::string& key) const {
  const auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.first == key; });
  return at == entries_.end() ? nullptr : &at->second;
}

// Goes through Set, so a key listed twice keeps its first place and takes its last value.
Params MakeParams(std::initializer_list<ParameterDictionary::Entry> entries) {
  auto dictionary = std::make_shared<ParameterDictionary>();
  for (const auto& [key, value] : entries) dictionary->Set(key, value);
  return dictionary;
}

std::string IntText(std::int64_t value) { return std::to_string(value); }

std::string F3Text(float value) { return engine::Culture::Localise(engine::Format::Fixed(value, 3)); }

std::string PriceText(float value) { return engine::Format::Fixed(value, 2); }

std::string NumberText(float value) { return engine::Culture::Localise(engine::Format::General(value)); }

std::string NumberText(double value) { return engine::Culture::Localise(engine::Format::General(value)); }

}  // namespace Tolvane
