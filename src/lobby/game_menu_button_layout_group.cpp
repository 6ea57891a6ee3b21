/*
 * Places the active menu buttons in centred rows, with one button size worked out from the
 * viewport, the device's layout configuration and a fixed aspect. Enabling the group first derives
 * a width cap from the largest number of buttons the menu can show, then lays out at the end of
 * the frame. That cap is shared state: ApplyLayout uses it so that tabs with few buttons do not
 * get larger ones. Redraw repeats the deferred layout, while SetLayout does the same work at once.
 */
#include "lobby/game_menu_button_layout_group.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "lobby/game_menu.h"
#include "shell/aspect_ratio_detector.h"

namespace {

using Config = GameMenuButtonLayoutGroup::GameMenuLayoutConfig;

// Allowed drift of a button's width over height from the aspect before it is corrected.
constexpr float kAspectTolerance = 0.05f;

// The game menu: the running one, else the first in the scene of the object.
const GameMenu* FindGameMenu(const engine::SceneObject& object) {
  if (const GameMenu* menu = GameMenu::Instance()) return menu;
  if (const engine::Scene* scene = object.GetScene())
    for (const engine::SceneObject* root : scene->GetRootObjects())
      if (const auto menus = root->GetComponentsInChildren<GameMenu>(true); !menus.empty()) return menus.front();
  return nullptr;
}

// Buttons in the widest row.
int ItemsPerRow(const Config& config, int activeChildren, int rows) {
  // Rounded up so that every button has a place: seven buttons in two rows give four in the
  // widest.
  if (config.rowMode == GameMenuButtonLayoutGroup::RowMode::DefineNumRows)
    return static_cast<int>(std::ceil(static_cast<float>(activeChildren) / static_cast<float>(rows)));
  // An empty list gives zero, which ApplyLayout raises to one before dividing.
  return config.itemsPerRow.empty() ? 0 : *std::max_element(config.itemsPerRow.begin(), config.itemsPerRow.end());
}

}  // namespace

void GameMenuButtonLayoutGroup::Awake() {
  if (!rectTransform) rectTransform = Object().Rect();
}

void GameMenuButtonLayoutGroup::OnEnable() {
  // Must come before the layout, which reads the cap set here. Without a menu the cap keeps its
  // earlier value.
  if (const GameMenu* menu = FindGameMenu(Object())) SetMaxChildCount(menu->GetMaximumNumberOfActiveGameButtons());
  StartRoutine(WaitAndSet());
}

// Turns the largest button count into a width cap. Eight buttons in two rows are four across; in a
// 1000 wide viewport with spacing 10 and no padding that is (1000 - 39) / 4 = 240.25.
void GameMenuButtonLayoutGroup::SetMaxChildCount(int count) {
  const Config* config = ConfigOrFirst();
  if (!config) return;
  const int rows = std::max(1, GetNumRows(*config));
  globalMaxChildWidth = GetMaxChildWidth(static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(rows))), *config);
}

void GameMenuButtonLayoutGroup::Redraw() { StartRoutine(WaitAndSet()); }

engine::Routine GameMenuButtonLayoutGroup::WaitAndSet() {
  co_await engine::EndOfFrame();
  // The configuration is looked up after the wait, so the device type is the one at the time of
  // layout.
  ApplyLayout(GetActiveConfig());
}

void GameMenuButtonLayoutGroup::SetLayout() { ApplyLayout(GetActiveConfig()); }

// The first match wins when a device is listed twice; null means that none is listed, and callers
// then fall back through ConfigOrFirst.
const Config* GameMenuButtonLayoutGroup::GetActiveConfig() const {
  const DeviceType device = AspectRatioDetector::IsTablet() ? DeviceType::Tablet : DeviceType::Mobile;
  const auto found = std::find_if(layoutConfigs.begin(), layoutConfigs.end(),
                                  [device](const Config& config) { return config.device == device; });
  return found == layoutConfigs.end() ? nullptr : &*found;
}

const Config* GameMenuButtonLayoutGroup::ConfigOrFirst() const {
  if (const Config* config = GetActiveConfig()) return config;
  if (layoutConfigs.empty()) return nullptr;
  engine::Log::Info("Can't find config for device type. Defaulting to first.");
  return &layoutConfigs.front();
}

// When rows are given as a list, its length is the number of rows and numRows is ignored.
int GameMenuButtonLayoutGroup::GetNumRows(const Config& config) {
  return config.rowMode == RowMode::DefineNumRows ? config.numRows : static_cast<int>(config.itemsPerRow.size());
}

float GameMenuButtonLayoutGroup::GetMaxChildWidth(int n, const Config& config) const {
  if (!viewport) return 0;
  // At least one button across: a count of none would divide by zero. The spacing term is
  // spacing × n − 1, as the layout has always measured it.
  const auto across = static_cast<float>(std::max(1, n));
  return (viewport->Width() - (config.leftXPadding + config.rightXPadding) - (config.spacing.x * across - 1)) / across;
}

// Inactive children are left out and the rest keep their order, so hiding a button closes its gap.
// An entry can be null when a child has no rect.
std::vector<engine::RectTransform*> GameMenuButtonLayoutGroup::ActiveChildren() const {
  std::vector<engine::RectTransform*> children;
  const engine::SceneObject& object = Object();
  for (int i = 0; i < object.ChildCount(); ++i)
    if (object.Child(i).ActiveSelf()) children.push_back(object.Child(i).Rect());
  return children;
}

