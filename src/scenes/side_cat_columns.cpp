/*
 * Builds two columns in the margins of the other hands' area and a hidden template row for the
 * controller to fill them from. The template comes first: its images and labels are made here, the
 * caller's addRow puts a SideCat on it, and the labels are then handed to that SideCat. The
 * caller's addController follows and receives the template and both columns. Last, the categories
 * are read from the game's paytables and stored beside the controller, on the same object.
 */
#include "scenes/side_cat_columns.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/core/eval_type.h"
#include "poker/core/game_type_config.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/side_cat.h"
#include "poker/round/side_cat_configs.h"
#include "poker/round/side_cat_controller.h"
#include "scenes/poker_screen.h"
#include "scenes/screen_widgets.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::TextAnchor;

constexpr float kSideCatHeight = 40.0f;
constexpr float kSideCatSpacing = 4.0f;

// Two hands abreast leave narrower margins.
struct SideCatLook {
  float width;
  int evalSize;
  int winSize;
};
constexpr SideCatLook kRoomySideCats{150.0f, 12, 16};
constexpr SideCatLook kNarrowSideCats{88.0f, 10, 13};

// Names a copied row after its category, so each row can be told apart by name.
class SideCatRowName : public engine::Component {
public:
  // The name follows the category the row holds when Start runs; a row without a SideCat keeps the
  // name it had.
  void Start() override {
    if (const auto* row = GetComponent<SideCat>()) Object().SetName(std::string("SideCat") + EvalTypeName(row->Eval()));
  }
  std::unique_ptr<Component> Clone() const override { return CloneAs<SideCatRowName>(); }
};

// Ignoring layout keeps a layout group on the parent from moving or sizing the child, so its own
// anchors decide where it sits.
SceneObject& Floating(SceneObject& parent, const std::string& name) {
  SceneObject& object = engine::AddUiChild(parent, name);
  object.AddComponent<engine::LayoutElement>().ignoreLayout = true;
  return object;
}

// The anchors are fractions of the row, so they pick the band the label fills, less 4 units at the
// left and right. Text wider than the band runs past it instead of wrapping.
engine::Text& RowText(SceneObject& row, const std::string& name, int size, TextAnchor alignment,
                      engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
  SceneObject& object = engine::AddUiChild(row, name);
  engine::RectTransform& rect = engine::UiRect(object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsetMin({4, 0});
  rect.SetOffsetMax({-4, 0});
  engine::Text& text = AddText(object, "", size, alignment);
  text.horizontalOverflow = engine::Text::Overflow::Overflow;
  return text;
}

// anchorX serves as both anchor and pivot: 0 pins the column to the left edge and lets it extend
// right, 1 pins it to the right edge and lets it extend left. The vertical anchors span the area,
// so a height delta of 0 means full height.
SceneObject& SideColumn(SceneObject& area, const std::string& name, float anchorX, float width) {
  SceneObject& column = Floating(area, name);
  engine::RectTransform& rect = engine::UiRect(column);
  rect.SetAnchors({anchorX, 0.0f}, {anchorX, 1.0f});
  rect.SetPivot({anchorX, 0.5f});
  rect.SetSizeDelta({width, 0.0f});
  auto& rows = Column(column, kSideCatSpacing, TextAnchor::MiddleCenter);
  rows.childControlWidth = true;
  rows.childForceExpandWidth = true;
  return column;
}

// Reads the paytables as they are at the time of the call, so the controller's gameConfigs must be
// filled first. Without a controller the list is empty.
std::vector<SideCatConfigs::GameTypeConfiguration> Configurations(const SceneObject& game) {
  std::vector<SideCatConfigs::GameTypeConfiguration> configurations;
  const auto* controller = game.GetComponent<PaytableController>();
  if (!controller) return configurations;
  for (const GameTypeConfig& type : controller->gameConfigs) {
    // A skipped type leaves no gap, so positions in the result need not match those in
    // gameConfigs.
    if (type.paytables.empty() || !type.paytables.front()) continue;
    SideCatConfigs::GameTypeConfiguration configuration;
    configuration.families = {type.familyType};
    const auto& items = type.paytables.front()->paytableItems;
    // Rounds up, so an odd category goes left: nine items split into five and four, and a single
    // item leaves the right side empty.
    const std::size_t left = (items.size() + 1) / 2;
    for (std::size_t i = 0; i < items.size(); ++i)
      (i < left ? configuration.leftSideCatConfig : configuration.rightSideCatConfig).push_back({items[i].eval, 0});
    configurations.push_back(std::move(configuration));
  }
  return configurations;
}

}  // namespace

SideCatColumns AddSideCatColumns(const PokerScreenParts& parts, const std::function<SideCat&(const SideCatRowParts&)>& addRow,
                                 const std::function<SideCatController&(SceneObject&)>& addController) {
  SceneObject* area = parts.pieces.otherHands.area;
  if (!area) return {};
  SceneObject& object = Floating(*area, "SideCats");
  SceneObject& templates = object.AddChild("SideCatTemplates");
  // Inactive, so the pattern row itself stays off the screen.
  templates.SetActive(false);
  // Three hands are dealt large and ten two abreast; five stacked hands leave the widest margins.
  const SideCatLook& look = parts.screen.hands == 5 ? kRoomySideCats : kNarrowSideCats;

  // The row: its category above, its pay below.
  SceneObject& row = engine::AddUiChild(templates, "SideCatRow");
  engine::AddPreferredSize(row, look.width, kSideCatHeight);
  auto& background = row.AddComponent<engine::Image>();
  background.raycastTarget = false;
  engine::Text& eval = RowText(row, "SideCatEval", look.evalSize, TextAnchor::MiddleLeft, {0, 0.5f}, {1, 1});
  // The two bands overlap slightly: of 40 units the category takes the upper 20 and the pay the
  // lower 22, which leaves room for its larger type.
  engine::Text& win = RowText(row, "SideCatWin", look.winSize, TextAnchor::MiddleRight, {0, 0}, {1, 0.55f});
  win.text = "0";
  row.AddComponent<SideCatRowName>();
  SideCat& sideCat = addRow({row, background, eval, win});
  sideCat.SetEvalLabel(&eval);
  sideCat.SetWinLabel(&win);

  auto& controller = addController(object);
  // Single and double rows share one template, so a change to it shows in both.
  controller.singleSideCat = &row;
  controller.doubleSideCat = &row;
  controller.leftColumn = &SideColumn(*area, "SideCatsLeft", 0.0f, look.width);
  controller.rightColumn = &SideColumn(*area, "SideCatsRight", 1.0f, look.width);
  object.AddComponent<SideCatConfigs>().configurations = Configurations(parts.game);
  return {&object, controller.leftColumn, controller.rightColumn};
}

}  // namespace scenes
