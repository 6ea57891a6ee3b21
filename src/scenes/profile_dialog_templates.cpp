/*
 * Builds three versions of the profile dialog in code: scene objects are created under a parent,
 * laid out, and their texts, buttons and pages wired into the components that use them. Versions 2
 * and 3 share AddTabbedPanel, which makes the panel, the close button and four hidden pages; a v3
 * flag picks the variant components of the games page. Version 3 then gives its tab strip a tab
 * template and a page list, while version 2 lays two fixed sets of tabs over the same pages.
 * Version 1 is one panel without tabs. The builders are registered by name at the end.
 */
#include "scenes/profile_dialog_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "economy/credit_manager.h"
#include "economy/vip_displays.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/outline.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/games_setup.h"
#include "lobby/open_dialog_buttons.h"
#include "lobby/profile_dialogs.h"
#include "scenes/achievement_host.h"
#include "scenes/button_binding.h"
#include "scenes/screen_widgets.h"
#include "scenes/social_dialog_templates.h"
#include "scenes/user_display_scene.h"
#include "shell/app_constants.h"
#include "shell/credit_counter.h"
#include "shell/loading_spinner.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr engine::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color kDarkText{0.1f, 0.07f, 0.02f, 1.0f};
constexpr engine::Vector2 kPanelSize{680, 1060};
// Equal to the panel's width, so tab positions measured from the bar's left edge also hold from
// the panel's left edge.
constexpr float kBarWidth = 680;
// Leaves 40 on either side of the 680-wide tabbed panel, and 20 in version 1's 640-wide one.
constexpr float kLineWidth = 600;
constexpr float kSummaryScale = 2;
// The spacer puts tabs 290 below the bar's top edge; the bar sits that much above the panel.
constexpr float kTabRowY = -290;
// Top of the tab row, measured down from the panel's top edge. Both tabbed versions end up at this
// height by different routes.
constexpr float kTabTop = -10;

