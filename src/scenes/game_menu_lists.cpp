#include "scenes/game_menu_lists.h"

#include <set>
#include <string>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/layout_fitting.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "economy/purchase_dialog.h"
#include "lobby/adjust_grid_layout_cell_size.h"
#include "lobby/game_button_container.h"
#include "lobby/game_management.h"
#include "lobby/game_menu_button_layout_group.h"
#include "lobby/game_menu_layout_group_redraw_on_game_change.h"
#include "lobby/ipad_game_menu_button_adjust.h"
#include "lobby/keno_game_menu.h"
#include "lobby/open_dialog_buttons.h"
#include "lobby/poker_game_menu.h"
#include "lobby/poker_game_menu_tablet_layout_manager.h"
#include "lobby/review_pre_prompt_dialog.h"
#include "lobby/scroll_controller.h"
#include "scenes/button_binding.h"
#include "scenes/screen_widgets.h"
#include "services/gameserver/contest_dialogs.h"
#include "shell/app_constants.h"
#include "shell/aspect_ratio_detector.h"

namespace scenes {
namespace {

constexpr float kTopPadding = 112.0f;
// The keno list ends above its game-info button.
constexpr engine::Vector2 kGameInfoSize{220, 64};
constexpr float kListBottom = 20 + kGameInfoSize.y + 16;

bool IsKenoGame(Game game) {
  const auto value = static_cast<int>(game);
  return value >= static_cast<int>(Game::ClassicKeno) && value <= static_cast<int>(Game::GorrowKeno);
}

// The marker of the game in play, shown by the entry's item.
engine::SceneObject& AddHighlight(engine::SceneObject& button) {
  engine::SceneObject& highlight = engine::AddUiChild(button, "Highlight");
  engine::Stretch(highlight);
  highlight.AddComponent<engine::Image>().color = {1, 0.85f, 0.2f, 0.35f};
  highlight.SetActive(false);
  return highlight;
}

// The jackpot marker at the entry's right end; shown by the entry for a game with jackpots.
engine::SceneObject& AddProgressivesMarker(engine::SceneObject& button) {
  engine::SceneObject& marker = engine::AddUiChild(button, "Progressives");
  engine::RectTransform& rect = engine::UiRect(marker);
  rect.SetAnchors({0.88f, 0.2f}, {0.98f, 0.8f});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  marker.AddComponent<engine::Image>().color = {1, 0.85f, 0.2f, 1};
  marker.SetActive(false);
  return marker;
}

// The keno buttons' rows: a phone's three rows, scrolling sideways when the games overflow them;
// a tablet's rows of two.
std::vector<GameMenuButtonLayoutGroup::GameMenuLayoutConfig> KenoLayoutConfigs() {
  using Group = GameMenuButtonLayoutGroup;
  Group::GameMenuLayoutConfig phone;
  phone.device = Group::DeviceType::Mobile;
  phone.rowMode = Group::RowMode::DefineNumRows;
  phone.numRows = 3;
  phone.spacing = {16, 16};
  phone.minItemSize = {300, 167};
  phone.leftXPadding = phone.rightXPadding = 120;
  phone.setTransformSizeOnRelayout = true;
  Group::GameMenuLayoutConfig tablet;
  tablet.device = Group::DeviceType::Tablet;
  tablet.rowMode = Group::RowMode::DefineItemsPerRow;
  tablet.itemsPerRow = {2, 2, 2};
  tablet.spacing = {24, 24};
  tablet.minItemSize = {240, 134};
  tablet.leftXPadding = tablet.rightXPadding = 60;
  return {phone, tablet};
}

// A clipped view that scrolls its content sideways by dragging.
engine::ScrollRect& AddSidewaysScrollView(engine::SceneObject& view) {
  view.AddComponent<engine::Image>().color = {0, 0, 0, 0.01f};
  view.AddComponent<engine::Mask>().showMaskGraphic = false;
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.vertical = false;
  return scroll;
}

GameMenu& AddKenoMenu(engine::SceneObject& canvas, engine::SceneObject& panel) {
  engine::SceneObject& view = engine::AddUiChild(panel, "GameMenuListView");
  engine::RectTransform& viewRect = engine::UiRect(view);
  viewRect.SetAnchors({0, 0}, {1, 1});
  viewRect.SetOffsetMin({0, kListBottom});
  viewRect.SetOffsetMax({0, -kTopPadding});
  engine::ScrollRect& scroll = AddSidewaysScrollView(view);
  engine::SceneObject& list = engine::AddUiChild(view, "GameMenuList");
  engine::RectTransform& listRect = engine::UiRect(list);
  listRect.SetAnchors({0, 0}, {0, 1});
  listRect.SetPivot({0, 0.5f});
  listRect.SetSizeDelta({0, 0});
  scroll.SetContent(&listRect);
  auto& menu = canvas.AddComponent<KenoGameMenu>();
  for (const GameData& row : GameManagement::Games()) {
    if (!IsKenoGame(row.game)) continue;
    engine::Button& button =
        AddButton(list, "GameMenu_" + std::string(GameName(row.game)), row.FormattedName, "button_normal", 560, 72);
    auto& item = button.Object().AddComponent<KenoGameMenuItem>();
    item.game = row.game;
    item.highlight = &AddHighlight(button.Object());
    item.progressivesDisplay = &AddProgressivesMarker(button.Object());
    button.Object().AddComponent<ButtonBinding>().onClick = [&item] { item.ButtonPressed(); };
    menu.games.push_back(&item);
  }
  auto& layout = list.AddComponent<GameMenuButtonLayoutGroup>();
  layout.layoutConfigs = KenoLayoutConfigs();
  layout.viewport = &viewRect;
  list.AddComponent<GameMenuLayoutGroupRedrawOnGameChange>().layoutGroup = &layout;
  // Under the list, at the right; the menu shows it where the remote feature allows.
  engine::Button& info = AddButton(panel, "GameInfoButton", "GAME INFO", "button_normal", kGameInfoSize.x,
                                   kGameInfoSize.y);
  engine::RectTransform& infoRect = engine::UiRect(info.Object());
  infoRect.SetAnchors({1, 0}, {1, 0});
  infoRect.SetPivot({1, 0});
  infoRect.SetSizeDelta(kGameInfoSize);
  infoRect.SetAnchoredPosition({-24, kListBottom - kGameInfoSize.y - 8});
  info.Object().AddComponent<OpenGameInfoDialogButton>();
  info.Object().SetActive(false);
  menu.GameInfoButton = &info.Object();
  return menu;
}

std::set<Paytable::FamilyType> AllMenuFamilies() {
  std::set<Paytable::FamilyType> families;
  for (const GameFamilies& entry : GameFamilyData::Families())
    for (const auto& [hands, listed] : entry.families) families.insert(listed.begin(), listed.end());
  return families;
}

constexpr float kRowHeight = 64;
// Above the version text in the corner, which a tablet's scaled row would otherwise cover.
constexpr float kLowerRowBottom = 56;
constexpr float kTabHeight = 44;
// The family area's own units, which it is scaled down from to fit beside the tabs: the family
// buttons are 200 to 260 units high.
constexpr engine::Vector2 kFamilyAreaPhone{960, 1960};
constexpr engine::Vector2 kFamilyAreaTablet{1360, 1820};
constexpr int kFamilyFontSize = 56;

// A row of buttons along the panel's top edge, as wide as the panel; the tablet layout scales
// the bottom row to its width.
engine::SceneObject& AddUpperButtonRow(engine::SceneObject& panel) {
  engine::SceneObject& row = engine::AddUiChild(panel, "GameMenuUpperButtons");
  engine::RectTransform& rect = engine::UiRect(row);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, -kTopPadding});
  rect.SetSizeDelta({0, kRowHeight});
  engine::AddRow(row, 12);
  row.AddComponent<engine::LayoutElement>().minHeight = kRowHeight;
  return row;
}

