#pragma once

// Shared set-up of the UI tests: a clean engine and a 1000 x 500 screen with one root canvas.

#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/ui_runtime.h"

namespace engine {

class UiTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::SetConsoleEnabled(false);
    Engine::Reset();
    Random::InitState(1);
    UiRuntime::Reset();
    Screen::SetSize(1000, 500);
  }
  void TearDown() override {
    Engine::Reset();
    UiRuntime::Reset();
    Log::SetConsoleEnabled(true);
  }

  Scene& ActiveScene() { return Engine::Instance().Scenes().ActiveScene(); }

  SceneObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    SceneObject& object = ActiveScene().CreateObject(name);
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
  }

  // A child at a place given by its lower-left corner and size inside a stretched parent.
  static SceneObject& Panel(SceneObject& parent, const std::string& name, Rectangle place) {
    SceneObject& child = AddUiChild(parent, name);
    RectTransform& rect = *child.Rect();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({place.x, place.y});
    rect.SetSizeDelta({place.width, place.height});
    return child;
  }

  static Image& WithImage(SceneObject& object) { return object.AddComponent<Image>(); }

  static void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) Engine::Instance().Step(dt);
  }
};

}  // namespace engine
