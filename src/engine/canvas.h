#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

// The root of a UI tree drawn over the screen. A root canvas is sized to the screen by the layout
// pass (through its CanvasScaler when it has one). Higher sorting orders draw, and take pointer hits,
// on top; a nested canvas with overrideSorting sorts on its own.
class Canvas : public Component {
public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  // The root canvas's scale from reference units to pixels (1 without a scaler).
  float ScaleFactor() const { return scaleFactor_; }
  // Set by the layout pass.
  void SetScaleFactor(float scale) { scaleFactor_ = scale; }
  bool IsRootCanvas() const;
  // The pixels the canvas covers: the whole screen (canvases draw over the screen).
  Rectangle PixelRect() const;
  // The canvas whose sorting order counts for this one.
  const Canvas& SortingCanvas() const;
  // The outermost canvas above (or on) object.
  static Canvas* RootOf(const SceneObject& object);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override;

private:
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
