#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/event.h"
#include "engine/formats.h"
#include "services/gameserver/contest_data.h"

// The player's sessions left for the current contest, granted once a rolling day and topped up
// by buying entries for coins. Main thread only.
class ContestEntries {
public:
  static constexpr const char* StoredKey = "contest_entries";

  std::int32_t NumEntries = 0;
  // When the entries were last granted: 100-ns ticks of the UTC time since 0001-01-01.
  std::int64_t TimeAwardedTicks = 0;
  std::string ContestID;

  engine::DateTime TimeAwarded() const;

  // The cached record, else the stored one; none when nothing is stored or it cannot be read.
  static std::optional<ContestEntries> GetCurrent();
  // Caches, announces, then stores the record.
  static void SetCurrent(const ContestEntries& entries);
  static engine::Event<const ContestEntries&>& OnCurrentEntriesChanged();

  static void ResetForTests();
};

// Keeps the entries in step with the contest the controller announces.
class ContestEntryController {
public:
  static void Init();
  static void OnContestChange(const ContestData& contest);
  // The daily grant: never loses entries left over, bought ones included.
  static void CheckContestEntries();
  static bool DeductContestEntry();
  static bool CanBuyEntries();
  static bool BuyContestEntry();

  static void ResetForTests();
};