// A row of buttons at their own sizes, centred on the panel's bottom edge.
engine::SceneObject& AddLowerButtonRow(engine::SceneObject& panel) {
  engine::SceneObject& row = engine::AddUiChild(panel, "GameMenuLowerButtons");
  engine::RectTransform& rect = engine::UiRect(row);
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, kLowerRowBottom});
  rect.SetSizeDelta({0, kRowHeight});
  engine::AddRow(row, 12);
  row.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  row.AddComponent<engine::LayoutElement>().minHeight = kRowHeight;
  return row;
}

// A container of one button, so the tablet layout can move it between rows.
engine::Button& AddContainedButton(engine::SceneObject& row, const std::string& name, const std::string& label) {
  engine::SceneObject& container = engine::AddUiChild(row, name + "Container");
  engine::AddPreferredSize(container, 200, 56);
  engine::AddRow(container, 0);
  return AddButton(container, name, label, "button_normal", 200, 56);
}

// The vertical tab list: it snaps the tab nearest its centre into the centre band, where a copy of
// the list that takes no input is drawn over it.
engine::SceneObject& AddTabScroller(engine::SceneObject& panel) {
  engine::SceneObject& view = engine::AddUiChild(panel, "GameMenuTabs");
  engine::RectTransform& viewRect = engine::UiRect(view);
  viewRect.SetAnchors({0, 0}, {0.3f, 1});
  viewRect.SetOffsetMin({8, kLowerRowBottom + kRowHeight + 8});
  viewRect.SetOffsetMax({0, -kTopPadding - kRowHeight - 8});
  view.AddComponent<engine::Image>().color = {0, 0, 0, 0.01f};
  view.AddComponent<engine::Mask>().showMaskGraphic = false;
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  scroll.inertia = true;
  // The scroller keeps the list between its end tabs.
  scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;

  engine::SceneObject& list = engine::AddUiChild(view, "GameMenuTabList");
  engine::RectTransform& listRect = engine::UiRect(list);
  listRect.SetAnchors({0, 1}, {1, 1});
  listRect.SetPivot({0.5f, 1});
  listRect.SetSizeDelta({0, 0});
  Column(list, 6, engine::TextAnchor::UpperCenter);
  list.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll.SetContent(&listRect);

  engine::SceneObject& band = engine::AddUiChild(view, "ActiveAreaMask");
  engine::RectTransform& bandRect = engine::UiRect(band);
  bandRect.SetAnchors({0, 0.5f}, {1, 0.5f});
  bandRect.SetSizeDelta({0, kTabHeight + 8});
  band.AddComponent<engine::Mask>().showMaskGraphic = false;
  band.AddComponent<engine::Image>().raycastTarget = false;
  // Presses go through the band to the list's tabs under it.
  band.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  engine::SceneObject& active = engine::AddUiChild(band, "ActiveTabViewport");
  engine::Stretch(active);
  engine::SceneObject& frame = engine::AddUiChild(band, "ActiveTabFrame");
  engine::Stretch(frame);
  auto& frameImage = frame.AddComponent<engine::Image>();
  frameImage.color = {1, 0.85f, 0.2f, 0.3f};
  frameImage.raycastTarget = false;

  auto& controller = view.AddComponent<ScrollController>();
  controller.scrollRect = &scroll;
  controller.viewport = &viewRect;
  controller.activeAreaMask = &bandRect;
  controller.content = &listRect;
  controller.activeViewport = &engine::UiRect(active);
  controller.duplicate = true;
  return list;
}

