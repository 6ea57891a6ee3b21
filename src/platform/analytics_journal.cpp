/*
 * Turns each analytics call into one JSON object and appends it to the file of its service. The
 * folder is both the switch and the destination, and two flags beside it keep folder creation and
 * the failure message to once per folder.
 */
#include "platform/analytics_journal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace platform {
namespace {

std::optional<std::filesystem::path>& Folder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

// Set once the folder exists or its failure has been logged, so neither is redone per event.
bool& FolderChecked() {
  static bool checked = false;
  return checked;
}

bool& FailureLogged() {
  static bool logged = false;
  return logged;
}

// One overload per alternative of AnalyticsValue, so a new alternative needs one here and a name
// in KindName. An absent text becomes JSON null.
nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
  struct Visitor {
    nlohmann::ordered_json operator()(std::monostate) const { return nullptr; }
    nlohmann::ordered_json operator()(const std::string& text) const { return text; }
    nlohmann::ordered_json operator()(std::int32_t number) const { return number; }
    nlohmann::ordered_json operator()(std::int64_t number) const { return number; }
    nlohmann::ordered_json operator()(float number) const { return number; }
    nlohmann::ordered_json operator()(double number) const { return number; }
    nlohmann::ordered_json operator()(bool flag) const { return flag; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace

void AnalyticsJournal::SetFolder(std::optional<std::filesystem::path> folder) {
  Folder() = std::move(folder);
  // Both flags describe the old folder; left set, they would keep the new one from being created
  // and its failure from being logged.
  FolderChecked() = false;
  FailureLogged() = false;
}

const char* AnalyticsJournal::KindName(const AnalyticsValue& value) {
  // Indexed by the variant's position, so the order must match AnalyticsValue: an int32 is
  // alternative 2 and gives "int".
  static constexpr const char* names[] = {"null", "text", "int", "long", "single", "double", "bool"};
  return names[value.index()];
}

void AnalyticsJournal::Append(const std::string& service, const std::string& event,
                              const AnalyticsParameters* parameters,
                              const std::vector<std::pair<std::string, AnalyticsValue>>& extra) {
  if (!Folder()) return;
  nlohmann::ordered_json line;
  line["event"] = event;
  // A null pointer is written as null and an empty list as [], which keeps the two calls apart.
  if (parameters) {
    line["parameters"] = nlohmann::ordered_json::array();
    for (const auto& [name, value] : *parameters)
      line["parameters"].push_back({{"name", name}, {"kind", KindName(value)}, {"value", ToJson(value)}});
  } else {
    line["parameters"] = nullptr;
  }
  // Written last, so an extra field named "event" or "parameters" would replace the one above.
  for (const auto& [name, value] : extra) line[name] = ToJson(value);
  if (!FolderChecked()) {
    std::error_code error;
    // The error_code form does not throw; a folder that could not be made shows up when the file
    // fails to open.
    std::filesystem::create_directories(*Folder(), error);
    FolderChecked() = true;
  }
  std::ofstream file(*Folder() / (service + ".jsonl"), std::ios::app);
  if (!file) {
    if (!FailureLogged()) engine::Log::Error("The analytics journal cannot be written in " + Folder()->string());
    FailureLogged() = true;
    return;
  }
  // Without an indent, dump keeps the object on one line and escapes line breaks inside texts.
  file << line.dump() << '\n';
}

}  // namespace platform
