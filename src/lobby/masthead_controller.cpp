/*
 * Runs the top bar: it shows the credits, follows the game menu's open state and turns button
 * presses into dialogs. Awake claims the shared instance, wires the buttons and publishes the
 * bar's height to the game resizing; OnEnable subscribes to credit, menu, bonus and login events.
 * Credit changes either roll the counter or set it outright, depending on where they come from.
 * Start also launches a routine that opens the first-session dialogs once the app is initialised.
 */
#include "lobby/masthead_controller.h"

#include <string>

#include "economy/credit_manager.h"
#include "economy/daily_bonus_controller.h"
#include "economy/purchase_dialog.h"
#include "economy/vip_displays.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "lobby/about_dialog.h"
#include "lobby/game_menu.h"
#include "lobby/game_menu_dropdown_menu_controller.h"
#include "lobby/help_dialog.h"
#include "lobby/profile_dialogs.h"
#include "lobby/review_pre_prompt_dialog.h"
#include "lobby/settings_dialog.h"
#include "lobby/terms_of_service_controller.h"
#include "lobby/welcome_notification_controller.h"
#include "poker/round/resize_game.h"
#include "services/web/federated_user_system.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/credit_counter.h"
#include "shell/dialog_system.h"
#include "shell/engine_config.h"
#include "shell/loading.h"

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
#include "lobby/admin_dialog.h"
#endif

namespace {

constexpr float CreditRollupSeconds = 0.5f;

void PlayClick() {
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

template <typename T>
void PushStacked() {
  DialogSystem::Push<T>(DialogSystem::OpenMethod::Stack);
}

// The top bar always opens the standard store, whatever personalised offers remote configuration names.
void PushStore(const std::string& placementName) {
  DialogSystem::Push<PurchaseDialog>(DialogSystem::OpenMethod::Stack,
                                     [placementName](PurchaseDialog& dialog) { dialog.SetPlacementName(placementName); });
}

bool DailyBonusShowing() {
  const DailyBonusController* bonus = DailyBonusController::Instance();
  return bonus && bonus->IsActive();
}

}  // namespace

// Falls back to the object's own rectangle when no masthead is assigned, and to 0 when there is
// neither.
float MastheadController::Height() const {
  const engine::RectTransform* rect = masthead ? masthead : Object().Rect();
  return rect ? rect->SizeDelta().y : 0.0f;
}

void MastheadController::Awake() {
  instance_ = this;
  // The hook captures this bar, so it must be cleared when the bar is destroyed.
  ResizeGame::MastheadHeight = [this] { return Height(); };
  // One bar for the run, whichever scene built it.
  Object().DontDestroyOnLoad();
  if (profileBtn) profileClick_ = profileBtn->onClick.Subscribe([this] { ProfilePressed(); });
  if (menuBtn) menuClick_ = menuBtn->onClick.Subscribe([this] { MenuPressed(); });
  // Set outright, so the counter starts at the balance and does not roll up to it.
  UpdateCreditsWithoutRollup();
  // Has to come before SetShown below, which writes to this group. A group on the bar's own object
  // replaces an assigned one.
  if (auto* own = GetComponent<engine::CanvasGroup>()) canvasGrp = own;
  // Hidden until the game menu first opens.
  SetShown(GameMenu::Instance() && GameMenu::Instance()->IsOpen());
}

void MastheadController::Start() {
  if (firstSessionDialogsTried_) return;
  StartRoutine(OpenFirstSessionDialogsWhenInitialised());
}

void MastheadController::OnEnable() {
  creditsChanged_ = CreditManager::onCreditsChange.Subscribe([this](std::int64_t credits) { OnCreditsChange(credits); });
  menuChanged_ = GameMenu::OnStateChanged().Subscribe([this](bool open) { GameMenuOpened(open); });
  bonusComplete_ = DailyBonusController::OnDailyBonusComplete().Subscribe([this] { UpdateCredits(); });
  loginChanged_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { UpdateUser(); });
}

void MastheadController::OnDisable() {
  // Replacing each handle with an empty one gives up the subscription; OnEnable makes new ones.
  creditsChanged_ = {};
  menuChanged_ = {};
  bonusComplete_ = {};
  loginChanged_ = {};
}

void MastheadController::OnDestroy() {
  // When another bar has become the instance, the pointer and the height hook are that bar's, and
  // clearing them here would cut it off.
  if (instance_ != this) return;
  instance_ = nullptr;
  ResizeGame::MastheadHeight = nullptr;
}

void MastheadController::ResetInstance() {
  instance_ = nullptr;
  ResizeGame::MastheadHeight = nullptr;
}