void GameMenuButtonLayoutGroup::ApplyLayout(const Config* config) {
  if (!viewport) {
    engine::Log::Error("Assign viewport in GameMenuButtonLayoutGroup");
    return;
  }
  if (!config) config = ConfigOrFirst();
  if (!config) return;
  const std::vector<engine::RectTransform*> children = ActiveChildren();
  if (children.empty()) {
    engine::Log::Info("GameMenuButtonLayoutGroup: no active buttons; the layout is kept");
    return;
  }
  // The old width is dropped first; the final one is set at the end, once the size of the content
  // is known.
  if (config->setTransformSizeOnRelayout && rectTransform)
    rectTransform->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, 0);

  const float h0 = viewport->Height(), w0 = viewport->Width();
  // At least one row and one button a row: the counts divide below.
  const int rows = std::max(1, GetNumRows(*config));
  const int perRow = std::max(1, ItemsPerRow(*config, static_cast<int>(children.size()), rows));
  const auto r = static_cast<float>(rows), m = static_cast<float>(perRow);
  const float sidePadding = config->leftXPadding + config->rightXPadding;

  const float fit = GetMaxChildWidth(perRow, *config);
  // The minimum width wins over both the fit and the cap. With a cap of 240.25, a tab with two
  // buttons across would fit 490.5 each but gets 240.25.
  float w = fit < config->minItemSize.x ? config->minItemSize.x : std::max(std::min(fit, globalMaxChildWidth), config->minItemSize.x);
  const float byWidth = w / ItemAspectRatio;
  // The height that lets all rows share the viewport; it limits the button height when the width
  // alone would make it too tall.
  const float byHeight = (h0 - (config->spacing.y * r - 1)) / r;
  float h = byWidth < config->minItemSize.y ? config->minItemSize.y : std::min(byWidth, byHeight);
  // The aspect has the last word, even over the minimum size. With an aspect of 2, a button of 400
  // by 150 has a ratio of 2.67 and is narrowed to 300; one that is too tall is lowered to the
  // height its width calls for.
  if (h > 0 && w / h > ItemAspectRatio + kAspectTolerance)
    w = h * ItemAspectRatio;
  else if (h > 0 && w / h < ItemAspectRatio - kAspectTolerance)
    h = byWidth;

  // What the widest row leaves over, or zero when the buttons overflow, so that they then start at
  // the left padding. Three buttons of 200 with spacing 10 in a width of 1000 leave 380, half of
  // it on each side.
  const float freeWidth = std::clamp(w0 - sidePadding - (w * m + config->spacing.x * (m - 1)), 0.0f, w0);
  // The same for the height, already halved: two rows of 100 with spacing 10 in a height of 500
  // start 145 from the top.
  const float top = std::clamp(h0 - (config->spacing.y * (r - 1) + h * r), 0.0f, h0) * 0.5f;
  const float left = freeWidth * 0.5f;
  std::size_t next = 0;
  // Stops when the buttons run out. With listed rows, buttons beyond the listed total keep the
  // place they had.
  for (int row = 0; row < rows && next < children.size(); ++row) {
    const auto index = static_cast<std::size_t>(row);
    const bool listed = config->rowMode == RowMode::DefineItemsPerRow && index < config->itemsPerRow.size();
    const int inRow = listed ? config->itemsPerRow[index] : perRow;
    const auto i = static_cast<float>(row);
    // A short row is centred under the widest (spacing × missing − 1, as the layout has always had it).
    const float missing = static_cast<float>(perRow - inRow);
    // This goes by the row's listed count, not by the buttons left to fill it. With numRows the
    // count equals the widest row, so a partly filled last row starts at the left.
    const float centring = inRow < perRow ? (w * missing + (config->spacing.x * missing - 1)) * 0.5f : 0.0f;
    for (int j = 0; j < inRow && next < children.size(); ++j, ++next) {
      engine::RectTransform* child = children[next];
      if (!child) {
        engine::Log::Error(fmt::format("Broken index {0}", next));
        // The loop still advances, so the missing button's slot stays empty and the others keep
        // their places.
        continue;
      }
      // Anchored to the parent's top left with a centred pivot, so positions name button centres
      // and y is negative going down.
      child->SetAnchors({0, 1}, {0, 1});
      child->SetPivot({0.5f, 0.5f});
      child->SetSizeDelta({w, h});
      // Continuing the example of three buttons of 200 with 190 free on the left, the centres fall
      // at 290, 500 and 710, symmetric about the middle of 1000.
      const float x = left + config->leftXPadding + centring + w * 0.5f + (w + config->spacing.x) * static_cast<float>(j);
      // With the two rows of 100 above, the centres are at -195 and -305, symmetric about -250.
      const float y = -h * i - top - h * 0.5f - config->spacing.y * i;
      child->SetAnchoredPosition({x, y});
    }
  }
  if (config->setTransformSizeOnRelayout && rectTransform) {
    const engine::RectTransform* parent = rectTransform->ParentRect();
    const float content = sidePadding + freeWidth + w * m + config->spacing.x * m;
    // Never narrower than the parent, so a short menu still spans it; wider content extends past
    // it.
    rectTransform->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, std::max(parent ? parent->Width() : 0.0f, content));
  }
}
