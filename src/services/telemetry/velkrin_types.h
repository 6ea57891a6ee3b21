#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tolvane {

// A text argument of an event; nullopt is the absent text, which services see as no value.
using Text = std::optional<std::string>;

// One value of an event's parameter dictionary: an absent text, a text, a 32-bit or 64-bit
// integer, a single-precision number or a boolean.
using ParamValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, bool>;

// "null", "text", "int", "long", "single" or "bool".
const char* KindName(const ParamValue& value);
// The value as a service writes it in text: integers in decimal, booleans "True"/"False", a
// single in the general format, an absent text as the empty text.
std::string TextOf(const ParamValue& value);
ParamValue FromText(const Text& text);

// An insertion-ordered map from key to value. Setting a key that is present keeps its place.
class ParameterDictionary {
public:
  using Entry = std::pair<std::string, ParamValue>;

  void Set(const std::string& key, ParamValue value);
  const ParamValue* Find(const std::string& key) const;
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
  std::vector<Entry> entries_;
};

// An event's dictionary, shared between the live delivery and its queue entries; may be null.
using Params = std::shared_ptr<const ParameterDictionary>;

Params MakeParams(std::initializer_list<ParameterDictionary::Entry> entries);

enum class EventLevel { PURCHASE = 0, STANDARD = 1, FULL = 2 };

enum class UserLoginMethod { Facebook = 1, Apple = 2, Google = 3, Email = 4, Custom = 5 };

// A service's name for one generic event and its level; a custom action, when present, is run
// in place of the standard send.
struct EventData {
  EventData(std::string eventName, EventLevel level) : eventName(std::move(eventName)), level(level) {}

  std::string eventName;
  EventLevel level;
  std::function<void(const Params&)> functionToExecute;

  bool HasCustomImplmentation() const { return static_cast<bool>(functionToExecute); }
};

// Value texts of the event format.
std::string IntText(std::int64_t value);
// Fixed three decimals, the device culture's separator.
std::string F3Text(float value);
// Fixed two decimals with a decimal point whatever the device culture.
std::string PriceText(float value);
// The general format in the device culture: 7 significant digits for a single, 15 for a double.
std::string NumberText(float value);
std::string NumberText(double value);

}  // namespace Tolvane
