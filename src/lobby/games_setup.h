#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/app_investigator_bridge.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/formats.h"
#include "engine/routine.h"
#include "lobby/more_games_toggle.h"
#include "services/web/cross_play_stats_response.h"

namespace engine {
class Button;
class Image;
class LayoutElement;
class Prefab;
class SceneObject;
struct Sprite;
class Text;
}  // namespace engine
template <typename T>
class AssetPathAddressableAssetHandler;
class GameButtonRow;

using CrossPlayAppStats = CrossPlayStatsResponse::AppStats;

namespace Profile {
class GameButton;
}

// The profile's games page: one button per listed sibling app and the player's statistics in the
// selected one. Builds when created and after every login change while enabled; a new build stops
// the one before. Fields are scene data, not owned; the texts may be missing. Main thread only.
class GamesSetup : public engine::Component {
public:
  std::shared_ptr<engine::Prefab> gameTemplate;
  engine::SceneObject* gameRow = nullptr;
  engine::Text* handsDrawn = nullptr;
  engine::Text* handsWon = nullptr;
  engine::Text* biggestWin = nullptr;
  engine::Text* royalFlushes = nullptr;
  engine::Text* level = nullptr;
  engine::SceneObject* gameStats = nullptr;
  engine::SceneObject* loginMessage = nullptr;
  engine::Button* openButton = nullptr;
  engine::Text* openButtonText = nullptr;
  AppData activeData;
  engine::Text* handsDealtLabel = nullptr;
  engine::Text* handsWonLabel = nullptr;
  engine::SceneObject* royalFlushColumn = nullptr;
  engine::SceneObject* royalFlushSpacer = nullptr;
  std::vector<Profile::GameButton*> gameButtons;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Stops a build in progress and starts a new one.
  void BuildGameList();
  virtual void SetStats(const std::string& handsDrawnText, const std::string& handsWonText,
                        const std::string& biggestWinText, const std::string& royalFlushesText,
                        const std::string& levelText, const std::string& lastPlayedText,
                        const std::string& favGameText);
  virtual void ToggleKeno(bool isKeno);
  void SetButton(const AppData& app);
  void ToggleLoginMessage(bool toggle, const std::string& text);
  void OpenGameOrStorePage();

  // The records in the toggles' order, the first whose remote name matches each; no match is skipped.
  static std::vector<AppData> GetOrderedAppData(const std::vector<MoreGamesToggle>& toggles);
  // The favourite among the listed apps' statistics: most hands, then biggest win, then first.
  static std::optional<CrossPlayAppStats> GetFavApp(const std::vector<CrossPlayAppStats>& enabledStats);
  // "$" and the decimal text with separators and two decimals; 0 when it does not parse.
  static std::string DollarText(const std::string& number);
  // The listed apps: the remote list's active entries, or the built-in names when it is absent.
  static std::optional<std::vector<AppData>> ListedApps();

protected:
  virtual engine::Routine SetupButtons(std::optional<CrossPlayStatsResponse> stats);
  GameButtonRow* Row() const;
  // Empties the row, waits a frame and the remote configuration, then leaves the apps to list in
  // apps: none when there are none or nothing to build their buttons from.
  engine::Routine ClearRowAndListApps(std::optional<std::vector<AppData>>& apps);
  // Starts the load of one icon into an image; a missing asset leaves the image as it is.
  void LoadIcon(const std::string& path, engine::Image* image);

private:
  engine::Routine BuildGameListRoutine();
  engine::RoutineHandle build_;
  // The last build ran to its end; a build cut short by hiding the page runs again when it shows.
  bool built_ = false;
  bool openBound_ = false;
  engine::Subscription login_;
  engine::Subscription open_;
};

// The version-3 games page: a spinner until every app's icon is in, the last-played and favourite
// values, no hand counts.
class GamesSetupV3 : public GamesSetup {
public:
  engine::Text* favGame = nullptr;
  engine::Text* lastPlayed = nullptr;
  engine::SceneObject* gamePage = nullptr;
  engine::SceneObject* loadingSpinner = nullptr;
  std::map<std::string, std::unique_ptr<AssetPathAddressableAssetHandler<engine::Sprite>>> iconHandlers;
  std::map<std::string, bool> gameButtonsLoading;

  GamesSetupV3();
  ~GamesSetupV3() override;

  void SetStats(const std::string& handsDrawnText, const std::string& handsWonText, const std::string& biggestWinText,
                const std::string& royalFlushesText, const std::string& levelText, const std::string& lastPlayedText,
                const std::string& favGameText) override;
  void ToggleKeno(bool isKeno) override;

protected:
  engine::Routine SetupButtons(std::optional<CrossPlayStatsResponse> stats) override;

private:
  void SetupGameButton(const std::optional<CrossPlayStatsResponse>& stats, const std::vector<CrossPlayAppStats>& enabledStats,
                       const AppData& app, const std::optional<CrossPlayAppStats>& favourite, bool first);
  void SetGameIcon(const std::string& path, engine::Image* image, const std::string& loadingKey);
};

namespace Profile {

// One sibling app's button on the games page, holding the statistics it shows when selected.
class GameButton : public engine::Component {
public:
  engine::SceneObject* tabImage = nullptr;
  bool selected = false;
  GamesSetup* gamesSetup = nullptr;
  std::string handsWon, handsDrawn, biggestWin, level, royalFlushes, lastPlayed, favGame;
  engine::Image* logo = nullptr;
  engine::LayoutElement* layoutElement = nullptr;
  bool showLoginMessage = false;
  std::string loginText;
  AppData data;
  std::int32_t index = 0;
  engine::Event<std::int32_t> OnClicked;

  virtual void Init(const CrossPlayAppStats* stats, GamesSetup& page, const AppData& app, bool isFavGame);
  virtual void Select();
  virtual void Unselect();

  void SetIndex(std::int32_t value) { index = value; }
  bool ShowLoginMessage() const { return showLoginMessage; }
  const std::string& LoginText() const { return loginText; }

  // "Today" within a day of the shifted clock, else "N Days Ago"; "" for a text that is no date.
  static std::string GetLastPlayed(const std::string& text);
  // UTC less seven hours, a fixed offset.
  static engine::DateTime GetPacificStandardTime();
  // The message a button without statistics shows.
  static std::string LoginMessageFor(const AppData& app);

protected:
  void ShowOnPage();

private:
  engine::Subscription click_;
};

}  // namespace Profile

class GameButtonV3 : public Profile::GameButton {
public:
  void Init(const CrossPlayAppStats* stats, GamesSetup& page, const AppData& app, bool isFavGame) override;
  void Select() override;
  void Unselect() override;
};

// The row that keeps exactly one of its game buttons selected.
class GameButtonRow : public engine::Component {
public:
  std::vector<Profile::GameButton*> gameButtons;

  void Init();
  void OnClick(std::int32_t index);
  // Destroys every button (at the end of the frame) and empties the list.
  void Reset();

private:
  void SetButtonClickEvent();
  std::vector<engine::Subscription> clicks_;
};
