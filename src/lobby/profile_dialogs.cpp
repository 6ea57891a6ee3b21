/*
 * Fills the profile dialogs with the player's figures and switches between their pages. A tab's
 * click raises a static event with its page; the tab bar hears it and tells its tabs whether they
 * are selected, and the selected one shows its page and sends its picture back to the bar. Version
 * 2 picks between two ready-made sets of tabs, while version 3 builds its tabs from a template
 * once their pictures are loaded. Both set loadedPages when done, and the dialogs wait for that
 * before choosing a page. The remaining classes are parts placed on the pages.
 */
#include "lobby/profile_dialogs.h"

#include <algorithm>
#include <string>

#include "economy/credit_manager.h"
#include "economy/purchase_dialog.h"
#include "economy/vip_manager.h"
#include "economy/xp_manager.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/log.h"
#include "engine/outline.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/cross_play_manager.h"
#include "lobby/dialog_addressable_preloader.h"
#include "platform/share_sheet.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/addressable_asset_handler.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/credit_counter.h"
#include "shell/dialog_system.h"
#include "shell/number_extensions.h"

namespace {

void PlayClick() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The two overloads let the tab template treat a label alike whether it is an object or a text,
// with null passing through.
engine::SceneObject* ObjectOf(engine::SceneObject* object) { return object; }
engine::SceneObject* ObjectOf(engine::Text* text) { return text ? &text->Object() : nullptr; }

// Biggest wins are kept in hundredths.
std::string Dollars(std::int64_t hundredths) {
  // A stored 12345 is passed on as 123.45.
  return "$" + NumberExtensions::ToCommaSeparated(static_cast<double>(hundredths) / 100.0);
}

}  // namespace

std::string ProfilePageName(ProfilePage page) {
  switch (page) {
    case ProfilePage::Profile: return "Profile";
    case ProfilePage::Achievements: return "Achievements";
    case ProfilePage::Games: return "Games";
    case ProfilePage::Friends: return "Friends";
    case ProfilePage::VIP: return "VIP";
    case ProfilePage::Closed: return "Closed";
  }
  // Reached only by a value outside the enumeration, which is treated as closed.
  return "Closed";
}

// ---- version 1

void ProfileDialog::Start() {
  // The opening balance is set at once; changes after that run up or down over half a second
  // through the subscription in OnEnable.
  if (creditCounter) creditCounter->SetValue(CreditManager::Credits());
  if (inviteBtn) {
    invite_ = inviteBtn->onClick.Subscribe([this] { InvitePressed(); });
    inviteBtn->Object().SetActive(true);
  }
  UpdateStatsDisplay();
  UpdateUserMessage();
  SetText(handsDealtLabel, "Games Played:");
  SetText(handsWonLabel, "Games Won:");
  Show(royalFlushColumn, false);
}

void ProfileDialog::OnEnable() {
  credits_ = CreditManager::onCreditsChange.Subscribe([this](std::int64_t credits) {
    if (creditCounter) creditCounter->TweenToValue(credits, 0.5f);
  });
  login_ = FederatedUserSystem::OnLoginStateChange().Subscribe([this] {
    UpdateUserMessage();
    UpdateStatsDisplay();
  });
}

void ProfileDialog::OnDisable() {
  // Assigning an empty subscription ends the old one, so the callbacks that capture this object do
  // not run while it is disabled.
  credits_ = {};
  login_ = {};
}

void ProfileDialog::UpdateStatsDisplay() {
  const UserData& user = FederatedUserSystem::GetUser();
  SetText(handsDealt, NumberExtensions::ToCommaSeparated(user.handsPlayed));
  SetText(handsWon, NumberExtensions::ToCommaSeparated(user.handsWon));
  SetText(biggestWin, Dollars(user.biggestWin));
  SetText(royalFlushes, NumberExtensions::ToCommaSeparated(user.royalFlush));
}

