#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/routine.h"
#include "engine/subtree_ref.h"
#include "poker/core/eval_type.h"
#include "poker/round/hand_indicator.h"
#include "poker/round/side_cat.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace GLMWheel {

// The screen's one table of colours by hand category.
class GLMColours : public engine::Component {
public:
  struct ColourPair {
    std::vector<EvalType> evals;
    engine::Color colour;
  };
  std::vector<ColourPair> colourPairs;

  static GLMColours* _instance() { return instance_; }
  static void ResetForTests() { instance_ = nullptr; }

  ~GLMColours() override;
  void Awake() override;

  // The first pair's colour that lists eval, opaque; white when none does or there is no table.
  static engine::Color GetColour(EvalType eval);

private:
  static inline GLMColours* instance_ = nullptr;
};

}  // namespace GLMWheel

// A hand's result strip coloured by its category.
class GLMHandIndicator : public HandIndicator {
public:
  engine::Image* background = nullptr;
  void Show(const std::string& label, std::int32_t win, EvalType evalType, std::int32_t multiplier) override;
};

// A pay row coloured by its category. Rows are copies of a template, so the background is a
// reference that follows the copy.
class GLMSideCat : public SideCat {
public:
  engine::Image* Background() const { return background_.Get(*this); }
  void SetBackground(engine::Image* image) { background_.Set(*this, image); }
  void Initialise(EvalType eval, bool isProgressiveEval, bool isLeftColumn) override;
  void SetColour(EvalType eval);
  std::unique_ptr<Component> Clone() const override { return CloneAs<GLMSideCat>(); }

private:
  engine::SubtreeRef<engine::Image> background_;
};

// Pulses its object's width while enabled.
class GLMPulseAnimation : public engine::Component {
public:
  static constexpr float WaitSequence = 0.15f;
  static constexpr engine::Vector3 WarpScales[2] = {{0.8f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}};

  engine::RoutineHandle _warpRoutine;
  engine::RectTransform* _transformToWarp = nullptr;
  bool _activeScale = false;

  void Awake() override;
  void OnEnable() override { StartWarping(); }
  void OnDisable() override { StopWarping(); }
  void StartWarping();
  void StopWarping();
  // The current scale's index; flips it.
  int ScaleIndex();

private:
  engine::Routine Warp();
};
