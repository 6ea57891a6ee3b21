/*
 * Fills leaderboard rows from two backends and runs the royal-flush club dialog with the button
 * that opens it. Game-server rows are reused: the list resets each one to its saved layout, then
 * the row writes the new record, and a picture that arrives later is shown only if the row still
 * holds the record it was asked for. The club dialog redraws itself at each sign-in change, until
 * it is disabled. The earlier backend's list loads in a routine guarded by loadingAttempted, turns
 * the JSON reply into scores and makes a fresh row for each.
 */
#include "lobby/leaderboard_display.h"

#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/image.h"
#include "engine/json_text.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "lobby/game_management.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_widgets_controls.h"
#include "services/gameserver/game_service_manager.h"
#include "services/web/api_endpoints.h"
#include "services/web/connection.h"
#include "services/web/federated_user_system.h"
#include "services/web/server_ping.h"
#include "shell/date_time_utility.h"
#include "shell/dialog_system.h"

namespace UI {

namespace {

// A row need not have every text; a missing one is saved as empty.
std::string TextOf(const engine::Text* text) { return text ? text->text : std::string(); }

}  // namespace

// The first call saves what the row shows and later calls put it back, so it must run before the
// row's first Populate. Otherwise a player's record would be saved as the layout.
void LeaderboardCellBase::ResetToLayout() {
  // Bumped on the first call too. A picture asked for at count 3 finds 4 after the reset and is
  // dropped.
  ++*pictureRequest_;
  if (!layout_) {
    layout_ = Layout{TextOf(scoreText), TextOf(timeText), TextOf(rankText), TextOf(prizeText), TextOf(displayName),
                     profilePicture ? profilePicture->sprite : nullptr};
    return;
  }
  if (scoreText) scoreText->text = layout_->score;
  if (timeText) timeText->text = layout_->time;
  if (rankText) rankText->text = layout_->rank;
  if (prizeText) prizeText->text = layout_->prize;
  if (displayName) displayName->text = layout_->name;
  if (profilePicture) profilePicture->sprite = layout_->picture;
}

// Turns markup off before the text goes in. The flag is not part of the saved layout, so it stays
// off after a reset.
void LeaderboardCellBase::SetPlain(engine::Text* text, std::string value) {
  if (!text) return;
  text->supportRichText = false;
  text->text = std::move(value);
}

// After a reset, a record without a name shows the layout's own text, not the name of the record
// before it.
void LeaderboardCellBase::SetDisplayName(const std::string& name) {
  if (name.empty()) return;
  SetPlain(displayName, name);
}

// Reads the request count but does not advance it; only ResetToLayout does. With no data, the
// picture the reset restored stays.
void LeaderboardCellBase::SetToPictureData(const std::optional<ProfilePictureController::PictureData>& data) {
  if (!data || !profilePicture) return;
  // The callback may outlive the row, so it holds the count and the row weakly and the asked
  // number by value.
  const std::weak_ptr<std::uint64_t> request = pictureRequest_;
  const std::uint64_t asked = *pictureRequest_;
  engine::Weak<engine::Component> self = Handle();
  ProfilePictureController::GetPictureTexture(*data, [self, request, asked](std::shared_ptr<const engine::Texture> texture) {
    // A row that is gone, or shows another record by now, keeps what it has.
    const auto current = request.lock();
    // The unchecked cast holds because the handle was made from this same row.
    auto* cell = static_cast<LeaderboardCellBase*>(self.Get());
    if (!cell || !current || *current != asked) return;
    cell->SetProfilePicture(texture);
  });
}

void LeaderboardCellBase::SetPrize(std::int64_t coins) { SetPlain(prizeText, CreditManager::GetCoinStringOf(coins)); }

void LeaderboardCellBase::SetProfilePicture(const std::shared_ptr<const engine::Texture>& texture) {
  if (!texture || !profilePicture) return;
  auto sprite = engine::Sprite::Named(texture->name,
                                      {static_cast<float>(texture->width), static_cast<float>(texture->height)});
  sprite->texture = texture;
  sprite->pivot = {0.5f, 0.5f};
  sprite->pixelsPerUnit = 100;
  profilePicture->sprite = std::move(sprite);
}

std::string LeaderboardCellBase::ShortDate(const engine::DateTime& time) {
  return engine::Format::DateTimeText(time, "M/d/yyyy");
}

// The record carries no prize, so it is looked up by position. The lookup uses entry.Rank, while
// the rank text comes from the raw record's "rank" member.
void ContestLeaderboardCell::Populate(const LeaderboardEntry<ContestLeaderboardUserData>& entry) {
  UserDataLeaderboardCell::Populate(entry);
  SetPrize(ContestControls::Current().GetPrizeForPosition(entry.Rank));
}

// Winner metadata keeps the player one level down in userData, so this row builds on the plain
// LeaderboardCell and sets name and picture itself. The prize is the one stored with the record,
// not a lookup by rank.
void ContestWinnerLeaderboardCell::Populate(const LeaderboardEntry<ContestWinnerLeaderboardUserData>& entry) {
  LeaderboardCell::Populate(entry);
  SetDisplayName(entry.Metadata.userData.displayName);
  SetToPictureData(entry.Metadata.userData.avatarData);
  SetPrize(entry.Metadata.prize);
}

// Reached through the base Populate; shows the score in the metadata in place of entry.Score.
void ContestWinnerLeaderboardCell::SetScore(const LeaderboardEntry<ContestWinnerLeaderboardUserData>& entry) {
  SetPlain(scoreText, std::to_string(entry.Metadata.score));
}

// Saves and restores this row's three extra texts in the same way as the base, in a layout_ of its
// own that is separate from the base's private one.
void RoyalFlushLeaderBoardCell::ResetToLayout() {
  UserDataLeaderboardCell::ResetToLayout();
  // The saved strings are matched to the texts by index, so this order serves both saving and
  // restoring. A missing text still takes a slot, which keeps the indexes aligned.
  engine::Text* const texts[] = {time, game, winnings};
  if (!layout_) {
    layout_.emplace();
    for (engine::Text* text : texts) layout_->push_back(TextOf(text));
    return;
  }
  for (std::size_t i = 0; i < 3; ++i)
    if (texts[i]) texts[i]->text = (*layout_)[i];
}

// The base has already written the date to timeText; the age goes to this row's own time text. A
// game with no data row leaves the layout's game text in place.
void RoyalFlushLeaderBoardCell::Populate(const LeaderboardEntry<RoyalFlushLeaderboardUserData>& entry) {
  UserDataLeaderboardCell::Populate(entry);
  SetPlain(time, DateTimeUtility::FormatTimeSince(entry.time));
  if (const GameData* row = GameManagement::GetGameData(entry.Metadata.game)) SetPlain(game, row->FormattedName);
  SetPlain(winnings, entry.Metadata.royalFlushScore);
}

}  // namespace UI

