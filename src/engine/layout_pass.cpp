/*
 * Flattens the active objects under each root canvas, or under one given object, into a
 * parent-first list and runs both layout steps over it. For each axis the list is walked backwards
 * to compute sizes and then forwards to place children. The pass counter goes up once per run and
 * tells the layout groups when their cached lists are stale.
 */
#include "engine/layout_pass.h"

#include <vector>

#include "engine/canvas.h"
#include "engine/canvas_scaler.h"
#include "engine/layout_source.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/ui_runtime.h"

namespace engine {
namespace {

struct Node {
  SceneObject* object;
  std::vector<LayoutSource*> sources;
  std::vector<LayoutController*> controllers;
};

// An inactive object, or one without a rectangle, cuts off its whole subtree. Sources are looked
// up among the controllers only, so a source such as LayoutElement, which is no controller, gets
// no CalculateLayoutInput call.
void Collect(SceneObject& object, std::vector<Node>& nodes) {
  if (!object.ActiveInHierarchy()) return;
  const RectTransform* rect = object.Rect();
  if (!rect) return;
  Node node{&object, {}, {}};
  for (const auto& [component, controller] : rect->Parts().controllers) {
    if (!component->Enabled()) continue;
    node.controllers.push_back(controller);
    if (auto* source = dynamic_cast<LayoutSource*>(component)) node.sources.push_back(source);
  }
  if (!node.controllers.empty()) nodes.push_back(std::move(node));
  for (const auto& child : object.Children()) Collect(*child, nodes);
}

}  // namespace

void LayoutPass::SizeRootCanvas(Canvas& canvas) {
  RectTransform* rect = canvas.Object().Rect();
  if (!rect) return;
  const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
  const auto* scaler = canvas.Object().GetComponent<CanvasScaler>();
  float scale = scaler && scaler->Enabled() ? scaler->ScaleFor(width, height) : 1.0f;
  if (scale <= 0) scale = 1.0f;
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5f, 0.5f});
  // Size times scale gives the screen again: at a scale of 4/3, a 1440 pixel screen is 1080 units
  // wide.
  rect->SetSizeDelta({width / scale, height / scale});
  rect->SetAnchoredPosition({width * 0.5f, height * 0.5f});
  rect->SetLocalScale({scale, scale, 1.0f});
  rect->SetLocalEulerAngles({});
  canvas.SetScaleFactor(scale);
}

namespace {

// Groups start their cached number at -1, so nothing matches before the first gathering.
long passCounter = 0;

void LayOut(std::vector<Node>& nodes) {
  ++passCounter;
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    // Reverse pre-order visits every child before its parent.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
      for (LayoutSource* source : it->sources) source->CalculateLayoutInput(axis);
    for (Node& node : nodes)
      for (LayoutController* controller : node.controllers) controller->SetLayout(axis);
  }
}

}  // namespace

long LayoutPass::CurrentPass() { return passCounter; }

void LayoutPass::Run() {
  std::vector<Node> nodes;
  const std::vector<Canvas*> canvases = UiRuntime::Canvases();
  for (Canvas* canvas : canvases) {
    // Nested canvases are reached through their root's children.
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    SizeRootCanvas(*canvas);
    Collect(canvas->Object(), nodes);
  }
  LayOut(nodes);
}

void LayoutPass::RunSubtree(SceneObject& root) {
  std::vector<Node> nodes;
  Collect(root, nodes);
  LayOut(nodes);
}

}  // namespace engine
