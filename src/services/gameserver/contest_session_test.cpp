/*
 * Pins down how contest records and sessions behave: the JSON form and time zones of ContestData,
 * the order of a session's events, and the stored text that lets a session resume. The tests build
 * their contests with one helper and keep settings in memory, so expected values such as 19 hands
 * left follow from the helper's 20.
 */
#include "services/gameserver/contest_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/log.h"
#include "engine/stored_settings.h"

namespace {

using engine::StoredSettings;
using Json = nlohmann::ordered_json;

// FromParts is dereferenced unchecked, so the dates here must be valid ones. The end lies beyond
// January 2038, where 32-bit Unix seconds run out.
ContestData Contest(const std::string& id) {
  ContestData contest;
  contest.id = id;
  contest.contestHands = 20;
  contest.numEntriesPerDay = 3;
  contest.familyType = 4;
  contest.prizes = {{1, 5000}, {10, 500}};
  contest.startTime = *engine::DateTime::FromParts(2026, 12, 28, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  contest.endTime = *engine::DateTime::FromParts(2038, 2, 1, 12, 30, 0, 0, engine::DateTimeKind::Utc);
  return contest;
}

class ContestSessionTest : public ::testing::Test {
protected:
  // Runs before each test, so saving and deleting keys works on the in-memory settings.
  void SetUp() override { StoredSettings::UseInMemory(); }
};

TEST_F(ContestSessionTest, ContestRecordsKeepTheirMemberOrderAndUtcTimes) {
  const Json written = Contest("weekly");
  std::vector<std::string> members;
  // ordered_json iterates in insertion order, so this compares the order of writing; plain
  // nlohmann::json would give the names sorted.
  for (const auto& [key, value] : written.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"id", "numHands", "contestHands", "numEntriesPerDay", "contestEntryPrice",
                                               "game", "familyType", "prizes", "startTime", "endTime"}));
  EXPECT_EQ(written["endTime"], "2038-02-01T12:30:00.0000000Z") << "past 2038 without saturating";

  Json fromServer = written;
  // 14:30 at +02:00 is 12:30 UTC, the helper's own end time, so the value read must equal it.
  fromServer["endTime"] = "2038-02-01T14:30:00+02:00";
  fromServer["contestHands"] = 5'000'000'000LL;
  const auto read = fromServer.get<ContestData>();
  EXPECT_EQ(read.endTime, Contest("weekly").endTime);
  EXPECT_EQ(read.contestHands, INT32_MAX) << "a wide number clamps instead of reading 0";
  EXPECT_EQ(read.prizes.size(), 2u);

  // Unreadable time text has to fail the whole record instead of leaving a default start time.
  fromServer["startTime"] = "next tuesday";
  EXPECT_THROW(fromServer.get<ContestData>(), std::exception);
}

// The server's times are UTC: one with an offset is converted, one without a zone is taken as
// UTC, whatever the device's zone; each is written back in UTC.
TEST_F(ContestSessionTest, ContestTimesAreUtcInEveryZone) {
  const auto utc = [](int day, int hour, int minute, int second) {
    return *engine::DateTime::FromParts(2026, 12, day, hour, minute, second, 0, engine::DateTimeKind::Utc);
  };
  // The offsets cross midnight on purpose: 14:00 at +14:00 is 00:00 UTC the same day, and 12:59:59
  // at -11:00 is 23:59:59 UTC. The first two texts have no zone and must keep their digits.
  const std::pair<const char*, engine::DateTime> cases[] = {
      {"2026-12-30T23:59:59", utc(30, 23, 59, 59)},       {"2026-12-31T00:00:00", utc(31, 0, 0, 0)},
      {"2026-12-31T00:00:00Z", utc(31, 0, 0, 0)},         {"2026-12-31T14:00:00+14:00", utc(31, 0, 0, 0)},
      {"2026-12-30T12:59:59-11:00", utc(30, 23, 59, 59)},
  };
  // Two device offsets far apart on either side of UTC: if a text without a zone were read as
  // local time, it would shift by 14 or 11 hours and fail.
  for (const auto offset : {std::chrono::hours{14}, std::chrono::hours{-11}}) {
    engine::Clock::SetLocalOffset(offset);
    for (const auto& [text, time] : cases) {
      Json fromServer = Contest("weekly");
      fromServer["endTime"] = text;
      const auto read = fromServer.get<ContestData>();
      EXPECT_EQ(read.endTime, time) << text << " at " << offset.count() << " h";
      // Checked apart from the value, so a right time marked with another kind also fails.
      EXPECT_EQ(read.endTime.Kind(), engine::DateTimeKind::Utc) << text;
      EXPECT_EQ(Json(read)["endTime"], engine::Format::RoundTrip(time)) << text;
    }
  }
}

