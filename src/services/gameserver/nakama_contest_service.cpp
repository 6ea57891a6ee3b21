/*
 * Runs poker contests on top of the game server's tournaments: it finds the current one, submits
 * scores and checks and claims prizes. Each request goes through
 * NakamaService::MakeSafeNakamaRequest, which supplies the session, and its outcome reaches the
 * callback through ContinueWithOnMainThread. Failures do not reach callers as errors: they get
 * nullopt, or 0 for a score. A contest is JSON text inside a tournament's metadata and is checked
 * by WhyUnplayable before anyone sees it. That check needs the game catalog, so ConnectGameCatalog
 * must be called first or each contest is refused.
 */
#include "services/gameserver/nakama_contest_service.h"

#include <climits>
#include <stdexcept>
#include <utility>

#include "engine/clock.h"
#include "engine/log.h"
#include "shell/poker_game_type.h"
#include "services/gameserver/nakama_service.h"
#include "services/web/federated_user_system.h"
#include "engine/json_text.h"

using Json = nlohmann::ordered_json;

namespace {

// Replaces any failure with the fallback and does not log it, so callers cannot tell an error from
// an empty result. T has to be named at the call, since it cannot be deduced from std::nullopt. An
// empty callback is allowed.
template <typename T>
void Deliver(const engine::Task<T>& task, std::function<void(T)> callback, T fallback) {
  NakamaService::ContinueWithOnMainThread<T>(task, [callback, fallback](const engine::Task<T>& ended) {
    if (callback) callback(ended.IsFaulted() ? fallback : ended.Result());
  });
}

std::int64_t UnixSeconds(const engine::DateTime& time) { return time.ToUnixSeconds(); }

}  // namespace

// This is the reach to either side of now, so the search window in GetCurrentContest spans 14
// days.
NakamaContestService::NakamaContestService() : contestLength_(engine::TimeSpan::FromDays(7)) {}

bool NakamaContestService::IsInitialised() const { return NakamaService::IsInitialised(); }

void NakamaContestService::Initialise(std::function<void()> callback) {
  // The wrapper lets callers pass an empty callback, which would throw if called directly.
  NakamaService::CallWhenInitialised([callback] {
    if (callback) callback();
  });
  // Raised on each login change, even when CanPlay gives the same value as before, so listeners
  // must cope with repeats. The subscription captures this and is kept in a member, so a second
  // call replaces it.
  loginState_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { OnCanPlayChanged.Raise(CanPlay()); });
}

bool NakamaContestService::IsAvailable() const { return NakamaService::HasValidSession(); }

// Stricter than IsAvailable: a player with a valid session but no Facebook login can reach the
// server but cannot play contests.
bool NakamaContestService::CanPlay() const {
  return IsAvailable() && FederatedUserSystem::IsSignedInto(FederatedUserSystem::SocialLoginProvider::Facebook);
}

// Returns the first reason found, or nullopt when the contest can be played. Zero is fine for
// daily entries, entry price and prizes, where only negatives are refused, but zero hands is not.
std::optional<std::string> NakamaContestService::WhyUnplayable(const ContestData& contest) {
  if (contest.id.empty()) return "it has no id";
  if (contest.contestHands <= 0) return "it allows no hands";
  if (contest.numEntriesPerDay < 0) return "its daily entries are negative";
  if (contest.contestEntryPrice < 0) return "its entry price is negative";
  for (const ContestPrizeData& prize : contest.prizes) {
    if (prize.coins < 0) return "a prize is negative";
  }
  // Valid types run from 0 to kTypeCount - 1.
  if (contest.familyType < 0 || contest.familyType >= PokerGameType::kTypeCount) return "its game type is unknown";
  // The first half asks whether a check is connected at all; calling an empty std::function would
  // throw.
  if (!Catalog() || !Catalog()(static_cast<Game>(contest.game))) return "its game is not in the catalog";
  return std::nullopt;
}

// A static inside the function is built on first use, so connecting a catalog works however early
// it happens. It is shared by all instances and returned by reference so that ConnectGameCatalog
// can assign to it.
NakamaContestService::GameCatalogCheck& NakamaContestService::Catalog() {
  static GameCatalogCheck hasGame;
  return hasGame;
}

