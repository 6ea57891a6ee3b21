/*
 * Lets a build reach the base class only on a tablet-shaped screen; elsewhere the request ends
 * before a row is made.
 */
#include "poker/round/side_cat_controller_portrait.h"

#include <algorithm>

#include "engine/screen.h"

namespace {

constexpr float kTabletAspect = 0.625f;

}  // namespace

void SideCatController_Portrait::ResizePayCats(engine::Vector3 /*scale*/) {}

void SideCatController_Portrait::BuildSideCats(const SideCatConfigs::GameTypeConfiguration& config) {
  if (IsTablet()) SideCatController::BuildSideCats(config);
}

SideCat* SideCatController_Portrait::BuildSideCat(engine::SceneObject* rowTemplate,
                                                  engine::SceneObject* parent, EvalType eval,
                                                  bool isLeft) {
  return CopyRow(rowTemplate, parent, eval, isLeft, false);
}

bool SideCatController_Portrait::IsTablet() {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  const float longer = std::max(width, height);
  return longer > 0 && std::min(width, height) / longer >= kTabletAspect;
}
