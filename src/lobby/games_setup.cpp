/*
 * Builds the games page: a row of app buttons plus a panel with the selected app's statistics. A
 * build asks the server for statistics when an account is online, empties the row, waits for the
 * remote configuration, then creates a button for each listed app and hands it its data. Clicks
 * travel from a button to the row, which selects it, and the button pushes its texts into the
 * page. The page, its buttons and the row share raw pointers to the same button components, so a
 * rebuild drops those lists before new buttons are made.
 */
#include "lobby/games_setup.h"

#include <algorithm>
#include <cctype>

#include "engine/button.h"
#include "engine/clock.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/log.h"
#include "engine/parse_number.h"
#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "lobby/cross_play_manager.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "services/web/mother_api.h"
#include "shell/addressable_asset_handler.h"
#include "shell/addressable_utilities.h"
#include "shell/app_constants.h"
#include "shell/number_extensions.h"

namespace {

// Scene references may be left unset, so the texts are written through this null check.
void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// An empty string counts as blank, since all_of is true over an empty range. The unsigned char
// parameter matters because isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

double NumberOrZero(const std::string& text) { return engine::ParseNumber<double>(text).value_or(0.0); }

// The sprite's arrival writes it into the image, unless the button went meanwhile.
std::function<void(std::shared_ptr<engine::Sprite>)> IntoImage(engine::Image* image) {
  // A null image leaves the weak handle empty, so the callback then does nothing. The handle is
  // tested before the raw image pointer is touched, because a rebuild can destroy the button while
  // its sprite is still loading.
  return [image, weak = image ? image->Object().Handle() : engine::Weak<engine::SceneObject>{}](
             std::shared_ptr<engine::Sprite> sprite) {
    if (sprite && weak && !weak->IsDestroyed()) image->sprite = std::move(sprite);
  };
}

}  // namespace

// ---- the page

void GamesSetup::OnEnable() {
  // Holding the subscription in login_ ties it to the enabled state: OnDisable drops it, so login
  // changes do not start builds on a hidden page.
  login_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { BuildGameList(); });
  // A build cut short by the page being hidden starts again when it shows.
  if (!built_) BuildGameList();
}

void GamesSetup::OnDisable() { login_ = {}; }

void GamesSetup::BuildGameList() {
  build_.Stop();
  // Cleared before the new routine starts, so a build that is stopped midway still counts as
  // unfinished when OnEnable looks at it.
  built_ = false;
  build_ = StartRoutine(BuildGameListRoutine());
}

engine::Routine GamesSetup::BuildGameListRoutine() {
  std::optional<CrossPlayStatsResponse> stats;
  // Without a connection or an account the request is skipped and stats stays empty, which later
  // gives the buttons a login message instead of numbers.
  if (!FederatedUserSystem::IsOffline() && FederatedUserSystem::HasAccount()) {
    // Held apart from this frame: a stopped build must not be written into.
    auto reply = std::make_shared<std::optional<CrossPlayStatsResponse>>();
    engine::Routine request =
        MotherApi::GetCrossPlayStats([reply](const std::optional<CrossPlayStatsResponse>& answer) { *reply = answer; });
    co_await request;
    stats = *reply;
  }
  // This routine runs again on each rebuild, while the open button belongs to the page and stays.
  // The flag keeps it to one subscription, so one click opens one app.
  if (openButton && !openBound_) {
    open_ = openButton->onClick.Subscribe([this] { OpenGameOrStorePage(); });
    openBound_ = true;
  }
  // SetupButtons is virtual, so this step runs the derived page's build where there is one.
  engine::Routine setup = SetupButtons(std::move(stats));
  co_await setup;
  // Reached too when SetupButtons returns early with nothing to list; that also counts as a
  // finished build and is not repeated on the next show.
  built_ = true;
}

GameButtonRow* GamesSetup::Row() const { return gameRow ? gameRow->GetComponent<GameButtonRow>() : nullptr; }

