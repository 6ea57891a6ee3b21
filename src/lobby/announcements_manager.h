#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Routine;
}

// One item of a publication.
struct AnnouncementContent {
  std::string iconType;
  std::string description;
};

// A publication in remote configuration ("announcement"): a larger timestamp is a newer one.
struct AnnouncementData {
  std::int32_t timestamp = 0;
  // None when the record has no "contents".
  std::optional<std::vector<AnnouncementContent>> contents;
};

// Throws on a record that is not an object or whose fields have the wrong type.
void from_json(const nlohmann::json& json, AnnouncementContent& content);
void from_json(const nlohmann::json& json, AnnouncementData& data);

// The lobby's news from remote configuration: shown once per publication in a queued dialog,
// after start-up (or after the daily bonus, when one is due), and whenever the menu asks.
class AnnouncementsManager : public engine::Component {
public:
  static constexpr const char* kRemoteKey = "announcement";
  static constexpr const char* kFeature = "announcements";

  static AnnouncementsManager* Instance() { return instance_; }
  // Queues the dialog with the current record; skipCheck (the menu) opens it whatever was seen
  // before. Does nothing without a manager.
  static void ShowAnnouncement(bool skipCheck);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  const std::optional<AnnouncementData>& AnnouncementRecord() const { return announcementData; }
  bool RemoteConfigFetched() const { return remoteConfigFetched; }

private:
  void OnConfigFetched();
  // Whether the automatic showing may open this record.
  bool ShouldShow() const;
  void Show(bool skipCheck) const;
  engine::Routine ShowOnStartUp();

  static inline AnnouncementsManager* instance_ = nullptr;
  std::optional<AnnouncementData> announcementData;
  bool remoteConfigFetched = false;
  engine::Subscription fetched_;
  engine::Subscription afterBonus_;
  // The daily bonus has shown the news this run, so the start-up showing is not needed.
  bool shownAfterBonus_ = false;
};