// ---- royal-flush club

namespace {

constexpr const char* kConnectivityTitle = "Connectivity";
constexpr const char* kConnectivityText = "Please make sure you have a stable\ninternet connection to access\nthis feature.";
constexpr const char* kMaintenanceTitle = "Maintenance";
constexpr const char* kMaintenanceText = "The server is currently undergoing\nmaintenance, please check back later.";
constexpr const char* kUnavailableTitle = "Unavailable";
constexpr const char* kUnavailableText = "This feature is still loading, please\nwait a few moments and try again.";

bool SignedIntoFacebook() { return FederatedUserSystem::IsSignedInto(FederatedUserSystem::SocialLoginProvider::Facebook); }

}  // namespace

// UpdateState also runs directly, so the dialog shows the present sign-in state without waiting
// for a change. It is virtual, so the portrait form's version runs here too.
void RoyalFlushClubDialog::OnCreated() {
  Dialog::OnCreated();
  loginState_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { UpdateState(); });
  UpdateState();
}

// The sign-in handler captures this as a plain pointer, so the subscription must not outlast the
// dialog.
void RoyalFlushClubDialog::OnDisable() {
  loginState_.Reset();
  connectionHandler.pingRoutine.Stop();
}

// The list is requested whether or not the player is signed in; signed out, the blocker and login
// button are shown as well.
void RoyalFlushClubDialog::UpdateState() {
  const bool signedIn = SignedIntoFacebook();
  if (signedIn) {
    // Hidden before the test begins, so that a result arriving at once still leaves the button
    // visible. The callback ignores the result: the button returns on success and failure alike.
    if (closeButton) closeButton->Object().SetActive(false);
    connectionHandler.BeginTest(
        this, [this](bool) {
          if (closeButton) closeButton->Object().SetActive(true);
        },
        APIEndpoints::ConnectionTest_RoyalFlushDialog());
  }
  if (royalFlushLeaderboard) royalFlushLeaderboard->GetLeaderboard();
  if (defaultBlockerObject) defaultBlockerObject->SetActive(!signedIn);
  if (loginButton) loginButton->SetActive(!signedIn);
}