std::optional<std::vector<AppData>> GamesSetup::ListedApps() {
  auto toggles =
      CrossPlayManager::GetActiveCrossPromoAppsFromRemoteJson(std::string(AppConstants::RemoteConfig::CrossPromo::ProfileKey));
  // An absent list and an empty one differ. Absent falls back to the built-in names, all treated
  // as active; a list that is present but empty passes through and yields a page without buttons.
  if (!toggles) {
    const auto& names = AppConstants::RemoteConfig::CrossPromo::ProfileFallbackNames;
    if (names.empty()) return std::nullopt;
    toggles.emplace();
    for (const auto name : names) toggles->push_back({std::string(name), true});
  }
  return GetOrderedAppData(*toggles);
}

engine::Routine GamesSetup::ClearRowAndListApps(std::optional<std::vector<AppData>>& apps) {
  // Destroyed buttons last until the end of the frame, so gameButtons is cleared in the same step
  // to keep Update from reading them. The wait that follows lets them go before new ones are
  // created under the same row.
  if (GameButtonRow* row = Row()) row->Reset();
  gameButtons.clear();
  co_await engine::EndOfFrame();
  engine::Until configReady = RemoteConfigManager::WaitUntilReady();
  co_await configReady;
  // Read after the wait, since the list comes from the remote configuration. The result goes
  // through a reference to a local of the awaiting routine, which stays alive while that routine
  // is suspended.
  apps = ListedApps();
  // Clearing apps here lets both SetupButtons versions use gameTemplate and gameRow unchecked once
  // apps holds a value.
  if (!gameTemplate || !gameRow) apps.reset();
}

engine::Routine GamesSetup::SetupButtons(std::optional<CrossPlayStatsResponse> stats) {
  std::optional<std::vector<AppData>> apps;
  co_await ClearRowAndListApps(apps);
  if (!apps) co_return;
  bool first = true;
  for (const AppData& app : *apps) {
    auto* button = gameTemplate->Instantiate(*gameRow).GetComponent<Profile::GameButton>();
    if (!button) continue;
    button->Object().SetName("Game" + app.AppConstantsName);
    // Points into stats, which lives in this routine's frame. Init copies the texts out, so the
    // button does not keep the pointer. It stays null when the reply has no entry for the app.
    const CrossPlayAppStats* own = nullptr;
    if (stats)
      for (const CrossPlayAppStats& entry : stats->apps)
        if (entry.kw_app == app.APIAppName) {
          own = &entry;
          break;
        }
    button->Init(own, *this, app, false);
    gameButtons.push_back(button);
    LoadIcon(app.UnselectedImageAddressable, button->logo);
    engine::SceneObject& object = button->Object();
    // The selected look's image sits two levels down, in the first child of the first child; a
    // template without that nesting simply gets no selected icon.
    if (object.ChildCount() > 0 && object.Child(0).ChildCount() > 0)
      LoadIcon(app.SelectedImageAddressable, object.Child(0).Child(0).GetComponent<engine::Image>());
    // Must follow Init, because selecting pushes the button's page pointer, data and texts to the
    // page. A template without a GameButton was skipped above, so the first button really created
    // is the one selected.
    if (first) button->Select();
    first = false;
  }
  // Runs after the loop because the row collects its buttons from the children present at that
  // moment.
  if (GameButtonRow* row = Row()) row->Init();
}

void GamesSetup::LoadIcon(const std::string& path, engine::Image* image) {
  if (!image || path.empty()) return;
  auto into = IntoImage(image);
  StartRoutine(AddressableUtilities::LoadAssetReferenceAsync<engine::Sprite>(
      path, [into](std::shared_ptr<engine::Sprite> sprite, engine::LoadHandle) { into(std::move(sprite)); }));
}

