/*
 * Builds the pay-table dialog and the small button that opens it. Registration hands over the
 * builder, which creates an inactive root, hangs a paytable view and a multipliers view under one
 * panel, stores pointers to the widgets in the dialog, controller and table components, and only
 * then activates the root. The two views share the column builder and the rule that a column's
 * first text serves as the pattern for its rows. Each view carries the button that leads to the
 * other, and the paytable view is the one active at the start.
 */
#include "scenes/see_pays_dialog_template.h"

#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "lobby/multiplier_see_pays_table.h"
#include "lobby/see_pays_dialog.h"
#include "poker/round/see_pays_controller.h"
#include "scenes/screen_widgets.h"
#include "shell/dialog_system.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::TextAnchor;

// The poker screen's pays button.
class OpenPokerSeePaysButton : public engine::Component {
public:
  // The Button is looked up on the component's own object, so it has to be there before this
  // wakes; without one, no subscription is made and the component stays idle.
  void Awake() override {
    if (auto* button = GetComponent<engine::Button>())
      click_ = button->onClick.Subscribe([] { DialogSystem::Push<SeePaysDialog>(DialogSystem::OpenMethod::Stack); });
  }
  // The clone starts with an empty subscription instead of sharing this one, and makes its own
  // when it wakes beside its own button.
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<OpenPokerSeePaysButton>(); }

private:
  engine::Subscription click_;
};

constexpr float kViewWidth = 640.0f;
constexpr int kRows = 13;
constexpr int kBets = 5;

// The pay grid's look at its own scale.
struct GridLook {
  int fontSize;
  float rowHeight;
  // The extra 16 is the top and bottom padding of 8 that GridColumn gives each column. The pay
  // grid is 13 * 26 + 16 = 354 high, the multiplier grid 13 * 52 + 16 = 692 before scaling.
  float Height() const { return kRows * rowHeight + 16.0f; }
};
constexpr GridLook kPayLook{18, 26.0f};
// The multiplier grid is laid out at twice its shown size (its columns' places are given at that
// scale) and shown at half.
constexpr GridLook kMultiplierLook{36, 52.0f};
constexpr float kMultiplierGridWidth = 1290.0f;
constexpr float kMultiplierGridScale = 0.5f;

// A column whose first text is the template of its rows.
SceneObject& GridColumn(SceneObject& grid, const std::string& name, const GridLook& look, TextAnchor alignment) {
  SceneObject& column = engine::AddUiChild(grid, name);
  auto& image = column.AddComponent<engine::Image>();
  // The pay grid colours its columns by the bet; the multiplier grid keeps its own.
  image.color = engine::Color::Clear();
  image.raycastTarget = false;
  auto& rows = Column(column, 0.0f, TextAnchor::UpperCenter);
  rows.padding = {8, 8, 8, 8};
  // The row asks for a preferred width of 0, so its real width comes from the column: these two
  // flags spread each row over the column inside the padding.
  rows.childControlWidth = true;
  rows.childForceExpandWidth = true;
  SceneObject& row = engine::AddUiChild(column, name + "Row");
  engine::AddPreferredSize(row, 0.0f, look.rowHeight);
  engine::Text& text = AddText(row, "", look.fontSize, alignment);
  text.color = SeePaysTable::LabelColor_Normal;
  // A long text runs on in one line instead of wrapping, which would break the fixed row height.
  // The label columns add a mask to cut off what runs past their edge.
  text.horizontalOverflow = engine::Text::Overflow::Overflow;
  return column;
}

// The holder is inactive, so texts parked under it stay in the scene without being drawn.
SceneObject& UnusedTexts(SceneObject& grid) {
  SceneObject& unused = grid.AddChild(grid.Name() + "Unused");
  unused.SetActive(false);
  return unused;
}