// Anchors and pivot share one point, so the position is the offset between that point of the
// object and the same point of its parent. With {0.5, 0} and {0, 16}, for example, the bottom edge
// sits 16 above the parent's bottom, centred.
void Place(SceneObject& object, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

// A caption on the left and its value on the right, one row of a statistics block.
engine::Text& AddStatRow(SceneObject& block, const std::string& name, const std::string& caption,
                         engine::Text** captionText = nullptr) {
  // The row is the direct parent of the value text. Callers rely on that when they take
  // Object().Parent() of the returned text to get the whole row, so another level in between would
  // break them.
  SceneObject& row = engine::AddUiChild(block, name);
  engine::AddPreferredSize(row, kLineWidth, 50);
  SceneObject& left = engine::AddUiChild(row, name + "Caption");
  // With a zero size delta the two halves fill their anchors exactly: of 600, the caption gets 330
  // and the value 270.
  engine::UiRect(left).SetAnchors({0, 0}, {0.55f, 1});
  engine::UiRect(left).SetSizeDelta({0, 0});
  engine::Text& captionLabel = AddText(left, caption, 24, engine::TextAnchor::MiddleLeft);
  // Handed out just to callers that need to change the wording later, as the Keno statistics do.
  if (captionText) *captionText = &captionLabel;
  SceneObject& right = engine::AddUiChild(row, name + "Value");
  engine::UiRect(right).SetAnchors({0.55f, 0}, {1, 1});
  engine::UiRect(right).SetSizeDelta({0, 0});
  engine::Text& value = AddText(right, "", 26, engine::TextAnchor::MiddleRight);
  value.color = kGold;
  return value;
}

engine::Text& AddLine(SceneObject& parent, const std::string& name, const std::string& text, int size, float height) {
  return AddPanelLine(parent, name, text, size, {kLineWidth, height});
}

// ---- pages

SceneObject& AddPage(SceneObject& pages, const std::string& name) {
  SceneObject& page = engine::AddUiChild(pages, name);
  engine::Stretch(page);
  Column(page, 12, engine::TextAnchor::UpperCenter).padding = {20, 20, 16, 16};
  // Pages start hidden, and the tab component that is given them decides which one shows. Lookups
  // below a page therefore have to include inactive objects.
  page.SetActive(false);
  return page;
}

// The player's own page: a place for the picture and summary, the statistics and the account
// page behind them, and the friends button.
SceneObject& AddProfilePage(SceneObject& pages) {
  SceneObject& page = AddPage(pages, "ProfilePage");
  SceneObject& place = engine::AddUiChild(page, "UserDisplayPlace");
  // Layout works with the unscaled size of a child, so the place reserves the doubled height
  // itself and the scaled summary sits centred inside it.
  engine::AddPreferredSize(place, kLineWidth, kUserDisplayHeight * kSummaryScale);
  // The summary is laid out for the top bar's corner; here it shows the same, twice as large.
  SceneObject& summary = engine::AddUiChild(place, "UserDisplayHolder");
  Place(summary, {0.5f, 0.5f}, {kUserDisplayWidth, kUserDisplayHeight}, {0, 0});
  // Scaling the holder enlarges everything under it, so AddUserDisplay can build its usual size
  // without knowing about this page.
  engine::UiRect(summary).SetLocalScale({kSummaryScale, kSummaryScale, 1});
  AddUserDisplay(summary);

  SceneObject& statsPage = engine::AddUiChild(page, "ProfileStatsPage");
  // Five rows of 50, the spacer of 6, the button of 70 and six gaps of 6 come to 362. With the
  // Keno spacing of 14 the same content takes 410, still within 420.
  engine::AddPreferredSize(statsPage, kLineWidth, 420);
  Column(statsPage, 6, engine::TextAnchor::UpperCenter);
  auto& stats = statsPage.AddComponent<UserStats>();
  engine::Text* dealtCaption = nullptr;
  engine::Text* wonCaption = nullptr;
  stats.level = &AddStatRow(statsPage, "StatLevel", "Level:");
  stats.handsDealt = &AddStatRow(statsPage, "StatHandsDealt", "Hands Dealt:", &dealtCaption);
  stats.handsWon = &AddStatRow(statsPage, "StatHandsWon", "Hands Won:", &wonCaption);
  stats.biggestWin = &AddStatRow(statsPage, "StatBiggestWin", "Biggest Win:");
  SceneObject& spacer = engine::AddUiChild(statsPage, "StatRoyalFlushSpacer");
  engine::AddPreferredSize(spacer, kLineWidth, 6);
  stats.royalFlushes = &AddStatRow(statsPage, "StatRoyalFlushes", "Royal Flushes:");
  engine::Button& manage = AddTextButton(statsPage, "ManageAccountButton", "MANAGE ACCOUNT", {320, 70});
  // The Keno component works on the rows built above, so it has to come after them. It takes the
  // captions as well as the values, because its wording differs from the poker one.
  if (AppConstants::IsKenoApp()) {
    auto& keno = statsPage.AddComponent<GameStatsKeno>();
    keno.handsDealtLabel = dealtCaption;
    keno.handsWonLabel = wonCaption;
    // The parent is the whole row, caption included, and not the value alone.
    keno.royalFlushColumn = stats.royalFlushes->Object().Parent();
    keno.royalFlushSpacer = &spacer;
    keno.vlg = statsPage.GetComponent<engine::VerticalLayoutGroup>();
    keno.vlgSpacing = 14;
  }

  SceneObject& managePage = engine::AddUiChild(page, "ManageAccountPage");
  // The same size as the statistics page, so the friends button below stays put when one page
  // replaces the other.
  engine::AddPreferredSize(managePage, kLineWidth, 420);
  Column(managePage, 12, engine::TextAnchor::UpperCenter);
  AddLine(managePage, "ManageAccountCaption", "MANAGE ACCOUNT", 28, 60);
  AddLine(managePage, "ManageAccountText", "Your coins, levels and statistics follow your account to every app.", 22,
          120);
  engine::Button& back = AddTextButton(managePage, "ManageAccountBack", "BACK", {220, 70});

  // Sits on the outer page, not on one of the two it swaps, so hiding either of them does not
  // switch the component off.
  auto& switcher = page.AddComponent<ManageAccountButton>();
  switcher.profilePage = &statsPage;
  switcher.managePage = &managePage;
  switcher.manageButton = &manage;
  switcher.backButton = &back;

  AddTextButton(page, "ProfileFriendsButton", "FRIENDS", {260, 70}).Object().AddComponent<OpenFriendsDialogButton>();
  return page;
}

// One sibling app's button: its badge, and over it while selected the ringed badge.
SceneObject& BuildGameButton(SceneObject& parent, bool v3) {
  // Runs once for a button made from the template, so whatever differs between apps is left for
  // the code that fills the row.
  SceneObject& root = engine::AddUiChild(parent, "GameButton");
  // The row keeps this size whether or not the button's layout element is on.
  engine::UiRect(root).SetSizeDelta({110, 110});
  // The root needs a picture of its own to be seen and pressed while the selected overlay is
  // hidden.
  root.AddComponent<engine::Image>().preserveAspect = true;
  root.AddComponent<engine::Button>();
  engine::AddPreferredSize(root, 110, 110);
  // Held through the base type, as the remaining wiring is the same for both versions.
  Profile::GameButton& button =
      v3 ? static_cast<Profile::GameButton&>(root.AddComponent<GameButtonV3>()) : root.AddComponent<Profile::GameButton>();
  SceneObject& tab = engine::AddUiChild(root, "SelectedTab");
  engine::Stretch(tab);
  // Version 3 draws the selected badge on the overlay object itself, the older version on a child
  // of it. The component chosen above has to match this shape. Neither picture takes pointer hits,
  // so a press goes to the badge below.
  if (v3) {
    tab.AddComponent<engine::Image>().raycastTarget = false;
  } else {
    SceneObject& icon = engine::AddUiChild(tab, "SelectedIcon");
    engine::Stretch(icon);
    icon.AddComponent<engine::Image>().raycastTarget = false;
  }
  tab.SetActive(false);
  button.tabImage = &tab;
  return root;
}

void AddGameStats(SceneObject& page, GamesSetup& setup, bool v3) {
  SceneObject& stats = engine::AddUiChild(page, "GameStats");
  // Both versions put in the same amount: five rows of 50, a spacer of 6 and five gaps of 6, which
  // is 286 of the 300.
  engine::AddPreferredSize(stats, kLineWidth, 300);
  Column(stats, 6, engine::TextAnchor::UpperCenter);
  setup.gameStats = &stats;
  setup.level = &AddStatRow(stats, "GameLevel", "Level:");
  if (v3) {
    // The cast holds because AddGamesPage creates a GamesSetupV3 exactly when v3 is true. Passing
    // a flag that disagrees with the object would be undefined behaviour.
    auto& later = static_cast<GamesSetupV3&>(setup);
    later.lastPlayed = &AddStatRow(stats, "GameLastPlayed", "Last Played:");
    later.favGame = &AddStatRow(stats, "GameFavourite", "Favorite Game:");
  } else {
    // These captions have no colon and are handed to the setup, so it can reword them.
    setup.handsDrawn = &AddStatRow(stats, "GameHandsDrawn", "Hands Drawn", &setup.handsDealtLabel);
    setup.handsWon = &AddStatRow(stats, "GameHandsWon", "Hands Won", &setup.handsWonLabel);
  }
  setup.biggestWin = &AddStatRow(stats, "GameBiggestWin", "Biggest Win:");
  SceneObject& spacer = engine::AddUiChild(stats, "GameRoyalFlushSpacer");
  engine::AddPreferredSize(spacer, kLineWidth, 6);
  setup.royalFlushSpacer = &spacer;
  setup.royalFlushes = &AddStatRow(stats, "GameRoyalFlushes", "Royal Flushes:");
  // The row around the value, kept with the spacer so that the royal flush line and its gap can be
  // treated together.
  setup.royalFlushColumn = setup.royalFlushes->Object().Parent();

  SceneObject& message = engine::AddUiChild(page, "GameLoginMessage");
  engine::AddPreferredSize(message, kLineWidth, 120);
  AddLabel(message, "GameLoginMessageText", "", 24);
  // Takes no room in the column until it is shown.
  message.SetActive(false);
  setup.loginMessage = &message;

  engine::Button& open = AddTextButton(page, "GameOpenButton", "Download Game", {320, 80});
  setup.openButton = &open;
  // The page was made inactive in AddPage, so the search has to be told to include inactive
  // objects or it would not reach the caption.
  setup.openButtonText = open.Object().GetComponentInChildren<engine::Text>(true);
}

SceneObject& AddGamesPage(SceneObject& pages, bool v3) {
  SceneObject& page = AddPage(pages, "GamesPage");
  GamesSetup& setup = v3 ? static_cast<GamesSetup&>(page.AddComponent<GamesSetupV3>()) : page.AddComponent<GamesSetup>();
  AddLine(page, "GamesCaption", "MY GAMES", 30, 50);
  // Where the game row and statistics go: the page itself, or in version 3 a body of its own, so
  // that the spinner can stand in for all of it while loading.
  SceneObject* body = &page;
  if (v3) {
    auto& later = static_cast<GamesSetupV3&>(setup);
    SceneObject& spinner = engine::AddUiChild(page, "GamesLoading");
    engine::AddPreferredSize(spinner, 96, 96);
    spinner.AddComponent<engine::Image>().sprite = UiSprite("widgets/spinner");
    spinner.AddComponent<LoadingSpinner>();
    later.loadingSpinner = &spinner;
    // Row, statistics, message and button add up to 120 + 300 + 120 + 80, with three gaps of 10:
    // 650 of the 700.
    body = &engine::AddUiChild(page, "GamesBody");
    engine::AddPreferredSize(*body, kLineWidth, 700);
    Column(*body, 10, engine::TextAnchor::UpperCenter);
    later.gamePage = body;
  }
  SceneObject& row = engine::AddUiChild(*body, "GameRow");
  engine::AddPreferredSize(row, kLineWidth, 120);
  auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = 8;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  // The row leaves the buttons at their own 110 and just spaces them. Five take 5 * 110 + 4 * 8 =
  // 582 of the 600; a sixth would need 700.
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  row.AddComponent<GameButtonRow>();
  setup.gameRow = &row;
  // The flag is captured by value because the template is kept by the setup and used after this
  // function has returned.
  setup.gameTemplate = std::make_shared<engine::Prefab>(
      v3 ? "ProfileGameButtonV3" : "ProfileGameButton", [v3](SceneObject& parent) -> SceneObject& {
        return BuildGameButton(parent, v3);
      });
  AddGameStats(*body, setup, v3);
  return page;
}

// A page that opens with a heading and a short text. The page name is the prefix of both object
// names, which keeps them distinct between pages.
SceneObject& AddCaptionPage(SceneObject& pages, const std::string& name, const std::string& caption,
                            const std::string& text) {
  SceneObject& page = AddPage(pages, name);
  AddLine(page, name + "Caption", caption, 30, 60);
  AddLine(page, name + "Text", text, 22, 120);
  return page;
}

// The Facebook friends who play, and the invite button.
SceneObject& AddFriendsPage(SceneObject& pages) {
  SceneObject& page =
      AddCaptionPage(pages, "FriendsPage", "FRIENDS", "Friends who play show here once you sign in with Facebook.");
  AddFriendsView(page, 280);
  return page;
}

// The player's VIP tier and the way to what the tiers give.
SceneObject& AddVipPage(SceneObject& pages) {
  SceneObject& page = AddCaptionPage(pages, "VIPPage", "VIP", "Every purchase moves you up the VIP tiers.");
  engine::Text& tier = AddLine(page, "VIPTierName", "", 34, 60);
  tier.color = kGold;
  // The component sits on the same object as the text it is given, so the two live and go
  // together.
  tier.Object().AddComponent<VIPTierEffectsDisplay>().text = &tier;
  AddTextButton(page, "VIPBenefitsButton", "VIP BENEFITS", {300, 70}).Object().AddComponent<OpenVIPDialog>();
  return page;
}

// The panel every tabbed version shares: its tab-bar background, the pages' canvas with the pages
// both versions have, and close.
struct TabbedPanel {
  // Plain pointers into the scene tree, which holds the objects. The struct just carries them from
  // AddTabbedPanel to the version that finishes the dialog.
  SceneObject* panel = nullptr;
  engine::Image* background = nullptr;
  SceneObject* pages = nullptr;
  SceneObject* profile = nullptr;
  SceneObject* games = nullptr;
  SceneObject* friends = nullptr;
  SceneObject* vip = nullptr;
};

TabbedPanel AddTabbedPanel(SceneObject& root, Dialog& dialog, bool v3) {
  SceneObject& panel = engine::AddUiChild(root, "Panel");
  Place(panel, {0.5f, 0.5f}, kPanelSize, {0, 0});
  panel.AddComponent<engine::Image>().color = kDialogPanelColour;
  SceneObject& background = engine::AddUiChild(panel, "TabBarBackground");
  // Covers 10 to 110 below the panel's top edge. The tabs lie over it at the same height, and its
  // picture takes no pointer hits.
  Place(background, {0.5f, 1}, {kBarWidth, 100}, {0, kTabTop});
  auto& image = background.AddComponent<engine::Image>();
  image.raycastTarget = false;
  SceneObject& pages = engine::AddUiChild(panel, "Pages");
  engine::RectTransform& pagesRect = engine::UiRect(pages);
  pagesRect.SetAnchors({0, 0}, {1, 1});
  // The pages fill the panel less 110 at the bottom and 120 at the top. The close button reaches
  // up to 16 + 80 = 96 and the tab bar down to 110, so both keep clear of the pages, which get
  // 1060 - 230 = 830 of height.
  pagesRect.SetOffsetMin({0, 110});
  pagesRect.SetOffsetMax({0, -120});
  pages.AddComponent<engine::CanvasGroup>();
  engine::Button& close = AddTextButton(panel, "ProfileClose", "CLOSE", {200, 80});
  Place(close.Object(), {0.5f, 0}, {200, 80}, {0, 16});
  dialog.closeButton = &close;
  // Filled by position, so the order of the struct's first three members matters: panel and pages
  // have the same type, and swapping them would still compile.
  TabbedPanel built{&panel, &image, &pages};
  built.profile = &AddProfilePage(pages);
  built.games = &AddGamesPage(pages, v3);
  built.friends = &AddFriendsPage(pages);
  built.vip = &AddVipPage(pages);
  return built;
}

// A tab's face: an almost clear hit area whose outline rings the selected tab, and its two captions.
template <typename Tab>
Tab& AddTabFace(SceneObject& object, engine::SceneObject*& label, engine::SceneObject*& labelSelected,
                const std::string& caption) {
  // Nearly clear but present, so the whole cell can be pressed and the outline has a shape to
  // ring.
  object.AddComponent<engine::Image>().color = {1, 1, 1, 0.04f};
  object.AddComponent<engine::Button>();
  auto& outline = object.AddComponent<engine::Outline>();
  outline.effectColor = kGold;
  outline.effectDistance = {3, -3};
  // Off together with the dark caption below: a new tab starts unselected, with the plain caption
  // showing.
  outline.SetEnabled(false);
  engine::Text& plain = AddLabel(object, "Label", caption, 26);
  engine::Text& lit = AddLabel(object, "LabelSelected", caption, 26);
  lit.color = kDarkText;
  lit.Object().SetActive(false);
  // The captions go out as objects because the two tab types keep different things: version 2
  // stores the objects, version 3 their texts. The caller assigns the form it needs.
  label = &plain.Object();
  labelSelected = &lit.Object();
  return object.AddComponent<Tab>();
}

// ---- version 3

SceneObject& BuildProfileTab(SceneObject& parent) {
  SceneObject& tab = engine::AddUiChild(parent, "ProfileTab");
  // A starting place and width; the spacer on the bar lays the tab out again. The empty caption is
  // likewise set after the tab is made from the template.
  Place(tab, {0, 1}, {130, 100}, {0, kTabRowY});
  SceneObject* label = nullptr;
  SceneObject* labelSelected = nullptr;
  auto& button = AddTabFace<TabButtonV3>(tab, label, labelSelected, "");
  button.label = label->GetComponent<engine::Text>();
  button.labelSelected = labelSelected->GetComponent<engine::Text>();
  return tab;
}

// Layouts for one to five tabs across the bar, matching the tab pictures' cells.
std::vector<ProfileTabSpacer::TabData> TabLayouts() {
  std::vector<ProfileTabSpacer::TabData> layouts;
  // More tabs mean narrower cells and so a smaller caption. There is one entry for each count from
  // 1 to 5, so a longer loop needs more entries here.
  const float fontSizes[] = {30, 30, 28, 24, 20};
  for (int count = 1; count <= 5; ++count) {
    const float step = kBarWidth / static_cast<float>(count);
    // A cell is an equal share of the bar and its tab is 8 narrower, starting 4 in. Four tabs have
    // a step of 170 and a width of 162, so they start at 4, 174, 344 and 514, and the last ends at
    // 676, which leaves 4 on the right too.
    layouts.push_back({4, step - 8, step, fontSizes[count - 1]});
  }
  return layouts;
}

SceneObject& BuildProfileDialogV3(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ProfileDialogV3");
  auto& dialog = root.AddComponent<ProfileDialogV3>();
  const TabbedPanel panel = AddTabbedPanel(root, dialog, true);
  SceneObject& pages = *panel.pages;
  SceneObject& achievements = engine::AddUiChild(pages, "AchievementsPage");
  // Stretched and hidden here by hand, since the list brings its own layout and does without the
  // column that AddPage would add.
  engine::Stretch(achievements);
  AddAchievementsList(achievements, 10, 10, 10);
  achievements.SetActive(false);

  SceneObject& loading = engine::AddUiChild(*panel.panel, "TabsLoading");
  Place(loading, {0.5f, 0.5f}, {120, 120}, {0, 0});
  loading.AddComponent<engine::Image>().sprite = UiSprite("widgets/spinner");
  loading.AddComponent<LoadingSpinner>();
  loading.SetActive(false);

  // Only tabs go under the bar: the spacer lays out every child.
  SceneObject& bar = engine::AddUiChild(*panel.panel, "ProfileTabs");
  // The bar's top edge is -10 + 290 = 280 above the panel's. Tabs placed 290 below it land 10
  // under the panel's top, level with the background. It has no height of its own.
  Place(bar, {0, 1}, {kBarWidth, 0}, {0, kTabTop - kTabRowY});
  bar.AddComponent<ProfileTabSpacer>().tabData = TabLayouts();
  auto& tabs = bar.AddComponent<MenuPageSwapButtonsV3>();
  // Pairs a page kind with its object. The page has to exist before it is listed, which is why the
  // tabs come last.
  tabs.pages = {{ProfilePage::Profile, panel.profile},
                {ProfilePage::Achievements, &achievements},
                {ProfilePage::Games, panel.games},
                {ProfilePage::Friends, panel.friends},
                {ProfilePage::VIP, panel.vip}};
  tabs.background = panel.background;
  tabs.tabButtonTemplate = std::make_shared<engine::Prefab>("ProfileTab", BuildProfileTab);
  // The canvas group was added to Pages in AddTabbedPanel; it lets the pages be faded or blocked
  // as one while the spinner shows.
  tabs.content = pages.GetComponent<engine::CanvasGroup>();
  tabs.loading = &loading;
  dialog.menuPageSwapButtons = &tabs;
  return root;
}

// ---- version 2

// A hand-laid tab of a set of count tabs at position (1-based), with its picture of that set.
TabButton& AddFixedTab(SceneObject& bar, const std::string& set, ProfilePage page, SceneObject& pageObject,
                       int position, int count) {
  SceneObject& tab = engine::AddUiChild(bar, set + ProfilePageName(page));
  // Indexed by count - 1, so count must be from 1 to 5. The entry is copied because the vector is
  // a temporary and is gone after this line.
  const ProfileTabSpacer::TabData layout = TabLayouts()[static_cast<std::size_t>(count - 1)];
  // Tab 3 of 4 starts at 4 + 170 * 2 = 344 from the left edge.
  Place(tab, {0, 1}, {layout.tabSize, 100},
        {layout.tabStartOffset + layout.tabDistance * static_cast<float>(position - 1), kTabTop});
  SceneObject* label = nullptr;
  SceneObject* labelSelected = nullptr;
  auto& button = AddTabFace<TabButton>(tab, label, labelSelected, ProfilePageName(page));
  button.label = label;
  button.labelSelected = labelSelected;
  button.page = &pageObject;
  button.profilePage = page;
  const std::string folder = "ui/profile_tabs/" + std::to_string(count);
  // The picture is found by place and set size: the second of three tabs uses 2of3 from the folder
  // named 3.
  button.selectedBackground = FolderSprite(folder, std::to_string(position) + "of" + std::to_string(count));
  return button;
}

SceneObject& BuildProfileDialogV2(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ProfileDialogV2");
  auto& dialog = root.AddComponent<ProfileDialogV2>();
  const TabbedPanel panel = AddTabbedPanel(root, dialog, false);

  SceneObject& bar = engine::AddUiChild(*panel.panel, "ProfileTabsV2");
  engine::Stretch(bar);
  auto& tabs = bar.AddComponent<MenuPageSwapButtons>();
  tabs.background = panel.background;
  // One list serves both sets. The second loop takes the first three entries, so VIP has to stay
  // last for the smaller set to leave it out.
  const std::pair<ProfilePage, SceneObject*> vipSet[] = {
      {ProfilePage::Profile, panel.profile}, {ProfilePage::Games, panel.games}, {ProfilePage::Friends, panel.friends},
      {ProfilePage::VIP, panel.vip}};
  for (int i = 0; i < 4; ++i)
    tabs.vipMenuPages.push_back(&AddFixedTab(bar, "VipTab", vipSet[i].first, *vipSet[i].second, i + 1, 4));
  // These tabs open the same page objects as the VIP set but are objects of their own, with a
  // different name prefix, widths for three cells and pictures of three.
  for (int i = 0; i < 3; ++i)
    tabs.nonVipMenuPages.push_back(&AddFixedTab(bar, "Tab", vipSet[i].first, *vipSet[i].second, i + 1, 3));
  // Gives the bar a picture from the start, before a tab has been selected.
  panel.background->sprite = tabs.nonVipMenuPages.front()->selectedBackground;
  dialog.menuPageSwapButtons = &tabs;
  return root;
}

// ---- version 1

SceneObject& BuildProfileDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "ProfileDialog");
  auto& dialog = root.AddComponent<ProfileDialog>();
  SceneObject& panel = AddTitledDialogPanel(root, {640, 900}, "PROFILE");
  SceneObject& balance = engine::AddUiChild(panel, "ProfileCoins");
  engine::AddPreferredSize(balance, kLineWidth, 60);
  auto& counter = balance.AddComponent<CreditCounter>();
  counter.counter = &AddText(balance, "", 34);
  counter.counter->color = kGold;
  dialog.creditCounter = &counter;
  SceneObject& stats = engine::AddUiChild(panel, "ProfileStats");
  // Four rows of 50 and three gaps of 6 take 218 of the 240.
  engine::AddPreferredSize(stats, kLineWidth, 240);
  Column(stats, 6, engine::TextAnchor::UpperCenter);
  dialog.handsDealt = &AddStatRow(stats, "ProfileHandsDealt", "Hands Dealt:", &dialog.handsDealtLabel);
  dialog.handsWon = &AddStatRow(stats, "ProfileHandsWon", "Hands Won:", &dialog.handsWonLabel);
  dialog.biggestWin = &AddStatRow(stats, "ProfileBiggestWin", "Biggest Win:");
  dialog.royalFlushes = &AddStatRow(stats, "ProfileRoyalFlushes", "Royal Flushes:");
  dialog.royalFlushColumn = dialog.royalFlushes->Object().Parent();
  dialog.userMessage = &AddLine(panel, "ProfileUserMessage", "", 22, 90);
  engine::Button& invite = AddTextButton(panel, "ProfileInvite", "INVITE", {240, 70});
  // Hidden at first; the dialog holds the pointer and can show it when an invite makes sense.
  invite.Object().SetActive(false);
  dialog.inviteBtn = &invite;
  // The closure refers to the dialog component on the root, and the button is a descendant of that
  // root, so both belong to the same tree.
  AddTextButton(panel, "ProfileBuy", "BUY COINS", {240, 70}).Object().AddComponent<ButtonBinding>().onClick =
      [&dialog] { dialog.OnBuyClicked(); };
  dialog.closeButton = &AddTextButton(panel, "ProfileClose", "CLOSE", {200, 70});
  return root;
}

}  // namespace

// The names equal those of the root objects that the builders make. Code that opens a dialog by
// name depends on them, so a renamed entry has to be changed there too.
void RegisterProfileDialogTemplates() {
  engine::Prefab::Register("ProfileDialog", BuildProfileDialog);
  engine::Prefab::Register("ProfileDialogV2", BuildProfileDialogV2);
  engine::Prefab::Register("ProfileDialogV3", BuildProfileDialogV3);
}

}  // namespace scenes