void GamesSetup::Update() {
  if (gameButtons.empty()) return;
  // Repeated each frame, so the choice between statistics and login message follows the selected
  // button without the click path having to set it.
  for (Profile::GameButton* button : gameButtons)
    if (button->selected) ToggleLoginMessage(button->ShowLoginMessage(), button->LoginText());
}

std::string GamesSetup::DollarText(const std::string& number) {
  // For example "1234.5" becomes "$1,234.50", and a text that does not parse becomes "$0.00".
  return "$" + NumberExtensions::ToCommaSeparated(NumberOrZero(number));
}

// The last two parameters, last played and favourite, are unused here; they exist for the
// version-3 override, so buttons can call one signature for both pages.
void GamesSetup::SetStats(const std::string& handsDrawnText, const std::string& handsWonText,
                          const std::string& biggestWinText, const std::string& royalFlushesText,
                          const std::string& levelText, const std::string&, const std::string&) {
  SetText(handsDrawn, NumberExtensions::ToCommaSeparated(handsDrawnText, false));
  SetText(handsWon, NumberExtensions::ToCommaSeparated(handsWonText, false));
  SetText(biggestWin, DollarText(biggestWinText));
  SetText(royalFlushes, royalFlushesText);
  SetText(level, levelText);
}

void GamesSetup::ToggleKeno(bool isKeno) {
  SetText(handsDealtLabel, isKeno ? "Games Played" : "Hands Drawn");
  SetText(handsWonLabel, isKeno ? "Games Won" : "Hands Won");
  Show(royalFlushColumn, !isKeno);
  Show(royalFlushSpacer, !isKeno);
}

void GamesSetup::SetButton(const AppData& app) {
  const bool installed = AppInvestigatorBridge::IsPackageInstalled(app.AndroidBundleId);
  SetText(openButtonText, installed ? "Open Game" : "Download Game");
  if (!installed) Show(loginMessage, true);
  // Remembered so that the open button, bound once for the whole page, acts on whichever app was
  // selected last.
  activeData = app;
}