void RoyalFlushClubDialog_Portrait::UpdateState() {
  const bool signedIn = SignedIntoFacebook();
  if (facebookOverlayObject) facebookOverlayObject->SetActive(!signedIn);
  if (defaultFooterText) defaultFooterText->SetEnabled(signedIn);
  RoyalFlushClubDialog::UpdateState();
}

// The checks run in order and the first that fails picks the message: connection or latency, then
// maintenance, then whether the contest controls are ready.
void OpenRoyalFlushWinnersDialogButton::OpenDialogOfType() {
  if (!Connection::IsConnected() || ServerPing::IsHighLatency()) {
    DialogSystem::OpenGenericDialog(kConnectivityTitle, kConnectivityText);
    return;
  }
  if (ServerPing::UnderMaintenance()) {
    DialogSystem::OpenGenericDialog(kMaintenanceTitle, kMaintenanceText);
    return;
  }
  ContestControls& controls = ContestControls::Current();
  if (controls.IsInitialised()) {
    DialogSystem::Push<RoyalFlushClubDialog>(DialogSystem::OpenMethod::Stack,
                                             [this](RoyalFlushClubDialog& dialog) { SetPlacementOverride(dialog); });
    return;
  }
  // A slow start also retries the sign-in and game-server connection behind the message.
  if (controls.HasReachedTimeoutPeriod() && IsActiveAndEnabled()) StartRoutine(FederatedUserSystem::AttemptReconnect());
  // The player sees the same message whether or not a reconnect was started.
  DialogSystem::OpenGenericDialog(kUnavailableTitle, kUnavailableText);
}

// ---- the earlier backend's list

void LeaderboardCell::SetFriendName(const std::string& name) {
  if (!nameText) return;
  nameText->supportRichText = false;
  nameText->text = name;
}

// The text is a date or age formatted here, not another player's words, so the markup flag is left
// alone.
void LeaderboardCell::SetTime(const std::string& text) {
  if (timeText) timeText->text = text;
}

void LeaderboardCell::SetFriendImage(const std::shared_ptr<const engine::Texture>& texture) {
  if (!texture || !picture) return;
  auto sprite = engine::Sprite::Named(texture->name,
                                      {static_cast<float>(texture->width), static_cast<float>(texture->height)});
  sprite->texture = texture;
  picture->sprite = std::move(sprite);
}

// Each member is read on its own, and one that is absent or of the wrong type stays unset without
// losing the rest. A "winnings" sent as the string "500" leaves Winnings at 0, which SetCell does
// not show.
std::optional<LeaderBoardDisplay::CellData> LeaderBoardDisplay::CellData::FromDict(const nlohmann::json& data) {
  if (!data.is_object()) return std::nullopt;
  CellData cell;
  const auto text = [&data](const char* key) -> std::optional<std::string> {
    const auto found = data.find(key);
    if (found == data.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
  };
  cell.FacebookID = text("facebook_id");
  cell.DisplayName = text("display_name");
  cell.GameType = text("game_type");
  if (const auto found = data.find("winnings"); found != data.end() && found->is_number())
    cell.Winnings = found->get<float>();
  // HasDateTime tells a sent value of 0 from no value, so SetTime knows when to fall back to the
  // score's date.
  if (const auto found = data.find("date_time"); found != data.end() && found->is_number()) {
    cell.DateTime = found->get<std::int64_t>();
    cell.HasDateTime = true;
  }
  // Both parts are needed; with either missing AvatarData stays empty, and SetCell can still ask
  // by Facebook ID.
  if (const auto found = data.find("avatar_data"); found != data.end() && found->is_object()) {
    const auto type = found->find("PictureType");
    const auto value = found->find("Data");
    if (type != found->end() && type->is_number_integer() && value != found->end() && value->is_string())
      cell.AvatarData = ProfilePictureController::PictureData{type->get<std::int32_t>(), value->get<std::string>()};
  }
  return cell;
}

// A sign-in change tries the load again; while loadingAttempted is set, that try ends at once.
void LeaderBoardDisplay::Start() {
  if (IsActiveAndEnabled()) StartRoutine(TryLoad());
  loginState_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { AttemptLoad(); });
}

