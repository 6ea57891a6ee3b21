#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine.h"
#include "engine/task.h"

class WebTransport;

// A game-server session: the two tokens and what their payloads say. A token that cannot be
// read counts as expired, so it is refreshed or replaced rather than trusted.
class NakamaSession {
public:
  static NakamaSession Restore(std::string authToken, std::string refreshToken);

  const std::string& AuthToken() const { return authToken_; }
  const std::string& RefreshToken() const { return refreshToken_; }
  const std::string& UserId() const { return userId_; }
  const std::string& Username() const { return username_; }
  // Seconds since 1970 UTC; 0 when unreadable.
  std::int64_t ExpireTime() const { return expireTime_; }
  std::int64_t RefreshExpireTime() const { return refreshExpireTime_; }
  // Against the engine's clock.
  bool IsExpired() const;
  bool IsRefreshExpired() const;

private:
  std::string authToken_;
  std::string refreshToken_;
  std::string userId_;
  std::string username_;
  std::int64_t expireTime_ = 0;
  std::int64_t refreshExpireTime_ = 0;
};

// The payload of a signed token, or none when it is not one.
std::optional<nlohmann::json> DecodeTokenPayload(const std::string& token);

// A refused or failed call. Status 0: no answer (unreachable, timed out, refused address).
class NakamaApiError : public std::runtime_error {
public:
  NakamaApiError(long status, const std::string& message) : std::runtime_error(message), status_(status) {}
  long Status() const { return status_; }

private:
  long status_;
};

struct NakamaClientSettings {
  std::string scheme = "https";
  std::string host;
  int port = 443;
  // Sent only as the user name of the login calls' basic authorisation.
  std::string serverKey;
  // Every call ends by then, so a hung server never holds its callers.
  long timeoutSeconds = 10;
};

// The game server's REST interface. Calls return tasks completed on the main thread; requests
// move on each frame while any is in flight. Bodies, tokens and keys never reach the log.
class NakamaClient {
public:
  explicit NakamaClient(NakamaClientSettings settings);
  ~NakamaClient();
  NakamaClient(const NakamaClient&) = delete;
  NakamaClient& operator=(const NakamaClient&) = delete;

  const NakamaClientSettings& Settings() const { return settings_; }

  engine::Task<NakamaSession> AuthenticateCustom(const std::string& id, bool create);
  // sync: the server imports the player's Facebook friends.
  engine::Task<NakamaSession> AuthenticateFacebook(const std::string& token, bool create, bool sync);
  engine::Task<NakamaSession> SessionRefresh(const NakamaSession& session);
  engine::Task<void> LinkFacebook(const NakamaSession& session, const std::string& token, bool sync);
  engine::Task<NakamaSession> AuthenticateApple(const std::string& token, bool create);
  engine::Task<NakamaSession> AuthenticateGoogle(const std::string& token, bool create);
  engine::Task<void> LinkApple(const NakamaSession& session, const std::string& token);
  engine::Task<void> LinkGoogle(const NakamaSession& session, const std::string& token);
  engine::Task<void> LinkCustom(const NakamaSession& session, const std::string& id);
  // The account of the session: its user and its custom id ("custom_id").
  engine::Task<nlohmann::json> GetAccount(const NakamaSession& session);

  // Scores travel as decimal text, as the server's 64-bit fields do; empty metadata is left out.
  engine::Task<nlohmann::json> WriteLeaderboardRecord(const NakamaSession& session, const std::string& leaderboardId,
                                                      std::int64_t score, std::int64_t subscore,
                                                      const std::string& metadata);
  engine::Task<nlohmann::json> ListLeaderboardRecords(const NakamaSession& session, const std::string& leaderboardId,
                                                      const std::vector<std::string>& ownerIds, int limit,
                                                      const std::string& cursor = {});
  engine::Task<nlohmann::json> ListTournaments(const NakamaSession& session, int categoryStart, int categoryEnd,
                                               std::optional<std::int64_t> startTime,
                                               std::optional<std::int64_t> endTime, int limit,
                                               const std::string& cursor = {});
  engine::Task<void> JoinTournament(const NakamaSession& session, const std::string& tournamentId);
  engine::Task<nlohmann::json> WriteTournamentRecord(const NakamaSession& session, const std::string& tournamentId,
                                                     std::int64_t score, std::int64_t subscore,
                                                     const std::string& metadata);
  engine::Task<nlohmann::json> ListTournamentRecords(const NakamaSession& session, const std::string& tournamentId,
                                                     const std::vector<std::string>& ownerIds, int limit,
                                                     const std::string& cursor = {});
  // The payload goes out as a JSON string, the reply's payload comes back as the text it held.
  engine::Task<std::string> Rpc(const NakamaSession& session, const std::string& id, const std::string& payload);

  int InFlight() const;

private:
  struct Call;
  engine::Task<nlohmann::json> Send(Call call);
  engine::Task<NakamaSession> Authenticate(Call call);
  std::string Url(const std::string& path, const std::vector<std::pair<std::string, std::string>>& query) const;
  void KeepStepping();

  NakamaClientSettings settings_;
  std::unique_ptr<WebTransport> transport_;
  engine::RoutineHandle stepper_;
};

// A path segment with every reserved character percent-encoded.
std::string EncodePathSegment(const std::string& segment);
