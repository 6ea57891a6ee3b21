#include "scenes/masthead_drop_down.h"

#include <string>

#include "economy/hourly_bonus_button_interface.h"
#include "economy/vip_displays.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/announcements_manager.h"
#include "lobby/game_menu_dropdown_menu_controller.h"
#include "lobby/masthead_controller.h"
#include "scenes/button_binding.h"
#include "scenes/screen_widgets.h"
#include "scenes/user_display_scene.h"
#include "shell/credit_counter.h"

namespace scenes {
namespace {

constexpr float kBarHeight = kTopBarHeight - 16;
constexpr engine::Vector2 kEntrySize{340, 64};
// Right of the bar: GAMES.
constexpr float kLeftInset = 8, kRightInset = 136;
// The bar's places, sized to share a phone's width: PROFILE and VIP from the left edge, MENU,
// BUY, the balance and the hourly bonus from the right.
constexpr float kGap = 4;
constexpr float kProfileWidth = 112, kVipWidth = 56;
constexpr float kMenuWidth = 92, kBuyWidth = 72, kBalanceWidth = 108, kHourlyWidth = 108;
constexpr float kBuyX = -(kMenuWidth + kGap);
constexpr float kBalanceX = kBuyX - kBuyWidth - kGap;
constexpr float kHourlyX = kBalanceX - kBalanceWidth - kGap;

engine::RectTransform& PlaceInBar(engine::SceneObject& object, float anchorX, float width, float x) {
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
  rect.SetPivot({anchorX, 0.5f});
  rect.SetSizeDelta({width, kBarHeight});
  rect.SetAnchoredPosition({x, 0});
  return rect;
}

engine::Button& BarButton(engine::SceneObject& bar, const std::string& name, const std::string& text, float anchorX,
                          float width, float x) {
  engine::Button& button = AddTextButton(bar, name, text, {width, kBarHeight});
  PlaceInBar(button.Object(), anchorX, width, x);
  return button;
}

engine::Button& Entry(engine::SceneObject& dropDown, const std::string& name, const std::string& text) {
  return AddTextButton(dropDown, name, text, kEntrySize);
}

CreditCounter& AddBalance(engine::SceneObject& bar) {
  engine::SceneObject& balance = engine::AddUiChild(bar, "MastheadCredits");
  PlaceInBar(balance, 1, kBalanceWidth, kBalanceX);
  balance.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
  auto& counter = balance.AddComponent<CreditCounter>();
  // A long balance shrinks rather than runs past its box.
  counter.counter = &AddButtonLabel(balance, "MastheadCreditsText", "0", 24);
  return counter;
}

// Counts down to the next hourly bonus, then says it is ready; either way it opens the store,
// where the bonus is collected.
void AddHourlyBonusButton(engine::SceneObject& bar, MastheadController& masthead) {
  engine::Button& button = BarButton(bar, "MastheadHourlyBonusButton", "", 1, kHourlyWidth, kHourlyX);
  auto& hourly = button.Object().AddComponent<HourlyBonusButtonInterface>();
  hourly.collectLabel = button.Object().FindChild("Label")->GetComponent<engine::Text>();
  // The ready text takes two lines of the face.
  hourly.collectLabel->horizontalOverflow = engine::Text::Overflow::Wrap;
  hourly.collectLabel->lineSpacing = 0.9f;
  hourly.collectLabel->resizeTextMaxSize = 20;
  hourly.countdownLabel = &AddButtonLabel(button.Object(), "MastheadHourlyCountdown", "", 22);
  button.Object().AddComponent<ButtonBinding>().onClick = [&masthead] { masthead.HourlyBonusPressed(); };
}

// Shown only while the VIP programme runs: VIP at the first tier, the tier's picture above it.
void AddVipButton(engine::SceneObject& bar, MastheadController& masthead) {
  engine::Button& button = BarButton(bar, "MastheadVIPButton", "VIP", 0, kVipWidth, kProfileWidth + kGap);
  engine::SceneObject& tier = engine::AddUiChild(button.Object(), "MastheadVIPTier");
  engine::RectTransform& tierRect = engine::UiRect(tier);
  tierRect.SetSizeDelta({kBarHeight - 8, kBarHeight - 8});
  auto& tierImage = tier.AddComponent<engine::Image>();
  tierImage.sprite = UiSprite("vip_tier_1");
  tierImage.preserveAspect = true;
  tierImage.raycastTarget = false;
  auto& display = button.Object().AddComponent<VIPTierIconDisplay>();
  display.image = &tierImage;
  display.vipIcon = button.Object().FindChild("Label");
  display.tierIcon = &tier;
  button.Object().AddComponent<ButtonBinding>().onClick = [&masthead] { masthead.VIPPressed(); };
}

}  // namespace

MastheadController& AddMasthead(engine::SceneObject& canvas) {
  engine::SceneObject& bar = engine::AddUiChild(canvas, "Masthead");
  engine::RectTransform& rect = engine::UiRect(bar);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetOffsetMin({kLeftInset, -8 - kBarHeight});
  rect.SetOffsetMax({-kRightInset, -8});
  bar.AddComponent<engine::Image>().color = {0.05f, 0.08f, 0.2f, 0.9f};
  bar.AddComponent<engine::CanvasGroup>();
  auto& masthead = bar.AddComponent<MastheadController>();
  masthead.masthead = &rect;
  masthead.profileBtn = &BarButton(bar, "MastheadProfileButton", "PROFILE", 0, kProfileWidth, 0);
  AddVipButton(bar, masthead);
  // The player's summary hangs at the screen's left edge under the connection banner, which runs
  // the screen's width under the bar: the bar has no room for it on a phone.
  engine::RectTransform& summary = engine::UiRect(engine::AddUiChild(bar, "MastheadUserDisplay"));
  summary.SetAnchors({0, 0}, {0, 0});
  summary.SetPivot({0, 1});
  summary.SetSizeDelta({kUserDisplayWidth, kUserDisplayHeight});
  constexpr float kBarBottom = 8 + kBarHeight;
  summary.SetAnchoredPosition({4 - kLeftInset, kBarBottom - (kTopBarHeight + kBannerHeight + 4)});
  masthead.creditCounter = &AddBalance(bar);
  AddHourlyBonusButton(bar, masthead);
  masthead.storeBtn = &BarButton(bar, "MastheadBuyButton", "BUY", 1, kBuyWidth, kBuyX);
  masthead.storeBtn->Object().AddComponent<ButtonBinding>().onClick = [&masthead] { masthead.BuyPressed(); };
  return masthead;
}

engine::SceneObject& AddMastheadDropDown(engine::SceneObject& masthead, MastheadController& controller) {
  controller.menuBtn = &BarButton(masthead, "MastheadMenuButton", "MENU", 1, kMenuWidth, 0);

  engine::SceneObject& dropDown = engine::AddUiChild(masthead, "MastheadDropDown");
  engine::RectTransform& rect = engine::UiRect(dropDown);
  rect.SetAnchors({1, 0}, {1, 0});
  rect.SetPivot({1, 1});
  rect.SetSizeDelta({kEntrySize.x + 20, 0});
  rect.SetAnchoredPosition({0, -4});
  dropDown.AddComponent<engine::Image>().color = {0.05f, 0.05f, 0.1f, 1.0f};
  Column(dropDown, 8.0f, engine::TextAnchor::UpperCenter).padding = {10, 10, 10, 10};
  dropDown.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

  auto& entries = masthead.AddComponent<GameMenuDropdownMenuController>();
  entries.container = &dropDown;
  entries.optionsBtn = &Entry(dropDown, "OptionsEntry", "OPTIONS");
  entries.helpBtn = &Entry(dropDown, "HelpEntry", "HELP");
  entries.aboutBtn = &Entry(dropDown, "AboutEntry", "ABOUT");
  entries.gameInfoBtn = &Entry(dropDown, "GameInfoEntry", "GAME INFO");
  entries.achievementsBtn = &Entry(dropDown, "AchievementsEntry", "ACHIEVEMENTS");
  Entry(dropDown, "BuyEntry", "BUY COINS").Object().AddComponent<ButtonBinding>().onClick = [&controller] {
    controller.BuyPressed();
  };
  Entry(dropDown, "RateEntry", "RATE US").Object().AddComponent<ButtonBinding>().onClick = [&controller] {
    controller.RatePressed();
  };
  // The news opens from here whether or not it was seen; like the other dialogs' entries it closes
  // the drop-down.
  engine::Button& announcements = Entry(dropDown, "AnnouncementsEntry", "ANNOUNCEMENTS");
  announcements.Object().AddComponent<ButtonBinding>().onClick = [&controller] {
    controller.SetDropdownMenuActive(false);
    AnnouncementsManager::ShowAnnouncement(true);
  };
  entries.announcementsButton = &announcements;
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  Entry(dropDown, "AdminEntry", "ADMIN").Object().AddComponent<ButtonBinding>().onClick = [&controller] {
    controller.AdminPressed();
  };
#endif
  return dropDown;
}

}  // namespace scenes