// A tab's divider along its lower edge; the copy in the centre band hides it.
void AddTabBorder(engine::SceneObject& tab) {
  engine::SceneObject& border = engine::AddUiChild(tab, "Border");
  engine::RectTransform& rect = engine::UiRect(border);
  rect.SetAnchors({0.05f, 0}, {0.95f, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta({0, 2});
  auto& image = border.AddComponent<engine::Image>();
  image.color = {1, 1, 1, 0.4f};
  image.raycastTarget = false;
}

// The hand counts: three a row where the screen is narrower than 1.5 times its height, else two.
engine::SceneObject& AddHandCounts(engine::SceneObject& right) {
  engine::SceneObject& hands = engine::AddUiChild(right, "GameMenuHands");
  engine::RectTransform& rect = engine::UiRect(hands);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({-24, 2 * 52 + 6});
  auto& grid = hands.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {90, 52};
  grid.spacing = {6, 6};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.childAlignment = engine::TextAnchor::UpperCenter;
  hands.AddComponent<AdjustGridLayoutCellSize>();
  hands.AddComponent<iPadGameMenuButtonAdjust>();
  return hands;
}

// The family buttons in a grid that scrolls sideways when they overflow, sized by their container
// in the family area's own units.
engine::SceneObject& AddFamilyGrid(engine::SceneObject& right) {
  engine::SceneObject& holder = engine::AddUiChild(right, "GameMenuFamilyHolder");
  engine::RectTransform& holderRect = engine::UiRect(holder);
  holderRect.SetAnchors({0, 0}, {1, 1});
  holderRect.SetOffsetMin({0, 0});
  holderRect.SetOffsetMax({0, -(2 * 52 + 6) - 12});

  engine::SceneObject& view = engine::AddUiChild(holder, "GameMenuFamilyView");
  engine::RectTransform& viewRect = engine::UiRect(view);
  viewRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  viewRect.SetPivot({0.5f, 1});
  viewRect.SetSizeDelta(AspectRatioDetector::IsTablet() ? kFamilyAreaTablet : kFamilyAreaPhone);
  view.AddComponent<engine::ScaleToFitParent>();

  auto& container = view.AddComponent<GameButtonContainer>();
  engine::SceneObject& scrollObject = engine::AddUiChild(view, "GameMenuFamilyScroll");
  engine::Stretch(scrollObject);
  engine::ScrollRect& scroll = AddSidewaysScrollView(scrollObject);
  engine::SceneObject& families = engine::AddUiChild(scrollObject, "GameMenuFamilies");
  engine::Stretch(families);
  auto& grid = families.AddComponent<engine::GridLayoutGroup>();
  grid.spacing = {10, 10};
  scroll.SetContent(&engine::UiRect(families));
  container.MenuScrollRect = &scroll;
  container.ButtonGrid = &grid;
  container.ViewRect = &viewRect;
  container.resizeContentRect = true;
  return families;
}

GameMenu& AddPokerMenu(engine::SceneObject& canvas, engine::SceneObject& panel) {
  engine::SceneObject& upper = AddUpperButtonRow(panel);
  engine::SceneObject& lower = AddLowerButtonRow(panel);
  engine::SceneObject& tabs = AddTabScroller(panel);
  engine::SceneObject& right = engine::AddUiChild(panel, "GameMenuRight");
  engine::RectTransform& rightRect = engine::UiRect(right);
  rightRect.SetAnchors({0.3f, 0}, {1, 1});
  rightRect.SetOffsetMin({8, kLowerRowBottom + kRowHeight + 8});
  rightRect.SetOffsetMax({-8, -kTopPadding - kRowHeight - 8});
  engine::SceneObject& hands = AddHandCounts(right);
  engine::SceneObject& familyList = AddFamilyGrid(right);

  auto& menu = canvas.AddComponent<PokerGameMenu>();
  for (const GameData& row : GameManagement::Games()) {
    if (IsKenoGame(row.game)) continue;
    engine::Button& button = AddButton(tabs, "GameMenuTab_" + std::string(GameName(row.game)), row.FormattedName,
                                       "button_normal", 200, kTabHeight);
    AddTabBorder(button.Object());
    // The tab's image takes its presses; the label's would make the band's copy catch them too.
    button.Object().FindChild("Label")->GetComponent<engine::Text>()->raycastTarget = false;
    GameMenuGroup group{row.game};
    if (row.MultipleHandsAvailable()) group.availableHandCounts = *row.AvailableHands;
    group.tab = &button.Object();
    group.button = &button;
    group.tabImage = button.Object().GetComponent<engine::Image>();
    // The selected tab draws above the others.
    button.Object().AddComponent<engine::Canvas>();
    button.Object().AddComponent<SortOrderGameMenuGroup>();
    const int index = static_cast<int>(menu.gameGroups.size());
    button.Object().AddComponent<ButtonBinding>().onClick = [&menu, index] { menu.GameGroupButtonPressed(index); };
    menu.gameGroups.push_back(group);
  }
  for (int count : {1, 3, 5, 10}) {
    engine::Button& button =
        AddButton(hands, "GameMenuHands_" + std::to_string(count), std::to_string(count), "button_normal", 80, 52);
    button.Object().AddComponent<ButtonBinding>().onClick = [&menu, count] { menu.HandButtonPressed(count); };
    button.Object().SetActive(false);
    menu.handButtons.push_back({count, &button});
  }
  for (Paytable::FamilyType family : AllMenuFamilies()) {
    engine::Button& button = AddButton(familyList, "GameMenuFamily_" + Paytable::FamilyTypeName(family),
                                       Paytable::GetFamilyTypeString(family), "button_normal", 360, 40);
    // Large enough to read once the family area is scaled to fit.
    auto* label = button.Object().FindChild("Label")->GetComponent<engine::Text>();
    label->fontSize = label->resizeTextMaxSize = kFamilyFontSize;
    auto& item = button.Object().AddComponent<PokerGameMenuItem>();
    item.familyType = family;
    item.highlight = &AddHighlight(button.Object());
    button.Object().AddComponent<ButtonBinding>().onClick = [&item] { item.OnPress(); };
    button.Object().SetActive(false);
    menu.games.push_back(&item);
  }

  engine::Button& coinSale = AddContainedButton(upper, "CoinSaleButton", "COIN SALE");
  coinSale.Object().AddComponent<OpenPurchaseDialogButton>();
  engine::Button& tournament = AddContainedButton(upper, "TournamentButton", "TOURNAMENT");
  tournament.Object().AddComponent<OpenContestDialogButton>();
  AddButton(lower, "FriendsButton", "FRIENDS", "button_normal", 200, 56).Object().AddComponent<ButtonBinding>().onClick =
      [&menu] { menu.FacebookFriendsPressed(); };
  AddButton(lower, "InviteButton", "INVITE", "button_normal", 200, 56).Object().AddComponent<ButtonBinding>().onClick =
      [&menu] { menu.FacebookInvitePressed(); };
  AddButton(lower, "RateButton", "RATE US", "button_normal", 200, 56).Object().AddComponent<RateButton>();
  auto& tablet = panel.AddComponent<PokerGameMenuTabletLayoutManager>();
  tablet.upperButtonsLayoutElement = upper.GetComponent<engine::LayoutElement>();
  tablet.lowerButtonsLayoutElement = lower.GetComponent<engine::LayoutElement>();
  tablet.upperButtonsContainerTransform = upper.Rect();
  tablet.lowerButtonsContainerTransform = lower.Rect();
  tablet.coinSaleContainerObject = coinSale.Object().Parent();
  tablet.tournamentContainerObject = tournament.Object().Parent();
  return menu;
}

}  // namespace

GameMenu& AddGameMenu(engine::SceneObject& canvas, engine::SceneObject& panel) {
  GameMenu& menu = AppConstants::IsKenoApp() ? AddKenoMenu(canvas, panel) : AddPokerMenu(canvas, panel);
  menu.container = &panel;
  return menu;
}

}  // namespace scenes