// The handler captures this as a plain pointer, so it must go before the component does.
void LeaderBoardDisplay::OnDestroy() { loginState_.Reset(); }

// A change in either part counts as a new list. The flag has to be cleared before AttemptLoad, or
// TryLoad would return without asking.
void LeaderBoardDisplay::SetLeaderBoardKey(const std::string& key, const std::string& partitionKey) {
  if (key == LeaderBoardKey && partitionKey == PartitionKey) return;
  loadingAttempted = false;
  LeaderBoardKey = key;
  PartitionKey = partitionKey;
  AttemptLoad();
}

// Nothing is queued while inactive; the load waits for Start, a sign-in change or a new key.
void LeaderBoardDisplay::AttemptLoad() {
  if (IsActiveAndEnabled()) StartRoutine(TryLoad());
}

engine::Routine LeaderBoardDisplay::TryLoad() {
  if (!Object().ActiveInHierarchy() || loadingAttempted || LeaderBoardKey.empty()) co_return;
  if (LoadingIcon) LoadingIcon->SetActive(true);
  // Set before the wait, so a second call during it returns at once. It stays set after a reply;
  // an error or a new key clears it.
  loadingAttempted = true;
  // Shared with the callbacks, which may run after this routine is gone. The optional tells an
  // empty reply from no reply yet.
  auto scores = std::make_shared<std::optional<std::string>>();
  auto error = std::make_shared<std::optional<std::string>>();
  GameServiceManager::GetLeaderBoard(
      LeaderBoardKey, PartitionKey, [scores](const std::string& reply) { *scores = reply; },
      [error](const std::string& reply) { *error = reply; });
  // This backend never answers, so the icon stays. The wait is a named local: this compiler does
  // not keep a temporary awaitable's captures alive across the suspension.
  engine::Until answered([scores, error] { return scores->has_value() || error->has_value(); });
  co_await answered;
  if (error->has_value()) {
    GetScoresError(**error);
    co_return;
  }
  std::vector<Score> list;
  // A reply that is not an array gives an empty list, and Populate still runs and can hide the
  // icon.
  const nlohmann::json reply = engine::JsonText::TryParse(**scores);
  if (reply.is_array()) {
    for (const nlohmann::json& item : reply) {
      Score score;
      score.globalRank = item.value("global_rank", 0);
      // A missing "data" becomes JSON null, at which Populate stops.
      score.data = item.value("data", nlohmann::json());
      if (const auto date = item.find("date"); date != item.end() && date->is_string())
        score.date = engine::Format::ParseRoundTrip(date->get<std::string>()).value_or(engine::DateTime{});
      list.push_back(std::move(score));
    }
  }
  Populate(list);
}

// Clearing the flag lets the next AttemptLoad ask again.
void LeaderBoardDisplay::GetScoresError(const std::string&) {
  loadingAttempted = false;
  if (LoadingIcon) LoadingIcon->SetActive(false);
}

LeaderboardCell* LeaderBoardDisplay::CreateCell() {
  if (!LeaderBoardCellTemplate || !ContentArea) return nullptr;
  engine::SceneObject& row = LeaderBoardCellTemplate->Instantiate(*ContentArea);
  if (engine::RectTransform* rect = row.Rect()) {
    auto scale = rect->LocalScale();
    // Only width and height are reset to 1; the template's depth scale is kept.
    scale.x = scale.y = 1.0f;
    rect->SetLocalScale(scale);
  }
  return row.GetComponent<LeaderboardCell>();
}

// Makes a new row for each score, unlike the game-server lists, which reuse theirs.
void LeaderBoardDisplay::Populate(const std::vector<Score>& scores) {
  if (!ContentArea) return;
  if (!scores.empty())
    engine::Log::Info("display recent scores for " + std::to_string(scores.size()) + " entries");
  for (const Score& score : scores) {
    // The first score without a dictionary ends the list: if the third of five has none, two rows
    // are made.
    if (!score.data.is_object()) break;
    if (LeaderboardCell* row = CreateCell()) SetScore(*row, score);
  }
  if (LoadingIcon) LoadingIcon->SetActive(false);
}

