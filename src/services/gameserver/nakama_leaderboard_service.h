/*
 * Reads and writes leaderboard records with metadata of a caller-chosen type T. A read resolves
 * the board to an id, lists one page and turns each record into a typed entry; a write resolves
 * the id the same way and sends score, subscore and metadata. Both run inside NakamaService's
 * request wrapper, which supplies the session, and the callback form is a layer over the task
 * form. T has to convert to and from JSON, and for GetLeaderboardUserData it also needs
 * displayName and avatarData members.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/formats.h"
#include "engine/json_text.h"
#include "engine/task.h"
#include "services/gameserver/leaderboard_data.h"
#include "services/gameserver/nakama_service.h"
#include "engine/json_text.h"
#include "shell/game.h"

namespace Data {
// A new value needs its own case in GetLeaderboardKey, which throws for a number it does not know.
enum class Leaderboards : std::int32_t { RoyalFlush = 0, CurrentContest = 1, ContestPastWinners = 2 };
}

template <typename T>
struct SubmitLeaderboardScoreRequest {
  Data::Leaderboards leaderboard = Data::Leaderboards::RoyalFlush;
  std::int64_t Score = 0;
  std::int64_t SubScore = 0;
  // Without a value the record is written with empty metadata text.
  std::optional<T> Metadata{};
};

template <typename T>
struct LeaderboardEntry {
  std::int32_t Rank = 0;
  std::int64_t Score = 0;
  T Metadata{};
  // The record's update time, as the device's local time.
  engine::DateTime time{};
  // The raw record, for fields that have no member here, such as owner_id.
  nlohmann::json record{};
};

template <typename T>
struct LeaderboardResponse {
  // The page as the server sent it: records, owner records, cursors, rank count.
  nlohmann::json Response{};
  // One entry for each record, in the order the server sent them.
  std::vector<LeaderboardEntry<T>> Entries{};
};

// The game server's leaderboards. Every call goes through the safe request wrapper, so none
// fails: a failed write gives false, a failed read no response.
class NakamaLeaderboardService {
public:
  static constexpr const char* RoyalFlushBoard = "ombrisk_royal_flush";
  static constexpr const char* PastWinnersBoard = "ombrisk_tournament_winners";

  // None for the current contest while no contest data is cached.
  static std::optional<std::string> GetLeaderboardKey(Data::Leaderboards leaderboard);

  template <typename T>
  static engine::Task<std::optional<LeaderboardResponse<T>>> GetLeaderboardAsync(Data::Leaderboards leaderboard,
                                                                                 int limit,
                                                                                 std::optional<std::string> cursor);
  // The callback runs on the main thread, with none when the read failed.
  template <typename T>
  static void GetLeaderboard(Data::Leaderboards leaderboard, std::optional<std::string> cursor, int limit,
                             std::function<void(std::optional<LeaderboardResponse<T>>)> callback);
  template <typename T>
  static void GetLeaderboard(Data::Leaderboards leaderboard,
                             std::function<void(std::optional<LeaderboardResponse<T>>)> callback) {
    // Asks for the first page, with at most 20 records.
    GetLeaderboard<T>(leaderboard, std::nullopt, 20, std::move(callback));
  }

  template <typename T>
  static engine::Task<bool> SubmitScore(SubmitLeaderboardScoreRequest<T> req);

  // A metadata record with the player's display name and active picture filled in.
  template <typename T>
  static T GetLeaderboardUserData();

  // The record's score is the time of the win in UTC ticks; the amount travels as text.
  static engine::Task<bool> SubmitRoyalFlush(std::int64_t score, Game game, PokerGameType::Type familyType);

private:
  static std::string DisplayName();
  static engine::Task<nlohmann::json> WriteRecord(const NakamaSession& session, const std::string& id,
                                                  std::int64_t score, std::int64_t subscore,
                                                  const std::optional<nlohmann::json>& metadata);
  // Throws when a record's rank, metadata or update time does not read; the request wrapper turns
  // that into a missing page.
  template <typename T>
  static LeaderboardResponse<T> ResponseFrom(const nlohmann::json& page);
  static engine::DateTime UpdateTimeOf(const nlohmann::json& record);
};

template <typename T>
LeaderboardResponse<T> NakamaLeaderboardService::ResponseFrom(const nlohmann::json& page) {
  LeaderboardResponse<T> response{page, {}};
  // A page without records gives a response with no entries, which callers can tell from a failed
  // read.
  for (const nlohmann::json& record : page.value("records", nlohmann::json::array())) {
    LeaderboardEntry<T> entry;
    // The rank arrives as text. It is required: a missing or non-numeric rank throws out of the
    // loop.
    entry.Rank = static_cast<std::int32_t>(std::stoi(record.at("rank").get<std::string>()));
    try {
      // The score is treated more leniently than the other fields: one that is missing, not a
      // string, not a number or too large for 64 bits becomes 0 and the record stays.
      entry.Score = std::stoll(record.value("score", std::string("0")));
    } catch (const std::exception&) {
      entry.Score = 0;
    }
    // Metadata is JSON text inside the record, so it is parsed separately. A record without any is
    // read as an empty object, and T's own conversion decides whether that is enough.
    entry.Metadata = engine::JsonText::Parse(record.value("metadata", std::string("{}"))).get<T>();
    entry.time = UpdateTimeOf(record);
    entry.record = record;
    response.Entries.push_back(std::move(entry));
  }
  return response;
}

template <typename T>
engine::Task<std::optional<LeaderboardResponse<T>>> NakamaLeaderboardService::GetLeaderboardAsync(
    Data::Leaderboards leaderboard, int limit, std::optional<std::string> cursor) {
  return NakamaService::MakeSafeNakamaRequest<std::optional<LeaderboardResponse<T>>>(
      [leaderboard, limit, cursor](const NakamaSession& session) {
        using Result = std::optional<LeaderboardResponse<T>>;
        const auto id = GetLeaderboardKey(leaderboard);
        // With no board to ask for, the task ends with none and nothing is sent to the server.
        if (!id || id->empty()) return engine::Task<Result>::FromResult(std::nullopt);
        // A record that does not read fails the whole page.
        return engine::Then(NakamaService::Client()->ListLeaderboardRecords(session, *id, {}, limit, cursor.value_or("")),
                            [](const nlohmann::json& page) { return Result(ResponseFrom<T>(page)); });
      });
}

template <typename T>
void NakamaLeaderboardService::GetLeaderboard(Data::Leaderboards leaderboard, std::optional<std::string> cursor,
                                              int limit,
                                              std::function<void(std::optional<LeaderboardResponse<T>>)> callback) {
  // Without a callback nobody would get the page, so no request is made.
  if (!callback) return;
  const auto read = GetLeaderboardAsync<T>(leaderboard, limit, std::move(cursor));
  NakamaService::ContinueWithOnMainThread<std::optional<LeaderboardResponse<T>>>(
      read, [callback](const engine::Task<std::optional<LeaderboardResponse<T>>>& ended) {
        // The fault check comes first, so a faulted task's result is not read. The caller gets
        // none for a fault and for a missing contest alike.
        callback(ended.IsFaulted() ? std::nullopt : ended.Result());
      });
}

template <typename T>
engine::Task<bool> NakamaLeaderboardService::SubmitScore(SubmitLeaderboardScoreRequest<T> req) {
  return NakamaService::MakeSafeNakamaRequest<bool>([req](const NakamaSession& session) {
    const auto id = GetLeaderboardKey(req.leaderboard);
    if (!id || id->empty()) {
      // A missing board is an error for a write, where a read just gives none. The wrapper turns
      // the faulted task into false.
      return engine::Task<bool>::FromException(
          std::make_exception_ptr(std::invalid_argument("no leaderboard for the current contest")));
    }
    std::optional<nlohmann::json> metadata;
    if (req.Metadata) metadata = nlohmann::json(*req.Metadata);
    // The reply's content is not looked at; a write that completes counts as success.
    return engine::Then(WriteRecord(session, *id, req.Score, req.SubScore, metadata),
                        [](const nlohmann::json&) { return true; });
  });
}

// Starts from a default T, so the caller fills in the remaining members, as SubmitRoyalFlush does.
template <typename T>
T NakamaLeaderboardService::GetLeaderboardUserData() {
  T record{};
  record.displayName = DisplayName();
  record.avatarData = ActiveProfilePicture::Get();
  return record;
}
