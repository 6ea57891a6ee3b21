#include "scenes/loading_scenes.h"

#include <memory>
#include <string>

#include "economy/iap_store_listener.h"
#include "economy/progressive_manager.h"
#include "economy/purchase_manager.h"
#include "economy/xp_level_progression.h"
#include "engine/animator.h"
#include "engine/canvas_group.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "lobby/avatar_controller.h"
#include "lobby/contest_dialogs.h"
#include "lobby/email_signup_manager.h"
#include "poker/core/game_management.h"
#include "lobby/game_menu.h"
#include "lobby/leaderboard_display.h"
#include "lobby/masthead_controller.h"
#include "lobby/open_dialog_buttons.h"
#include "lobby/profile_dialogs.h"
#include "lobby/profile_picture_controller.h"
#include "lobby/progressive_pot_follower.h"
#include "lobby/responsible_play_dialog.h"
#include "poker/round/settings_events.h"
#include "scenes/button_binding.h"
#include "scenes/account_dialog_templates.h"
#include "scenes/advert_host.h"
#include "scenes/dialog_host.h"
#include "scenes/game_menu_lists.h"
#include "scenes/lobby_alerts.h"
#include "scenes/masthead_drop_down.h"
#include "scenes/poker_screen.h"
#include "scenes/screen_widgets.h"
#include "scenes/storage_notice.h"
#include "scenes/user_display_scene.h"
#include "services/gameserver/contest_controller.h"
#include "services/telemetry/ab_test_core.h"
#include "services/telemetry/anr_watch_dog.h"
#include "services/telemetry/crash_reporter.h"
#include "services/telemetry/notification_manager.h"
#include "services/web/apple_login.h"
#include "services/web/daily_activity_controller.h"
#include "services/web/facebook_login.h"
#include "services/web/federated_user_system.h"
#include "services/web/google_login.h"
#include "services/web/network_request.h"
#include "shell/dialog_system.h"
#include "shell/loading.h"
#include "shell/loading_interface.h"
#include "shell/loading_spinner.h"
#include "shell/loading_tip.h"
#include "shell/play_animator_when_loading.h"
#include "startup/loading_coordinator.h"
#include "startup/startup_sequence.h"