void NakamaContestService::ConnectGameCatalog(GameCatalogCheck hasGame) { Catalog() = std::move(hasGame); }

void NakamaContestService::GetCurrentContest(std::function<void(std::optional<ContestData>)> callback) {
  // Both bounds come from one reading of the clock. With now on day 100 the window runs from day
  // 93 to day 107.
  const engine::DateTime now = engine::DateTime::UtcNow();
  const std::int64_t start = UnixSeconds(now - contestLength_);
  const std::int64_t end = UnixSeconds(now + contestLength_);
  const auto found = NakamaService::MakeSafeNakamaRequest<std::optional<ContestData>>(
      [start, end](const NakamaSession& session) {
        // The limit of 1 means a single tournament is looked at. If that one is refused below, the
        // result is no contest; a second one is not tried.
        return engine::Then(
            NakamaService::Client()->ListTournaments(session, ContestCategory, ContestCategory, start, end, 1),
            [](const nlohmann::json& listing) -> std::optional<ContestData> {
              const auto tournaments = listing.value("tournaments", nlohmann::json::array());
              if (tournaments.empty()) return std::nullopt;
              // The metadata is a string that itself holds JSON, so it needs a parse of its own. A
              // tournament without it is read as an empty object.
              const std::string metadata = tournaments[0].value("metadata", std::string("{}"));
              const ContestData contest = engine::JsonText::ParseOrdered(metadata).get<ContestData>();
              if (const auto why = WhyUnplayable(contest)) {
                // The log is the only place where a refused contest differs from none at all, as
                // the caller gets nullopt for both.
                engine::Log::Error("[NakamaContestService] refused the tournament \"" + contest.id + "\": " + *why);
                return std::nullopt;
              }
              return contest;
            });
      });
  NakamaService::ContinueWithOnMainThread<std::optional<ContestData>>(
      found, [callback](const engine::Task<std::optional<ContestData>>& ended) {
        if (ended.IsFaulted()) {
          // An exception_ptr gives up its message only by being rethrown and caught.
          try {
            std::rethrow_exception(ended.Exception());
          } catch (const std::exception& error) {
            engine::Log::Error(std::string("[NakamaContestService] error getting current contest error:\n") + error.what());
          }
        }
        if (callback) callback(ended.IsFaulted() ? std::nullopt : ended.Result());
      });
}

// The player's name goes in twice: at the top level and as the display name inside the metadata,
// next to the picture. The ordered JSON type keeps the keys in the order written here.
std::string NakamaContestService::SubmitPayload(const ContestAddScoreRequest& request) {
  ContestLeaderboardUserData metadata;
  metadata.displayName = request.username;
  metadata.avatarData = request.pictureData;
  return Json{{"score", request.score}, {"id", request.contestId}, {"username", request.username},
              {"metadata", metadata}}
      .dump();
}

void NakamaContestService::SubmitScore(const ContestAddScoreRequest& request,
                                       std::function<void(std::optional<ContestSubmitScoreResponse>)> callback) {
  using Result = std::optional<ContestSubmitScoreResponse>;
  // Both values are copied out because the request is only a reference and may be gone by the time
  // the lambda runs.
  const std::string payload = SubmitPayload(request);
  const std::string contestId = request.contestId;
  const auto submitted = NakamaService::MakeSafeNakamaRequest<Result>([payload, contestId](const NakamaSession& session) {
    // Two calls have to finish in turn, so the task is completed by hand. Each path through the
    // callbacks must set a result or an exception exactly once; a path that set neither would
    // leave the caller waiting.
    engine::TaskCompletionSource<Result> result;
    NakamaService::Client()->Rpc(session, SubmitScoreRpcKey, payload).ContinueWith(
        [result, session, contestId](const engine::Task<std::string>& reply) mutable {
          if (reply.IsFaulted()) {
            result.SetException(reply.Exception());
            return;
          }
          ContestSubmitScoreResponse response;
          // A reply that does not parse into a response must end the task here, as nothing else
          // would complete it.
          try {
            response = engine::JsonText::ParseOrdered(reply.Result()).get<ContestSubmitScoreResponse>();
          } catch (...) {
            result.SetException(std::current_exception());
            return;
          }
          // The player's own standing is only logged, but a failed listing fails the submission.
          NakamaService::Client()->ListTournamentRecords(session, contestId, {session.UserId()}, 1).ContinueWith(
              [result, response](const engine::Task<nlohmann::json>& listing) mutable {
                if (listing.IsFaulted()) {
                  result.SetException(listing.Exception());
                  return;
                }
                engine::Log::Info("[NakamaContestService] standing after submission: " +
                                  listing.Result().value("owner_records", nlohmann::json::array()).dump());
                // The caller gets the response to the submission itself, not the standing fetched
                // after it.
                result.SetResult(response);
              });
        });
    // Returned before either call has ended; the copies of the source in the callbacks keep its
    // state alive until then.
    return result.GetTask();
  });
  Deliver<Result>(submitted, std::move(callback), std::nullopt);
}

