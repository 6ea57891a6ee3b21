#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "services/gameserver/typed_enumerator_callback.h"
#include "services/telemetry/velkrin_types.h"
#include "services/web/user_data.h"
#include "services/web/user_details_uploader.h"

class SocialLoginService;
class SingleSignOnRequest;
struct LoginResponse;

// The question asked when the device holds another account than the one just signed into.
class AccountMergePrompt {
public:
  virtual ~AccountMergePrompt() = default;
  // answer(true) takes the account's statistics; answer(false) cancels the sign-in. It must be
  // answered once, or the sign-in waits.
  virtual void Ask(const UserData& device, const UserData& account, std::function<void(bool)> answer) = 0;
};

// The sign-in coordinator: the one place that knows who the player is. One component on the
// start-up object; its set-up signs the stored player in at launch. The rest of the app asks it
// through the static queries and waits for set-up with CallWhenInitialised. Main thread only.
class FederatedUserSystem : public engine::Component {
public:
  enum class SocialLoginProvider { None = 0, Apple = 1, Google = 2, Facebook = 3 };

  // Repeats of a failed start-up sign-on; the first waits SSO_RETRY_TIME, each further one twice
  // as long as the one before.
  static constexpr int SSO_ATTEMPTS = 5;
  static constexpr float SSO_RETRY_TIME = 0.1f;
  static constexpr const char* UserDisplayNamePlayerPrefsKey = "user_display_name";
  static constexpr const char* LoginStampKey = "loginStamp";
  static constexpr const char* FirstSignInRewardedKey = "first_sign_in_rewarded";
  static constexpr const char* CumulativeSpendKey = "player_cumulative_spend";
  // Coin-purchase reports the service has not answered yet, by transaction id.
  static constexpr const char* UnsentPurchaseReportsKey = "unsent_purchase_reports";

  FederatedUserSystem();
  ~FederatedUserSystem() override;

  // Scene setting: the providers offered, in the order their services are made and asked.
  std::vector<SocialLoginProvider> AvailableLoginTypes;
  // The supported services, in the order of AvailableLoginTypes.
  std::vector<std::pair<SocialLoginProvider, std::unique_ptr<SocialLoginService>>> SocialLoginServices;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static FederatedUserSystem* Instance();

  // ---- start-up login and single sign-on
  engine::Routine AttemptInitialLogin(bool skipNetworkPoll);
  static engine::Routine AttemptReconnect();
  // At once after set-up; else when set-up ends, in order of arrival.
  static void CallWhenInitialised(std::function<void()> action);
  static bool IsInitialized();
  static bool InitialLoginComplete();
  // True until a start-up login finds the web service; refreshed by reconnection.
  static bool IsOffline();
  static void SetOffline(bool offline);
  // One exchange with the web service. The callback always runs once; a declined merge comes back
  // with mergeDeclined set and nothing changed.
  static engine::Routine SingleSignOn(SocialLoginService* service, bool isEmailSignUp,
                                      std::function<void(const LoginResponse&)> callback);
  static SingleSignOnRequest GetRequestFor(const SocialLoginService* service);
  static SingleSignOnRequest GenerateSignInRequest();
  static void TriggerChange();
  static void ShowLoggedOutDialog();
  static void InitGameServices();

  // ---- account operations
  static void SocialLogIn(SocialLoginProvider provider);
  // The password is used for this exchange only; a success stores the e-mail, a failure nothing.
  static void EmailSignIn(const std::string& email, const std::string& password, bool isSignUp);
  static void HandleUserDataMerge(const UserData& account, std::function<void(bool)> callback);
  static void SetPlayerStats(const UserData& stats, bool migrate, std::int64_t credits,
                             std::function<void()> callback = {});
  // Uploads the record; onDone runs when the upload (and its one resend) ends, or at once when
  // nothing is sent.
  static void UpdateUserDetails(std::function<void()> onDone = {});
  // Reported to the service; kept and resent until the service answers.
  static void PurchaseCoins(double price, std::int64_t coins, const std::string& transactionID);
  // Sends again every purchase report the service has not answered.
  static void ResendPurchaseReports();
  static void LogOut(bool reLoginToGameServices = true);
  static void InitiateAccountDeletion();
  static void ShowProfileMergePopup(const UserData& device, const UserData& account, std::function<void(bool)> callback);
  static void SendRegistrationTrackingEventForProvider(SocialLoginProvider provider);
  // Pushes the sign-up terms dialog for the provider; the callback gets the wait handle that
  // holds the player's answer.
  using TermsAnswer = std::shared_ptr<Contest::TypedEnumeratorCallback<bool>>;
  static void ShowTermsPopUp(SocialLoginProvider provider, std::function<void(TermsAnswer)> callback);