// The coin pays of the paytable in play, one column per coins bet, with the view's own bet arrows.
SceneObject& BuildPaytableView(SceneObject& panel, SeePaysController& controller) {
  SceneObject& view = engine::AddUiChild(panel, "SeePaysTableView");
  // The 180 below the grid has to hold the bet row (70), the MULTIPLIERS button added later (70)
  // and two gaps of 10, 160 in all. The view comes to 534 high against 526 for the multipliers
  // view, so switching between them hardly shifts what lies below.
  engine::AddPreferredSize(view, kViewWidth, kPayLook.Height() + 180.0f);
  Column(view, 10.0f, TextAnchor::UpperCenter);

  SceneObject& grid = engine::AddUiChild(view, "SeePaysGrid");
  engine::AddPreferredSize(grid, kViewWidth, kPayLook.Height());
  // The columns fit the view's 640: 260 for the labels, five of 70 and five gaps of 4 make 630.
  auto& row = engine::AddRow(grid, 4.0f);
  row.childControlHeight = true;
  auto& table = grid.AddComponent<SeePaysTable>();
  SceneObject& labels = GridColumn(grid, "SeePaysLabels", kPayLook, TextAnchor::MiddleLeft);
  engine::AddPreferredSize(labels, 260.0f, -1.0f);
  // The mask uses the column's own image as its shape, and that image is not drawn, so labels are
  // clipped without a visible panel.
  labels.AddComponent<engine::Mask>().showMaskGraphic = false;
  table.labelCol = &labels;
  // Bets count from 1 in the object names, but the columns are stored from index 0, so the column
  // for bet 3 is valueCols[2].
  for (int bet = 1; bet <= kBets; ++bet) {
    SceneObject& column = GridColumn(grid, "SeePaysColumn" + std::to_string(bet), kPayLook, TextAnchor::MiddleRight);
    engine::AddPreferredSize(column, 70.0f, -1.0f);
    table.valueCols.push_back(&column);
  }
  table.backgroundColor = {0.04f, 0.08f, 0.35f, 0.85f};
  table.highlightColor = {0.7f, 0.08f, 0.08f, 0.9f};
  table.UnusedTextPoolParent = &UnusedTexts(grid);
  controller.seePaysTable = &table;

  SceneObject& bets = engine::AddUiChild(view, "SeePaysBet");
  engine::AddPreferredSize(bets, kViewWidth, 70.0f);
  engine::AddRow(bets, 20.0f).childAlignment = TextAnchor::MiddleCenter;
  // The arrows sit in the view, yet the controller on the dialog root owns their behaviour, so
  // they are handed to it here.
  controller.betDown = &AddTextButton(bets, "SeePaysBetDown", "BET -", {140, 70});
  controller.betUp = &AddTextButton(bets, "SeePaysBetUp", "BET +", {140, 70});
  return view;
}

// What each category earns for the next hand, in a grid laid out at twice its shown size.
SceneObject& BuildMultipliersView(SceneObject& panel) {
  SceneObject& view = engine::AddUiChild(panel, "MultipliersTableView");
  // Layout works with unscaled sizes, so the half-size height has to be computed by hand: 692 *
  // 0.5 = 346.
  const float shownHeight = kMultiplierLook.Height() * kMultiplierGridScale;
  engine::AddPreferredSize(view, kViewWidth, shownHeight + 180.0f);
  Column(view, 10.0f, TextAnchor::UpperCenter);

  SceneObject& area = engine::AddUiChild(view, "MultiplierGridArea");
  // This area reserves the shown size, 645 by 346, in the view's column. The grid sits inside it
  // instead of directly in the column, which would otherwise reserve room for its full unscaled
  // size.
  engine::AddPreferredSize(area, kMultiplierGridWidth * kMultiplierGridScale, shownHeight);
  SceneObject& grid = engine::AddUiChild(area, "MultiplierGrid");
  engine::RectTransform& gridRect = engine::UiRect(grid);
  // Anchor and pivot share the top left corner, so scaling pulls the grid towards that corner and
  // it covers the area exactly.
  gridRect.SetAnchors({0, 1}, {0, 1});
  gridRect.SetPivot({0, 1});
  gridRect.SetSizeDelta({kMultiplierGridWidth, kMultiplierLook.Height()});
  gridRect.SetLocalScale({kMultiplierGridScale, kMultiplierGridScale, 1});
  auto& table = grid.AddComponent<MultiplierSeePaysTable>();
  // Each column is placed by its centre from the grid's left edge.
  const auto place = [](SceneObject& column, float x, float width) -> engine::RectTransform& {
    engine::RectTransform& rect = engine::UiRect(column);
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0.5f, 0.5f});
    // The anchors span the grid's full height, so a height delta of 0 makes the column as tall as
    // the grid.
    rect.SetSizeDelta({width, 0});
    rect.SetAnchoredPosition({x, 0});
    return rect;
  };
  SceneObject& labels = GridColumn(grid, "MultiplierLabels", kMultiplierLook, TextAnchor::MiddleLeft);
  labels.AddComponent<engine::Mask>().showMaskGraphic = false;
  // Centre 330 and width 620 put the labels from 20 to 640; the values at 960 and 600 run from 660
  // to 1260. On screen, at half scale, that is 10 to 320 and 330 to 630.
  place(labels, 330.0f, 620.0f);
  table.labelCol = &labels;
  SceneObject& values = GridColumn(grid, "MultiplierValues", kMultiplierLook, TextAnchor::MiddleRight);
  // The same column is recorded twice, as a rect here and as an object in valueCols below.
  table.valueCol = &place(values, 960.0f, 600.0f);
  table.valueCols.push_back(&values);
  // GridColumn clears the image's colour, so the tint has to be set after that call.
  values.GetComponent<engine::Image>()->color = {0.1f, 0.02f, 0.2f, 0.85f};
  table.UnusedTextPoolParent = &UnusedTexts(grid);
  return view;
}

