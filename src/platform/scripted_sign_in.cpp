/*
 * Routes a scripted sign-in outcome to its provider through one process-wide map from provider
 * name to setter. The map is built on first use, so a provider may register at any time.
 */
#include "platform/scripted_sign_in.h"

#include <map>

namespace platform {
namespace {

std::map<std::string, ScriptedSignIn::OutcomeSetter>& Setters() {
  static std::map<std::string, ScriptedSignIn::OutcomeSetter> setters;
  return setters;
}

}  // namespace

void ScriptedSignIn::Register(const std::string& provider, OutcomeSetter setter) {
  // Registering a name again replaces its earlier setter.
  Setters()[provider] = std::move(setter);
}

bool ScriptedSignIn::SetNext(const std::string& provider, const std::string& outcome, std::string& error) {
  const auto found = Setters().find(provider);
  if (found == Setters().end()) {
    error = "signin knows no provider '" + provider + "'; known:";
    for (const auto& name : Providers()) error += " " + name;
    return false;
  }
  // The provider judges the word; its verdict and error text pass back unchanged.
  return found->second(outcome, error);
}

std::vector<std::string> ScriptedSignIn::Providers() {
  std::vector<std::string> names;
  for (const auto& [name, setter] : Setters()) names.push_back(name);
  return names;
}

void ScriptedSignIn::ResetForTests() { Setters().clear(); }

}  // namespace platform