  // ---- queries
  static UserData& GetUser();
  static bool IsSignedIn();
  static bool IsUserSignedIn() { return IsSignedIn(); }
  static bool HasAccount() { return IsSignedIn(); }
  static bool HasLoginToken();
  static bool IsAnonAccount(const UserData* record);
  static bool IsSameAccount(const UserData& a, const UserData& b);
  // A web-account e-mail and a login token are stored.
  static bool IsEmailSignedIn();
  static bool IsSignedInto(SocialLoginProvider provider);
  static bool IsSociallySignedIn();
  static bool ProviderIsSupported(SocialLoginProvider provider);
  static SocialLoginService* GetLoginService(SocialLoginProvider provider);
  template <typename T>
  static T* GetLoginService() {
    for (SocialLoginService* service : GetAllLoginServices())
      if (service && typeid(*service) == typeid(T)) return static_cast<T*>(service);
    return nullptr;
  }
  static std::vector<SocialLoginService*> GetAllLoginServices();
  static std::vector<SocialLoginService*> GetAllLoggedInServices();
  static bool HasUnconnectedServices();
  static std::string GetSignedInProvidersString();
  static std::string GetDisplayName();
  static std::optional<std::string> FormatDisplayName(const std::string& givenName, const std::string& familyName);
  static std::string GetOfflineCreditTrackerId();
  static const char* ProviderName(SocialLoginProvider provider);
  // The sign-in method analytics reports: None is the web account's e-mail sign-in.
  static Tolvane::UserLoginMethod SocialLoginProviderToUserLoginMethod(SocialLoginProvider provider);

  // ---- events
  static engine::Event<>& OnLoginStateChange();
  static engine::Event<SocialLoginService*>& OnSocialLogin();
  static engine::Event<>& OnKWLogin();
  static engine::Event<>& OnLogOut();
  static engine::Event<const std::string&>& OnLoginFail();
  static engine::Event<const UserData&>& OnUserDataMerged();

  // ---- seams
  // The dialogs sign-in opens, which the lobby above defines; connected at start. Each may be empty.
  struct Dialogs {
    // The profile dialog on its profile page, after a login expired.
    std::function<void()> openProfile;
    std::function<void()> openBannedPlayer;
    // Thanks the player for the first sign-in, showing its award.
    std::function<void(int award)> openFirstLogin;
    // The sign-up terms for the provider; the callback gets the wait handle that holds the answer.
    std::function<void(SocialLoginProvider, std::function<void(TermsAnswer)>)> openSignUpTerms;
  };
  static void SetDialogs(Dialogs dialogs);
  // Who answers the merge question; the merge dialog unless set (none: the dialog again).
  static void SetAccountMergePrompt(std::shared_ptr<AccountMergePrompt> prompt);
  static AccountMergePrompt& MergePrompt();
  // Tests replace the web upload with a recorder; none: the web service's upload.
  static void SetUserDetailsUploader(std::shared_ptr<UserDetailsUploader> uploader);
  static bool IsUpdatingUserDetails();
  static void ResetForTests();

private:
  engine::Routine SetUp();
  engine::Routine DoSocialLogin(SocialLoginProvider provider);
  engine::Routine SocialLogInAsync(SocialLoginService& service);
  engine::Routine DoEmailSignIn(std::string email, std::string password, bool isSignUp);
  engine::Routine UploadUserDetails(std::vector<std::function<void()>> callbacks);
  static void OnLoginComplete(SocialLoginProvider provider);
  static void HandleSignOnFailed(const LoginResponse& reply);
  static void SuspendFromReply();
  static void LogOutServices(bool onlyLoggedIn);
  static void SendPurchaseReport(const std::string& transactionID);
  engine::Routine WaitForAll(std::vector<engine::RoutineHandle> routines);
};
