#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// How each desktop sign-in provider ends its next request, as scripts ask ("signin PROVIDER
// OUTCOME"). A provider's desktop stand-in registers the outcomes it knows under its own name.
class ScriptedSignIn {
public:
  // Takes the outcome word; false with an error text for a word the provider does not know.
  using OutcomeSetter = std::function<bool(const std::string& outcome, std::string& error)>;

  static void Register(const std::string& provider, OutcomeSetter setter);
  // False with an error naming the known providers when none is registered under that name.
  static bool SetNext(const std::string& provider, const std::string& outcome, std::string& error);
  static std::vector<std::string> Providers();
  static void ResetForTests();
};

}  // namespace platform
