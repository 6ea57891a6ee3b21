#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/formats.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "lobby/profile_picture_controller.h"
#include "services/gameserver/contest_dialogs_connection.h"
#include "services/gameserver/leaderboard_data.h"
#include "services/gameserver/nakama_leaderboard_service.h"
#include "shell/dialog.h"
#include "shell/dialog_buttons.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace UI {

// The texts and picture of one leaderboard row, and what it showed as laid out, so a reused row
// can go back to that before it shows the next record. Main thread only.
class LeaderboardCellBase : public engine::Component {
public:
  engine::Text* scoreText = nullptr;
  engine::Text* timeText = nullptr;
  engine::Text* rankText = nullptr;
  engine::Text* prizeText = nullptr;
  engine::Image* profilePicture = nullptr;
  engine::Text* displayName = nullptr;

  // The layout's texts and picture again (as they were before the first record); a picture
  // still on its way is dropped.
  virtual void ResetToLayout();
  // An empty name leaves the text as it is.
  void SetDisplayName(const std::string& name);
  void SetToPictureData(const std::optional<ProfilePictureController::PictureData>& data);
  void SetPrize(std::int64_t coins);
  void SetProfilePicture(const std::shared_ptr<const engine::Texture>& texture);

  // The United States short date: 7/4/2023.
  static std::string ShortDate(const engine::DateTime& time);

protected:
  // Other players' names and amounts are shown as sent, never read as markup.
  static void SetPlain(engine::Text* text, std::string value);

private:
  struct Layout {
    std::string score, time, rank, prize, name;
    std::shared_ptr<const engine::Sprite> picture;
  };
  std::optional<Layout> layout_;
  // Bumped per record, so a picture asked for an earlier record is not shown.
  std::shared_ptr<std::uint64_t> pictureRequest_ = std::make_shared<std::uint64_t>(0);
};

template <typename T>
class LeaderboardCell : public LeaderboardCellBase {
public:
  virtual void Populate(const LeaderboardEntry<T>& entry) {
    SetScore(entry);
    SetTime(entry);
    SetRank(entry);
  }
  virtual void SetScore(const LeaderboardEntry<T>& entry) { SetPlain(scoreText, std::to_string(entry.Score)); }
  virtual void SetTime(const LeaderboardEntry<T>& entry) { SetPlain(timeText, ShortDate(entry.time)); }
  virtual void SetRank(const LeaderboardEntry<T>& entry) {
    const nlohmann::json& rank = entry.record.contains("rank") ? entry.record["rank"] : nlohmann::json();
    SetPlain(rankText, rank.is_string() ? rank.get<std::string>() : rank.is_number() ? rank.dump() : std::string());
  }
};

template <typename T>
class UserDataLeaderboardCell : public LeaderboardCell<T> {
public:
  void Populate(const LeaderboardEntry<T>& entry) override {
    LeaderboardCell<T>::Populate(entry);
    this->SetDisplayName(entry.Metadata.displayName);
    this->SetToPictureData(entry.Metadata.avatarData);
  }
};

class ContestLeaderboardCell : public UserDataLeaderboardCell<ContestLeaderboardUserData> {
public:
  void Populate(const LeaderboardEntry<ContestLeaderboardUserData>& entry) override;
};

class ContestWinnerLeaderboardCell : public LeaderboardCell<ContestWinnerLeaderboardUserData> {
public:
  void Populate(const LeaderboardEntry<ContestWinnerLeaderboardUserData>& entry) override;
  void SetScore(const LeaderboardEntry<ContestWinnerLeaderboardUserData>& entry) override;
};

class RoyalFlushLeaderBoardCell : public UserDataLeaderboardCell<RoyalFlushLeaderboardUserData> {
public:
  engine::Text* time = nullptr;
  engine::Text* game = nullptr;
  engine::Text* winnings = nullptr;

  void ResetToLayout() override;
  void Populate(const LeaderboardEntry<RoyalFlushLeaderboardUserData>& entry) override;

private:
  std::optional<std::vector<std::string>> layout_;
};

// One game-server leaderboard page as rows made from cellTemplate under cellParent. Rows are
// kept and reused; a shorter answer hides the rest. Main thread only.
template <typename TCell, typename TData>
class LeaderboardDisplay : public engine::Component {
public:
  static constexpr int PageSize = 20;

  Data::Leaderboards leaderboard = Data::Leaderboards::RoyalFlush;
  std::shared_ptr<engine::Prefab> cellTemplate;
  engine::SceneObject* cellParent = nullptr;
  engine::SceneObject* LoadingObject = nullptr;
  std::vector<TCell*> cells;

  // The creation hook runs before the first frame, once the layout has set the list up.
  void Start() override { OnCreated(); }
  virtual void OnCreated() {}

  // The answer arrives frames later; a list that is gone by then ignores it.
  void GetLeaderboard() {
    // Shown first, so an answer that comes at once still hides it.
    if (LoadingObject) LoadingObject->SetActive(true);
    engine::Weak<engine::Component> self = Handle();
    NakamaLeaderboardService::GetLeaderboard<TData>(
        leaderboard, std::nullopt, PageSize, [self](std::optional<LeaderboardResponse<TData>> response) {
          if (auto* list = static_cast<LeaderboardDisplay*>(self.Get())) list->Populate(response);
        });
  }

