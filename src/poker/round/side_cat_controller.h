#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/routine.h"
#include "poker/core/eval_type.h"
#include "poker/round/side_cat_configs.h"

namespace engine {
class SceneObject;
}
class SideCat;

// Builds the left and right pay-category columns of a game type, keeps their pays on the main
// hand's bet and regroups them while the trainer panel is shown. Main thread only.
class SideCatController : public engine::Component {
public:
  static constexpr engine::Vector3 OriginalScale{0.8f, 0.8f, 0.8f};
  static constexpr engine::Vector3 SmallScale{0.75f, 0.75f, 0.75f};
  static constexpr float NormalRightSpacing = 20.0f;
  static constexpr float TrainingRightSpacing = 5.0f;
  // In training mode the right column keeps at most this many rows.
  static constexpr int TrainingRightRows = 6;

  // Scene data, not owned: row templates and the vertical column containers.
  engine::SceneObject* singleSideCat = nullptr;
  engine::SceneObject* doubleSideCat = nullptr;
  engine::SceneObject* leftColumn = nullptr;
  engine::SceneObject* rightColumn = nullptr;
  // The configured right-column row count.
  std::int32_t normalRightSideCatSize = 0;
  // Left rows, then right rows, in build order.
  std::vector<SideCat*> sideCats;

  void OnEnable() override;
  void OnDisable() override;
  virtual void ResizePayCats(engine::Vector3 scale);
  virtual void OnBetChanged();
  virtual void BuildSideCats(const SideCatConfigs::GameTypeConfiguration& config);
  virtual SideCat* BuildSideCat(engine::SceneObject* rowTemplate, engine::SceneObject* parent,
                                EvalType eval, bool isLeft);

  // Destroys the rows and builds those of config (none when config is null).
  void OnGameTypeChanged(const SideCatConfigs::GameTypeConfiguration* config);
  // The trainer panel's hooks; the regrouping waits 0.1 seconds for the panel's own layout.
  void OnTrainerDisplay();
  void OnTrainerHide();
  void ReOrderPayCatsToTrainingMode();
  void ReOrderPayCatsToNormalMode();

  // The rows under a column, in order, without those being destroyed.
  static std::vector<engine::SceneObject*> Rows(const engine::SceneObject* column);

protected:
  engine::Routine WaitOutRaceCondition();
  // Copies the template under parent; keepWorldPlacement leaves the copy where the template is.
  SideCat* CopyRow(engine::SceneObject* rowTemplate, engine::SceneObject* parent, EvalType eval,
                   bool isLeft, bool keepWorldPlacement);

private:
  void SetRightSpacing(float spacing) const;
  engine::Subscription betChanged_;
};
