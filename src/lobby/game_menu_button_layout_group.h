#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class RectTransform;
}

// Lays out the keno menu's game buttons in rows of equal buttons of a fixed aspect inside the
// viewport, from the configuration of the device kind (the first one when none matches). Lays out
// at the end of a frame, after the layout pass has sized the viewport. Main thread.
class GameMenuButtonLayoutGroup : public engine::Component {
public:
  enum class DeviceType { Mobile = 0, Tablet = 1 };
  enum class RowMode { DefineItemsPerRow = 0, DefineNumRows = 1 };

  struct GameMenuLayoutConfig {
    DeviceType device = DeviceType::Mobile;
    RowMode rowMode = RowMode::DefineItemsPerRow;
    std::vector<int> itemsPerRow;
    int numRows = 1;
    engine::Vector2 spacing{};
    engine::Vector2 minItemSize{};
    float leftXPadding = 0;
    float rightXPadding = 0;
    // Resizes the group's own width to its content, for a scroll view around it.
    bool setTransformSizeOnRelayout = false;
  };

  static constexpr float ItemAspectRatio = 1.7951807f;

  std::vector<GameMenuLayoutConfig> layoutConfigs;
  engine::RectTransform* viewport = nullptr;
  // The group's own rectangle when not set.
  engine::RectTransform* rectTransform = nullptr;
  float globalMaxChildWidth = 0;

  void Awake() override;
  void OnEnable() override;
  void SetMaxChildCount(int count);
  void Redraw();
  engine::Routine WaitAndSet();
  void SetLayout();
  // Null when no configuration is for this device kind.
  const GameMenuLayoutConfig* GetActiveConfig() const;
  static int GetNumRows(const GameMenuLayoutConfig& config);
  // The widest button that lets n fit across the viewport.
  float GetMaxChildWidth(int n, const GameMenuLayoutConfig& config) const;
  void ApplyLayout(const GameMenuLayoutConfig* config);

private:
  // The device's configuration, else the first (logged), else null.
  const GameMenuLayoutConfig* ConfigOrFirst() const;
  std::vector<engine::RectTransform*> ActiveChildren() const;
};
