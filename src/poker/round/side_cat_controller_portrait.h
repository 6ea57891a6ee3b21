#pragma once

#include "poker/round/side_cat_controller.h"

// The portrait screens' columns: rows only on tablets, laid out in the column's own space, and
// never rescaled for the trainer.
class SideCatController_Portrait : public SideCatController {
public:
  void ResizePayCats(engine::Vector3 scale) override;
  void BuildSideCats(const SideCatConfigs::GameTypeConfiguration& config) override;
  SideCat* BuildSideCat(engine::SceneObject* rowTemplate, engine::SceneObject* parent, EvalType eval,
                        bool isLeft) override;

  // The shorter screen side over the longer is at least 0.625.
  static bool IsTablet();
};