TEST_F(ContestSessionTest, SessionCountsThenCashesOutOnce) {
  ContestSession session(Contest("weekly"));
  std::vector<std::string> events;
  auto a = session.OnHandsPlayedChange.Subscribe([&](int value) { events.push_back("played " + std::to_string(value)); });
  auto b = session.OnHandsRemainingChange.Subscribe([&](int value) { events.push_back("left " + std::to_string(value)); });
  auto c = session.OnTotalWinChange.Subscribe([&](int value) { events.push_back("win " + std::to_string(value)); });
  auto d = session.OnCashOut.Subscribe([&] { events.push_back("cash out"); });
  auto e = session.OnChange.Subscribe([&](ContestSession&) { events.push_back("change"); });

  // One hand turns 20 left into 19. The win of 0 still counts as a change, while the second
  // cash-out and the win of 10 come after the session is closed and must add no events.
  session.DecrementHandsPlayed();
  session.AddGameWin(0);
  session.CashOut();
  session.CashOut();
  session.AddGameWin(10);
  // The exact sequence matters: each specific event comes before the general change event, and
  // cashing out reports 0 hands left before the cash-out itself.
  EXPECT_EQ(events, (std::vector<std::string>{"played 1", "left 19", "change", "win 0", "change", "left 0", "cash out",
                                              "change"}));
  EXPECT_EQ(session.HandsRemaining(), 0);
  EXPECT_EQ(session.End(), Contest("weekly").endTime);

  // Needs a new session, since the first one ignores wins after its cash-out.
  ContestSession nearlyFull(Contest("weekly"));
  nearlyFull.AddGameWin(INT32_MAX);
  nearlyFull.AddGameWin(1);
  EXPECT_EQ(nearlyFull.TotalWin(), INT32_MAX);
}

TEST_F(ContestSessionTest, StoredSessionRoundTripsForItsOwnContestOnly) {
  ContestSession session(Contest("weekly"));
  session.DecrementHandsPlayed();
  session.AddGameWin(250);
  ContestSession::Save("contest_session", &session);
  // Compares the whole text, so a renamed, reordered or added member fails here; sessions already
  // stored depend on these names.
  EXPECT_EQ(StoredSettings::GetString("contest_session"),
            R"({"HandsRemaining":19,"HandsPlayed":1,"TotalWin":250,"HasCashedOut":false,"ContestID":"weekly","End":)" +
                std::to_string(Contest("weekly").endTime.Ticks()) + "}");

  const auto resumed = ContestSession::Load("contest_session", Contest("weekly"));
  ASSERT_NE(resumed, nullptr);
  EXPECT_EQ(resumed->HandsRemaining(), 19);
  EXPECT_EQ(resumed->TotalWin(), 250);
  EXPECT_EQ(resumed->End(), Contest("weekly").endTime);

  // A mismatched id gives no session but must not delete the record, which its own contest can
  // still resume.
  EXPECT_EQ(ContestSession::Load("contest_session", Contest("other")), nullptr);
  EXPECT_TRUE(StoredSettings::HasKey("contest_session")) << "another contest's session stays stored";

  // Broken JSON must come back as no session with a logged error, not as an exception to the
  // caller.
  StoredSettings::SetString("contest_session", "{not json");
  engine::LogCapture log;
  EXPECT_EQ(ContestSession::Load("contest_session", Contest("weekly")), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error loading session: "));

  ContestSession::Save("contest_session", nullptr);
  EXPECT_FALSE(StoredSettings::HasKey("contest_session"));
}

}  // namespace
