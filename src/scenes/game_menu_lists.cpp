#include "scenes/game_menu_lists.h"

#include <set>
#include <string>

#include "economy/purchase_dialog.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_fitting.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "lobby/adjust_grid_layout_cell_size.h"
#include "lobby/bingo_displays.h"
#include "lobby/contest_dialogs.h"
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
#include "scenes/user_display_scene.h"
#include "shell/app_constants.h"
#include "shell/aspect_ratio_detector.h"
#include "shell/screen_safe_area.h"

namespace scenes {
namespace {

constexpr float kTopPadding = kTopBarHeight + kBannerHeight + 4;
// The player's summary hangs at the left under the connection banner; the menu keeps clear of it.
constexpr float kSummaryRoom = kUserDisplayWidth + 12;
// The keno list ends above its game-info button.
constexpr engine::Vector2 kGameInfoSize{220, 64};
constexpr float kListBottom = 20 + kGameInfoSize.y + 16;
constexpr int kKenoFontSize = 30;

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

// The keno buttons in four rows, so the seven games stand two a row, the last one centred, on a
// phone's width; more games than fit widen the rows, which a phone scrolls sideways.
std::vector<GameMenuButtonLayoutGroup::GameMenuLayoutConfig> KenoLayoutConfigs() {
  using Group = GameMenuButtonLayoutGroup;
  Group::GameMenuLayoutConfig phone;
  phone.device = Group::DeviceType::Mobile;
  phone.rowMode = Group::RowMode::DefineNumRows;
  phone.numRows = 4;
  phone.spacing = {16, 16};
  phone.minItemSize = {300, 167};
  phone.leftXPadding = phone.rightXPadding = 24;
  phone.setTransformSizeOnRelayout = true;
  Group::GameMenuLayoutConfig tablet;
  tablet.device = Group::DeviceType::Tablet;
  tablet.rowMode = Group::RowMode::DefineNumRows;
  tablet.numRows = 4;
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
  viewRect.SetOffsetMax({0, -(kTopPadding + kUserDisplayHeight + 8)});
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
    // The layout makes the buttons large; their names grow with them as far as they fit.
    auto* label = button.Object().FindChild("Label")->GetComponent<engine::Text>();
    label->fontSize = label->resizeTextMaxSize = kKenoFontSize;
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
constexpr int kFamilyFontSize = 56;

// The poker menu's proportions at the window's shape. The family area has units of its own, which
// it is scaled down from to fit beside the tabs (the family buttons are 200 to 260 of them high):
// a phone's tall area shows two columns and scrolls to the rest, a tablet's three, a wide window's
// five rows of five. A wide window also gives the tabs a smaller share of its width and larger
// tabs, so their names read at the size they do on a phone.
struct PokerMenuLook {
  float tabColumnShare;
  float tabHeight;
  int tabFontSize;
  engine::Vector2 familyArea;
  // The button rows above and below the tabs are drawn this much larger.
  float rowScale;

  float RowHeight() const { return kRowHeight * rowScale; }
};

PokerMenuLook MenuLook() {
  if (ScreenSafeArea::IsWidescreen()) return {0.22f, 88, 40, {2200, 1060}, 1.6f};
  if (AspectRatioDetector::IsTablet()) return {0.3f, 44, 24, {1360, 1820}, 1};
  return {0.3f, 44, 24, {960, 1960}, 1};
}

engine::Vector2 WorldCentre(const engine::RectTransform& rect) { return rect.WorldMatrix().Apply(rect.Rect().Center()); }

// The tab list's band frames the selected tab: the list's first snap leaves that tab above the
// list's centre, later snaps bring it to the centre. The band's copy of the list stays on the list.
class SelectedTabBand : public engine::Component {
public:
  ScrollController* controller = nullptr;

  void LateUpdate() override {
    engine::RectTransform* band = Object().Rect();
    const PokerGameMenu* menu = PokerGameMenu::Instance();
    if (!band || !menu || menu->activeGameTab < 0 ||
        menu->activeGameTab >= static_cast<int>(menu->gameGroups.size()))
      return;
    const engine::SceneObject* tab = menu->gameGroups[static_cast<std::size_t>(menu->activeGameTab)].tab;
    if (!tab || !tab->Rect() || !tab->ActiveInHierarchy()) return;
    engine::Vector3 position = band->Position();
    position.y = WorldCentre(*tab->Rect()).y;
    band->SetPosition(position);
    if (controller && controller->duplicatedContent && controller->content)
      controller->duplicatedContent->SetPosition(controller->content->Position());
  }
};

// The family grid while it scrolls sideways: it fills its columns first, so a scroll brings whole
// columns in; the view ends at a whole column, as its container starts it at one; and an arrow at
// either edge shows where more of the grid lies.
class FamilyGridScrollLook : public engine::Component {
public:
  engine::ScrollRect* scroll = nullptr;
  engine::GridLayoutGroup* grid = nullptr;
  engine::SceneObject* moreLeft = nullptr;
  engine::SceneObject* moreRight = nullptr;

  void LateUpdate() override {
    if (!scroll || !grid) return;
    const bool scrolls = scroll->Enabled();
    grid->startAxis = scrolls ? engine::GridLayoutGroup::StartAxis::Vertical : engine::GridLayoutGroup::StartAxis::Horizontal;
    engine::RectTransform* view = scroll->Object().Rect();
    const engine::RectTransform* content = scroll->Content();
    if (!view || !content) return;
    view->SetOffsetMax({-view->OffsetMin().x, view->OffsetMax().y});
    const engine::Rectangle shown = view->WorldRect();
    const engine::Rectangle all = content->WorldRect();
    // Within a pixel counts as the end.
    if (moreLeft) moreLeft->SetActive(scrolls && all.x < shown.x - 1.0f);
    if (moreRight) moreRight->SetActive(scrolls && all.XMax() > shown.XMax() + 1.0f);
  }
};

// An arrow over the edge of the family view that says more families lie that way.
engine::SceneObject& AddScrollHint(engine::SceneObject& view, const std::string& name, bool right) {
  engine::SceneObject& hint = engine::AddUiChild(view, name);
  engine::RectTransform& rect = engine::UiRect(hint);
  const float edge = right ? 1.0f : 0.0f;
  rect.SetAnchors({edge, 0.5f}, {edge, 0.5f});
  rect.SetPivot({edge, 0.5f});
  rect.SetSizeDelta({96, 96});
  auto& image = hint.AddComponent<engine::Image>();
  image.sprite = UiSprite(right ? "scroll_hint_right" : "scroll_hint_left");
  image.raycastTarget = false;
  hint.SetActive(false);
  return hint;
}

// A row of buttons along the panel's top edge, as wide as the panel; the tablet layout scales
// the bottom row to its width.
engine::SceneObject& AddUpperButtonRow(engine::SceneObject& panel) {
  engine::SceneObject& row = engine::AddUiChild(panel, "GameMenuUpperButtons");
  engine::RectTransform& rect = engine::UiRect(row);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, -kTopPadding});
  rect.SetSizeDelta({0, kRowHeight});
  // Its buttons centre in the width the player's summary leaves.
  engine::AddRow(row, 12).padding.left = static_cast<int>(kSummaryRoom);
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

// The vertical tab list: it snaps the tab nearest its centre into the centre, and a band with a
// copy of the list that takes no input frames the selected tab. The tabs fill the list's width.
engine::SceneObject& AddTabScroller(engine::SceneObject& panel, const PokerMenuLook& look) {
  engine::SceneObject& view = engine::AddUiChild(panel, "GameMenuTabs");
  engine::RectTransform& viewRect = engine::UiRect(view);
  viewRect.SetAnchors({0, 0}, {look.tabColumnShare, 1});
  viewRect.SetOffsetMin({8, kLowerRowBottom + look.RowHeight() + 8});
  viewRect.SetOffsetMax({0, -kTopPadding - look.RowHeight() - 8});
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
  Column(list, 6, engine::TextAnchor::UpperCenter).childForceExpandWidth = true;
  list.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll.SetContent(&listRect);

  engine::SceneObject& band = engine::AddUiChild(view, "ActiveAreaMask");
  engine::RectTransform& bandRect = engine::UiRect(band);
  bandRect.SetAnchors({0, 0.5f}, {1, 0.5f});
  bandRect.SetSizeDelta({0, look.tabHeight + 8});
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
  band.AddComponent<SelectedTabBand>().controller = &controller;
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

// The bingo game's picture in the hand-count row's place, which that game's one-count tab leaves
// empty. Made before the menu, so it has hidden itself when the menu starts on that tab.
void AddBellquistPicture(engine::SceneObject& right) {
  engine::SceneObject& picture = engine::AddUiChild(right, "GameMenuBellquistPicture");
  engine::RectTransform& rect = engine::UiRect(picture);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({460, 96});
  auto& image = picture.AddComponent<engine::Image>();
  image.sprite = UiSprite("bellquist_menu");
  image.raycastTarget = false;
  picture.AddComponent<Bellquist::BellquistImageEnabler>();
}

// The family buttons in a grid that scrolls sideways when they overflow, sized by their container
// in the family area's own units.
engine::SceneObject& AddFamilyGrid(engine::SceneObject& right, const PokerMenuLook& look) {
  engine::SceneObject& holder = engine::AddUiChild(right, "GameMenuFamilyHolder");
  engine::RectTransform& holderRect = engine::UiRect(holder);
  holderRect.SetAnchors({0, 0}, {1, 1});
  holderRect.SetOffsetMin({0, 0});
  holderRect.SetOffsetMax({0, -(2 * 52 + 6) - 12});

  engine::SceneObject& view = engine::AddUiChild(holder, "GameMenuFamilyView");
  engine::RectTransform& viewRect = engine::UiRect(view);
  viewRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  viewRect.SetPivot({0.5f, 1});
  viewRect.SetSizeDelta(look.familyArea);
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
  auto& scrollLook = view.AddComponent<FamilyGridScrollLook>();
  scrollLook.scroll = &scroll;
  scrollLook.grid = &grid;
  scrollLook.moreLeft = &AddScrollHint(view, "GameMenuFamiliesMoreLeft", false);
  scrollLook.moreRight = &AddScrollHint(view, "GameMenuFamiliesMoreRight", true);
  return families;
}

GameMenu& AddPokerMenu(engine::SceneObject& canvas, engine::SceneObject& panel) {
  const PokerMenuLook look = MenuLook();
  engine::SceneObject& upper = AddUpperButtonRow(panel);
  engine::SceneObject& lower = AddLowerButtonRow(panel);
  for (engine::SceneObject* row : {&upper, &lower}) row->Rect()->SetLocalScale({look.rowScale, look.rowScale, 1});
  engine::SceneObject& tabs = AddTabScroller(panel, look);
  engine::SceneObject& right = engine::AddUiChild(panel, "GameMenuRight");
  engine::RectTransform& rightRect = engine::UiRect(right);
  rightRect.SetAnchors({look.tabColumnShare, 0}, {1, 1});
  rightRect.SetOffsetMin({8, kLowerRowBottom + look.RowHeight() + 8});
  rightRect.SetOffsetMax({-8, -kTopPadding - look.RowHeight() - 8});
  engine::SceneObject& hands = AddHandCounts(right);
  AddBellquistPicture(right);
  engine::SceneObject& familyList = AddFamilyGrid(right, look);

  auto& menu = canvas.AddComponent<PokerGameMenu>();
  for (const GameData& row : GameManagement::Games()) {
    if (IsKenoGame(row.game)) continue;
    engine::Button& button = AddButton(tabs, "GameMenuTab_" + std::string(GameName(row.game)), row.FormattedName,
                                       "button_normal", 200, look.tabHeight);
    AddTabBorder(button.Object());
    auto* tabLabel = button.Object().FindChild("Label")->GetComponent<engine::Text>();
    tabLabel->fontSize = tabLabel->resizeTextMaxSize = look.tabFontSize;
    // The tab's image takes its presses; the label's would make the band's copy catch them too.
    tabLabel->raycastTarget = false;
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
