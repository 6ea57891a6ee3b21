/*
 * Keeps one SettingsEvents in a function-local static, empty until Create is called; Create
 * destroys the previous carrier, so a pointer from Instance must not be kept across it.
 */
#include "lobby/settings_events.h"

#include <memory>

namespace {

std::unique_ptr<SettingsEvents>& Current() {
  static std::unique_ptr<SettingsEvents> carrier;
  return carrier;
}

}  // namespace

SettingsEvents* SettingsEvents::Instance() { return Current().get(); }

SettingsEvents& SettingsEvents::Create() {
  Current() = std::make_unique<SettingsEvents>();
  return *Current();
}

void SettingsEvents::ResetForTests() { Current().reset(); }
