#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One sibling app in the remote cross-promotion list.
struct MoreGamesToggle {
  std::string Name;
  bool Active = false;
};

// Absent fields keep their defaults; a field of the wrong kind is a read error.
inline void from_json(const nlohmann::json& json, MoreGamesToggle& toggle) {
  toggle.Name = json.value("Name", std::string{});
  toggle.Active = json.value("Active", false);
}