namespace scenes {
namespace {

// Above the game screens and the games menu, beneath the dialogs.
constexpr int kLoadingSortingOrder = 90;
constexpr int kGameMenuSortingOrder = 50;
constexpr const char* kFallbackArtwork = "LoadingScreen_Fallback";

// Keeps its object's root for the run, so the start-up routine outlives the start-up scene.
class KeepForTheRun : public engine::Component {
public:
  void Awake() override { Object().DontDestroyOnLoad(); }
};

std::string ArtworkKey(Game game) { return "LoadingScreen_" + std::string(GameName(game)); }

std::shared_ptr<const engine::Sprite> LoadingSprite(const std::string& name, const std::string& file) {
  return FolderSprite("loading", name, file);
}

engine::RectTransform& Place(engine::SceneObject& object, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 position) {
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

LoadingInterface::LoadingBar BuildLoadingBar(engine::SceneObject& screen) {
  engine::SceneObject& bar = engine::AddUiChild(screen, "LoadingBar");
  Place(bar, {0.5f, 0}, {560, 28}, {0, 120});
  LoadingInterface::LoadingBar loadingBar;
  loadingBar.canvasGroup = &bar.AddComponent<engine::CanvasGroup>();
  bar.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};

  engine::SceneObject& fill = engine::AddUiChild(bar, "LoadingBarFill");
  engine::Stretch(fill);
  auto& fillImage = fill.AddComponent<engine::Image>();
  fillImage.type = engine::Image::Type::Filled;
  fillImage.fillMethod = engine::Image::FillMethod::Horizontal;
  fillImage.color = loadingBar.defaultColor;
  loadingBar.fillImage = &fillImage;

  engine::SceneObject& status = engine::AddUiChild(bar, "LoadingBarStatus");
  engine::Stretch(status);
  loadingBar.statusText = &AddText(status, "", 20);
  loadingBar.HideLoadingState();
  return loadingBar;
}

LoadingTip& BuildTip(engine::SceneObject& screen) {
  engine::SceneObject& object = engine::AddUiChild(screen, "LoadingTipLine");
  Place(object, {0.5f, 0}, {640, 60}, {0, 170});
  auto& tip = object.AddComponent<LoadingTip>();
  tip.tip = &AddText(object, "", 28);
  object.SetActive(false);
  return tip;
}

// Turns beside the bar, its animator running only while a scene loads.
engine::Animator& BuildSpinner(engine::SceneObject& screen) {
  engine::SceneObject& spinner = engine::AddUiChild(screen, "LoadingSpinner");
  Place(spinner, {0.5f, 0}, {64, 64}, {0, 250});
  auto& image = spinner.AddComponent<engine::Image>();
  image.sprite = UiSprite("widgets/spinner");
  image.raycastTarget = false;
  spinner.AddComponent<LoadingSpinner>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "LoadingSpinner";
  controller->states = {{"Spin", 1, true, 1, {}}};
  auto& animator = spinner.AddComponent<engine::Animator>();
  animator.SetController(controller);
  spinner.AddComponent<PlayAnimatorWhenLoading>();
  return animator;
}

void BuildLoadingScreen(engine::Scene& scene) {
  engine::SceneObject& screen = AddPortraitCanvas(scene, "LoadingScreen", kLoadingSortingOrder);
  auto& group = screen.AddComponent<engine::CanvasGroup>();

  engine::SceneObject& backdrop = engine::AddUiChild(screen, "LoadingBackdrop");
  engine::Stretch(backdrop);
  backdrop.AddComponent<engine::Image>().color = {0.04f, 0.09f, 0.19f, 1};

  engine::SceneObject& artwork = engine::AddUiChild(screen, "LoadingArtwork");
  engine::Stretch(artwork);
  auto& artworkImage = artwork.AddComponent<engine::Image>();
  // Hidden behind the start-up logo until the first hide, which fades it out with the screen.
  artworkImage.sprite = LoadingSprite(kFallbackArtwork, "fallback");
  artwork.SetActive(false);

  engine::SceneObject& logo = engine::AddUiChild(screen, "StartupLogo");
  Place(logo, {0.5f, 0.5f}, {560, 220}, {0, 0});
  logo.AddComponent<engine::Image>().sprite = LoadingSprite("StartupLogo", "startup_logo");

  LoadingTip& tip = BuildTip(screen);
  LoadingInterface::LoadingBar bar = BuildLoadingBar(screen);
  engine::Animator& spinner = BuildSpinner(screen);

  auto& loadingScreen = screen.AddComponent<LoadingInterface>();
  for (const PokerScreen& poker : PokerScreens()) loadingScreen.LoadScreens.push_back({poker.game, ArtworkKey(poker.game)});
  // The families' games that have artwork of their own; the others load behind the fallback.
  for (Game game : {Game::GLM, Game::DGLM}) loadingScreen.LoadScreens.push_back({game, ArtworkKey(game)});
  loadingScreen.FallBackLoadingScreen = kFallbackArtwork;
  loadingScreen.loadScreenImg = &artworkImage;
  loadingScreen.loadGrp = &group;
  loadingScreen.tooltip = &tip;
  loadingScreen.startupLogoGrp = &logo;
  loadingScreen.loadingBar = bar;
  loadingScreen.loadingAnimator = &spinner;
  screen.AddComponent<LoadingCoordinator>();
  AddSocialLoginPrompt(screen);
}

template <typename Opener>
engine::SceneObject& AddOpenerEntry(engine::SceneObject& dropDown, const std::string& name, const std::string& text) {
  engine::Button& entry = AddTextButton(dropDown, name, text, {340, 64});
  entry.Object().AddComponent<Opener>();
  // An entry that opens something hides the drop-down.
  entry.Object().AddComponent<ButtonBinding>().onClick = [&dropDown] { dropDown.SetActive(false); };
  return entry.Object();
}

// The three responsible-play openers and the contests, under the masthead's own entries.
void AddLobbyEntries(engine::SceneObject& dropDown) {
  AddOpenerEntry<OpenResponsiblePlayDialogButton>(dropDown, "ResponsiblePlayEntry", "RESPONSIBLE PLAY");
  AddOpenerEntry<OpenSelfBanDialogButton>(dropDown, "SelfSuspendEntry", "SUSPEND MY ACCOUNT");
  // The confirmation is offered only once the player has asked to suspend the account.
  auto& confirmShown = dropDown.AddComponent<ShownWhen>();
  confirmShown.target = &AddOpenerEntry<OpenConfirmSuspendDialogButton>(dropDown, "ConfirmSuspendEntry", "CONFIRM SUSPENSION");
  confirmShown.condition = [] { return SelfBanRequestDialog::SuspensionAsked(); };
  AddOpenerEntry<OpenContestDialogButton>(dropDown, "ContestEntry", "TOURNAMENT");
  AddOpenerEntry<OpenRoyalFlushWinnersDialogButton>(dropDown, "RoyalFlushClubEntry", "ROYAL FLUSH CLUB");
}

}  // namespace

void BuildMotherScene(engine::Scene& scene) {
  AddDialogHost();
  ShowStorageNotice();
  AddAdvertHost();
  engine::SceneObject& startUp = scene.CreateObject("StartUp");
  startUp.AddComponent<KeepForTheRun>();
  startUp.AddComponent<StartupSequence>();
  // Earlier runs' crashes and hangs are reported from the first scene.
  startUp.AddComponent<CrashReporter>();
  startUp.AddComponent<ANRWatchDog>();
  // Web requests belong to an object that lives as long as the run.
  NetworkRequest::Build(startUp);
  // Who the player is: signs the stored player in at launch, over the requests above. The
  // providers are asked in the order listed; one the platform does not offer is left out.
  GoogleLogin::Register();
  FacebookLogin::Register();
  AppleLogin::Register();
  startUp.AddComponent<FederatedUserSystem>().AvailableLoginTypes = {FederatedUserSystem::SocialLoginProvider::Google,
                                                                     FederatedUserSystem::SocialLoginProvider::Facebook,
                                                                     FederatedUserSystem::SocialLoginProvider::Apple};
  // The player's picture follows the sign-ins once both these are ready.
  startUp.AddComponent<AvatarController>();
  startUp.AddComponent<ProfilePictureController>();
  // The purchase components wait, switched off, until the start-up steps enable them.
  startUp.AddComponent<PurchaseManager>().SetEnabled(false);
  startUp.AddComponent<IAPStoreListener>().SetEnabled(false);
  // The jackpots build their pots once the game menu exists and keep them for the run; the
  // follower beside them keeps the active pot on the screen's game.
  startUp.AddComponent<ProgressiveManager>();
  startUp.AddComponent<ProgressivePotFollower>();
  // The player's A/B test group is kept for the run.
  startUp.AddComponent<ABTestCore>();
  // The signed-in player's daily visit reaches the web service.
  startUp.AddComponent<DailyActivityController>();
  // The lobby's music starts before any game screen brings its own sounds.
  AddAppAudio(startUp);
  // The older notification scheduler cancels what earlier runs left scheduled.
  startUp.AddComponent<NotificationManager>();
  // Open screens' card backs follow the settings' toggle through it.
  startUp.AddComponent<SettingsEvents>();
  // The season and the news are read as soon as remote configuration has them.
  AddLobbyNews(startUp);
  BuildLoadingScreen(scene);
  // Contests for the run: the back end was made at start-up, before this wakes.
  startUp.AddComponent<ContestController>();
  // Guests are asked for an e-mail address at start and after each daily bonus.
  startUp.AddComponent<EmailSignupManager>();
}

void BuildGameMenuScene(engine::Scene& scene) {
  engine::SceneObject& canvas = AddPortraitCanvas(scene, "GameMenu", kGameMenuSortingOrder);

  engine::SceneObject& panel = engine::AddUiChild(canvas, "GameMenuPanel");
  engine::Stretch(panel);
  // The lobby is a screen of its own: none of the game behind shows through it.
  panel.AddComponent<engine::Image>().color = {0.02f, 0.06f, 0.14f, 1.0f};
  // Over the open panel, so it also closes it.
  engine::SceneObject& toggle = engine::AddUiChild(canvas, "GameMenuButton");
  Place(toggle, {1, 1}, {120, 48}, {-8, -8});
  toggle.AddComponent<engine::Image>().sprite = UiSprite("button_normal");
  toggle.AddComponent<engine::Button>();
  AddLabel(toggle, "GameMenuButtonLabel", "GAMES", 20);
  toggle.AddComponent<ButtonBinding>().onClick = [] {
    if (GameMenu* menu = GameMenu::Instance()) menu->Toggle();
  };

  // In the strip under the screens' footers: a keno screen's denomination chip takes the corner above.
  engine::SceneObject& version = AddAppVersionText(canvas, {0, 0}, {12, 2});
  engine::UiRect(version).SetSizeDelta({200, 24});
  if (auto* text = version.GetComponent<engine::Text>()) text->fontSize = 16;
  AddNoInternetBanner(canvas, kTopBarHeight);

  AddGameMenu(canvas, panel);
  // The top bar and its menu; only a development build lists the admin entry in it.
  MastheadController& masthead = AddMasthead(canvas);
  engine::SceneObject& dropDown = AddMastheadDropDown(masthead.Object(), masthead);
  AddSignInEntry(dropDown, AddSignInPanel(canvas));
  AddLobbyEntries(dropDown);
  AddLobbyAlerts(canvas, toggle);
  // The summary's bar reads the level table; dialogs that show a summary use this one.
  masthead.Object().AddComponent<XPLevelProgression>();
  AddUserDisplay(*masthead.Object().FindChild("MastheadUserDisplay"));
}

void BuildMemoryFlushScene(engine::Scene&) {}

}  // namespace scenes
