#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "shell/dialog.h"

namespace engine {
class Button;
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class Outline;
class Prefab;
class SceneObject;
struct Sprite;
class Text;
class VerticalLayoutGroup;
}  // namespace engine
class CreditCounter;

// The pages of the profile dialog; Closed while no version-3 profile dialog is open.
enum class ProfilePage : std::int32_t { Profile = 0, Achievements = 1, Games = 2, Friends = 3, VIP = 4, Closed = 5 };

// The page's member name, which is also its tab label in version 3.
std::string ProfilePageName(ProfilePage page);

using TabSprite = std::shared_ptr<const engine::Sprite>;

// The single-page profile: the player's statistics, sign-in message, invite and coin balance.
// Fields are scene data, not owned; any may be missing.
class ProfileDialog : public Dialog {
public:
  engine::Text* handsDealt = nullptr;
  engine::Text* handsWon = nullptr;
  engine::Text* biggestWin = nullptr;
  engine::Text* royalFlushes = nullptr;
  engine::Text* handsDealtLabel = nullptr;
  engine::Text* handsWonLabel = nullptr;
  engine::SceneObject* royalFlushColumn = nullptr;
  engine::Button* inviteBtn = nullptr;
  engine::Text* userMessage = nullptr;
  CreditCounter* creditCounter = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateStatsDisplay();
  void UpdateUserMessage();
  void InvitePressed();
  void OnBuyClicked();

  // What the message reads for the player's sign-in state.
  static std::string UserMessageText();

private:
  engine::Subscription credits_;
  engine::Subscription login_;
  engine::Subscription invite_;
};

class TabButton;
class TabButtonV3;
class MenuPageSwapButtonsV3;
class ProfileTabSpacer;

// Version 2's hand-laid tab bar: one tab set with a VIP tab, one without.
class MenuPageSwapButtons : public engine::Component {
public:
  static engine::Event<TabSprite>& OnMenuButtonClicked();

  std::vector<TabButton*> vipMenuPages;
  std::vector<TabButton*> nonVipMenuPages;
  std::vector<TabButton*> menuPages;
  engine::Image* background = nullptr;
  bool vipActive = false;
  bool loadedPages = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SelectPage(ProfilePage page);
  void ResetMenuButtons(const TabSprite& sprite);

private:
  engine::Subscription reset_;
  engine::Subscription click_;
};

// What the tabs of both versions share: a press raises the tab class's own OnClick with its page;
// selecting shows its page and outline and, with both captions and a background, lights it through
// Bar's OnMenuButtonClicked. Label is the kind of the captions.
template <typename Bar, typename Label>
class ProfileTabButton : public engine::Component {
public:
  static engine::Event<ProfilePage>& OnClick();

  engine::Outline* outline = nullptr;
  engine::SceneObject* page = nullptr;
  ProfilePage profilePage = ProfilePage::Profile;
  Label* label = nullptr;
  Label* labelSelected = nullptr;
  TabSprite selectedBackground;

  void Awake() override { OnCreated(); }
  virtual void OnCreated();
  virtual void SetSelected(bool selected);

private:
  engine::Subscription click_;
};

extern template class ProfileTabButton<MenuPageSwapButtons, engine::SceneObject>;
extern template class ProfileTabButton<MenuPageSwapButtonsV3, engine::Text>;

// One tab of version 2: shows its page when selected, with its outline and selected caption.
class TabButton : public ProfileTabButton<MenuPageSwapButtons, engine::SceneObject> {};

// A tab whose look the dialog's own layout handles.
class DialogTabButton : public TabButton {
public:
  void OnCreated() override {}
  void SetSelected(bool) override {}
};

// Version 3's tab bar: builds one tab per page whose feature is on, once the tab sprites are in.
class MenuPageSwapButtonsV3 : public engine::Component {
public:
  struct Page {
    ProfilePage name = ProfilePage::Profile;
    engine::SceneObject* pageObject = nullptr;
  };

  static engine::Event<TabSprite>& OnMenuButtonClicked();

  std::vector<Page> pages;
  engine::Image* background = nullptr;
  std::shared_ptr<engine::Prefab> tabButtonTemplate;
  std::vector<TabButtonV3*> tabs;
  ProfileTabSpacer* profileTabSpacer = nullptr;
  bool loadedPages = false;
  // The pages, faded out and closed to input while the tabs are made.
  engine::CanvasGroup* content = nullptr;
  engine::SceneObject* loading = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SelectPage(ProfilePage page);
  void ResetMenuButtons(const TabSprite& sprite);
  void ShowLoading(bool state);
  void SetupPages();

private:
  engine::Routine SetUpWhenSpritesLoaded();
  engine::Subscription reset_;
  engine::Subscription click_;
};