void LeaderBoardDisplay::SetScore(LeaderboardCell& row, const Score& score) { SetCell(row, score.data, score.date); }

// Members that were not sent leave the template's own text or picture in the row.
void LeaderBoardDisplay::SetCell(LeaderboardCell& row, const nlohmann::json& data, const engine::DateTime& date) {
  const auto cell = CellData::FromDict(data);
  if (!cell) return;
  const auto plain = [](engine::Text* text, const std::string& value) {
    if (!text) return;
    text->supportRichText = false;
    text->text = value;
  };
  if (cell->Winnings > 0) {
    // With ShowCreditValues the amount is taken as hundredths: 250 shows as 2.50, and otherwise as
    // 250.
    plain(row.scoreText, ShowCreditValues ? engine::Format::Number(static_cast<double>(cell->Winnings) / 100.0, 2)
                                          : engine::Format::Number(static_cast<double>(cell->Winnings), 0));
  }
  if (cell->DisplayName) row.SetFriendName(*cell->DisplayName);
  if (cell->GameType) plain(row.gameTypeText, *cell->GameType);
  SetTime(row, *cell, date);
  if (cell->AvatarData || (cell->FacebookID && !cell->FacebookID->empty())) {
    // The texture may arrive after the row is gone. These rows are not reused, so a weak handle is
    // enough and no request count is needed.
    engine::Weak<engine::Component> target = row.Handle();
    ProfilePictureController::GetTextureFromServerPictureData(
        cell->AvatarData, cell->FacebookID.value_or(""), [target](std::shared_ptr<const engine::Texture> texture) {
          if (auto* shown = static_cast<LeaderboardCell*>(target.Get())) shown->SetFriendImage(texture);
        });
  }
}

// Ticks inside the data win over the score's own date. The moment is compared with UTC now, so it
// has to be in UTC too.
void LeaderBoardDisplay::SetTime(LeaderboardCell& row, const CellData& data, const engine::DateTime& date) {
  const engine::DateTime moment = data.HasDateTime ? engine::DateTime::FromTicks(data.DateTime) : date;
  const engine::DateTime now = engine::DateTime::UtcNow();
  row.SetTime(FormatTimeDiff(now - moment));
}

// Each count is the whole age in that unit, rounded down, and the largest unit above zero is
// shown. For 26 hours, days is 1 and hours is 26, giving "1 Day Ago"; 59 seconds gives "Just Now",
// as does a moment in the future.
std::string LeaderBoardDisplay::FormatTimeDiff(const engine::TimeSpan& age) {
  const std::int64_t days = age.ticks / engine::TimeSpan::TicksPerDay;
  const std::int64_t hours = age.ticks / engine::TimeSpan::TicksPerHour;
  const std::int64_t minutes = age.ticks / engine::TimeSpan::TicksPerMinute;
  if (days > 0) return std::to_string(days) + (days == 1 ? " Day Ago" : " Days Ago");
  if (hours > 0) return std::to_string(hours) + (hours == 1 ? " Hour Ago" : " Hours Ago");
  if (minutes > 0) return std::to_string(minutes) + (minutes == 1 ? " Minute Ago" : " Minutes Ago");
  return "Just Now";
}

void ContestLeaderBoardDisplay::SetScore(LeaderboardCell& row, const Score& score) {
  LeaderBoardDisplay::SetScore(row, score);
  // Rank and prize exist only on the contest row; any other row keeps just what the base wrote.
  auto* contestRow = dynamic_cast<Contest::UI::ContestLeaderboardCell*>(&row);
  if (!contestRow) return;
  if (contestRow->RankText) contestRow->RankText->text = std::to_string(score.globalRank) + ".";
  // With no current contest the prize is blanked, so the template's placeholder does not show.
  if (contestRow->PrizeText) {
    contestRow->PrizeText->text =
        ContestController::CurrentContest()
            ? CreditManager::GetCoinStringOf(ContestControls::Current().GetPrizeForPosition(score.globalRank))
            : std::string();
  }
}

// Contest rows show the calendar date of the score and ignore ticks in the data.
void ContestLeaderBoardDisplay::SetTime(LeaderboardCell& row, const CellData&, const engine::DateTime& date) {
  row.SetTime(UI::LeaderboardCellBase::ShortDate(date));
}