// Signed out, the text is the award offer. Signed in, up to two lines are put together: the
// invitation for Facebook users and the prompt for accounts not yet connected. When neither
// applies the text is empty, which clears the label.
std::string ProfileDialog::UserMessageText() {
  if (!FederatedUserSystem::IsUserSignedIn())
    return std::to_string(AppConstants::FacebookFirstTimeLoginAward()) + " FREE COINS WITH FIRST LOGIN!";
  std::string text;
  if (FederatedUserSystem::IsSignedInto(FederatedUserSystem::SocialLoginProvider::Facebook))
    text = "INVITE FRIENDS FOR BIGGER BONUSES!\n";
  if (FederatedUserSystem::HasUnconnectedServices()) text += "Connect additional accounts:";
  return text;
}

void ProfileDialog::UpdateUserMessage() { SetText(userMessage, UserMessageText()); }

void ProfileDialog::InvitePressed() {
  PlayClick();
  platform::ShareSheet::Current().Share(AppConstants::AppName() + "!",
                                        "Hey! Come play video poker with me! It's totally fun & FREE! " +
                                            AppConstants::AttributionLinkURL());
}

void ProfileDialog::OnBuyClicked() {
  PlayClick();
  DialogSystem::Push<PurchaseDialog>(DialogSystem::OpenMethod::Stack,
                                     [](PurchaseDialog& dialog) { dialog.SetPlacementName("ProfileDialog"); });
}

// ---- version 2

engine::Event<TabSprite>& MenuPageSwapButtons::OnMenuButtonClicked() {
  // One event serves every bar of this version. Version 3 has its own, so the two versions do not
  // reset each other's tabs.
  static engine::Event<TabSprite> event;
  return event;
}

void MenuPageSwapButtons::Awake() {
  reset_ = OnMenuButtonClicked().Subscribe([this](TabSprite sprite) { ResetMenuButtons(sprite); });
}

void MenuPageSwapButtons::Start() {
  // With VIP switched on but no VIP tabs in the scene, the ordinary set is used, so the bar is not
  // left empty.
  vipActive = VIPManager::Enabled() && !vipMenuPages.empty();
  for (TabButton* tab : vipMenuPages) tab->Object().SetActive(vipActive);
  for (TabButton* tab : nonVipMenuPages) tab->Object().SetActive(!vipActive);
  menuPages = vipActive ? vipMenuPages : nonVipMenuPages;
  // Set last, since ProfileDialogV2::SelectPage takes it as the sign that menuPages is filled.
  loadedPages = true;
}

void MenuPageSwapButtons::OnEnable() {
  click_ = TabButton::OnClick().Subscribe([this](ProfilePage page) { SelectPage(page); });
}

void MenuPageSwapButtons::OnDisable() { click_ = {}; }

void MenuPageSwapButtons::SelectPage(ProfilePage page) {
  for (TabButton* tab : menuPages) tab->SetSelected(tab->profilePage == page);
}

// Puts the tabs back to their plain labels; the selected tab then turns its own label on. A null
// picture leaves the background as it was.
void MenuPageSwapButtons::ResetMenuButtons(const TabSprite& sprite) {
  for (TabButton* tab : menuPages) {
    Show(tab->label, true);
    Show(tab->labelSelected, false);
  }
  if (sprite && background) background->sprite = sprite;
}

// ---- the tabs of both versions

template <typename Bar, typename Label>
engine::Event<ProfilePage>& ProfileTabButton<Bar, Label>::OnClick() {
  static engine::Event<ProfilePage> event;
  return event;
}

