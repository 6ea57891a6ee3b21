/*
 * Keeps the player summary in step with the experience, sign-in, coin and picture services.
 * OnEnable subscribes and then reads the current values, and OnDisable drops the subscriptions.
 * Experience reaches the bar through a tween that reads and writes xpPercentage_. A second, small
 * component ties its object's visibility to the sign-in state.
 */
#include "lobby/user_display.h"

#include "economy/credit_manager.h"
#include "economy/xp_manager.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/slider.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/profile_picture_controller.h"
#include "services/web/federated_user_system.h"
#include "services/web/login_widgets.h"
#include "shell/app_constants.h"
#include "shell/credit_counter.h"
#include "shell/utilities.h"

using Provider = FederatedUserSystem::SocialLoginProvider;

void UserDisplay::TakePlaceholder() {
  if (placeholderTaken_ || !profileImage) return;
  // Allows one capture only: a later enable would otherwise take the player's own picture for the
  // placeholder. Without an image the flag stays false, so one assigned later is still captured.
  placeholderTaken_ = true;
  if (profileImage) noProfilePic_ = profileImage->sprite;
}

void UserDisplay::OnEnable() {
  TakePlaceholder();
  xp_ = XPManager::XPChanged.Subscribe([this](int xp) { DisplayXP(xp); });
  level_ = XPManager::LevelChanged.Subscribe([this](int level) { DisplayLevel(level); });
  login_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { OnLoginStateChange(); });
  credits_ = CreditManager::onCreditsChange.Subscribe([this](std::int64_t credits) { OnCreditsChange(credits); });
  picture_ = ProfilePictureController::OnCurrentUserPictureChange().Subscribe([this] { UpdateProfilePic(); });
  available_ = ProfilePictureController::OnAvailablePicturesChanged().Subscribe([this] { UpdateProfilePic(); });
  UpdateDisplay();
  UpdateUserMessage();
  // Jumps to the balance when the summary appears; changes after that count up over TweenSeconds.
  if (creditCounter) creditCounter->SetValue(CreditManager::Credits());
}

void UserDisplay::OnDisable() {
  xp_.Reset();
  level_.Reset();
  login_.Reset();
  credits_.Reset();
  picture_.Reset();
  available_.Reset();
}

void UserDisplay::Start() {
  UpdateDisplay();
  UpdateUserMessage();
  UpdateDisplay();
}

void UserDisplay::UpdateDisplay() {
  if (nameLabel)
    nameLabel->text = engine::StoredSettings::GetString(FederatedUserSystem::UserDisplayNamePlayerPrefsKey, "Guest");
  UpdateProfilePic();
  DisplayLevel(XPManager::UserLevel());
  DisplayXP(XPManager::UserXP());
}

void UserDisplay::UpdateProfilePic() {
  if (!profileImage) return;
  TakePlaceholder();
  const auto picture = ProfilePictureController::CurrentUserPicture();
  profileImage->sprite = picture ? Utilities::CreateSpriteFromTexture(picture) : noProfilePic_;
}

void UserDisplay::DisplayLevel(int level) {
  if (levelLabel) levelLabel->text = std::to_string(level);
}

void UserDisplay::DisplayXP(int xp) {
  if (xpLabel) xpLabel->text = std::to_string(xp);
  if (!XpProgressBar) return;
  // The bar moves in whole per cents, with halves going to the even number: 37.5 becomes 38 and
  // 36.5 becomes 36.
  const std::int64_t target = engine::Format::RoundHalfEvenToInt64(XPManager::GetLevelPercentage(xp));
  // Two running tweens would both write xpPercentage_ and pull the bar towards different targets.
  xpTween_.Kill();
  auto core = std::make_shared<engine::ValueTween<std::int64_t>>([this] { return TweenedAmount(); },
                                                                 [this](std::int64_t value) { SetTweenedAmount(value); },
                                                                 target, TweenSeconds);
  auto handle = Handle();
  // The tween's callbacks use this, so the handle gives it a way to tell that the display is gone.
  core->alive = [handle] { return static_cast<bool>(handle); };
  core->target = this;
  engine::TweenManager::Add(core);
  xpTween_ = engine::Tween(core);
}

void UserDisplay::SetTweenedAmount(std::int64_t amount) {
  xpPercentage_ = amount;
  if (XpProgressBar) XpProgressBar->SetValue(static_cast<float>(amount));
}

std::string UserDisplay::UserMessageText() {
  if (!FederatedUserSystem::IsUserSignedIn())
    return std::to_string(AppConstants::FacebookFirstTimeLoginAward()) + SocialLoginLoadingScreen::UpsellSuffix;
  // The two parts are independent. Facebook with a service left to connect gives both lines,
  // Facebook alone keeps its trailing newline, and neither gives an empty text.
  std::string text;
  if (FederatedUserSystem::IsSignedInto(Provider::Facebook)) text = "INVITE FRIENDS FOR BIGGER BONUSES!\n";
  if (FederatedUserSystem::HasUnconnectedServices()) text += "Connect additional accounts:";
  return text;
}

void UserDisplay::UpdateUserMessage() {
  if (userMessage) userMessage->text = UserMessageText();
}

void UserDisplay::OnLoginStateChange() {
  UpdateDisplay();
  UpdateUserMessage();
}

void UserDisplay::OnCreditsChange(std::int64_t credits) {
  if (creditCounter) creditCounter->TweenToValue(credits, TweenSeconds);
}

// ---- DisableIfNotLoggedIn

void DisableIfNotLoggedIn::Awake() {
  UpdateState();
  // Held until OnDestroy rather than OnDisable, because UpdateState() deactivates this component's
  // own object. A subscription dropped on disable would miss the next sign-in, and the object
  // would stay hidden.
  login_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { UpdateState(); });
}

void DisableIfNotLoggedIn::OnDestroy() { login_.Reset(); }

void DisableIfNotLoggedIn::UpdateState() { Object().SetActive(FederatedUserSystem::IsSignedIn()); }