SceneObject& BuildSeePaysDialog(SceneObject& parent) {
  SceneObject& root = AddDialogRoot(parent, "SeePaysDialog");
  // Enabled once complete: the controller shows the grid at the player's bet when it wakes.
  root.SetActive(false);
  auto& dialog = root.AddComponent<SeePaysDialog>();
  auto& controller = root.AddComponent<SeePaysController>();
  SceneObject& panel = AddDialogPanel(root, {680, 760}, kDialogPanelColour, 10, {20, 20, 20, 20});
  SceneObject& titleArea = engine::AddUiChild(panel, "TitleArea");
  engine::AddPreferredSize(titleArea, kViewWidth, 60);
  dialog.title = &AddLabel(titleArea, "Title", "PAY TABLE", 32);

  // The view must exist before the next line, which uses the stored pointer as the parent of its
  // button. Added last, that button lands below the bet arrows.
  dialog.seePaysTable = &BuildPaytableView(panel, controller);
  dialog.openMultipliersBtn = &AddTextButton(*dialog.seePaysTable, "OpenMultipliersButton", "MULTIPLIERS", {240, 70});
  dialog.multipliersTable = &BuildMultipliersView(panel);
  dialog.openSeePaysBtn = &AddTextButton(*dialog.multipliersTable, "OpenSeePaysButton", "PAY TABLE", {240, 70});
  dialog.multipliersTable->SetActive(false);
  dialog.closeButton = &AddTextButton(panel, "SeePaysClose", "CLOSE", {180, 70});
  root.SetActive(true);
  return root;
}

}  // namespace

void RegisterSeePaysDialogTemplate() { engine::Prefab::Register("SeePaysDialog", BuildSeePaysDialog); }

void AddSeePaysButton(SceneObject& strip) {
  // As tall as the strip, so it covers nothing above or below it.
  constexpr engine::Vector2 kSize{96, 26};
  engine::Button& button = AddTextButton(strip, "SeePaysButton", "PAYS", kSize);
  SceneObject& object = button.Object();
  // Takes the button out of the strip's automatic layout, which would otherwise override the
  // anchors and position set below.
  if (auto* element = object.GetComponent<engine::LayoutElement>()) element->ignoreLayout = true;
  if (SceneObject* label = object.FindChild("Label")) label->GetComponent<engine::Text>()->fontSize = 18;
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors({1, 0.5f}, {1, 0.5f});
  rect.SetPivot({1, 0.5f});
  rect.SetSizeDelta(kSize);
  rect.SetAnchoredPosition({0, 0});
  // Added last, so the Button it looks up when it wakes is already on the object.
  object.AddComponent<OpenPokerSeePaysButton>();
}

}  // namespace scenes