template <typename Bar, typename Label>
void ProfileTabButton<Bar, Label>::OnCreated() {
  outline = Object().template GetComponent<engine::Outline>();
  // The tab does not know its bar: it announces its page, and the bar's SelectPage then comes back
  // to SetSelected on each of its tabs.
  if (auto* button = Object().template GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([this] { OnClick().Raise(profilePage); });
}

template <typename Bar, typename Label>
void ProfileTabButton<Bar, Label>::SetSelected(bool selected) {
  if (outline) outline->SetEnabled(selected);
  Show(page, selected);
  // A tab without labels or a picture still shows its outline and page, but leaves the bar's
  // background and labels alone.
  if (!label || !labelSelected || !selectedBackground) return;
  // Raised before this tab's labels are set, because the bar answers by making all labels plain.
  // Choosing the second of three tabs: the first goes plain, the second resets the bar and then
  // shows its selected label, the third goes plain again. The other way round, the reset would
  // wipe out the selected label.
  if (selected) Bar::OnMenuButtonClicked().Raise(selectedBackground);
  Show(ObjectOf(label), !selected);
  Show(ObjectOf(labelSelected), selected);
}

// The template's members are defined in this source file, so the two bars' versions are
// instantiated here for other files to link against.
template class ProfileTabButton<MenuPageSwapButtons, engine::SceneObject>;
template class ProfileTabButton<MenuPageSwapButtonsV3, engine::Text>;

// Checks again each frame, as the dialog can be asked for a page before its bar has run Start;
// choosing earlier would find no tabs.
engine::Routine ProfileDialogV2::SelectPage(ProfilePage page) {
  while (!menuPageSwapButtons || !menuPageSwapButtons->loadedPages) co_await engine::NextFrame();
  menuPageSwapButtons->SelectPage(page);
}

// ---- version 3

engine::Event<TabSprite>& MenuPageSwapButtonsV3::OnMenuButtonClicked() {
  static engine::Event<TabSprite> event;
  return event;
}

void MenuPageSwapButtonsV3::Awake() {
  profileTabSpacer = Object().GetComponent<ProfileTabSpacer>();
  reset_ = OnMenuButtonClicked().Subscribe([this](TabSprite sprite) { ResetMenuButtons(sprite); });
}

// The reset subscription is made in Awake and lasts until destruction, unlike the click
// subscription, which follows enabling and disabling.
void MenuPageSwapButtonsV3::OnDestroy() { reset_ = {}; }

void MenuPageSwapButtonsV3::Start() { StartRoutine(SetUpWhenSpritesLoaded()); }

void MenuPageSwapButtonsV3::OnEnable() {
  click_ = TabButtonV3::OnClick().Subscribe([this](ProfilePage page) { SelectPage(page); });
}

void MenuPageSwapButtonsV3::OnDisable() { click_ = {}; }

// Hides the content while it waits, then builds the tabs and shows them. The flag comes last, as
// ProfileDialogV3::SelectPage waits for it and needs finished tabs.
engine::Routine MenuPageSwapButtonsV3::SetUpWhenSpritesLoaded() {
  ShowLoading(true);
  // Without a preloader the tabs are built without their pictures.
  const auto picturesLoaded = [] {
    const auto* preloader = DialogAddressablePreloader::Instance();
    return !preloader || preloader->PreloadProfileSpriteComplete;
  };
  engine::Until preloaded(picturesLoaded);
  co_await preloaded;
  // Features switched since the start change the number of tabs, and with it their pictures.
  if (auto* preloader = DialogAddressablePreloader::Instance()) preloader->FollowProfileTabCount();
  // The call above may start another load, so the same condition is waited for a second time
  // before the pictures are used.
  engine::Until reloaded(picturesLoaded);
  co_await reloaded;
  SetupPages();
  ShowLoading(false);
  loadedPages = true;
}

void MenuPageSwapButtonsV3::SetupPages() {
  const bool vipOn = VIPManager::Enabled();
  const bool achievementsOn = AppConstants::FeatureEnabled::Achievements();
  const bool gamesOn = CrossPlayManager::ProfileEnabled();
  const auto* preloader = DialogAddressablePreloader::Instance();
  const int totalTabSprites = preloader ? preloader->TotalTabSprites : 0;
  tabs.clear();
  // Counts the tabs built, not the entries in pages, because the picture names depend on it. With
  // pages Profile, Achievements and Games and achievements off, Games is the second tab and, with
  // two pictures in total, loads "2of2".
  int i = 1;
  for (const Page& entry : pages) {
    if ((entry.name == ProfilePage::Games && !gamesOn) || (entry.name == ProfilePage::Achievements && !achievementsOn) ||
        (entry.name == ProfilePage::VIP && !vipOn))
      continue;
    TabSprite sprite;
    // A tab beyond the last picture is still built, with a null one. SetSelected then shows its
    // page but skips the label and background change.
    if (totalTabSprites < i)
      engine::Log::Error("More tabs than sprites");
    else if (preloader && preloader->ProfileTabSprites)
      sprite = preloader->ProfileTabSprites->Load(std::to_string(i) + "of" + std::to_string(totalTabSprites));
    if (!tabButtonTemplate) {
      engine::Log::Error("The profile tab bar has no tab template");
      return;
    }
    auto* tab = tabButtonTemplate->Instantiate(Object()).GetComponent<TabButtonV3>();
    if (!tab) continue;
    tab->Object().SetName("Tab" + ProfilePageName(entry.name));
    tab->SetupButton(ProfilePageName(entry.name), entry.pageObject, entry.name, sprite);
    // Gives the bar a background before a tab has been chosen.
    if (i == 1 && background) background->sprite = sprite;
    tabs.push_back(tab);
    ++i;
  }
  // Runs after the loop because the layout is chosen by the final number of tabs.
  if (profileTabSpacer) profileTabSpacer->Sort();
}

void MenuPageSwapButtonsV3::SelectPage(ProfilePage page) {
  for (TabButtonV3* tab : tabs) tab->SetSelected(tab->profilePage == page);
}

void MenuPageSwapButtonsV3::ResetMenuButtons(const TabSprite& sprite) {
  for (TabButtonV3* tab : tabs) {
    if (tab->label) tab->label->Object().SetActive(true);
    if (tab->labelSelected) tab->labelSelected->Object().SetActive(false);
  }
  if (sprite && background) background->sprite = sprite;
}

void MenuPageSwapButtonsV3::ShowLoading(bool state) {
  Show(loading, state);
  if (!content) return;
  // While loading, the content is transparent and also takes no input, so nobody can press what
  // they cannot see.
  content->alpha = state ? 0.0f : 1.0f;
  content->interactable = !state;
  content->blocksRaycasts = !state;
}

void TabButtonV3::SetupButton(const std::string& labelText, engine::SceneObject* pageObject, ProfilePage tabPage,
                              TabSprite background) {
  SetText(label, labelText);
  SetText(labelSelected, labelText);
  page = pageObject;
  profilePage = tabPage;
  selectedBackground = std::move(background);
}

void TabButtonV3::SetFontSize(float size) {
  // The fraction is cut off, not rounded: 27.9 becomes 27.
  const int points = static_cast<int>(size);
  if (label) label->fontSize = points;
  if (labelSelected) labelSelected->fontSize = points;
}

void ProfileTabSpacer::Sort() {
  const int count = Object().ChildCount();
  if (count == 0) return;
  if (tabData.empty()) {
    engine::Log::Error("The profile tab spacer has no tab data");
    return;
  }
  // The layouts are stored by tab count starting at one, so four tabs use entry 3. The count is at
  // least 1 here, so the subtraction cannot go below zero.
  std::size_t entry = static_cast<std::size_t>(count - 1);
  if (entry >= tabData.size()) {
    // The layout data stops short of this many tabs: the widest layout known is the closest.
    engine::Log::Error("No tab layout for " + std::to_string(count) + " tabs; using the one for " +
                       std::to_string(tabData.size()));
    entry = tabData.size() - 1;
  }
  const TabData& d = tabData[entry];
  float x = d.tabStartOffset;
  for (int k = 0; k < count; ++k) {
    // The first tab sits at the start offset and each later one a fixed distance on: an offset of
    // 100 and a distance of 200 give 100, 300, 500.
    if (k > 0) x += d.tabDistance;
    engine::SceneObject& child = Object().Child(k);
    if (engine::RectTransform* rect = child.Rect()) {
      rect->SetAnchoredPosition({x, -290});
      rect->SetSizeDelta({d.tabSize, 100});
    }
    if (auto* tab = child.GetComponent<TabButtonV3>()) tab->SetFontSize(d.tabFontSize);
    // Covers the other texts below the child too, and children that have no TabButtonV3.
    for (engine::Text* text : child.GetComponentsInChildren<engine::Text>())
      text->fontSize = static_cast<int>(d.tabFontSize);
  }
}

void ProfileDialogV3::OnEnable() {
  instance_ = this;
  click_ = TabButtonV3::OnClick().Subscribe([](ProfilePage page) { SetOpenPage(page); });
}

void ProfileDialogV3::OnDisable() {
  click_ = {};
  // Another dialog may have been enabled before this one is disabled; the check keeps its
  // registration from being cleared.
  if (instance_ == this) instance_ = nullptr;
  openPage_ = ProfilePage::Closed;
}

// The dialog can be disabled during the wait, which is why instance_ is compared at the end: a
// closed dialog must not record an open page.
engine::Routine ProfileDialogV3::SelectPage(ProfilePage page) {
  while (!menuPageSwapButtons || !menuPageSwapButtons->loadedPages) co_await engine::NextFrame();
  menuPageSwapButtons->SelectPage(page);
  // The page it opened on counts as chosen too: with none, a friends or achievements button on the
  // open dialog would push a second dialog, which is refused, and nothing would happen.
  if (instance_ == this) openPage_ = page;
}

// ---- page parts

void UserStats::Fill() {
  // Reads the figures once at the time of the call; there is no subscription, so a later change
  // shows only after another call.
  const UserData& user = FederatedUserSystem::GetUser();
  SetText(handsDealt, NumberExtensions::ToCommaSeparated(user.handsPlayed));
  SetText(handsWon, NumberExtensions::ToCommaSeparated(user.handsWon));
  SetText(biggestWin, Dollars(user.biggestWin));
  SetText(royalFlushes, std::to_string(user.royalFlush));
  SetText(level, std::to_string(XPManager::UserLevel()));
}

void GameStatsKeno::Start() {
  SetText(handsDealtLabel, "Games Played:");
  SetText(handsWonLabel, "Games Won:");
  Show(royalFlushColumn, false);
  Show(royalFlushSpacer, false);
  // With the column and its spacer hidden, the remaining entries are spread out again using the
  // spacings set on this component.
  if (hlg) hlg->spacing = hlgSpacing;
  if (vlg) vlg->spacing = vlgSpacing;
}

void ManageAccountButton::Start() {
  if (manageButton) manage_ = manageButton->onClick.Subscribe([this] { SwitchPage(); });
  if (backButton) back_ = backButton->onClick.Subscribe([this] { SwitchPage(); });
}

// Starts on the profile page whenever the object is enabled, whichever page was left open.
void ManageAccountButton::OnEnable() {
  Show(profilePage, true);
  Show(managePage, false);
}

void ManageAccountButton::SwitchPage() {
  // Each page flips its own state, so the two stay opposite only because OnEnable starts them that
  // way. Code that shows or hides one of them elsewhere would break the alternation.
  if (profilePage) profilePage->SetActive(!profilePage->ActiveSelf());
  if (managePage) managePage->SetActive(!managePage->ActiveSelf());
}

void ButtonSelected::Awake() {
  image_ = Object().GetComponent<engine::Image>();
  button_ = Object().GetComponent<engine::Button>();
}

// The selected button loses its image and cannot be pressed again. Image and button are found in
// Awake, so a call before that changes the texts alone.
void ButtonSelected::Select(bool select) {
  Show(selectedText, select);
  Show(unselectedText, !select);
  if (image_) image_->SetEnabled(!select);
  if (button_) button_->interactable = !select;
}
