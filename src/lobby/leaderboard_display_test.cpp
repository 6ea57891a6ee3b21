/*
 * Fills leaderboard lists with hand-built pages and rows, then reads back the texts, visibility
 * and pictures of the cells. The fixture builds a row template and a standings list in code, so no
 * packaged layout is needed. The Populate tests look at reuse of rows, late pictures, markup and
 * prizes; one test covers the club dialog, and the last three drive the earlier backend's list.
 * Contest data and the picture source are static state behind controllers, so a test sets them
 * before filling a row that depends on them.
 */
#include "lobby/leaderboard_display.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/contest_widgets_test_fixture.h"
#include "services/web/federated_user_system.h"

namespace {

class LeaderboardDisplayTest : public ContestScreensTest {
protected:
  void TearDown() override {
    // Sources set by the tests capture local vectors by reference, so the source has to go before
    // anything could call it after the test body ends.
    ProfilePictureController::SetPictureSource({});
    ContestScreensTest::TearDown();
  }

  template <typename Cell>
  static std::shared_ptr<engine::Prefab> RowTemplate() {
    // The factory builds the child objects itself, so each row made by a run of it has its own
    // texts and picture for its cell to point at.
    return std::make_shared<engine::Prefab>("Row", [](engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& row = parent.AddChild("Row");
      auto& cell = row.AddComponent<Cell>();
      cell.rankText = &row.AddChild("Rank").AddComponent<engine::Text>();
      cell.displayName = &row.AddChild("Name").AddComponent<engine::Text>();
      // This is the designed name, which must come back when a reused row gets an entry without a
      // name.
      cell.displayName->text = "Player";
      cell.scoreText = &row.AddChild("Score").AddComponent<engine::Text>();
      cell.prizeText = &row.AddChild("Prize").AddComponent<engine::Text>();
      cell.profilePicture = &row.AddChild("Picture").AddComponent<engine::Image>();
      return row;
    });
  }
  // The row template, the parent of the rows and the loading object are wired by hand, as no scene
  // data supplies them. The cells themselves are left for Populate to make.
  static UI::ContestLeaderboard& Standings() {
    engine::SceneObject& object = engine::CreateObject("Standings");
    auto& list = object.AddComponent<UI::ContestLeaderboard>();
    list.gatherOnAwake = false;
    list.cellTemplate = RowTemplate<UI::ContestLeaderboardCell>();
    list.cellParent = &object.AddChild("Rows");
    list.LoadingObject = &object.AddChild("Loading");
    return list;
  }
  // Entries run from rank 1 upwards with falling scores: rank 1 scores 999 and rank 7 scores 993.
  // The prefix keeps two pages apart, so "b3" can only come from the second page.
  static LeaderboardResponse<ContestLeaderboardUserData> Page(int count, const std::string& prefix) {
    LeaderboardResponse<ContestLeaderboardUserData> page;
    for (int i = 1; i <= count; ++i) {
      LeaderboardEntry<ContestLeaderboardUserData> entry;
      entry.Rank = i;
      entry.Score = 1000 - i;
      entry.Metadata.displayName = prefix + std::to_string(i);
      // The picture data equals the name, so a picture request can be traced to its entry.
      entry.Metadata.avatarData = ProfilePictureController::PictureData{1, prefix + std::to_string(i)};
      entry.record = {{"rank", std::to_string(i)}};
      page.Entries.push_back(entry);
    }
    return page;
  }
  // Reports one flag per cell in list order, including the cells that are kept but hidden.
  static std::vector<bool> Shown(const UI::ContestLeaderboard& list) {
    std::vector<bool> shown;
    for (const auto* cell : list.cells) shown.push_back(cell->Object().ActiveSelf());
    return shown;
  }
};

// Rows are kept for reuse and not removed: after seven entries and then three, the list still
// holds seven cells and the last four are hidden.
TEST_F(LeaderboardDisplayTest, AShorterAnswerHidesTheRowsItDoesNotUse) {
  ContestController::SetContestData(Contest());
  UI::ContestLeaderboard& list = Standings();
  list.Populate(Page(7, "a"));
  // Must stop the test on failure, because the next line indexes the seventh cell.
  ASSERT_EQ(list.cells.size(), 7u);
  EXPECT_EQ(list.cells[6]->displayName->text, "a7");
  list.Populate(Page(3, "b"));
  EXPECT_EQ(list.cells.size(), 7u);
  EXPECT_EQ(Shown(list), (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_EQ(list.cells[2]->displayName->text, "b3");
  EXPECT_EQ(list.cells[0]->rankText->text, "1");
  EXPECT_FALSE(list.LoadingObject->ActiveSelf());

  // An absent answer hides every row, but the seven cells remain.
  list.Populate(std::nullopt);
  EXPECT_EQ(Shown(list), std::vector<bool>(7, false));
}

TEST_F(LeaderboardDisplayTest, AReusedRowForgetsThePreviousPlayerAndTheirLatePicture) {
  std::vector<std::pair<std::string, ProfilePictureController::PictureCallback>> asked;
  ProfilePictureController::SetPictureSource(
      [&asked](const ProfilePictureController::PictureData& data, ProfilePictureController::PictureCallback callback) {
        // Keeping the callbacks instead of calling them lets the test deliver the pictures later,
        // in an order it chooses.
        asked.emplace_back(data.Data, std::move(callback));
      });
  UI::ContestLeaderboard& list = Standings();
  list.Populate(Page(1, "old"));
  auto page = Page(1, "new");
  // With an empty name the row has nothing of its own to show, so a leftover "old1" would be
  // noticed.
  page.Entries[0].Metadata.displayName.clear();
  list.Populate(page);
  // The layout's name, not the last player's.
  EXPECT_EQ(list.cells[0]->displayName->text, "Player");
  // One request per Populate; both must exist before they are indexed below.
  ASSERT_EQ(asked.size(), 2u);
  auto picture = std::make_shared<engine::Texture>(engine::Texture{"face", 2, 2, {}});
  // This callback was handed out for the old entry. The row now belongs to the new one, so the
  // late picture must leave the sprite empty.
  asked[0].second(picture);
  EXPECT_EQ(list.cells[0]->profilePicture->sprite, nullptr);
  // The same texture arrives through the current entry's callback and is taken, so the earlier one
  // was dropped for its owner and not for its content.
  asked[1].second(picture);
  ASSERT_NE(list.cells[0]->profilePicture->sprite, nullptr);
  EXPECT_EQ(list.cells[0]->profilePicture->sprite->texture, picture);
}

TEST_F(LeaderboardDisplayTest, NamesWithMarkupStayPlainText) {
  UI::ContestLeaderboard& list = Standings();
  auto page = Page(1, "");
  // Interpreted as markup, this name would be drawn as "Big" at its own chosen size; the row has
  // to keep the tags as ordinary characters.
  page.Entries[0].Metadata.displayName = "<size=400>Big</size>";
  list.Populate(page);
  EXPECT_FALSE(list.cells[0]->displayName->supportRichText);
  EXPECT_EQ(list.cells[0]->displayName->PlainText(), "<size=400>Big</size>");
}

TEST_F(LeaderboardDisplayTest, AStandingShowsThePrizeOfTheFirstRowReachingItsRank) {
  ContestData contest = Contest();
  // Each prize row reaches down to its rank: rank 1 wins 900, ranks 2 to 10 win 500, and ranks 11
  // to 100 win 50. Rank 11 is past the row for 10, so the row for 100 is the first to reach it.
  contest.prizes = {{1, 900}, {10, 500}, {100, 50}};
  ContestController::SetContestData(contest);
  // Rank 101 lies beyond the last row, and 0 and -3 are no valid standings; all three show "0" and
  // not an empty text.
  const std::pair<int, const char*> cases[] = {{1, "900"}, {10, "500"}, {11, "50"}, {100, "50"}, {101, "0"}, {0, "0"}, {-3, "0"}};
  UI::ContestLeaderboard& list = Standings();
  for (const auto& [rank, prize] : cases) {
    auto page = Page(1, "p");
    page.Entries[0].Rank = rank;
    // Every case refills the same cell, so a prize left over from the case before would fail the
    // comparison.
    list.Populate(page);
    EXPECT_EQ(list.cells[0]->prizeText->text, prize) << "rank " << rank;
  }
}

TEST_F(LeaderboardDisplayTest, TheClubAsksASignedOutPlayerToSignInAndChecksNothing) {
  engine::SceneObject& root = engine::CreateObject("Club");
  auto& dialog = root.AddComponent<RoyalFlushClubDialog>();
  engine::SceneObject& close = root.AddChild("Close");
  dialog.closeButton = &close.AddComponent<engine::Button>();
  dialog.loginButton = &root.AddChild("Login");
  dialog.defaultBlockerObject = &root.AddChild("Blocker");
  // The blocker and the login button start hidden, so finding them active later shows that
  // OnCreated turned them on.
  dialog.defaultBlockerObject->SetActive(false);
  dialog.loginButton->SetActive(false);
  dialog.connectionHandler.blockerGroup = &root.AddChild("Cover").AddComponent<engine::CanvasGroup>();
  // The cover starts at alpha 0 and must still be there at the end, which together with the idle
  // ping routine shows that no connection check began.
  ContestDialogConnectionHandler::ShowGroup(dialog.connectionHandler.blockerGroup, false);
  dialog.OnCreated();
  EXPECT_TRUE(dialog.loginButton->ActiveSelf());
  EXPECT_TRUE(dialog.defaultBlockerObject->ActiveSelf());
  EXPECT_TRUE(close.ActiveSelf());
  EXPECT_FALSE(dialog.connectionHandler.pingRoutine.Running());
  EXPECT_EQ(dialog.connectionHandler.blockerGroup->alpha, 0.0f);
}

TEST_F(LeaderboardDisplayTest, AnEarlierBackendRowShowsItsAvatarElseItsFacebookPicture) {
  std::vector<ProfilePictureController::PictureData> asked;
  // Only the requested data matters here, so the callback is ignored and no picture ever arrives.
  ProfilePictureController::SetPictureSource(
      [&asked](const ProfilePictureController::PictureData& data, ProfilePictureController::PictureCallback) {
        asked.push_back(data);
      });
  engine::SceneObject& object = engine::CreateObject("Legacy");
  auto& list = object.AddComponent<LeaderBoardDisplay>();
  auto& row = object.AddChild("Row").AddComponent<LeaderboardCell>();
  const auto now = engine::DateTime::UtcNow();
  // Three rows lead to two requests. The first has only an id and asks for type 1 with "55"; the
  // second has both and asks for its avatar, never for "56"; the third has an empty id and asks
  // for nothing.
  list.SetCell(row, {{"facebook_id", "55"}}, now);
  list.SetCell(row, {{"facebook_id", "56"}, {"avatar_data", {{"PictureType", 4}, {"Data", "fox"}}}}, now);
  list.SetCell(row, {{"facebook_id", ""}}, now);
  EXPECT_EQ(asked, (std::vector<ProfilePictureController::PictureData>{{1, "55"}, {4, "fox"}}));
}

TEST_F(LeaderboardDisplayTest, TheEarlierBackendsRowsWordAgesAndAmounts) {
  using engine::TimeSpan;
  // Only the largest unit is worded, so 3 hours and 5 minutes loses its minutes. Anything as short
  // as 40 seconds has no count, and a count of one takes the singular.
  EXPECT_EQ(LeaderBoardDisplay::FormatTimeDiff(TimeSpan::FromParts(0, 3, 5, 0)), "3 Hours Ago");
  EXPECT_EQ(LeaderBoardDisplay::FormatTimeDiff(TimeSpan::FromSeconds(40)), "Just Now");
  EXPECT_EQ(LeaderBoardDisplay::FormatTimeDiff(TimeSpan::FromDays(1)), "1 Day Ago");
  EXPECT_EQ(LeaderBoardDisplay::FormatTimeDiff(TimeSpan::FromMinutes(1)), "1 Minute Ago");

  engine::SceneObject& object = engine::CreateObject("Legacy");
  auto& list = object.AddComponent<LeaderBoardDisplay>();
  auto& row = object.AddChild("Row").AddComponent<LeaderboardCell>();
  row.scoreText = &row.Object().AddChild("Score").AddComponent<engine::Text>();
  row.nameText = &row.Object().AddChild("Name").AddComponent<engine::Text>();
  row.timeText = &row.Object().AddChild("Time").AddComponent<engine::Text>();
  // The last two digits of the winnings are decimals: 123456 becomes "1,234.56". The id is a
  // number here instead of a string, and the rest of the row must still be filled.
  list.SetCell(row, {{"winnings", 123456}, {"display_name", "Bo"}, {"facebook_id", 7}}, engine::DateTime::UtcNow());
  EXPECT_EQ(row.scoreText->text, "1,234.56");
  EXPECT_EQ(row.nameText->text, "Bo");
  EXPECT_EQ(row.timeText->text, "Just Now");
  // A numeric id is left out without rejecting the whole dictionary.
  EXPECT_FALSE(LeaderBoardDisplay::CellData::FromDict({{"facebook_id", 7}})->FacebookID.has_value());

  // The contest form adds the rank and, with contest data, the rank's prize.
  auto& contestList = object.AddComponent<ContestLeaderBoardDisplay>();
  auto& contestRow = object.AddChild("ContestRow").AddComponent<Contest::UI::ContestLeaderboardCell>();
  contestRow.RankText = &contestRow.Object().AddChild("Rank").AddComponent<engine::Text>();
  contestRow.PrizeText = &contestRow.Object().AddChild("Prize").AddComponent<engine::Text>();
  // Runs before any contest data is set in this test, so the rank is written but the prize stays
  // empty. The order of the two SetScore calls matters for that reason.
  contestList.SetScore(contestRow, {engine::DateTime{}, 3, {{"display_name", "Cy"}}});
  EXPECT_EQ(contestRow.RankText->text, "3.");
  EXPECT_EQ(contestRow.PrizeText->text, "");
  ContestController::SetContestData(Contest());
  contestList.SetScore(contestRow, {engine::DateTime{}, 3, {{"display_name", "Cy"}}});
  EXPECT_EQ(contestRow.PrizeText->text, "5,000");
  // A row that is an array and not a dictionary gives no cell data at all.
  EXPECT_FALSE(LeaderBoardDisplay::CellData::FromDict(nlohmann::json::array()).has_value());
}

TEST_F(LeaderboardDisplayTest, TheEarlierBackendsListWaitsWithItsLoadingIcon) {
  engine::SceneObject& object = engine::CreateObject("Legacy");
  auto& list = object.AddComponent<LeaderBoardDisplay>();
  list.LoadingIcon = &object.AddChild("Loading");
  // Hidden at first, so that the icon seen after the steps was turned on by the load attempt.
  list.LoadingIcon->SetActive(false);
  list.LeaderBoardKey = "weekly";
  Step(3);
  EXPECT_TRUE(list.loadingAttempted);
  EXPECT_TRUE(list.LoadingIcon->ActiveSelf());
  // The error is handed in directly, so no request has to fail; it both clears the attempt and
  // hides the icon.
  list.GetScoresError("down");
  EXPECT_FALSE(list.loadingAttempted);
  EXPECT_FALSE(list.LoadingIcon->ActiveSelf());
}

}  // namespace