  void Populate(const std::optional<LeaderboardResponse<TData>>& response) {
    Clear();
    if (LoadingObject) LoadingObject->SetActive(false);
    if (!response || response->Entries.empty()) return;
    for (std::size_t i = 0; i < response->Entries.size(); ++i) {
      TCell* cell = GetCell(i);
      if (!cell) return;
      cell->Object().SetActive(true);
      cell->ResetToLayout();
      cell->Populate(response->Entries[i]);
    }
  }

  void Clear() {
    for (TCell* cell : cells)
      if (cell) cell->Object().SetActive(false);
  }

  // Row i, making rows until there is one; none without a template or parent.
  TCell* GetCell(std::size_t index) {
    while (cells.size() <= index) {
      if (!cellTemplate || !cellParent) return nullptr;
      engine::SceneObject& row = cellTemplate->Instantiate(*cellParent);
      row.SetActive(false);
      cells.push_back(row.GetComponent<TCell>());
    }
    return cells[index];
  }
};

template <typename TCell, typename TData, Data::Leaderboards Board>
class GatheringLeaderboard : public LeaderboardDisplay<TCell, TData> {
public:
  bool gatherOnAwake = true;

  GatheringLeaderboard() { this->leaderboard = Board; }
  void OnCreated() override {
    if (gatherOnAwake) this->GetLeaderboard();
  }
};

class ContestLeaderboard
    : public GatheringLeaderboard<ContestLeaderboardCell, ContestLeaderboardUserData, Data::Leaderboards::CurrentContest> {};
class ContestWinnerLeaderboard : public GatheringLeaderboard<ContestWinnerLeaderboardCell, ContestWinnerLeaderboardUserData,
                                                             Data::Leaderboards::ContestPastWinners> {};
class RoyalFlushLeaderboard
    : public GatheringLeaderboard<RoyalFlushLeaderBoardCell, RoyalFlushLeaderboardUserData, Data::Leaderboards::RoyalFlush> {};

// Marks the royal-flush club's layout; it does nothing.
class RoyalFlushDialog : public engine::Component {};

}  // namespace UI

// The royal-flush list with the Facebook sign-in it needs and the connection check.
class RoyalFlushClubDialog : public Dialog {
public:
  using ConnectionHandler = ContestDialogConnectionHandler;

  engine::SceneObject* leaderboard = nullptr;
  engine::SceneObject* loginButton = nullptr;
  ConnectionHandler connectionHandler;
  UI::RoyalFlushLeaderboard* royalFlushLeaderboard = nullptr;
  engine::SceneObject* defaultBlockerObject = nullptr;

  void OnCreated() override;
  void OnDisable() override;
  virtual void UpdateState();

private:
  engine::Subscription loginState_;
};

class RoyalFlushClubDialog_Portrait : public RoyalFlushClubDialog {
public:
  engine::SceneObject* facebookOverlayObject = nullptr;
  engine::Text* defaultFooterText = nullptr;

  void UpdateState() override;
};

class OpenRoyalFlushWinnersDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
};

// A row of the earlier backend's lists.
class LeaderboardCell : public engine::Component {
public:
  engine::Text* scoreText = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* gameTypeText = nullptr;
  engine::Text* timeText = nullptr;
  engine::Image* picture = nullptr;

  // Another player's name, shown as sent.
  void SetFriendName(const std::string& name);
  void SetTime(const std::string& text);
  void SetFriendImage(const std::shared_ptr<const engine::Texture>& texture);
};

namespace Contest::UI {
// The contest form of the earlier backend's row.
class ContestLeaderboardCell : public ::LeaderboardCell {
public:
  engine::Text* RankText = nullptr;
  engine::Text* PrizeText = nullptr;
};
}  // namespace Contest::UI

// A list over the earlier game backend, which never answers: it shows its loading icon. Its
// row format stands for a backend that does answer.
class LeaderBoardDisplay : public engine::Component {
public:
  // The backend's score: its date, global rank and data dictionary.
  struct Score {
    engine::DateTime date{};
    std::int32_t globalRank = 0;
    nlohmann::json data{};
  };
  struct CellData {
    std::optional<std::string> FacebookID, DisplayName, GameType;
    float Winnings = 0;
    std::int64_t DateTime = 0;
    bool HasDateTime = false;
    std::optional<ProfilePictureController::PictureData> AvatarData;

    // None when the data is not a dictionary.
    static std::optional<CellData> FromDict(const nlohmann::json& data);
  };
  std::string LeaderBoardKey;
  std::string PartitionKey;
  bool ShowCreditValues = true;
  std::shared_ptr<engine::Prefab> LeaderBoardCellTemplate;
  engine::SceneObject* ContentArea = nullptr;
  engine::SceneObject* LoadingIcon = nullptr;
  bool loadingAttempted = false;

  void Start() override;
  void OnDestroy() override;
  void SetLeaderBoardKey(const std::string& key, const std::string& partitionKey);
  void AttemptLoad();
  void Populate(const std::vector<Score>& scores);
  void GetScoresError(const std::string& error);

  virtual void SetScore(LeaderboardCell& row, const Score& score);
  void SetCell(LeaderboardCell& row, const nlohmann::json& data, const engine::DateTime& date);
  virtual void SetTime(LeaderboardCell& row, const CellData& data, const engine::DateTime& date);
  static std::string FormatTimeDiff(const engine::TimeSpan& age);

protected:
  LeaderboardCell* CreateCell();

private:
  engine::Routine TryLoad();

  engine::Subscription loginState_;
};

class ContestLeaderBoardDisplay : public LeaderBoardDisplay {
public:
  void SetScore(LeaderboardCell& row, const Score& score) override;
  void SetTime(LeaderboardCell& row, const CellData& data, const engine::DateTime& date) override;
};
