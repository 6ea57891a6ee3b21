/*
 * Answers the contest interface from local data. CurrentContest is static, so the setters need no
 * instance, while Awake replaces it with the stored contest or the default. Requests go through
 * AnswerLater, which starts a routine that waits and then runs the given closure. The contest and
 * the award are read when that closure runs, not when the request is made.
 */
#include "lobby/offline_contest_api.h"

#ifdef TRESMONTE_DEV_TOOLS

#include "engine/json_text.h"
#include "engine/stored_settings.h"
#include "lobby/default_game_handler.h"

using Json = nlohmann::ordered_json;
using engine::StoredSettings;

namespace {

// Open from the first representable moment to the last, so the canned contest never ends.
void OpenForever(ContestData& contest) {
  contest.startTime = engine::DateTime::FromTicks(0, engine::DateTimeKind::Utc);
  contest.endTime = engine::DateTime::FromTicks(engine::DateTime::MaxTicks, engine::DateTimeKind::Utc);
}

ContestSubmitScoreLeaderboardData Standing(std::int32_t score, std::int32_t rank, const char* name) {
  ContestSubmitScoreLeaderboardData standing;
  standing.score = score;
  standing.rank = rank;
  standing.metadata.displayName = name;
  return standing;
}

}  // namespace

const std::array<ContestPrizeData, 10>& ContestAPIDebug::PrizeConfig() {
  // Built on the first call and shared by reference afterwards; GetDefaultContest copies the rows
  // into its own contest.
  static const std::array<ContestPrizeData, 10> rows{{{1, 99999999},
                                                      {10, 99999998},
                                                      {100, 99999997},
                                                      {103, 99999996},
                                                      {252, 99999995},
                                                      {294, 99999994},
                                                      {378, 99999993},
                                                      {738, 99999992},
                                                      {935, 99999991},
                                                      {1012, 99999990}}};
  return rows;
}

ContestData ContestAPIDebug::GetDefaultContest() {
  ContestData contest;
  contest.id = "DEBUG";
  contest.numHands = 0;
  contest.contestHands = 20;
  contest.numEntriesPerDay = 1;
  contest.contestEntryPrice = 1000;
  // Looked up on each call, so the canned contest follows the default game of that moment.
  contest.game = static_cast<std::int32_t>(DefaultGameHandler::DefaultGame());
  contest.familyType = 3;
  contest.prizes.assign(PrizeConfig().begin(), PrizeConfig().end());
  OpenForever(contest);
  return contest;
}

// Changes three fields of the current contest and stores the whole record, so the other fields are
// saved as they stand. Call it after an Awake: until then CurrentContest is value-initialised and
// lacks the default's id and prizes.
void ContestAPIDebug::SetCurrentContest(Game game, std::int32_t handCount, std::int32_t familyType) {
  CurrentContest.game = static_cast<std::int32_t>(game);
  CurrentContest.numHands = handCount;
  CurrentContest.familyType = familyType;
  StoredSettings::SetString(ContestDataPlayerPrefsKey, Json(CurrentContest).dump());
  StoredSettings::Save();
}

// Only the win is stored; the other award fields come from contestAwardedPrizeData. The presence
// of the key marks an award, so a win of 0 still counts as one.
void ContestAPIDebug::SetContestWin(std::int32_t win) { StoredSettings::SetInt(ContestAwardedWinPlayerPrefsKey, win); }

void ContestAPIDebug::Awake() {
  // Set before the key is checked, so the early return leaves the default in place of whatever an
  // earlier component left in the static.
  CurrentContest = GetDefaultContest();
  if (!StoredSettings::HasKey(ContestDataPlayerPrefsKey)) return;
  try {
    const std::string stored = StoredSettings::GetString(ContestDataPlayerPrefsKey);
    CurrentContest = engine::JsonText::ParseOrdered(stored).get<ContestData>();
    // The parsed times are overwritten, so a stored contest stays open whatever dates it was saved
    // with.
    OpenForever(CurrentContest);
  } catch (const std::exception&) {
    // Text that fails to parse or convert is removed, so the next Awake finds no key and goes
    // straight to the default.
    StoredSettings::DeleteKey(ContestDataPlayerPrefsKey);
    CurrentContest = GetDefaultContest();
  }
}

void ContestAPIDebug::Initialise(std::function<void()> callback) {
  AnswerLater([this, callback] {
    // The flag is set before the events, so a listener that asks IsInitialised gets true. The
    // callback runs last, after both events.
    initialised_ = true;
    OnAvailabilityChanged.Raise(true);
    OnCanPlayChanged.Raise(true);
    if (callback) callback();
  });
}

void ContestAPIDebug::GetCurrentContest(std::function<void(std::optional<ContestData>)> callback) {
  AnswerLater([callback] {
    // The contest is copied here, after the pause, so an edit made while waiting is part of the
    // answer.
    if (callback) callback(CurrentContest);
  });
}

void ContestAPIDebug::SubmitScore(const ContestAddScoreRequest& request,
                                  std::function<void(std::optional<ContestSubmitScoreResponse>)> callback) {
  // The response is built in full before the pause and captured by value, because the request is
  // only a reference and may be gone when the answer runs. The rank is 1 whatever the score.
  ContestSubmitScoreResponse response;
  response.score = ClampToInt32(request.score);
  response.rank = 1;
  response.username = "userName";
  response.leaderboard = {Standing(99999, 1, "Ada Fenwick"), Standing(99998, 2, "Milo Ortiga"),
                          Standing(99997, 2, "Juno Pell")};
  AnswerLater([callback, response] {
    if (callback) callback(response);
  });
}

std::optional<ContestAwardedPrizeData> ContestAPIDebug::StoredAward() {
  if (!StoredSettings::HasKey(ContestAwardedWinPlayerPrefsKey)) return std::nullopt;
  // Overwrites only the win. With the member's initial values, a stored 5000 gives rank 1, win
  // 5000 and score 2.
  contestAwardedPrizeData.win = StoredSettings::GetInt(ContestAwardedWinPlayerPrefsKey);
  return contestAwardedPrizeData;
}

void ContestAPIDebug::CheckForContestAward(std::function<void(std::optional<ContestAwardedPrizeData>)> callback) {
  AnswerLater([this, callback] {
    if (callback) callback(StoredAward());
  });
}

void ContestAPIDebug::ClaimContestReward(const ContestAwardedPrizeData&,
                                         std::function<void(std::optional<ContestAwardedPrizeData>)> callback) {
  AnswerLater([this, callback] {
    // The award is read into a local before the key is deleted, so the callback still receives it.
    // With none stored, the callback gets nullopt and the settings are left alone.
    const auto award = StoredAward();
    // Claimed once: the next check finds nothing.
    if (award) {
      StoredSettings::DeleteKey(ContestAwardedWinPlayerPrefsKey);
      StoredSettings::Save();
    }
    if (callback) callback(award);
  });
}

void ContestAPIDebug::GetScore(const std::string&, std::function<void(std::int32_t)> callback) {
  AnswerLater([callback] {
    if (callback) callback(9999);
  });
}

void ContestAPIDebug::AnswerLater(std::function<void()> answer) { StartRoutine(Answer(std::move(answer))); }

// The closure is taken by value so that the coroutine frame owns it across the pause; a reference
// would dangle once AnswerLater returned.
engine::Routine ContestAPIDebug::Answer(std::function<void()> answer) {
  co_await engine::Seconds(AnswerDelaySeconds);
  answer();
}

#endif
