#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "services/gameserver/contest_data.h"
#include "services/gameserver/contest_dialogs_connection.h"
#include "shell/dialog.h"
#include "shell/dialog_buttons.h"
#include "shell/game.h"

namespace engine {
class AudioSource;
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace UI {
class ContestLeaderboard;
class ContestWinnerLeaderboard;
}  // namespace UI

class ContestPrizeDisplay;
class ContestResultDisplay;
class ContestSession;
class CreditCounter;
class GameLogo;
class PokerGameMenuItem;
class StartContestDisplay;

// The lobby dialogs of a contest. None keeps contest state of its own: the contest, session,
// entries and award belong to the contest controller. Main thread only.

// The current contest: its game, prizes, standings, past winners and the start control.
class ContestDialog : public Dialog {
public:
  struct TabData {
    engine::Button* Button = nullptr;
    engine::SceneObject* Region = nullptr;
    engine::SceneObject* TitleRow = nullptr;
  };
  using ConnectionHandler = ContestDialogConnectionHandler;

  std::vector<TabData> Tabs;
  engine::Text* GameText = nullptr;
  engine::SceneObject* Content = nullptr;
  ::StartContestDisplay* StartContestDisplay = nullptr;
  engine::SceneObject* UnavailableContent = nullptr;
  engine::Text* UnavailableText = nullptr;
  engine::Text* ContestText = nullptr;
  std::optional<ContestData> currentContestData;
  std::shared_ptr<const engine::Sprite> TabSelected, TabNotSelected;
  ConnectionHandler connectionHandler;
  ContestPrizeDisplay* contestPrizeDisplay = nullptr;
  UI::ContestLeaderboard* contestLeaderboardCurr = nullptr;
  UI::ContestWinnerLeaderboard* contestLeaderboardPast = nullptr;
  engine::SceneObject* defaultBlockerObject = nullptr;

  void OnCreated() override;
  void OnDisable() override;
  void UpdateState(bool canPlay);
  void LoadContest();
  void ShowContestData(const std::optional<ContestData>& data);
  void SetTabSelected(const TabData& tab, bool selected);
  void OnTabPressed(const TabData& tab);
  // The game's display name; empty when the catalog has no row.
  static std::string GetGameTypeText(Game game, int numHands);

private:
  engine::Routine WaitForContestDataThenShow();

  engine::Subscription canPlayChange_;
  std::vector<engine::Subscription> tabClicks_;
};

// Picks the pay-table family of the contest's game.
class ContestMenuDialog : public Dialog {
public:
  GameLogo* Logo = nullptr;
  std::vector<PokerGameMenuItem*> Games;

  void OnCreated() override;
  void ButtonClickOverride(PokerGameMenuItem& item);
};

// After a cash-out: the score, the player's place and the standings around it.
class ContestResultDialog : public Dialog {
public:
  engine::Text* BestScoreMessage = nullptr;
  engine::Text* PositionMessage = nullptr;
  engine::Button* CloseButton = nullptr;
  engine::Button* PlayAgainButton = nullptr;
  engine::Color HighlightColor{1.0f, 0.85f, 0.2f, 1.0f};
  std::vector<ContestResultDisplay*> ContestResults;

  void OnCreated() override;
  void OnDestroy() override;
  void OnBeforeClose() override;
  void Populate(const ContestSubmitScoreResponse* response);
  void OnPlayAgain();
  void Close(ContestSession* session);
  using Dialog::Close;
  std::string Highlight(const std::string& text) const;

private:
  engine::Subscription sessionChange_;
  engine::Subscription playAgain_;
  engine::Subscription close_;
};

// A prize won in a finished contest: claims it and counts the coins in.
class ContestRewardDialog : public Dialog {
public:
  engine::Text* RankMessage = nullptr;
  engine::Text* PrizeAwardedText = nullptr;
  engine::Text* Congratulations = nullptr;
  CreditCounter* WinCounter = nullptr;
  CreditCounter* RollupCounter = nullptr;
  engine::Text* ErrorMessage = nullptr;
  engine::Button* ClaimButton = nullptr;
  engine::Button* SkipRollUpArea = nullptr;
  engine::AudioSource* RollupAudio = nullptr;
  engine::AudioSource* RollupEndAudio = nullptr;
  bool waitingForAPI = false;
  std::int64_t startingCredits = 0;

  static constexpr float MaxRollupSeconds = 15.0f;

  // True from creation until the dialog is destroyed.
  static bool IsOpen() { return isOpen_; }
  static void ResetForTests() { isOpen_ = false; }

  void OnCreated() override;
  void OnDestroy() override;
  void ClaimReward();
  void OnRewardClaimed(const std::optional<ContestAwardedPrizeData>& prize);
  void Rollup(std::function<void()> completion);

private:
  static void Show(engine::Text* text, bool shown);
  static void Show(engine::Button* button, bool shown);

  engine::Subscription claim_;
  engine::Subscription skip_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  static inline bool isOpen_ = false;
};

// The lobby's way into the contest dialog, after the connectivity checks.
class OpenContestDialogButton : public OpenDialogButton {
public:
  void OpenDialogOfType() override;
};

// Lets the contest controller show the result and reward dialogs and close the contest dialog,
// and contest links open the contest dialog. Once at start-up.
void ConnectContestDialogs();