void GamesSetup::ToggleLoginMessage(bool toggle, const std::string& text) {
  Show(gameStats, !toggle);
  if (!loginMessage) return;
  // A blank text leaves the label as it was. The search includes inactive children, since the
  // message may be hidden at the time its text is set.
  if (!IsBlank(text))
    if (auto* label = loginMessage->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
  loginMessage->SetActive(toggle);
}

void GamesSetup::OpenGameOrStorePage() {
  // Checked again at the click, as the app may have been installed or removed since it was
  // selected; the logged target is "App" or "Store" accordingly.
  const bool installed = AppInvestigatorBridge::IsPackageInstalled(activeData.AndroidBundleId);
  Velkrin::LogCrossPromo(activeData.AppStoreName, std::string("ProfileDialog"), std::string(installed ? "App" : "Store"));
  AppInvestigatorBridge::OpenAppOrStorePage(activeData.AndroidBundleId);
}

std::vector<AppData> GamesSetup::GetOrderedAppData(const std::vector<MoreGamesToggle>& toggles) {
  std::vector<AppData> ordered;
  const AppInvestigatorBridge* bridge = AppInvestigatorBridge::Instance();
  if (!bridge) return ordered;
  // The toggles set the order, not the bridge. With toggles Spin, Keno, Gone and a bridge holding
  // Keno, Spin, the result is Spin, Keno. A name listed twice gives its record twice.
  for (const MoreGamesToggle& toggle : toggles) {
    const auto found = std::find_if(bridge->appData.begin(), bridge->appData.end(),
                                    [&toggle](const AppData& app) { return app.RemoteConfigName == toggle.Name; });
    if (found != bridge->appData.end()) ordered.push_back(*found);
  }
  return ordered;
}

std::optional<CrossPlayAppStats> GamesSetup::GetFavApp(const std::vector<CrossPlayAppStats>& enabledStats) {
  if (enabledStats.empty()) return std::nullopt;
  // Starting from the first entry rather than zero keeps the maximum one of the actual values.
  double mostHands = NumberOrZero(enabledStats.front().hands_played);
  for (const CrossPlayAppStats& entry : enabledStats) mostHands = std::max(mostHands, NumberOrZero(entry.hands_played));
  std::vector<const CrossPlayAppStats*> most;
  for (const CrossPlayAppStats& entry : enabledStats)
    if (NumberOrZero(entry.hands_played) == mostHands) most.push_back(&entry);
  // The biggest win is compared just among entries tied on hands. With a at 500 hands and win 10,
  // b at 500 and 70, and c at 20 and 900, c is already out and b is returned.
  if (most.size() == 1) return *most.front();
  double biggest = NumberOrZero(most.front()->biggest_win);
  for (const CrossPlayAppStats* entry : most) biggest = std::max(biggest, NumberOrZero(entry->biggest_win));
  for (const CrossPlayAppStats* entry : most)
    if (NumberOrZero(entry->biggest_win) == biggest) return *entry;
  return *most.front();
}

// ---- version 3

GamesSetupV3::GamesSetupV3() = default;
// Defined here, where the asset handler's full type is included; the header only forward-declares
// it, and destroying the unique_ptr values in iconHandlers needs the complete type.
GamesSetupV3::~GamesSetupV3() = default;

void GamesSetupV3::SetStats(const std::string&, const std::string&, const std::string& biggestWinText,
                            const std::string& royalFlushesText, const std::string& levelText,
                            const std::string& lastPlayedText, const std::string& favGameText) {
  SetText(lastPlayed, lastPlayedText);
  SetText(royalFlushes, royalFlushesText);
  SetText(level, levelText);
  SetText(favGame, favGameText);
  SetText(biggestWin, DollarText(biggestWinText));
}

// Replaces the base version without calling it: this page shows no hand counts, so there are no
// captions to switch.
void GamesSetupV3::ToggleKeno(bool isKeno) {
  Show(royalFlushColumn, !isKeno);
  Show(royalFlushSpacer, !isKeno);
}

engine::Routine GamesSetupV3::SetupButtons(std::optional<CrossPlayStatsResponse> stats) {
  // Flags left by a stopped build would otherwise keep the icon wait below from finishing.
  gameButtonsLoading.clear();
  Show(loadingSpinner, true);
  Show(gamePage, false);
  std::optional<std::vector<AppData>> apps;
  co_await ClearRowAndListApps(apps);
  if (!apps) co_return;
  // Keeps the reply's entries for listed apps, so an app missing from the page cannot become the
  // favourite, however many hands it has.
  std::vector<CrossPlayAppStats> enabledStats;
  if (stats)
    for (const CrossPlayAppStats& entry : stats->apps)
      if (std::any_of(apps->begin(), apps->end(), [&entry](const AppData& app) { return app.APIAppName == entry.kw_app; }))
        enabledStats.push_back(entry);
  const std::optional<CrossPlayAppStats> favourite = stats ? GetFavApp(enabledStats) : std::nullopt;
  bool first = true;
  for (const AppData& app : *apps) {
    SetupGameButton(stats, enabledStats, app, favourite, first);
    first = false;
  }
  if (GameButtonRow* row = Row()) row->Init();
  // Waits until no flag is still true. With no apps the map is empty and the condition holds at
  // once, so the page appears with an empty row.
  engine::Until iconsIn([this] {
    return std::none_of(gameButtonsLoading.begin(), gameButtonsLoading.end(), [](const auto& entry) { return entry.second; });
  });
  co_await iconsIn;
  Show(loadingSpinner, false);
  Show(gamePage, true);
}

void GamesSetupV3::SetupGameButton(const std::optional<CrossPlayStatsResponse>& stats,
                                   const std::vector<CrossPlayAppStats>& enabledStats, const AppData& app,
                                   const std::optional<CrossPlayAppStats>& favourite, bool first) {
  // Raised before any load starts, so a sprite that arrives immediately can lower it again.
  gameButtonsLoading[app.APIAppName] = true;
  auto* button = gameTemplate->Instantiate(*gameRow).GetComponent<Profile::GameButton>();
  if (!button) {
    // No icon will be loaded for this app, so the flag is lowered here; left raised, it would hold
    // the spinner.
    gameButtonsLoading[app.APIAppName] = false;
    return;
  }
  button->Object().SetName("Game" + app.AppConstantsName);
  const CrossPlayAppStats* own = nullptr;
  if (stats && !enabledStats.empty())
    for (const CrossPlayAppStats& entry : stats->apps)
      if (entry.kw_app == app.APIAppName) {
        own = &entry;
        break;
      }
  // The favourite is a copy of one entry of the reply: the same app is the same entry.
  const bool isFavourite = own && favourite && favourite->kw_app == own->kw_app;
  button->Init(own, *this, app, isFavourite);
  gameButtons.push_back(button);
  if (first) button->Select();
  engine::SceneObject& object = button->Object();
  SetGameIcon(app.UnselectedImageAddressableV3, button->logo, app.APIAppName);
  SetGameIcon(app.SelectedImageAddressableV3,
              object.ChildCount() > 0 ? object.Child(0).GetComponent<engine::Image>() : nullptr, app.APIAppName);
}

void GamesSetupV3::SetGameIcon(const std::string& path, engine::Image* image, const std::string& loadingKey) {
  auto& handler = iconHandlers[path];
  // Handlers are kept per path for the page's lifetime, so a rebuild reuses the one made earlier.
  if (!handler) handler = std::make_unique<AssetPathAddressableAssetHandler<engine::Sprite>>(path);
  auto into = IntoImage(image);
  handler->Load([this, into, loadingKey, weak = Handle()](std::shared_ptr<engine::Sprite> sprite) {
    // The handle is tested before the page's own map is written, since the sprite can arrive after
    // the page is gone. Both icons of an app use the same key.
    if (!sprite || !weak) return;
    into(sprite);
    gameButtonsLoading[loadingKey] = false;
  });
}

// ---- buttons

namespace Profile {

// The order of the checks decides the text: offline comes before the account, and the account
// before whether the app is installed.
std::string GameButton::LoginMessageFor(const AppData& app) {
  if (FederatedUserSystem::IsOffline()) return "Connect to the internet to track your stats across apps!";
  if (FederatedUserSystem::HasAccount()) return "Open and login to the game with the same account to start tracking your stats!";
  if (AppInvestigatorBridge::IsPackageInstalled(app.AndroidBundleId)) return "Open and login to see your stats!";
  return "Download these other exciting games and log in to see your stats!";
}

void GameButton::Init(const CrossPlayAppStats* stats, GamesSetup& page, const AppData& app, bool isFavGame) {
  // Looked up before anything else uses them, as the first button is selected right after Init and
  // its icons are loaded through logo.
  layoutElement = Object().GetComponent<engine::LayoutElement>();
  logo = Object().GetComponent<engine::Image>();
  gamesSetup = &page;
  if (stats) {
    handsWon = stats->hands_won;
    handsDrawn = stats->hands_played;
    biggestWin = stats->biggest_win;
    level = stats->level;
    royalFlushes = stats->royal_flush;
    favGame = isFavGame ? "Yes" : "No";
    lastPlayed = GetLastPlayed(stats->last_played);
  } else {
    showLoginMessage = true;
    loginText = LoginMessageFor(app);
  }
  data = app;
  if (auto* button = Object().GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([this] { OnClicked.Raise(index); });
}

void GameButton::ShowOnPage() {
  if (!gamesSetup) return;
  gamesSetup->SetStats(handsDrawn, handsWon, biggestWin, royalFlushes, level, lastPlayed, favGame);
  gamesSetup->SetButton(data);
  // The search is case-sensitive: "tresmonte_keno" switches to the keno layout, "tresmonte_Keno"
  // does not.
  gamesSetup->ToggleKeno(data.APIAppName.find("keno") != std::string::npos);
}

// Changes this button and the page, not its neighbours; unselecting those is left to the row.
void GameButton::Select() {
  if (tabImage) tabImage->SetActive(true);
  if (layoutElement) layoutElement->SetEnabled(true);
  if (logo) logo->SetEnabled(false);
  selected = true;
  ShowOnPage();
}

void GameButton::Unselect() {
  if (tabImage) tabImage->SetActive(false);
  if (layoutElement) layoutElement->SetEnabled(false);
  if (logo) logo->SetEnabled(true);
  selected = false;
}

engine::DateTime GameButton::GetPacificStandardTime() {
  return engine::DateTime::UtcNow() - engine::TimeSpan::FromHours(7);
}

std::string GameButton::GetLastPlayed(const std::string& text) {
  std::string iso = text;
  // The service writes "2026-03-04 10:00:00"; the round-trip reader wants the "T".
  if (iso.size() > 10 && iso[10] == ' ') iso[10] = 'T';
  const auto played = engine::Format::ParseRoundTrip(iso);
  if (!played) return "";
  // The played time is compared as if written in the shifted clock's zone. From 2 March 09:00 to 4
  // March 08:00 is 47 hours, about 1.96 days, and the cast below truncates it to 1. A time ahead
  // of the clock is negative and reads "Today".
  const double days = (GetPacificStandardTime().Ticks() - played->Ticks()) / static_cast<double>(engine::TimeSpan::TicksPerDay);
  if (days < 1) return "Today";
  return std::to_string(static_cast<long long>(days)) + " Days Ago";
}

}  // namespace Profile

void GameButtonV3::Init(const CrossPlayAppStats* stats, GamesSetup& page, const AppData& app, bool isFavGame) {
  Profile::GameButton::Init(stats, page, app, isFavGame);
  // Neither Select nor Unselect of this class touches the layout element, so it stays off after
  // this.
  if (layoutElement) layoutElement->SetEnabled(false);
}

void GameButtonV3::Select() {
  if (tabImage) tabImage->SetActive(true);
  selected = true;
  ShowOnPage();
}

void GameButtonV3::Unselect() {
  if (tabImage) tabImage->SetActive(false);
  selected = false;
}

// ---- the row

void GameButtonRow::Init() {
  // Inactive buttons are included; those already destroyed but still attached until the frame ends
  // are dropped next.
  gameButtons = Object().GetComponentsInChildren<Profile::GameButton>(true);
  std::erase_if(gameButtons, [](const Profile::GameButton* button) { return button->Object().IsDestroyed(); });
  clicks_.clear();
  for (Profile::GameButton* button : gameButtons)
    clicks_.push_back(button->OnClicked.Subscribe([this](std::int32_t index) { OnClick(index); }));
  SetButtonClickEvent();
}

void GameButtonRow::SetButtonClickEvent() {
  // The position in gameButtons is the number a click reports, so OnClick can find the sender by
  // index alone.
  for (std::size_t i = 0; i < gameButtons.size(); ++i) gameButtons[i]->SetIndex(static_cast<std::int32_t>(i));
}

void GameButtonRow::OnClick(std::int32_t index) {
  // Walks the whole list so the earlier selection is cleared in the same pass. An index outside
  // the list would unselect all of them.
  for (std::size_t i = 0; i < gameButtons.size(); ++i) {
    if (static_cast<std::int32_t>(i) == index)
      gameButtons[i]->Select();
    else
      gameButtons[i]->Unselect();
  }
}

void GameButtonRow::Reset() {
  // Dropped first, so a click on a button awaiting destruction no longer reaches the row.
  clicks_.clear();
  // Also the buttons of a build stopped before it listed them here.
  for (Profile::GameButton* button : Object().GetComponentsInChildren<Profile::GameButton>(true))
    button->Object().Destroy();
  gameButtons.clear();
}