void NakamaContestService::CheckForContestAward(std::function<void(std::optional<ContestAwardedPrizeData>)> callback) {
  using Result = std::optional<ContestAwardedPrizeData>;
  const auto award = NakamaService::MakeSafeNakamaRequest<Result>([](const NakamaSession& session) {
    return engine::Then(NakamaService::Client()->Rpc(session, CheckContestAwardRpcKey, ""),
                        [](const std::string& payload) -> Result {
                          // An empty reply means there is no award. It is handled before the
                          // parse, since empty text is not valid JSON.
                          if (payload.empty()) return std::nullopt;
                          const auto prizes =
                              engine::JsonText::ParseOrdered(payload).get<std::vector<ContestAwardedPrizeData>>();
                          if (prizes.empty()) return std::nullopt;
                          // Only the first prize is passed on, even if the list holds several.
                          return prizes.front();
                        });
  });
  Deliver<Result>(award, std::move(callback), std::nullopt);
}

void NakamaContestService::ClaimContestReward(const ContestAwardedPrizeData& prize,
                                              std::function<void(std::optional<ContestAwardedPrizeData>)> callback) {
  using Result = std::optional<ContestAwardedPrizeData>;
  // Turned into text now, because the prize is only a reference and the request may run later.
  const std::string payload = Json(prize).dump();
  const auto claimed = NakamaService::MakeSafeNakamaRequest<Result>([payload](const NakamaSession& session) {
    return engine::Then(NakamaService::Client()->Rpc(session, ClaimContestPrizeRpcKey, payload),
                        [](const std::string& reply) -> Result {
                          // Unlike the award check, this has no case for an empty reply: the
                          // answer must hold the claimed prize, and a failure to read it reaches
                          // the caller as nullopt.
                          return engine::JsonText::ParseOrdered(reply).get<ContestAwardedPrizeData>();
                        });
  });
  Deliver<Result>(claimed, std::move(callback), std::nullopt);
}

// The contest id serves as the leaderboard id here. A result of 0 can mean a score of 0, no record
// yet or a failed call.
void NakamaContestService::GetScore(const std::string& contestId, std::function<void(std::int32_t)> callback) {
  const auto score = NakamaService::MakeSafeNakamaRequest<std::int32_t>([contestId](const NakamaSession& session) {
    return engine::Then(
        NakamaService::Client()->ListLeaderboardRecords(session, contestId, {session.UserId()}, 1),
        [](const nlohmann::json& page) -> std::int32_t {
          const auto owners = page.value("owner_records", nlohmann::json::array());
          if (owners.empty()) return 0;
          // A score past 32 bits is clamped rather than lost; text that is no number fails.
          const std::string text = owners[0].value("score", std::string("0"));
          // Set by stoll to the number of characters it read. For "12x" that is 2 of 3, so the
          // check below rejects the text instead of returning 12.
          std::size_t used = 0;
          long long value = 0;
          try {
            // Text with no leading number, such as "abc", throws invalid_argument, which is not
            // caught here and so fails the call.
            value = std::stoll(text, &used);
          } catch (const std::out_of_range&) {
            // The sign picks the limit. stoll leaves the count unset when it throws, so it is
            // filled in here or the check below would reject the score.
            value = text.starts_with('-') ? INT64_MIN : INT64_MAX;
            used = text.size();
          }
          if (used != text.size()) throw std::invalid_argument("the score " + text + " is not a number");
          // A score of 3000000000 comes back as 2147483647.
          return ClampToInt32(value);
        });
  });
  Deliver<std::int32_t>(score, std::move(callback), 0);
}