void MastheadController::ResetForTests() {
  instance_ = nullptr;
  firstSessionDialogsTried_ = false;
  ResizeGame::ResetForTests();
}

engine::Routine MastheadController::OpenFirstSessionDialogsWhenInitialised() {
  engine::Until initialised([] { return Loading::IsAppInitialised(); });
  co_await initialised;
  co_await engine::Seconds(0.5);
  TryOpenFirstSessionDialogs();
}

void MastheadController::TryOpenFirstSessionDialogs() {
  // Tested again after the wait: Start looks at the flag long before it is set, so two waiting
  // routines could both get here.
  if (firstSessionDialogsTried_) return;
  // Set before opening, so a second call made meanwhile returns early.
  firstSessionDialogsTried_ = true;
  EngineConfig::OpenFirstSessionDialogs();
}

void MastheadController::GameMenuOpened(bool open) {
  if (open) return Show();
  // The dropdown is closed along with the bar, so it does not stay open once the bar is hidden.
  CloseDropdownMenu();
  Hide();
}

void MastheadController::Show() { SetShown(true); }
void MastheadController::Hide() { SetShown(false); }

void MastheadController::SetShown(bool shown) {
  // Alpha alone would leave an invisible bar that still catches presses, so both input flags
  // change with it. Either group may be missing.
  for (engine::CanvasGroup* group : {backgroundGrp, canvasGrp}) {
    if (!group) continue;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
  }
}

void MastheadController::OnCreditsChange(std::int64_t credits) {
  // The bonus screen rolls the masthead up itself; the counter catches up when it completes.
  if (!creditCounter || DailyBonusShowing()) return;
  creditCounter->TweenToValue(credits, CreditRollupSeconds);
}

// With the wheel animation enabled the counter jumps to the balance even while the bonus is
// showing. Otherwise it rolls through OnCreditsChange, which does nothing while the bonus is
// active.
void MastheadController::UpdateCredits() {
  if (AppConstants::FeatureEnabled::DailyWheelAnimationEnabled())
    UpdateCreditsWithoutRollup();
  else
    OnCreditsChange(CreditManager::Credits());
}

void MastheadController::UpdateCreditsWithoutRollup() {
  if (creditCounter) creditCounter->SetValue(CreditManager::Credits());
}

// A login change sets the counter outright instead of rolling from one balance to the other.
void MastheadController::UpdateUser() { UpdateCreditsWithoutRollup(); }

void MastheadController::MenuPressed() {
  PlayClick();
  const GameMenuDropdownMenuController* dropDown = GameMenuDropdownMenuController::Instance();
  // A missing dropdown counts as closed, and the request to open it then has no effect.
  SetDropdownMenuActive(!(dropDown && dropDown->IsOpen()));
}

void MastheadController::SetDropdownMenuActive(bool active) {
  if (GameMenuDropdownMenuController* dropDown = GameMenuDropdownMenuController::Instance()) dropDown->SetActive(active);
}

void MastheadController::ProfilePressed() {
  PlayClick();
  DialogSystem::OpenProfileDialog(ProfilePage::Profile);
}

void MastheadController::VIPPressed() {
  PlayClick();
  PushStacked<VIPExplanationDialog>();
}

void MastheadController::AchievementsPressed() {
  PlayClick();
  DialogSystem::OpenAchievementsDialog();
}

void MastheadController::SettingsPressed() {
  PlayClick();
  // Closed first, so the dropdown is not left open behind the dialog.
  CloseDropdownMenu();
  PushStacked<SettingsDialog>();
}

void MastheadController::HelpPressed() {
  CloseDropdownMenu();
  PushStacked<HelpDialog>();
}

void MastheadController::AboutPressed() {
  CloseDropdownMenu();
  PushStacked<AboutDialog>();
}

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
void MastheadController::AdminPressed() {
  CloseDropdownMenu();
  PushStacked<AdminDialog>();
}
#endif

void MastheadController::RatePressed() {
  CloseDropdownMenu();
  PushStacked<ReviewPrePromptDialog>();
}

// Opens the same store as BuyPressed under another placement name, and leaves the dropdown as it
// is.
void MastheadController::HourlyBonusPressed() {
  PlayClick();
  PushStore("HourlyBonusPressed");
}

void MastheadController::BuyPressed() {
  CloseDropdownMenu();
  PushStore("MastheadController");
}

void MastheadController::OpenWelcome() { WelcomeNotificationController::OpenWelcome(); }

void MastheadController::OpenTos() {
  // Does nothing for a player who has already accepted the current version.
  if (!TermsOfServiceController::AcceptedVersionIsCurrent()) TermsOfServiceController::OpenDialog();
}