// One tab of version 3, made from the bar's template.
class TabButtonV3 : public ProfileTabButton<MenuPageSwapButtonsV3, engine::Text> {
public:
  void SetupButton(const std::string& labelText, engine::SceneObject* pageObject, ProfilePage page,
                   TabSprite background);
  void SetFontSize(float size);
};

// Lays out version 3's tabs by their count.
class ProfileTabSpacer : public engine::Component {
public:
  struct TabData {
    float tabStartOffset = 0;
    float tabSize = 0;
    float tabDistance = 0;
    float tabFontSize = 0;
  };
  // Entry k serves a bar of k + 1 tabs.
  std::vector<TabData> tabData;

  // A bar with more tabs than entries takes the last entry (logged); none leaves the tabs alone.
  void Sort();
};

// The profile dialog whose tabs are laid out by hand.
class ProfileDialogV2 : public Dialog {
public:
  MenuPageSwapButtons* menuPageSwapButtons = nullptr;
  // Waits a frame at a time until the tabs are set up, then selects the page. Runs when started.
  engine::Routine SelectPage(ProfilePage page);
};

// The profile dialog that builds its tabs from the features that are on.
class ProfileDialogV3 : public Dialog {
public:
  MenuPageSwapButtonsV3* menuPageSwapButtons = nullptr;

  // The enabled version-3 dialog, or none.
  static ProfileDialogV3* Instance() { return instance_; }
  // The page last chosen by a tab, or opened by SelectPage, while the dialog is enabled; Closed otherwise.
  static ProfilePage OpenPage() { return openPage_; }
  static void SetOpenPage(ProfilePage page) { openPage_ = page; }

  void OnEnable() override;
  void OnDisable() override;
  engine::Routine SelectPage(ProfilePage page);

  static void ResetForTests() {
    instance_ = nullptr;
    openPage_ = ProfilePage::Closed;
  }

private:
  engine::Subscription click_;
  static inline ProfileDialogV3* instance_ = nullptr;
  static inline ProfilePage openPage_ = ProfilePage::Closed;
};

// The player's own statistics; any text may be missing.
class UserStats : public engine::Component {
public:
  engine::Text* handsDealt = nullptr;
  engine::Text* handsWon = nullptr;
  engine::Text* biggestWin = nullptr;
  engine::Text* royalFlushes = nullptr;
  engine::Text* level = nullptr;

  void Start() override { Fill(); }
  void OnEnable() override { Fill(); }
  void Fill();
};

// Relabels a statistics block for keno; any part may be missing.
class GameStatsKeno : public engine::Component {
public:
  engine::HorizontalLayoutGroup* hlg = nullptr;
  float hlgSpacing = 0;
  engine::VerticalLayoutGroup* vlg = nullptr;
  float vlgSpacing = 0;
  engine::Text* handsDealtLabel = nullptr;
  engine::Text* handsWonLabel = nullptr;
  engine::SceneObject* royalFlushColumn = nullptr;
  engine::SceneObject* royalFlushSpacer = nullptr;

  void Start() override;
};

// Swaps the profile page for the account page and back; enabling always shows the profile.
class ManageAccountButton : public engine::Component {
public:
  engine::SceneObject* profilePage = nullptr;
  engine::SceneObject* managePage = nullptr;
  engine::Button* manageButton = nullptr;
  engine::Button* backButton = nullptr;

  void Start() override;
  void OnEnable() override;
  void SwitchPage();

private:
  engine::Subscription manage_;
  engine::Subscription back_;
};

// A two-state button: a selected one shows its selected caption and cannot be pressed.
class ButtonSelected : public engine::Component {
public:
  engine::SceneObject* selectedText = nullptr;
  engine::SceneObject* unselectedText = nullptr;

  void Awake() override;
  void Select(bool select);

private:
  engine::Image* image_ = nullptr;
  engine::Button* button_ = nullptr;
};

// The button that opens a page; no behaviour of its own.
class MenuPage : public engine::Component {
public:
  engine::Button* button = nullptr;
};

// The achievements list of the older profile versions.
class AchievementDialog : public Dialog {
public:
  void OnEnable() override { active_ = true; }
  void OnDisable() override { active_ = false; }
  // A dialog of this class is shown.
  static bool Active() { return active_; }

private:
  static inline bool active_ = false;
};

class FriendsDialog : public Dialog {};
