#pragma once

#include <string>

namespace engine {

// The device's culture as far as texts for services need it: its name, decimal separator and
// the ISO currency symbol of its region. The desktop reports en-US; tests set others.
struct CultureInfo {
  std::string name = "en-US";
  char decimalSeparator = '.';
  std::string regionCurrency = "USD";
};

class Culture {
public:
  static const CultureInfo& Current();
  static void SetCurrent(CultureInfo culture);
  // An en-US number text with the current culture's decimal separator in place of ".".
  static std::string Localise(std::string invariantNumber);
  static void ResetForTests();
};

}  // namespace engine
