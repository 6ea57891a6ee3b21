/*
 * Ties scene objects to the sign-in state and turns button clicks into sign-in, sign-out and
 * dialog calls. FederatedUserSystem holds the state, and the widgets read it afresh at each
 * update. Those that follow changes subscribe first and then update once, so an object is right
 * before the first change arrives. The loading-screen prompt instead decides at start, partly from
 * the session number, and then polls each frame.
 */
#include "services/web/login_widgets.h"

#include <string>

#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "services/web/account_dialogs.h"
#include "services/web/persistence.h"
#include "services/web/social_login_service.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"

namespace {

void PlayClick() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

}  // namespace

// ---- ShowIfLoggedIn and its kin

void ShowIfLoggedIn::Awake() {
  stateChange_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { UpdateState(); });
  // UpdateState is virtual, so HideIfLoggedIn reuses this subscription with the opposite test.
  UpdateState();
}

void ShowIfLoggedIn::UpdateState() { SetVisible(FederatedUserSystem::IsSignedIn()); }

void ShowIfLoggedIn::SetVisible(bool visible) { Object().SetActive(visible); }

void HideIfLoggedIn::UpdateState() { SetVisible(!FederatedUserSystem::IsSignedIn()); }

void DisableIfLoggedIn::Start() {
  if (FederatedUserSystem::IsSignedIn()) Object().SetActive(false);
}

void LogoutButton::Start() {
  if (btn) click_ = btn->onClick.Subscribe([] { FederatedUserSystem::LogOut(); });
}

void AccountDeletionRequestButton::Start() {
  if (btn) click_ = btn->onClick.Subscribe([] { DialogSystem::Push<DeleteAccountDialog>(DialogSystem::OpenMethod::Stack); });
}

// ---- LoginButton

void LoginButton::Start() {
  button = Object().GetComponent<engine::Button>();
  if (button) click_ = button->onClick.Subscribe([this] { OnClick(); });
  stateChange_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] { UpdateState(); });
  UpdateState();
}

void LoginButton::OnDestroy() {
  click_.Reset();
  stateChange_.Reset();
}

void LoginButton::UpdateState() {
  // With provider None, being signed in at all hides the button. A supported Facebook button stays
  // visible for a player signed in by e-mail alone, since only a sign-in to its own provider
  // counts.
  const bool visible = provider == Provider::None
                           ? !FederatedUserSystem::IsSignedIn()
                           : FederatedUserSystem::ProviderIsSupported(provider) &&
                                 !FederatedUserSystem::IsSignedInto(provider);
  Object().SetActive(visible);
}

void LoginButton::OnClick() {
  PlayClick();
  if (provider == Provider::None) {
    DialogSystem::Push<LoginDialog>(DialogSystem::OpenMethod::Stack);
    return;
  }
  FederatedUserSystem::SocialLogIn(provider);
}

// ---- LoginToLinkText

void LoginToLinkText::Awake() { text = Object().GetComponent<engine::Text>(); }

void LoginToLinkText::Start() {
  if (!text || !FederatedUserSystem::IsSignedIn()) return;
  // One Facebook service is enough to leave the text as it was.
  for (const SocialLoginService* service : FederatedUserSystem::GetAllLoggedInServices())
    if (service->ProviderType() == FederatedUserSystem::SocialLoginProvider::Facebook) return;
  text->text = LinkText;
}

// ---- SocialLoginLoadingScreen

void SocialLoginLoadingScreen::Start() {
  if (upsellText) upsellText->text = std::to_string(AppConstants::FacebookFirstTimeLoginAward()) + UpsellSuffix;
  if (HasWebAccountOrFacebook()) {
    Show(false);
    return;
  }
  // An unset session number reads as 1, which shows nothing.
  Show(ShowsInSession(engine::StoredSettings::GetInt(Persistence::SessionKey, 1)));
}

void SocialLoginLoadingScreen::Update() {
  if (FederatedUserSystem::IsEmailSignedIn()) Show(false);
}

bool SocialLoginLoadingScreen::ShowsInSession(int session) {
  // Sessions 3, 6, 9, 12 and 15 show the prompt and 4 does not; the lower bound keeps out 0, which
  // also divides by 3.
  if (session <= 15) return session >= 3 && session % 3 == 0;
  if (engine::StoredSettings::GetInt(SeenAfterSession15Key, 0) == 1) return false;
  // Stored before the answer is returned, so asking uses up the one showing: the first call for
  // session 16 gives true, a second one false.
  engine::StoredSettings::SetInt(SeenAfterSession15Key, 1);
  return true;
}

void SocialLoginLoadingScreen::OnFacebookLogin() { PlayClick(); }

void SocialLoginLoadingScreen::OnCardavelComLogin() {
  PlayClick();
  DialogSystem::Push<RegisterDialog>(DialogSystem::OpenMethod::Stack);
}

void SocialLoginLoadingScreen::OnGuestLogin() { Show(false); }

// No password is kept, so a web account counts once its e-mail and login token are stored.
bool SocialLoginLoadingScreen::HasWebAccountOrFacebook() {
  return FederatedUserSystem::IsEmailSignedIn() ||
         FederatedUserSystem::IsSignedInto(FederatedUserSystem::SocialLoginProvider::Facebook);
}

void SocialLoginLoadingScreen::Show(bool shown) {
  // Update can call Show(false) every frame, so the canvas is touched only when its state differs.
  if (loginCanvas && loginCanvas->ActiveSelf() != shown) loginCanvas->SetActive(shown);
}
