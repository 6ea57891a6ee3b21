#pragma once

#include <cstdint>
#include <string>

// A remote record that switches a prompt dialog on at a stage: {"Enabled": bool, "DisplayStage": int}.
struct RemoteDialogSwitch {
  bool Enabled = false;
  std::int32_t DisplayStage = 0;

  // The record under key; off (stage 0) before remote configuration is up or without a record.
  static RemoteDialogSwitch Read(const std::string& key);
  // As Read, with fallback in place of off.
  static RemoteDialogSwitch Read(const std::string& key, const RemoteDialogSwitch& fallback);
};
