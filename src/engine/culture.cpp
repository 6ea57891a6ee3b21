/*
 * Holds one process-wide culture in a function-local static and writes number texts with its
 * decimal separator.
 */
#include "engine/culture.h"

#include <algorithm>

namespace engine {
namespace {

CultureInfo& Slot() {
  static CultureInfo culture;
  return culture;
}

}  // namespace

const CultureInfo& Culture::Current() { return Slot(); }

void Culture::SetCurrent(CultureInfo culture) { Slot() = std::move(culture); }

std::string Culture::Localise(std::string invariantNumber) {
  // With ',' set, "1.500" becomes "1,500"; a text without '.' returns unchanged.
  std::replace(invariantNumber.begin(), invariantNumber.end(), '.', Slot().decimalSeparator);
  return invariantNumber;
}

void Culture::ResetForTests() { Slot() = CultureInfo{}; }

}  // namespace engine
